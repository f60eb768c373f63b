#pragma once

#include "app/screen.h"
#include "questions/questionbank.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

// The three aids of a question screen; each button's own visibility says
// whether its aid is still to be had.
enum class Aid { FiftyFifty, AudiencePoll, PhoneAFriend };

// One of the twelve question screens, built from its row of the question bank.
class QuestionScreen : public Screen
{
    Q_OBJECT

public:
    QuestionScreen(const ScreenRow &row, ScreenHost &host, Services &services);

    // The name shown after "Username:".
    QString playerName() const;
    // The aid's button is not hidden (it may still be covered by a later screen).
    bool isAidAvailable(Aid aid) const;

protected:
    void load() override;

private:
    QLabel *label(Control control) const;
    QRadioButton *option(int number) const { return m_options.at(number - 1); }
    QPushButton *aidButton(Aid aid) const;

    void buildControls();
    void connectHandlers();
    void loadFirstQuestion();
    void loadFromEarlierScreens();

    void onAnswerClicked();
    void raiseScore();
    void onFiftyFiftyClicked();
    void onAudienceClicked();
    void onPhoneAFriendClicked();
    void onHelpClicked();
    void onCreditsClicked();
    void onExitClicked();
    void onTimer1Tick();

    const QuestionRow &m_question;
    std::array<QLabel *, 11> m_labels{};
    std::array<QRadioButton *, 4> m_options{};
    // Command1 to Command7; Command6 stays null on screens whose layout lacks it.
    std::array<QPushButton *, 7> m_commands{};
};
