#pragma once

#include "app/screen.h"

class ProgressBar;
class QLabel;
class QTimer;

// Form16: greets the player, fills its bar by 10 a second and opens the
// next screen, the first question, at 100.
class LoadingScreen : public Screen
{
    Q_OBJECT

public:
    LoadingScreen(const ScreenRow &row, ScreenHost &host, Services &services);

protected:
    void load() override;

private:
    void onTimer1Tick();

    QLabel *const m_label1;
    ProgressBar *const m_progressBar1;
    QTimer *const m_timer1;
};
