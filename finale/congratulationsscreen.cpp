/*
 * Builds the screen that greets a winner: two labels form the greeting line, a third holds the
 * long note, and a button calls openNext() with this screen's id. The constructor sets the text
 * that stays the same; load() adds the player's name, which it reads from the question screen that
 * the row's nameFrom points to, so the host must still be able to find that screen at that moment.
 */
#include "finale/congratulationsscreen.h"

#include "app/commandbutton.h"
#include "app/design.h"
#include "app/programinfo.h"
#include "app/screenhost.h"
#include "questions/questionscreen.h"

#include <QLabel>

namespace {

QLabel *makeLabel(const QString &name, const QRect &place, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // Plain text shows a typed name literally even if it contains markup, which QLabel would
    // otherwise detect and render.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(serifBold(14.25));
    label->setGeometry(place);
    return label;
}

// The thank-you note, one run of text that the label wraps.
QString thankYouNote()
{
    const QString contactBlock = QStringLiteral("Address:- Velmirand, 7 Lantern Row, Quillhaven Ph:- ")
        + contactNumber() + QStringLiteral(" E-mail:- velmirand@example.com");
    // Adjacent literals join with nothing between them, so each continuing piece carries its own
    // leading space.
    return QStringLiteral("I thank you for using this software."
                          " Please feel free to e-mail me about problems and doubts that may arise."
                          " I also welcome suggestions and replys from all of you."
                          " As a prize for your performance I have given you 3 Tamblewick wallpapers on clicking go to"
                          " prize button and double clicking on the pictures to moveto the other one (it is only for"
                          " viewing, if you want wallpapers e-mail me)."
                          "  I am a great fan of Tamblewick like you."
                          " Hope you have enjoyed this small program. ")
        + contactBlock
        + QStringLiteral("         P.S.:- Please mention in your e-mail where you got this software from?"
                         " Thanking you for your co - operation.");
}

} // namespace

CongratulationsScreen::CongratulationsScreen(const ScreenRow &row, ScreenHost &host, Services &services)
    : Screen(row, host, services)
    , m_label1(makeLabel(QStringLiteral("Label1"), twipsRect(360, 480, 2055, 375), this))
    , m_label2(makeLabel(QStringLiteral("Label2"), twipsRect(2520, 480, 2295, 495), this))
    , m_label3(makeLabel(QStringLiteral("Label3"), twipsRect(360, 1080, 6735, 4695), this))
    , m_command1(new CommandButton(QStringLiteral("Go to the Prizes"), this))
{
    m_label1->setText(QStringLiteral("Congratulations"));
    m_label3->setText(thankYouNote());

    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setFont(serifBold(14.25));
    m_command1->setGeometry(twipsRect(2400, 6240, 3015, 615));
    setFocusProxy(m_command1);
    // The constructor's parameter host hides the member function of that name, so the call needs
    // this->.
    connect(m_command1, &QPushButton::clicked, this, [this] { this->host().openNext(id()); });
}

void CongratulationsScreen::load()
{
    // The name as the question screen of the row shows it.
    const auto *named = qobject_cast<const QuestionScreen *>(host().find(row().nameFrom));
    // qobject_cast also gives null for a null pointer, so a screen that is not found, or one of
    // another class, leaves the label empty.
    m_label2->setText(named ? named->playerName() : QString());
}
