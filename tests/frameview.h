#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

// What a test reads of a frame: the screens its multiple-document area holds.
// Only Qt is needed, so tests of any library, and of any screen graph, share it.

inline QMdiArea *screenArea(const QWidget &frame)
{
    return frame.findChild<QMdiArea *>();
}

// The screen in front of the frame, or nullptr.
inline QWidget *frontScreen(const QWidget &frame)
{
    const QMdiSubWindow *front = screenArea(frame)->currentSubWindow();
    return front ? front->widget() : nullptr;
}

// How many screens the frame holds.
inline int openWindows(const QWidget &frame)
{
    return int(screenArea(frame)->subWindowList().size());
}
