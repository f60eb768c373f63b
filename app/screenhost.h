#pragma once

#include "app/screenid.h"

#include <QMap>
#include <QObject>

#include <functional>

class QMdiArea;
class QWidget;
class Screen;
class Services;
class ScreenHost;

using ScreenFactory = std::function<Screen *(ScreenId, ScreenHost &, Services &)>;

// Opens screens inside the frame's multiple-document area and keeps them open
// for the rest of the run. It is the only code that creates or shows a screen.
class ScreenHost : public QObject
{
    Q_OBJECT

public:
    ScreenHost(QWidget *frame, QMdiArea *area, Services &services, ScreenFactory factory);

    // Opening a screen that is open already does nothing at all, not even
    // bring it to the front. A new screen runs its Load before it is shown.
    void open(ScreenId id);

    // An open screen, or nullptr.
    Screen *find(ScreenId id) const { return m_open.value(id); }

signals:
    void screenOpened(Screen *screen);

private:
    QWidget *const m_frame;
    QMdiArea *const m_area;
    Services &m_services;
    const ScreenFactory m_factory;
    QMap<ScreenId, Screen *> m_open;
};
