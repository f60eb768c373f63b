/*
 * Greets the player in a modal box, then fills a bar once a second until it is full and the host
 * opens the next screen. The timer already runs from the constructor, but Screen drops its ticks
 * while load() waits on the box, so the bar starts filling only after the box is closed.
 */
#include "app/loadingscreen.h"

#include "app/design.h"
#include "app/progressbar.h"
#include "app/screenhost.h"
#include "app/services.h"

#include <QLabel>
#include <QTimer>

LoadingScreen::LoadingScreen(const ScreenRow &row, ScreenHost &host, Services &services)
    : Screen(row, host, services)
    , m_label1(new QLabel(QStringLiteral("Loading....  Please Wait....."), this))
    , m_progressBar1(new ProgressBar(this))
    , m_timer1(addTimer(QStringLiteral("Timer1"), 1000, [this] { onTimer1Tick(); }))
{
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setFont(serifBold(15.75));
    m_label1->setGeometry(twipsRect(1320, 1320, 4815, 495));

    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar1->setGeometry(twipsRect(720, 2280, 6255, 495));
    m_progressBar1->setRange(0.0f, 100.0f);
}

void LoadingScreen::load()
{
    services().messageBox(QStringLiteral("Welcome to  Tamblewick Quiz 2002, created by Velmirand"),
                          BoxStyle::Information);
    m_progressBar1->setValue(0.0f);
}

void LoadingScreen::onTimer1Tick()
{
    const float next = m_progressBar1->value() + 10.0f;
    m_progressBar1->setValue(next);
    // Every step of ten is exact in a float, so the tenth tick reads back 100 exactly.
    if (m_progressBar1->value() != 100.0f)
        return;
    // Left running, the timer would call openNext() again every second, since setValue() holds
    // later values at 100.
    m_timer1->stop();
    host().openNext(id());
}
