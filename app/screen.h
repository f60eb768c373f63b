#pragma once

#include "app/screengraph.h"

#include <QWidget>

#include <functional>

class QTimer;
class ScreenHost;
class Services;

// One screen of a run: a child window of the frame with the caption and
// icon of its row and a Load handler. Screens are created, loaded and shown
// by ScreenHost.
class Screen : public QWidget
{
    Q_OBJECT

public:
    Screen(const ScreenRow &row, ScreenHost &host, Services &services);

    ScreenId id() const { return m_row.screen; }

    // Runs Load once. Timer ticks that fall while it runs are dropped, so a
    // box held open in Load cannot race the screen's own timers.
    void runLoad();

protected:
    virtual void load() {}

    // A timer that starts now, with the screen, and calls onTick on every tick
    // outside the screen's Load.
    QTimer *addTimer(const QString &name, int intervalMs, std::function<void()> onTick);

    // The screen's row of the graph: where it leads and what it reads from.
    const ScreenRow &row() const { return m_row; }
    ScreenHost &host() const { return m_host; }
    Services &services() const { return m_services; }

private:
    const ScreenRow &m_row;
    ScreenHost &m_host;
    Services &m_services;
    bool m_loading = false;
};
