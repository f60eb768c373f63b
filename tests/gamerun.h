#pragma once

#include "app/mdiform.h"
#include "app/screen.h"
#include "game/gamescreens.h"

#include "fakeservices.h"
#include "frameview.h"

#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QTest>

#include <array>
#include <stdexcept>

constexpr int QuestionScreens = 12;

// Every screen but the loading screen, in the order a winning run opens
// them: the twelve questions, then the congratulations, prizes and end.
inline constexpr std::array<ScreenId, QuestionScreens + 5> winningRun = {
    ScreenId::Form1,  ScreenId::Form2,  ScreenId::Form3,  ScreenId::Form4,  ScreenId::Form5,  ScreenId::Form6,
    ScreenId::Form7,  ScreenId::Form8,  ScreenId::Form9,  ScreenId::Form10, ScreenId::Form17, ScreenId::Form18,
    ScreenId::Form11, ScreenId::Form12, ScreenId::Form13, ScreenId::Form14, ScreenId::Form15,
};

// The screen of each question, 1 to 12, in the order of play.
inline ScreenId questionScreen(int question)
{
    if (question < 1 || question > QuestionScreens)
        throw std::out_of_range("no such question");
    return winningRun.at(question - 1);
}

// The option that answers each question right.
inline int rightOption(int question)
{
    static constexpr std::array<int, QuestionScreens> options = {4, 3, 2, 4, 2, 1, 3, 2, 4, 1, 1, 4};
    return options.at(question - 1);
}

// The question a screen asks, 1 to 12, or 0 for a screen that asks none.
inline int questionOf(ScreenId screen)
{
    for (int question = 1; question <= QuestionScreens; ++question) {
        if (questionScreen(question) == screen)
            return question;
    }
    return 0;
}

// The screen a right answer to question 1 to 12 opens: the next of the winning run.
inline ScreenId nextScreen(int question)
{
    return winningRun.at(question);
}

struct Farewell {
    QString text;
    BoxStyle style;
};

// The three ways a wrong answer says goodbye, W1 to W3.
inline const std::array<Farewell, 3> farewells = {{
    {QStringLiteral("Wrong Answer! See you next time with better knowledge"), BoxStyle::Exclamation},
    {QStringLiteral("You are Wrong! Sorry, buddy you are off"), BoxStyle::Information},
    {QStringLiteral("No points for you!Thanks for playing"), BoxStyle::Information},
}};

// The real frame and its screens, driven through a scripted fake and
// reached through the controls' design names.
class GameRun
{
public:
    FakeServices fake;
    MDIForm1 frame{fake, gameScreens()};

    // Opens questions 1 to `question` in order, as play would, and returns the last.
    Screen *openUpTo(int question)
    {
        for (int earlier = 1; earlier <= question; ++earlier)
            frame.screens().open(questionScreen(earlier));
        return screen(question);
    }

    // Starts the game as the program does, with the frame shown and active,
    // and opens every screen of a winning run up to `last`.
    [[nodiscard]] bool startUpTo(ScreenId last)
    {
        frame.load();
        if (!QTest::qWaitForWindowActive(&frame))
            return false;
        for (const ScreenId id : winningRun) {
            frame.screens().open(id);
            if (id == last)
                break;
        }
        return frame.screens().find(last) != nullptr;
    }

    // Selects the option as the player would and clicks "Answer".
    void answer(int question, int optionNumber)
    {
        option(question, optionNumber)->setChecked(true);
        command(question, 1)->click();
    }

    Screen *screen(int question) { return frame.screens().find(questionScreen(question)); }

    QWidget *frontScreen() const { return ::frontScreen(frame); }
    int openWindows() const { return ::openWindows(frame); }

    // The controls of a screen that are not hidden (a covered screen's controls are never "visible").
    QStringList shownControls(int question)
    {
        QStringList names;
        for (const QWidget *widget : screen(question)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!widget->isHidden())
                names << widget->objectName();
        }
        names.sort();
        return names;
    }

    // What every control of a screen says, and which option is selected.
    QStringList contents(int question)
    {
        QStringList lines;
        for (const QObject *child : screen(question)->children()) {
            if (const auto *label = qobject_cast<const QLabel *>(child))
                lines << label->objectName() + QLatin1Char('=') + label->text();
            else if (const auto *button = qobject_cast<const QAbstractButton *>(child))
                lines << button->objectName() + QLatin1Char('=') + button->text()
                        + (button->isChecked() ? QStringLiteral(" (selected)") : QString());
        }
        lines.sort();
        return lines;
    }

    template <typename T = QWidget>
    T *control(int question, const QString &name)
    {
        return screen(question)->findChild<T *>(name, Qt::FindDirectChildrenOnly);
    }
    QLabel *label(int question, int number) { return control<QLabel>(question, QStringLiteral("Label%1").arg(number)); }
    QAbstractButton *option(int question, int number)
    {
        return control<QAbstractButton>(question, QStringLiteral("Option%1").arg(number));
    }
    QAbstractButton *command(int question, int number)
    {
        return control<QAbstractButton>(question, QStringLiteral("Command%1").arg(number));
    }
};
