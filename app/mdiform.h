#pragma once

#include "app/screenhost.h"

#include <QMainWindow>

class QMdiArea;
class Services;

// The frame window: a multiple-document area that hosts every screen of the
// run, with no controls and no menu of its own.
class MDIForm1 : public QMainWindow
{
    Q_OBJECT

public:
    MDIForm1(Services &services, ScreenGraph screens);
    ~MDIForm1() override;

    // Opens the first screen, the loading screen; the frame shows itself
    // together with it.
    void load();

    ScreenHost &screens() { return *m_screens; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showActiveCaption();

    QMdiArea *const m_area;
    ScreenHost *const m_screens;
};
