#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest>

// Input as a player's hands make it, sent through the window system's path
// so that Qt tells double-clicks and picks the widget under the pointer.

// A quick run of clicks at one point of a window, each press 80 ms after the
// one before: two make a double-click, three a triple-click.
inline void clickRapidly(QWindow *window, QPoint at, int clicks)
{
    const QPointF global = window->mapToGlobal(QPointF(at));
    for (int click = 0; click < clicks; ++click) {
        QTest::lastMouseTimestamp += 80;
        qt_handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                            Qt::NoModifier, QTest::lastMouseTimestamp);
        QTest::lastMouseTimestamp += 20;
        qt_handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                            Qt::NoModifier, QTest::lastMouseTimestamp);
        QCoreApplication::processEvents();
    }
    // Whatever comes next is a click of its own.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

// How the window system tells a held key's repeats.
enum class RepeatMarking {
    Marked,   // every repeat says so
    Unmarked, // each repeat is a release and a press at one moment, neither saying so
};

// A key held down: its press, `repeats` repeats 40 ms apart from 500 ms on,
// and its release, each sent to whatever has the focus by then, or else to
// `fallback`.
inline void holdKey(Qt::Key key, int repeats, RepeatMarking marking, QWidget *fallback = nullptr)
{
    static ulong clock = 1000000;
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    const auto send = [&](QEvent::Type type, bool autoRepeat, ulong time) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
        QVERIFY(target);
        QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
        event.setTimestamp(time);
        QApplication::sendEvent(target, &event);
    };
    clock += 1000;
    send(QEvent::KeyPress, false, clock);
    clock += 500;
    for (int repeat = 0; repeat < repeats; ++repeat, clock += 40) {
        send(QEvent::KeyRelease, marking == RepeatMarking::Marked, clock);
        send(QEvent::KeyPress, marking == RepeatMarking::Marked, clock);
    }
    send(QEvent::KeyRelease, false, clock);
}
