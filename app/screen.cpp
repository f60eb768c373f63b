/*
 * Dresses a screen from its row and ties its timers to its Load: runLoad() raises a flag around
 * load(), and each timer checks it before calling its handler.
 */
#include "app/screen.h"

#include "app/design.h"

#include <QIcon>
#include <QTimer>

Screen::Screen(const ScreenRow &row, ScreenHost &host, Services &services)
    : m_row(row)
    , m_host(host)
    , m_services(services)
{
    setObjectName(screenName(row.screen));
    setWindowTitle(QString::fromUtf8(row.caption));
    setWindowIcon(QIcon(QString::fromUtf8(row.iconPath)));
    setFont(screenDefaultFont());
    // Screens fill the frame; this is the size they would have if restored.
    resize(DesignSize);
}

void Screen::runLoad()
{
    m_loading = true;
    load();
    m_loading = false;
}

QTimer *Screen::addTimer(const QString &name, int intervalMs, std::function<void()> onTick)
{
    auto *timer = new QTimer(this);
    timer->setObjectName(name);
    timer->setInterval(intervalMs);
    // The timer keeps its pace during Load, so the first tick let through can come less than a
    // full interval after it.
    connect(timer, &QTimer::timeout, this, [this, onTick = std::move(onTick)] {
        if (!m_loading)
            onTick();
    });
    timer->start();
    return timer;
}
