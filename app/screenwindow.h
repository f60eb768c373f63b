#pragma once

#include <QMdiSubWindow>

class Screen;

// The frame's child window around one screen. It has no title bar, border or
// system menu and refuses to close, so the player cannot close, shrink or
// move a screen: later screens read the controls of earlier ones.
class ScreenWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    explicit ScreenWindow(Screen *screen);

protected:
    void closeEvent(QCloseEvent *event) override;
};
