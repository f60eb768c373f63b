/*
 * Builds one question screen from two tables, the control designs shared by every question screen
 * and this question's own row, and then plays it. The constructor makes the widgets and connects
 * the buttons, while load() later fills in what depends on the moment: name, date, time and
 * remaining aids. State lives in the widgets themselves: the name and score are label texts, and
 * an aid is spent once its button is hidden. Later screens read the name and aids back from
 * earlier ones through the host, so those values pass from screen to screen without a separate
 * game object.
 */
#include "questions/questionscreen.h"

#include "app/commandbutton.h"
#include "app/design.h"
#include "app/programinfo.h"
#include "app/screenhost.h"
#include "app/services.h"
#include "questions/optionbutton.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

enum class FontKind { Default, Bold12, Bold24 };

// What every question screen shows, control by control.
struct ControlDesign {
    Control control;
    const char *name;
    const char *caption; // nullptr where the bank or the handlers give it
    FontKind font;
};

// Must stay in the order of the Control enum, because the tab order code looks rows up by
// index(control). The index also decides the kind of widget made: 0 to 10 are labels, 11 to 14
// options and 15 to 21 command buttons.
constexpr std::array<ControlDesign, ControlCount> controlDesigns = {{
    {Control::Label1, "Label1", "Tamblewick Quiz", FontKind::Bold24},
    {Control::Label2, "Label2", nullptr, FontKind::Bold12},
    {Control::Label3, "Label3", "Version 1.00", FontKind::Default},
    {Control::Label4, "Label4", "Score: ", FontKind::Bold12},
    {Control::Label5, "Label5", nullptr, FontKind::Bold12},
    {Control::Label6, "Label6", "Username:", FontKind::Default},
    {Control::Label7, "Label7", "", FontKind::Default},
    {Control::Label8, "Label8", "Date:", FontKind::Default},
    {Control::Label9, "Label9", "Label9", FontKind::Bold12},
    {Control::Label10, "Label10", "Time:", FontKind::Default},
    {Control::Label11, "Label11", "Label11", FontKind::Default},
    {Control::Option1, "Option1", nullptr, FontKind::Bold12},
    {Control::Option2, "Option2", nullptr, FontKind::Bold12},
    {Control::Option3, "Option3", nullptr, FontKind::Bold12},
    {Control::Option4, "Option4", nullptr, FontKind::Bold12},
    {Control::Command1, "Command1", "Answer", FontKind::Bold12},
    {Control::Command2, "Command2", "50 : 50", FontKind::Bold12},
    {Control::Command3, "Command3", "Audience", FontKind::Bold12},
    {Control::Command4, "Command4", "Phone A Friend", FontKind::Bold12},
    {Control::Command5, "Command5", "Help", FontKind::Bold12},
    {Control::Command6, "Command6", "Credits...", FontKind::Bold12},
    {Control::Command7, "Command7", "Exit", FontKind::Default},
}};

constexpr int index(Control control)
{
    return static_cast<int>(control);
}
constexpr int firstOption = index(Control::Option1);
constexpr int firstCommand = index(Control::Command1);

struct Farewell {
    const char *text;
    BoxStyle style;
};

// Right has no farewell. The empty result after the switch only completes the function, since
// onAnswerClicked asks for a text only when the outcome is wrong.
Farewell farewellFor(Outcome outcome)
{
    switch (outcome) {
    case Outcome::W1:
        return {"Wrong Answer! See you next time with better knowledge", BoxStyle::Exclamation};
    case Outcome::W2:
        return {"You are Wrong! Sorry, buddy you are off", BoxStyle::Information};
    case Outcome::W3:
        return {"No points for you!Thanks for playing", BoxStyle::Information};
    case Outcome::Right:
        break;
    }
    return {"", BoxStyle::Ok};
}

// Where the layout puts a control, or nullptr for a control the screen lacks.
const Place *placeIn(const Layout &layout, Control control)
{
    const auto found = std::ranges::find(layout, control, &Place::control);
    return found == layout.end() ? nullptr : found;
}

// The screen keeps this reference for its whole life, so the row has to outlive the screen.
const QuestionRow &bankRow(ScreenId screen)
{
    const QuestionRow *row = questionRow(screen);
    Q_ASSERT_X(row, "QuestionScreen", "every question screen has a row in the question bank");
    return *row;
}

// Default sets nothing, which leaves the widget with the font it inherits.
void applyFont(QWidget *widget, FontKind kind)
{
    switch (kind) {
    case FontKind::Bold12:
        widget->setFont(sansBold(12));
        break;
    case FontKind::Bold24:
        widget->setFont(sansBold(24));
        break;
    case FontKind::Default:
        break;
    }
}

} // namespace

// The controls must exist before the handlers are connected, because connectHandlers takes the
// buttons from m_commands and passes over null slots without a message.
QuestionScreen::QuestionScreen(const ScreenRow &row, ScreenHost &host, Services &services)
    : Screen(row, host, services)
    , m_question(bankRow(row.screen))
{
    buildControls();
    connectHandlers();
    addTimer(QStringLiteral("Timer1"), 1000, [this] { onTimer1Tick(); });
}

// A control without a place gets no widget, and its slot in m_labels, m_options or m_commands
// stays null.
void QuestionScreen::buildControls()
{
    // Made in the order of the designs, whatever order the layout lists them in.
    for (const ControlDesign &design : controlDesigns) {
        const Place *place = placeIn(m_question.layout, design.control);
        if (!place)
            continue;
        // The index gives both the kind and the array slot. Option3 has index 13, so its number is
        // 13 - 11 + 1 = 3 and its slot 2; Command2 has index 16, so its slot is 16 - 15 = 1.
        const int at = index(design.control);
        QWidget *widget = nullptr;
        if (at < firstOption) {
            auto *label = new QLabel(QString::fromUtf8(design.caption ? design.caption : ""), this);
            // The name label shows what the player typed, never markup.
            label->setTextFormat(Qt::PlainText);
            m_labels.at(at) = label;
            widget = label;
        } else if (at < firstCommand) {
            const int number = at - firstOption + 1;
            auto *option = new OptionButton(QString::fromUtf8(m_question.optionTexts.at(number - 1)), this);
            m_options.at(number - 1) = option;
            widget = option;
        } else {
            auto *button = new CommandButton(QString::fromUtf8(design.caption), this);
            m_commands.at(at - firstCommand) = button;
            widget = button;
        }
        // The tab order loop below finds the widgets by this name.
        widget->setObjectName(QString::fromLatin1(design.name));
        applyFont(widget, design.font);
        const Twips &twips = place->twips;
        widget->setGeometry(twipsRect(twips.left, twips.top, twips.width, twips.height));
    }
    // These two captions are null in the designs because they differ per question. Both labels are
    // used unconditionally, so each layout has to list them.
    label(Control::Label2)->setText(QString::fromUtf8(m_question.questionText));
    label(Control::Label5)->setText(QString::fromUtf8(m_question.designScore));

    // Links neighbours pairwise: for Option1, Option2, Command1 the screen hands its focus to
    // Option1, then Option1 leads to Option2 and Option2 to Command1. A control named in the tab
    // order must also be in the layout, or findChild returns null.
    QWidget *previous = nullptr;
    for (Control control : m_question.tabOrder) {
        QWidget *widget = findChild<QWidget *>(QString::fromLatin1(controlDesigns.at(index(control)).name),
                                               Qt::FindDirectChildrenOnly);
        if (previous)
            setTabOrder(previous, widget);
        else
            setFocusProxy(widget);
        previous = widget;
    }
}

void QuestionScreen::connectHandlers()
{
    const auto onClick = [this](Control control, void (QuestionScreen::*handler)()) {
        if (QPushButton *button = m_commands.at(index(control) - firstCommand))
            connect(button, &QPushButton::clicked, this, handler);
    };
    onClick(Control::Command1, &QuestionScreen::onAnswerClicked);
    onClick(Control::Command2, &QuestionScreen::onFiftyFiftyClicked);
    onClick(Control::Command3, &QuestionScreen::onAudienceClicked);
    onClick(Control::Command4, &QuestionScreen::onPhoneAFriendClicked);
    onClick(Control::Command5, &QuestionScreen::onHelpClicked);
    onClick(Control::Command6, &QuestionScreen::onCreditsClicked);
    onClick(Control::Command7, &QuestionScreen::onExitClicked);
}

QLabel *QuestionScreen::label(Control control) const
{
    return m_labels.at(index(control));
}

// Command1 is slot 0, so the aids on Command2 to Command4 are slots 1 to 3.
QPushButton *QuestionScreen::aidButton(Aid aid) const
{
    switch (aid) {
    case Aid::FiftyFifty:
        return m_commands.at(1);
    case Aid::AudiencePoll:
        return m_commands.at(2);
    case Aid::PhoneAFriend:
        return m_commands.at(3);
    }
    return nullptr;
}

QString QuestionScreen::playerName() const
{
    return label(Control::Label7)->text();
}

// isVisible would also be false whenever a parent is not shown, and a later screen would then take
// an unused aid for a spent one.
bool QuestionScreen::isAidAvailable(Aid aid) const
{
    return !aidButton(aid)->isHidden();
}

void QuestionScreen::load()
{
    // The screen with no earlier screen to take the name from asks for it.
    if (row().nameFrom)
        loadFromEarlierScreens();
    else
        loadFirstQuestion();
}

// The clock is read after the prompt returns, so the labels show the time play begins, not the
// time the prompt opened.
void QuestionScreen::loadFirstQuestion()
{
    label(Control::Label7)->setText(services().namePrompt(QStringLiteral("Enter your name:")));
    label(Control::Label9)->setText(services().currentDateText());
    label(Control::Label11)->setText(services().currentTimeText());
}

void QuestionScreen::loadFromEarlierScreens()
{
    label(Control::Label9)->setText(services().currentDateText());
    label(Control::Label11)->setText(services().currentTimeText());

    // The cast yields null both when no such screen is found and when it is not a question screen;
    // the name is then left blank.
    const auto *named = qobject_cast<const QuestionScreen *>(host().find(row().nameFrom));
    label(Control::Label7)->setText(named ? named->playerName() : QString());

    // Brings back options that 50:50 hid, should this screen be loaded again.
    for (QRadioButton *option : m_options)
        option->setVisible(true);

    // An aid spent on the source screen is hidden here too, and so on down the chain. Without a
    // source screen all three aids are hidden.
    const auto *source = qobject_cast<const QuestionScreen *>(host().find(row().aidsFrom));
    for (Aid aid : {Aid::FiftyFifty, Aid::AudiencePoll, Aid::PhoneAFriend})
        aidButton(aid)->setVisible(source && source->isAidAvailable(aid));
}

void QuestionScreen::onAnswerClicked()
{
    bool answeredRight = false;
    // Tests run in the row's order, and the first wrong option found selected ends the run.
    for (const AnswerTest &test : m_question.answerTests) {
        if (!option(test.option)->isChecked())
            continue;
        if (test.outcome != Outcome::Right) {
            const Farewell farewell = farewellFor(test.outcome);
            services().messageBox(QString::fromUtf8(farewell.text), farewell.style);
            services().endProgram();
            // Needed because endProgram may return, as a scripted service does; without it the
            // loop would go on and could open the next question.
            return;
        }
        services().messageBox(QStringLiteral("Great Answer!"), BoxStyle::Ok);
        raiseScore();
        answeredRight = true;
    }
    // With no option selected the click does nothing: no question is skipped by accident.
    if (answeredRight)
        host().openNext(id());
}

// The label's text is the stored score: "20" becomes "30". Text that is not a number reads as 0
// and so gives "10".
void QuestionScreen::raiseScore()
{
    QLabel *score = label(Control::Label5);
    if (m_question.scoreUpdate == ScoreUpdate::WriteTen) {
        score->setText(QString::number(10));
        return;
    }
    score->setText(QString::number(score->text().toDouble() + 10.0));
}

// Answering No leaves the aid for later. The hidden numbers count from 1, as option() expects.
void QuestionScreen::onFiftyFiftyClicked()
{
    if (services().messageBox(QStringLiteral("Do you want to use 50:50?"), BoxStyle::YesNo) != BoxButton::Yes)
        return;
    option(m_question.hiddenPair[0])->setVisible(false);
    option(m_question.hiddenPair[1])->setVisible(false);
    aidButton(Aid::FiftyFifty)->setVisible(false);
}

void QuestionScreen::onAudienceClicked()
{
    if (services().messageBox(QStringLiteral("Do you want to use audience poll?"), BoxStyle::YesNo) != BoxButton::Yes)
        return;
    services().messageBox(QString::fromUtf8(m_question.pollText), BoxStyle::Ok);
    aidButton(Aid::AudiencePoll)->setVisible(false);
}

// Saying Yes spends this aid like the other two, although the box only reports that it is not
// available.
void QuestionScreen::onPhoneAFriendClicked()
{
    if (services().messageBox(QStringLiteral("Do you want to phone a friend?"), BoxStyle::YesNo) != BoxButton::Yes)
        return;
    services().messageBox(QStringLiteral("Not available in this version.."), BoxStyle::Ok);
    aidButton(Aid::PhoneAFriend)->setVisible(false);
}

void QuestionScreen::onHelpClicked()
{
    services().messageBox(QStringLiteral("Contact: ") + contactNumber(), BoxStyle::Ok);
}

void QuestionScreen::onCreditsClicked()
{
    services().messageBox(QStringLiteral("Created by Velmirand, master of quiz and computers"), BoxStyle::Ok);
}

void QuestionScreen::onExitClicked()
{
    services().endProgram();
}

// Refreshes the time once a second; the date label keeps the value set by load().
void QuestionScreen::onTimer1Tick()
{
    label(Control::Label11)->setText(services().currentTimeText());
}
