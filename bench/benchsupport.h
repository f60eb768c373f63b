#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

#include <optional>

// One clock for every stamp a benchmark takes, in microseconds.
inline qint64 nowUs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.nsecsElapsed() / 1000;
}

// Delivers one tick of a running timer through its real timeout path,
// without waiting for it. The tests keep the same two lines: a benchmark
// builds on the game alone, not on the test code.
inline void fireTick(QTimer *timer)
{
    QTimerEvent tick(timer->timerId());
    QCoreApplication::sendEvent(timer, &tick);
}

// Watches a widget for its first paint. The paint event reaches the widget
// in the middle of a paint pass that goes on through its children and the
// flush to the window; a call queued from it runs once that pass is over.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget *widget) { widget->installEventFilter(this); }

    // Runs the event loop until the first paint pass has finished and
    // returns its end, or nothing once timeoutMs have passed without one.
    std::optional<qint64> wait(int timeoutMs)
    {
        if (!m_paintedAt) {
            QTimer::singleShot(timeoutMs, &m_loop, &QEventLoop::quit);
            m_loop.exec();
        }
        return m_paintedAt;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painting) {
            m_painting = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_paintedAt = nowUs();
                    m_loop.quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QEventLoop m_loop;
    bool m_painting = false;
    std::optional<qint64> m_paintedAt;
};

// A memory figure of this process from /proc/self/status, in KiB, or -1:
// "VmHWM" for the peak resident memory so far, "VmRSS" for the resident now.
inline long statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    // A /proc file has no size, so it is read whole rather than to its end.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}
