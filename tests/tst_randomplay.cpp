/*
 * Plays whole games with a random player and checks the game's rules after each step. A RandomGame
 * draws the name, the temperament and every action from one seeded generator, so a seed fixes the
 * game. Its play() connects to the frame before loading it, ticks through the loading screen, then
 * repeats an action on the front screen followed by checkEnd and checkRules. Meanwhile callbacks
 * for opened screens and message boxes record what happened and report broken rules at once. The
 * first broken rule ends the game, and the test prints its trace and seed.
 */
#include "app/mdiform.h"
#include "app/progressbar.h"
#include "app/screen.h"
#include "game/gamescreens.h"
#include "questions/questionbank.h"

#include "fakeservices.h"
#include "frameview.h"
#include "gamerun.h"
#include "playerinput.h"
#include "testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStyle>
#include <QtTest>

#include <array>
#include <memory>
#include <optional>

// Random players on real screens: every game is drawn from its own seed, and
// the rules of the game are checked after every step of the player.

namespace {

// Game n of an unpartitioned run has this number plus n as its seed, unless the environment sets
// another base.
constexpr quint64 DefaultBaseSeed = 20021226;
constexpr int DefaultGameCount = 1000;
// Enough for a careful player to reach the end screen; wild players rarely last this long.
constexpr int StepsPerGame = 150;
// Used only as a bound: openQuestionOne gives up after twice as many ticks, so a loading screen
// that never finishes cannot hang the test.
constexpr int TicksToOpenQuestionOne = 10;

// An empty optional and an empty text would be different players: one cancels the prompt, the
// other confirms it with nothing typed.
struct NameCase {
    const char *label;
    std::optional<QString> typed; // nullopt cancels the prompt
};

QList<NameCase> hardNames()
{
    // The long name is 1666 times 6 characters plus 4 more, which makes 10000. Adding or
    // reordering entries changes which name a seed draws.
    return {
        {"plain", QStringLiteral("Pell")},
        {"cancel", std::nullopt},
        {"blanks only", QStringLiteral("    ")},
        {"ten thousand characters", QStringLiteral("Tinder").repeated(1666) + QStringLiteral("abcd")},
        {"hebrew", QString::fromUtf8("\xD7\xA4\xD7\x9C \xD7\x98\xD7\x9E\xD7\x91\xD7\x9C")},
        {"arabic", QString::fromUtf8("\xD8\xA8\xD9\x8A\xD9\x84 \xD8\xAA\xD8\xA7\xD9\x85")},
        {"emoji and combining marks",
         QString::fromUtf8(
             "\xF0\x9F\xA6\x8A Pe\xCC\x81ll a\xCC\x88\xCC\xA3 \xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7")},
        {"bold markup", QStringLiteral("<b>x</b>")},
        {"image markup", QStringLiteral("<img src=x>")},
        {"ampersands", QStringLiteral("A & B &&")},
        {"control characters", QStringLiteral("\t\x01\x1b")},
        {"lone surrogate", QString(QChar(0xD800))},
    };
}

// The aids by the question their button asks first.
struct AidDesign {
    const char *question;
    const char *button;
};

constexpr int AidCount = 3;
// The position in this table is the aid's index everywhere else: in FiftyFifty, AudiencePoll and
// PhoneAFriend, in the aidButtons of a WatchedScreen and in m_aidTakenOn. All of them have to
// follow a change of order.
constexpr std::array<AidDesign, AidCount> aids = {{
    {"Do you want to use 50:50?", "Command2"},
    {"Do you want to use audience poll?", "Command3"},
    {"Do you want to phone a friend?", "Command4"},
}};
constexpr int FiftyFifty = 0;
constexpr int AudiencePoll = 1;
constexpr int PhoneAFriend = 2;

const QString GreatAnswer = QStringLiteral("Great Answer!");

// The farewell belonging to a wrong outcome. Right has none and gives a null text, so callers rule
// out Right before they compare.
QString farewellFor(Outcome outcome)
{
    switch (outcome) {
    case Outcome::W1:
        return farewells[0].text;
    case Outcome::W2:
        return farewells[1].text;
    case Outcome::W3:
        return farewells[2].text;
    case Outcome::Right:
        break;
    }
    return QString();
}

// Tries the three wrong outcomes only. With Right among them, its null text would make an empty
// box count as a farewell.
bool isFarewell(const QString &text)
{
    for (Outcome outcome : {Outcome::W1, Outcome::W2, Outcome::W3}) {
        if (text == farewellFor(outcome))
            return true;
    }
    return false;
}

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *name;
};

// The keys a player may press, with the area's window-switching keys among them.
const std::array<KeyPress, 8> keyPresses = {{
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"},
    {Qt::Key_F4, Qt::ControlModifier, "Ctrl+F4"},
}};

// Text as it can be read in a failure message: the start of it, with
// anything outside printable ASCII as \u escapes.
QString readable(const QString &text)
{
    QString shown;
    for (QChar c : text.left(40)) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            shown += c;
        else
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return text.size() > 40 ? shown + QStringLiteral("... (%1 characters)").arg(text.size()) : shown;
}

// A question's number in the order of play.
int numberOf(const QuestionRow &row)
{
    return questionOf(row.screen);
}

// A question's place in the run: 1 to 12, 13 for the congratulations, else 0.
int questionNumber(ScreenId id)
{
    return id == ScreenId::Form11 ? QuestionScreens + 1 : questionOf(id);
}

// The scripted services, except that ending the program is final: the frame
// stops taking input, as the ended process would.
class EndingServices : public FakeServices
{
public:
    // Called at the end of endProgram, when the base class has already recorded the call.
    std::function<void()> onEnd;

    void endProgram() override
    {
        // The base class goes first, so that ended() is already true for whatever onEnd sets off.
        FakeServices::endProgram();
        if (onEnd)
            onEnd();
    }
};

// StillPlaying is what remains when the steps run out before the program ends.
enum class EndCause { StillPlaying, Farewell, QuestionExit, FinalExit };

// What play() hands back. It is a plain value, so it outlives the game and its frame, and two
// games can be compared by their traces.
struct GameResult {
    QString brokenRule; // empty when every rule held
    QStringList trace;
    bool reachedCongratulations = false;
    bool reachedEndScreen = false;
    EndCause endCause = EndCause::StillPlaying;
};

// The controls of an opened screen the rules look at, held weakly so a
// screen or control that goes away is noticed.
struct WatchedScreen {
    ScreenId id = ScreenId::Form16;
    // Null for a screen that is not a question; the rules use this to tell the two kinds apart.
    const QuestionRow *row = nullptr;
    QPointer<Screen> screen;
    QPointer<QMdiSubWindow> window;
    QPointer<QLabel> nameLabel; // Label7 of a question, Label2 of the congratulations
    QPointer<QLabel> scoreLabel;
    std::array<QPointer<QPushButton>, AidCount> aidButtons;
    std::array<QPointer<QRadioButton>, 4> options;
    // Counts the "Great Answer!" boxes shown on this screen. Both the expected score and the
    // permission to open later questions are worked out from it.
    int greatAnswers = 0;
    // A number from 1 to 4 on a question and 0 elsewhere. One is subtracted from it to index
    // options, so it must not be used while it is 0.
    int believedOption = 0; // the option the player means to give on a question
};

// One game on a fresh frame, played by a random player drawn from the seed.
class RandomGame
{
public:
    explicit RandomGame(quint64 seed)
        : m_random(seed)
        , m_name(pickName())
    {
        // These callbacks hold this, and onEnd also needs m_frame, which play() creates. They are
        // set before the frame exists but do not run until it does.
        m_services.whileBoxOpen = [this](const FakeServices::Box &box) { onBox(box); };
        m_services.onEnd = [this] { m_frame->setEnabled(false); };
        if (m_name.typed)
            m_services.names.enqueue(*m_name.typed);
        // Players range from careful to wild, and from knowing every answer to guessing some.
        static constexpr std::array<int, 3> wildPercents = {2, 12, 40};
        // The two percentages are drawn separately, so the three values of each make nine kinds of
        // player. Each draw uses up a number of the generator, and moving one changes the game
        // that a seed gives.
        static constexpr std::array<int, 3> knownPercents = {100, 95, 80};
        m_wildPercent = wildPercents.at(m_random.bounded(int(wildPercents.size())));
        m_knownPercent = knownPercents.at(m_random.bounded(int(knownPercents.size())));
        m_result.trace << QStringLiteral("name: %1; wild actions: %2%; answers known: %3%")
                              .arg(QLatin1String(m_name.label))
                              .arg(m_wildPercent)
                              .arg(m_knownPercent);
    }

    GameResult play()
    {
        // The frame is built here and not in the constructor, after the name has been queued for
        // the prompt.
        m_frame = std::make_unique<MDIForm1>(m_services, gameScreens());
        // Connected before load(), so that a screen opened during loading is recorded as well.
        // Missing one would upset the count that checkRules compares with the frame.
        QObject::connect(&m_frame->screens(), &ScreenHost::screenOpened, m_frame.get(),
                         [this](Screen *screen) { onScreenOpened(screen); });
        m_frame->load();
        if (!QTest::qWaitForWindowActive(m_frame.get()))
            breakRule(QStringLiteral("the frame never became the active window"));
        checkRules();
        openQuestionOne();
        // Stops at the first broken rule or at the end of the program, whichever comes first; a
        // player who is still going leaves after StepsPerGame steps.
        for (int step = 0; step < StepsPerGame && m_result.brokenRule.isEmpty() && !m_services.ended(); ++step) {
            // Remembered so that checkEnd can tell a farewell shown during this step from an older
            // box. The two flags are cleared for the same reason: they describe one step only.
            const qsizetype boxesBefore = m_services.boxes.size();
            m_exitClicked = false;
            m_farewellShown = false;
            actOnFrontScreen();
            // Runs before checkRules so that an unexplained end is reported as such, since
            // breakRule keeps the first message.
            checkEnd(boxesBefore);
            checkRules();
        }
        return m_result;
    }

private:
    NameCase pickName()
    {
        const QList<NameCase> names = hardNames();
        return names.at(m_random.bounded(int(names.size())));
    }

    // Keeps the first broken rule only. Later ones are often just its consequences, and the first
    // is what the replay has to explain.
    void breakRule(const QString &rule)
    {
        if (m_result.brokenRule.isEmpty())
            m_result.brokenRule = rule;
    }

    void note(const QString &what) { m_result.trace << what; }

    // Names a control by its screen, as in "Form1.Command2", because the question screens share
    // their control names. A screen gives its own name, and a widget outside any screen gives just
    // its object name.
    static QString nameOf(const QWidget *widget)
    {
        const auto *screen = qobject_cast<const Screen *>(widget);
        if (screen)
            return screen->objectName();
        for (const QWidget *up = widget; up; up = up->parentWidget()) {
            if (qobject_cast<const Screen *>(up))
                return up->objectName() + QLatin1Char('.') + widget->objectName();
        }
        return widget->objectName();
    }

    // The leading :: reaches the free function, which this method of the same name hides. The
    // result is null when the window in front is no Screen.
    Screen *frontScreen() const { return qobject_cast<Screen *>(::frontScreen(*m_frame)); }

    // Finds the record of an opened screen, or null. The pointer leads into m_opened, and
    // appending to that list may move its elements, so do not keep it across an action that can
    // open a screen.
    WatchedScreen *watched(ScreenId id)
    {
        for (WatchedScreen &screen : m_opened) {
            if (screen.id == id)
                return &screen;
        }
        return nullptr;
    }

    // The loading screen's ticks lead to question 1; the name prompt comes with it.
    // The bar's steps are counted rather than the ticks fired, since a slow run
    // (under valgrind, say) also gets ticks of the real timer.
    void openQuestionOne()
    {
        Screen *loading = m_frame->screens().find(ScreenId::Form16);
        auto *timer = loading ? loading->findChild<QTimer *>(QStringLiteral("Timer1")) : nullptr;
        auto *bar = loading ? loading->findChild<ProgressBar *>(QStringLiteral("ProgressBar1")) : nullptr;
        if (!timer || !bar) {
            breakRule(QStringLiteral("the loading screen has no Timer1 or ProgressBar1"));
            return;
        }
        // Lists the values the bar has to pass through. From a bar at 0 these would be 10, 20 and
        // so on to 100, ten steps. Multiples of ten are exact as float, so the lists can be
        // compared with !=.
        QList<float> expected;
        for (float value = bar->value() + 10.0f; value <= 100.0f; value += 10.0f)
            expected << value;
        QList<float> steps;
        // The connection writes to a local list and has no receiver that would end it, so it is
        // cut below before steps goes out of scope.
        const QMetaObject::Connection counting =
            QObject::connect(bar, &ProgressBar::valueChanged, [&steps](float value) { steps << value; });
        int ticks = 0;
        // Any of three things ends the loop: question 1 is there, the timer has stopped, or the
        // bound is used up. Only the first one passes the check after it.
        while (!m_frame->screens().find(ScreenId::Form1) && timer->isActive() && ticks < 2 * TicksToOpenQuestionOne) {
            fireTick(timer);
            ++ticks;
            checkRules();
        }
        QObject::disconnect(counting);
        // The trace has the number of steps, not of ticks fired. The latter varies with the speed
        // of the machine, and aSeedReplaysItsGame compares traces word for word.
        note(QStringLiteral("loading steps: %1").arg(steps.size()));
        if (steps != expected || !m_frame->screens().find(ScreenId::Form1))
            breakRule(
                QStringLiteral("question 1 opened after %1 bar steps, not %2").arg(steps.size()).arg(expected.size()));
    }

    // --- the random player ---

    bool chance(int percent) { return int(m_random.bounded(100)) < percent; }

    // The list must not be empty, as there would be no index to draw; the callers check that
    // first.
    template <typename T>
    T pick(const QList<T> &items)
    {
        return items.at(m_random.bounded(int(items.size())));
    }

    // Makes one move. On a question a sensible player needs two of them, one to select an option
    // and one to press Command1.
    void actOnFrontScreen()
    {
        Screen *front = frontScreen();
        if (!front) {
            breakRule(QStringLiteral("no screen is in front"));
            return;
        }
        // Drawn on every step, so a careful player also acts wildly now and then, at 2 percent
        // about three times in 150 steps.
        if (chance(m_wildPercent)) {
            actWildly(front);
            return;
        }
        const ScreenId id = front->id();
        if (const QuestionRow *row = questionRow(id)) {
            // A sensible player selects the option they believe in, then answers.
            WatchedScreen *screen = watched(id);
            if (!screen) {
                breakRule(QStringLiteral("%1 is in front without having opened").arg(front->objectName()));
                return;
            }
            QRadioButton *believed = screen->options.at(screen->believedOption - 1);
            if (!believed || !believed->isVisible()) {
                // 50:50 took the believed option away, which tells the player it was wrong.
                screen->believedOption = rightOption(numberOf(*row));
                believed = screen->options.at(screen->believedOption - 1);
            }
            // A believed option that is already selected leads to the answer button. So does one
            // that cannot be clicked, which keeps the player moving.
            if (believed && believed->isVisible() && !believed->isChecked())
                click(believed);
            else
                click(front->findChild<QAbstractButton *>(QStringLiteral("Command1")));
        } else if (id == ScreenId::Form12 || id == ScreenId::Form13 || id == ScreenId::Form14) {
            doubleClickOn(front->findChild<QWidget *>(QStringLiteral("Image1")));
        } else {
            click(front->findChild<QAbstractButton *>(QStringLiteral("Command1")));
        }
    }

    // One draw from 0 to 9 chooses the action: 40 percent click a button, 20 percent make a quick
    // run of clicks, 20 percent press a key, 10 percent hold one down, and 10 percent tick a
    // clock.
    void actWildly(Screen *front)
    {
        switch (m_random.bounded(10)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const QList<QAbstractButton *> buttons = usableButtons(front);
            if (!buttons.isEmpty())
                clickAnywhereOn(pick(buttons));
            break;
        }
        case 4:
        case 5: {
            QList<QWidget *> children;
            for (QWidget *child : front->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (child->isVisible())
                    children << child;
            }
            if (!children.isEmpty() && chance(50)) {
                doubleClickOn(pick(children));
            } else {
                // The coordinates run from 0 to the width or height less one, so the point always
                // lies on the screen, whether or not there is a control under it.
                const QPoint at(m_random.bounded(front->width()), m_random.bounded(front->height()));
                clickRunAt(front, at, chance(50) ? 2 : 3);
            }
            break;
        }
        case 6:
        case 7: {
            const KeyPress &press = keyPresses.at(m_random.bounded(int(keyPresses.size())));
            QWidget *target = QApplication::focusWidget();
            // The focus may be missing or outside the front screen. The key then goes to the
            // screen itself, so that it still lands where the player is looking.
            if (!target || !front->isAncestorOf(target))
                target = front;
            note(QStringLiteral("key %1 to %2").arg(QLatin1String(press.name), nameOf(target)));
            QTest::keyClick(target, press.key, press.modifiers);
            break;
        }
        case 8:
            holdKeyOn(front);
            break;
        default:
            tickRandomClock();
            break;
        }
    }

    // Leaves out hidden and disabled buttons, such as an aid already used, since a player could
    // not click them. The list can be empty.
    static QList<QAbstractButton *> usableButtons(const Screen *front)
    {
        QList<QAbstractButton *> buttons;
        for (QAbstractButton *button : front->findChildren<QAbstractButton *>()) {
            if (button->isVisible() && button->isEnabled())
                buttons << button;
        }
        return buttons;
    }

    void click(QAbstractButton *button)
    {
        if (!button) {
            breakRule(QStringLiteral("the front screen lacks a button the player needs"));
            return;
        }
        note(QStringLiteral("click %1").arg(nameOf(button)));
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }

    // A hasty click lands anywhere on the button.
    void clickAnywhereOn(QAbstractButton *button)
    {
        const QPoint at(m_random.bounded(button->width()), m_random.bounded(button->height()));
        note(QStringLiteral("click %1 at %2,%3").arg(nameOf(button)).arg(at.x()).arg(at.y()));
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
    }

    void doubleClickOn(QWidget *widget)
    {
        if (!widget) {
            breakRule(QStringLiteral("the front screen lacks the control the player needs"));
            return;
        }
        // A picture larger than the screen is double-clicked where it shows.
        const QRect shown = widget->visibleRegion().boundingRect();
        // Nothing of the widget can be seen, so there is no point to click on. The step passes
        // without an action.
        if (shown.isEmpty())
            return;
        clickRunAt(widget, shown.center(), 2);
    }

    // A quick run of clicks through the frame's window, so that each lands on
    // whatever is on top there by then, as a player's would. The run acts on
    // what its first press hit alone, and opens one screen at most.
    void clickRunAt(QWidget *widget, const QPoint &local, int clicks)
    {
        const QPoint inFrame = widget->mapTo(m_frame.get(), local);
        // Noted before the clicks, because the first of them may open a screen that covers this
        // spot. With no widget there the name stays empty, and then any button clicked breaks the
        // rule.
        QWidget *hit = m_frame->childAt(inFrame);
        const QString firstHit = hit ? nameOf(hit) : QString();
        note(QStringLiteral("%1 clicks on %2 at %3,%4").arg(clicks).arg(firstHit).arg(inFrame.x()).arg(inFrame.y()));
        const qsizetype screensBefore = m_opened.size();
        // Cleared so that the list holds the clicks of this run only; the handlers connected in
        // onScreenOpened fill it.
        m_clicks.clear();
        clickRapidly(m_frame->windowHandle(), inFrame, clicks);
        for (const QString &clicked : std::as_const(m_clicks)) {
            if (clicked != firstHit)
                breakRule(QStringLiteral("%1 clicks that began on %2 clicked %3").arg(clicks).arg(firstHit, clicked));
        }
        // m_opened grows by one for each screen opened. From 4 screens, 5 is fine after the run
        // and 6 means that a second click reached the new screen.
        if (m_opened.size() > screensBefore + 1)
            breakRule(QStringLiteral("%1 clicks opened %2 screens").arg(clicks).arg(m_opened.size() - screensBefore));
    }

    // A key held down presses what has the focus once, and opens one screen at most.
    void holdKeyOn(Screen *front)
    {
        static constexpr std::array<Qt::Key, 3> keys = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
        const Qt::Key key = keys.at(m_random.bounded(int(keys.size())));
        // Between 1 and 15 repeats. Marked repeats and unmarked ones are both tried, as the
        // screens must not take either for a new press.
        const int repeats = 1 + int(m_random.bounded(15));
        const RepeatMarking marking = chance(50) ? RepeatMarking::Marked : RepeatMarking::Unmarked;
        QWidget *focus = QApplication::focusWidget();
        note(QStringLiteral("hold key %1 on %2 for %3 repeats%4")
                 .arg(QKeySequence(key).toString(), focus ? nameOf(focus) : QStringLiteral("nothing"))
                 .arg(repeats)
                 .arg(marking == RepeatMarking::Marked ? QString() : QStringLiteral(", unmarked")));
        const qsizetype screensBefore = m_opened.size();
        m_clicks.clear();
        holdKey(key, repeats, marking, front);
        if (m_clicks.size() > 1)
            breakRule(QStringLiteral("a held key clicked %1").arg(m_clicks.join(QStringLiteral(", "))));
        if (m_opened.size() > screensBefore + 1)
            breakRule(QStringLiteral("a held key opened %1 screens").arg(m_opened.size() - screensBefore));
    }

    void tickRandomClock()
    {
        // Any question opened so far may tick, not just the one in front, because the clocks of
        // earlier screens have to keep running.
        QList<Screen *> questions;
        for (const WatchedScreen &screen : m_opened) {
            if (screen.row && screen.screen)
                questions << screen.screen;
        }
        if (questions.isEmpty())
            return;
        Screen *screen = pick(questions);
        auto *timer = screen->findChild<QTimer *>(QStringLiteral("Timer1"));
        if (!timer || !timer->isActive()) {
            breakRule(QStringLiteral("%1 has no running clock").arg(screen->objectName()));
            return;
        }
        note(QStringLiteral("tick %1.Timer1").arg(screen->objectName()));
        fireTick(timer);
    }

    // --- what the player sees ---

    void onBox(const FakeServices::Box &box)
    {
        note(QStringLiteral("box \"%1\"").arg(box.text.left(60)));
        if (m_services.ended())
            breakRule(QStringLiteral("box \"%1\" after the end of the program").arg(box.text));
        // The count goes up only for a welcome box, since && leaves the increment out for other
        // texts.
        if (box.text.startsWith(QStringLiteral("Welcome to")) && ++m_welcomeBoxes > 1)
            breakRule(QStringLiteral("the welcome box showed twice"));

        // Checked before the box is sorted by kind, because a Yes further down may set the
        // expectation for the next box. It is reset after one comparison, so it holds for a single
        // box.
        if (m_expectedFollowUp) {
            if (box.text != *m_expectedFollowUp)
                breakRule(QStringLiteral("the aid showed \"%1\", not \"%2\"").arg(box.text, *m_expectedFollowUp));
            m_expectedFollowUp.reset();
        }

        Screen *front = frontScreen();
        WatchedScreen *screen = front ? watched(front->id()) : nullptr;
        if (box.style == BoxStyle::YesNo) {
            const BoxButton answer = chance(50) ? BoxButton::Yes : BoxButton::No;
            note(answer == BoxButton::Yes ? QStringLiteral("answer Yes") : QStringLiteral("answer No"));
            // Queued while the box is open, so that it serves as the answer to this very question.
            m_services.yesNoAnswers.enqueue(answer);
            if (answer == BoxButton::Yes)
                onAidTaken(box.text, screen);
        } else if (box.text == GreatAnswer) {
            onGreatAnswer(screen);
        } else if (isFarewell(box.text)) {
            onFarewell(box.text, screen);
        }
    }

    // Records that an aid was used and what must follow. The text of the box identifies the aid; a
    // question that matches none of the three leaves everything as it is.
    void onAidTaken(const QString &question, WatchedScreen *screen)
    {
        for (int aid = 0; aid < AidCount; ++aid) {
            if (question != QLatin1String(aids.at(aid).question))
                continue;
            if (!screen || !screen->row) {
                breakRule(QStringLiteral("\"%1\" asked off a question screen").arg(question));
                return;
            }
            // Each aid is good for one use in the whole game, not one per question.
            if (m_aidTakenOn.at(aid)) {
                breakRule(QStringLiteral("aid \"%1\" taken on question %2 and again on question %3")
                              .arg(question)
                              .arg(*m_aidTakenOn.at(aid))
                              .arg(numberOf(*screen->row)));
                return;
            }
            m_aidTakenOn.at(aid) = numberOf(*screen->row);
            // The poll and the phone call must each show a particular box next. 50:50 shows its
            // effect on the options instead, which checkQuestionScreen looks at.
            if (aid == AudiencePoll)
                m_expectedFollowUp = QString::fromUtf8(screen->row->pollText);
            else if (aid == PhoneAFriend)
                m_expectedFollowUp = QStringLiteral("Not available in this version..");
        }
    }

    // The right option, or a wrong one drawn at random if the player guesses wrong.
    int believedOption(const QuestionRow &row)
    {
        const int right = rightOption(numberOf(row));
        if (chance(m_knownPercent))
            return right;
        // Draws 1 to 3 and steps over the right option. If 2 is right, the draws 1, 2 and 3 become
        // 1, 3 and 4, so the wrong options are equally likely.
        const int wrong = 1 + int(m_random.bounded(3));
        return wrong >= right ? wrong + 1 : wrong;
    }

    // The option the player has selected on a question screen, or 0.
    static int selectedOption(const WatchedScreen &screen)
    {
        for (int number = 1; number <= 4; ++number) {
            if (screen.options.at(number - 1) && screen.options.at(number - 1)->isChecked())
                return number;
        }
        return 0;
    }

    // Looks up what the question's own table says about an option. Nothing comes back for an
    // option without an entry, nor for 0 when none is selected, and that counts as neither right
    // nor wrong.
    static std::optional<Outcome> outcomeOf(const QuestionRow &row, int option)
    {
        for (const AnswerTest &test : row.answerTests) {
            if (test.option == option)
                return test.outcome;
        }
        return std::nullopt;
    }

    void onGreatAnswer(WatchedScreen *screen)
    {
        if (!screen || !screen->row) {
            breakRule(QStringLiteral("\"Great Answer!\" off a question screen"));
            return;
        }
        // Counted even if the check below fails, because the score label is compared with the
        // number of boxes shown.
        ++screen->greatAnswers;
        const int selected = selectedOption(*screen);
        if (outcomeOf(*screen->row, selected) != Outcome::Right)
            breakRule(QStringLiteral("\"Great Answer!\" on question %1 with option %2 selected")
                          .arg(numberOf(*screen->row))
                          .arg(selected));
    }

    void onFarewell(const QString &text, const WatchedScreen *screen)
    {
        // Set before any check, so that checkEnd demands the end of the program even if the
        // farewell itself was misplaced.
        m_farewellShown = true;
        if (!screen || !screen->row) {
            breakRule(QStringLiteral("farewell \"%1\" off a question screen").arg(text));
            return;
        }
        const int selected = selectedOption(*screen);
        const std::optional<Outcome> outcome = outcomeOf(*screen->row, selected);
        // The farewell must be the one tied to the selected option. An empty outcome is caught
        // first, as it may not be dereferenced.
        if (!outcome || *outcome == Outcome::Right || farewellFor(*outcome) != text)
            breakRule(QStringLiteral("farewell \"%1\" on question %2 with option %3 selected")
                          .arg(text)
                          .arg(numberOf(*screen->row))
                          .arg(selected));
    }

    void onScreenOpened(Screen *screen)
    {
        const ScreenId id = screen->id();
        note(QStringLiteral("opened %1").arg(screen->objectName()));
        if (m_services.ended())
            breakRule(QStringLiteral("%1 opened after the end of the program").arg(screen->objectName()));
        // Returning here keeps one record per screen, which watched() relies on when it looks for
        // an id.
        if (watched(id)) {
            breakRule(QStringLiteral("%1 opened, and so loaded, twice").arg(screen->objectName()));
            return;
        }
        // Each question, and the congratulations, follow only a right answer to every question before.
        const int number = questionNumber(id);
        // For question 4 this looks at questions 1 to 3, and for the congratulations at all
        // twelve. Other screens have number 0, so the loop does not run for them.
        for (int before = 1; before < number; ++before) {
            const WatchedScreen *earlier = watched(questionScreen(before));
            if (!earlier || earlier->greatAnswers == 0) {
                breakRule(QStringLiteral("%1 opened without a right answer to question %2")
                              .arg(screen->objectName())
                              .arg(before));
                break;
            }
        }
        m_result.reachedCongratulations |= id == ScreenId::Form11;
        m_result.reachedEndScreen |= id == ScreenId::Form15;

        for (QAbstractButton *button : screen->findChildren<QAbstractButton *>()) {
            // The button is also the context of the connection, so the link goes away together
            // with it.
            QObject::connect(button, &QAbstractButton::clicked, button, [this, button] { m_clicks << nameOf(button); });
        }

        WatchedScreen opened;
        opened.id = id;
        opened.row = questionRow(id);
        opened.screen = screen;
        opened.window = qobject_cast<QMdiSubWindow *>(screen->parentWidget());
        // Searches the screen's direct children only and gives null for a missing control. The
        // casts pass null on, and the rules report it later.
        const auto control = [screen](const char *name) {
            return screen->findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        };
        if (opened.row) {
            opened.nameLabel = qobject_cast<QLabel *>(control("Label7"));
            opened.scoreLabel = qobject_cast<QLabel *>(control("Label5"));
            for (int aid = 0; aid < AidCount; ++aid)
                opened.aidButtons.at(aid) = qobject_cast<QPushButton *>(control(aids.at(aid).button));
            for (int number = 1; number <= 4; ++number)
                opened.options.at(number - 1) =
                    qobject_cast<QRadioButton *>(control(qPrintable(QStringLiteral("Option%1").arg(number))));
            watchExit(qobject_cast<QAbstractButton *>(control("Command7")), EndCause::QuestionExit);
            // Decided once, on opening, so the player does not change their mind from step to
            // step; only 50:50 can overturn it.
            opened.believedOption = believedOption(*opened.row);
        } else if (id == ScreenId::Form11) {
            opened.nameLabel = qobject_cast<QLabel *>(control("Label2"));
        } else if (id == ScreenId::Form15) {
            watchExit(qobject_cast<QAbstractButton *>(control("Command1")), EndCause::FinalExit);
        }
        m_opened.append(opened);
    }

    void watchExit(QAbstractButton *exit, EndCause cause)
    {
        if (!exit) {
            breakRule(QStringLiteral("a screen lacks its exit button"));
            return;
        }
        // Connected after the screen's own handler: a click has run it by the time this records it.
        QObject::connect(exit, &QAbstractButton::pressed, exit,
                         [this] { m_boxesAtExitPress = m_services.boxes.size(); });
        // The cause is fixed by the button's screen, because Command7 on a question and Command1
        // on the end screen both end the program.
        QObject::connect(exit, &QAbstractButton::clicked, exit, [this, cause] {
            m_exitClicked = true;
            m_exitCause = cause;
        });
    }

    // --- the rules ---

    void checkEnd(qsizetype boxesBefore)
    {
        if (m_services.endCalls > 1) {
            breakRule(QStringLiteral("the program ended %1 times").arg(m_services.endCalls));
            return;
        }
        if (!m_services.ended()) {
            if (m_exitClicked)
                breakRule(QStringLiteral("Exit was clicked and the program went on"));
            if (m_farewellShown)
                breakRule(QStringLiteral("a farewell showed and the program went on"));
            return;
        }
        const qsizetype atEnd = m_services.boxesAtEnd;
        // The last box before the end has index atEnd - 1 and must come from this step. If 4 boxes
        // had shown before the step and the farewell was the fifth, atEnd is 5 and box 4 is the
        // farewell.
        const bool afterFarewell = atEnd > boxesBefore && isFarewell(m_services.boxes.at(atEnd - 1).text);
        // No box may come between pressing Exit and the end, so the count taken on the press must
        // still be the same.
        const bool afterExit = m_exitClicked && atEnd == m_boxesAtExitPress;
        if (afterFarewell)
            m_result.endCause = EndCause::Farewell;
        else if (afterExit)
            m_result.endCause = m_exitCause;
        else
            breakRule(QStringLiteral("the program ended without a farewell or an Exit just before"));
        if (m_services.boxes.size() != atEnd)
            breakRule(QStringLiteral("box \"%1\" after the end of the program").arg(m_services.boxes.at(atEnd).text));
        note(QStringLiteral("the program ended"));
    }

    // Holds what must be true after any action, whatever it was. It changes nothing but
    // m_windowCount, so it can run as often as needed.
    void checkRules()
    {
        if (m_services.prompts.size() > 1)
            breakRule(QStringLiteral("the name was asked %1 times").arg(m_services.prompts.size()));
        const qsizetype windows = openWindows(*m_frame);
        // Screens are only ever added to the frame. The comparison with the previous check notices
        // one that has gone.
        if (windows < m_windowCount)
            breakRule(QStringLiteral("the frame went from %1 screens to %2").arg(m_windowCount).arg(windows));
        // A difference here means that a window appeared or went without screenOpened being told
        // of it.
        if (windows != m_opened.size())
            breakRule(QStringLiteral("%1 screens opened, %2 in the frame").arg(m_opened.size()).arg(windows));
        m_windowCount = windows;

        for (const WatchedScreen &screen : m_opened) {
            const QString name = screenName(screen.id);
            if (!screen.screen || !screen.window || screen.window->isHidden()) {
                breakRule(QStringLiteral("%1 was closed").arg(name));
                continue;
            }
            if (screen.row)
                checkQuestionScreen(screen);
            if (screen.row || screen.id == ScreenId::Form11)
                checkNameLabel(screen);
        }
    }

    void checkQuestionScreen(const WatchedScreen &screen)
    {
        const QuestionRow &row = *screen.row;
        const QString name = screenName(screen.id);
        if (!screen.scoreLabel) {
            breakRule(QStringLiteral("%1 lost its score label").arg(name));
        } else {
            // Ten points for each earlier question, and ten more once this one is answered.
            // Question 3 shows 20 on opening and 30 after its right answer.
            const int score = 10 * (numberOf(row) - 1) + 10 * screen.greatAnswers;
            if (screen.scoreLabel->text() != QString::number(score))
                breakRule(QStringLiteral("%1 shows score \"%2\" after %3 right answers, not %4")
                              .arg(name, screen.scoreLabel->text())
                              .arg(screen.greatAnswers)
                              .arg(score));
        }
        for (int aid = 0; aid < AidCount; ++aid) {
            const QPushButton *button = screen.aidButtons.at(aid);
            if (!button) {
                breakRule(QStringLiteral("%1 lost its button %2").arg(name, QLatin1String(aids.at(aid).button)));
                continue;
            }
            // Taken on a question, an aid is gone from that question on; never taken, it shows everywhere.
            const std::optional<int> takenOn = m_aidTakenOn.at(aid);
            // With an aid taken on question 5, its button must show on 1 to 4 and be hidden from 5
            // on. Both ways are checked, so a button hidden too early is noticed as well.
            const bool gone = takenOn && numberOf(row) >= *takenOn;
            if (button->isHidden() != gone)
                breakRule(QStringLiteral("%1.%2 is %3 with the aid %4")
                              .arg(name, QLatin1String(aids.at(aid).button),
                                   button->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"),
                                   takenOn ? QStringLiteral("taken on question %1").arg(*takenOn)
                                           : QStringLiteral("never taken")));
        }
        // An empty optional equals no number, so this is skipped for a game without 50:50. Only
        // the question it was used on has options to hide.
        if (m_aidTakenOn.at(FiftyFifty) == numberOf(row)) {
            for (int number : row.hiddenPair) {
                const QRadioButton *option = screen.options.at(number - 1);
                if (option && !option->isHidden())
                    breakRule(QStringLiteral("%1.Option%2 still shows after 50:50").arg(name).arg(number));
            }
        }
    }

    void checkNameLabel(const WatchedScreen &screen)
    {
        const QString name = screenName(screen.id);
        if (!screen.nameLabel) {
            breakRule(QStringLiteral("%1 has no name label").arg(name));
            return;
        }
        // After Cancel the label is expected to be empty.
        const QString typed = m_name.typed.value_or(QString());
        if (screen.nameLabel->text() != typed)
            breakRule(QStringLiteral("%1 shows the name \"%2\", not \"%3\"")
                          .arg(name, readable(screen.nameLabel->text()), readable(typed)));
        if (screen.nameLabel->textFormat() != Qt::PlainText)
            breakRule(QStringLiteral("%1 does not show the name as plain text").arg(name));
    }

    // Stands before m_name because pickName() draws from it. Members are initialised in the order
    // of their declaration, whatever the constructor's list says.
    QRandomGenerator m_random;
    const NameCase m_name;
    int m_wildPercent = 0;
    int m_knownPercent = 0;
    // Declared before the frame, which is built on it, so that the frame is destroyed first.
    EndingServices m_services;
    std::unique_ptr<MDIForm1> m_frame;
    QList<WatchedScreen> m_opened;
    qsizetype m_windowCount = 0;
    int m_welcomeBoxes = 0;
    // The question each aid was taken on.
    std::array<std::optional<int>, AidCount> m_aidTakenOn;
    std::optional<QString> m_expectedFollowUp;
    bool m_exitClicked = false;
    EndCause m_exitCause = EndCause::StillPlaying;
    // Starts at -1, a number of boxes that cannot occur, so an end without a press never looks
    // like an Exit.
    qsizetype m_boxesAtExitPress = -1;
    bool m_farewellShown = false;
    // The buttons clicked since the player's last quick run of clicks or held key began.
    QStringList m_clicks;
    GameResult m_result;
};

// ctest runs the games in equal parts side by side: TAMBLEWICK_RANDOM_PART=K/N
// plays the K-th of N parts of the whole run. A seed or a game count set in
// the environment holds for every part as it is.
struct RunPart {
    int index = 0; // from 0
    int count = 1;
};

RunPart runPart()
{
    // "2/4" gives index 1 of 4. An unset variable splits into a single empty field and falls
    // through to the whole run.
    const QStringList fields = qEnvironmentVariable("TAMBLEWICK_RANDOM_PART").split(QLatin1Char('/'));
    bool numberOk = false;
    bool countOk = false;
    const int number = fields.value(0).toInt(&numberOk);
    const int count = fields.value(1).toInt(&countOk);
    // Also turns away numbers such as 0/4 and 5/4. What passes has a count of at least 1, so
    // gameCount() can divide by it.
    if (fields.size() != 2 || !numberOk || !countOk || number < 1 || number > count)
        return {};
    return {number - 1, count};
}

int gameCount()
{
    bool ok = false;
    const int games = qEnvironmentVariableIntValue("TAMBLEWICK_RANDOM_GAMES", &ok);
    // Four parts play 250 games each. A game count from the environment is not divided.
    return ok && games > 0 ? games : DefaultGameCount / runPart().count;
}

quint64 baseSeed()
{
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("TAMBLEWICK_RANDOM_SEED").toULongLong(&ok);
    // Parts take adjoining ranges of seeds, so none plays another's games. With four parts, the
    // third starts 500 above the default base.
    return ok ? seed : DefaultBaseSeed + quint64(runPart().index) * quint64(gameCount());
}

} // namespace

// The offscreen platform warns once for every window it maximizes; over a
// thousand games that would bury anything worth reading.
QtMessageHandler platformHandler = nullptr;

void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Drops this one message by its exact text and passes everything else to the handler that was
    // there before.
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    platformHandler(type, context, message);
}

class TestRandomPlay : public QObject
{
    Q_OBJECT

private slots:
    // Keeps the previous handler, both to forward messages to it and to put it back in
    // cleanupTestCase.
    void initTestCase() { platformHandler = qInstallMessageHandler(dropSizeHintWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(platformHandler); }

    // Game n plays from seed base + n, so a failing game replays alone from its seed.
    void randomGamesKeepTheRules()
    {
        const quint64 base = baseSeed();
        const int games = gameCount();
        int congratulated = 0;
        int reachedEnd = 0;
        QMap<EndCause, int> endings;
        for (int game = 0; game < games; ++game) {
            const quint64 seed = base + quint64(game);
            // The game is a temporary and is gone, frame included, by the end of this line; only
            // its result is kept.
            const GameResult result = RandomGame(seed).play();
            if (!result.brokenRule.isEmpty()) {
                // Printed before QFAIL, which leaves the test function at once.
                qInfo().noquote() << result.trace.join(QLatin1Char('\n'));
                // %3 stands twice in the text, so a single arg fills both places. The rule comes
                // last, because it can quote a box or a name, and a percent sign in it must not be
                // taken for a place to fill.
                const QString failure =
                    QStringLiteral(
                        "game %1 of %2, seed %3: %4\nreplay with TAMBLEWICK_RANDOM_SEED=%3 TAMBLEWICK_RANDOM_GAMES=1")
                        .arg(game)
                        .arg(games)
                        .arg(seed)
                        .arg(result.brokenRule);
                QFAIL(qPrintable(failure));
            }
            congratulated += result.reachedCongratulations;
            reachedEnd += result.reachedEndScreen;
            ++endings[result.endCause];
            // The games run inside one test function, without a return to the event loop in
            // between, so objects left for deferred deletion would pile up over the run if they
            // were not deleted here.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        qInfo("%d games from seed %llu: %d congratulated, %d reached the end screen; ended by a wrong answer %d,"
              " by Exit %d, by EXIT %d; still playing %d",
              games, base, congratulated, reachedEnd, endings.value(EndCause::Farewell),
              endings.value(EndCause::QuestionExit), endings.value(EndCause::FinalExit),
              endings.value(EndCause::StillPlaying));
    }

    // The same seed plays the same game, step for step.
    void aSeedReplaysItsGame()
    {
        // Whole traces are compared, so anything written to the trace must depend on the seed
        // alone and not on time or addresses.
        for (quint64 seed : {baseSeed(), baseSeed() + 7}) {
            const GameResult first = RandomGame(seed).play();
            const GameResult again = RandomGame(seed).play();
            QCOMPARE(again.trace, first.trace);
        }
    }
};

QTEST_MAIN(TestRandomPlay)
#include "tst_randomplay.moc"
