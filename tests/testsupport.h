#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

// Delivers one tick of a running timer through its real timeout path,
// without waiting for it.
inline void fireTick(QTimer *timer)
{
    QTimerEvent tick(timer->timerId());
    QCoreApplication::sendEvent(timer, &tick);
}
