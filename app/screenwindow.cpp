/*
 * Wraps a screen in a frameless child window that takes over its title and icon; the frame's
 * caption is read from that title.
 */
#include "app/screenwindow.h"

#include "app/screen.h"

#include <QCloseEvent>

ScreenWindow::ScreenWindow(Screen *screen)
{
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    setSystemMenu(nullptr);
    setWidget(screen);
    setWindowTitle(screen->windowTitle());
    setWindowIcon(screen->windowIcon());
    setObjectName(screen->objectName() + QStringLiteral("Window"));
}

void ScreenWindow::closeEvent(QCloseEvent *event)
{
    // An ignored close event leaves the window open.
    event->ignore();
}
