/*
 * Shows the closing words and an EXIT button that calls endProgram() on the Services object, so
 * what ending means is left to that object.
 */
#include "finale/endscreen.h"

#include "app/commandbutton.h"
#include "app/design.h"
#include "app/services.h"

#include <QLabel>

EndScreen::EndScreen(const ScreenRow &row, ScreenHost &host, Services &services)
    : Screen(row, host, services)
    , m_label1(new QLabel(QStringLiteral("The End..."), this))
    , m_command1(new CommandButton(QStringLiteral("EXIT"), this))
{
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setFont(serifBold(26.25));
    m_label1->setGeometry(twipsRect(2760, 2520, 2895, 735));

    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(twipsRect(5520, 4080, 1095, 375));
    // Focus given to the screen goes to EXIT, so the keyboard alone can press it.
    setFocusProxy(m_command1);
    connect(m_command1, &QPushButton::clicked, this, [this] { this->services().endProgram(); });
}
