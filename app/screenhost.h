#pragma once

#include "app/screengraph.h"

#include <QMap>
#include <QObject>

class QMdiArea;
class QWidget;
class Screen;
class Services;

// Opens the screens of a graph inside the frame's multiple-document area and
// keeps them open for the rest of the run. It is the only code that creates
// or shows a screen.
class ScreenHost : public QObject
{
    Q_OBJECT

public:
    ScreenHost(QWidget *frame, QMdiArea *area, Services &services, ScreenGraph graph);

    // Opening a screen that is open already does nothing at all, not even
    // bring it to the front. A new screen runs its Load before it is shown.
    void open(ScreenId id);
    // Opens the screen a run starts with.
    void openFirst() { open(m_graph.front().screen); }
    // Opens the screen that the graph has follow `from`.
    void openNext(ScreenId from);

    // An open screen, or nullptr, also when no screen is named.
    Screen *find(std::optional<ScreenId> id) const { return id ? m_open.value(*id) : nullptr; }

signals:
    void screenOpened(Screen *screen);

private:
    const ScreenRow &row(ScreenId id) const;

    QWidget *const m_frame;
    QMdiArea *const m_area;
    Services &m_services;
    const ScreenGraph m_graph;
    QMap<ScreenId, Screen *> m_open;
};
