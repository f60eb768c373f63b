#pragma once

#include "app/screenid.h"

#include <array>
#include <optional>

// The controls of a question screen, by their design names.
enum class Control {
    Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11,
    Option1, Option2, Option3, Option4,
    Command1, Command2, Command3, Command4, Command5, Command6, Command7,
};
constexpr int ControlCount = static_cast<int>(Control::Command7) + 1;

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

using Layout = std::array<Twips, ControlCount>;

// What "Answer" makes of a selected option.
enum class Outcome { Right, W1, W2, W3 };

struct AnswerTest {
    int option; // 1 to 4
    Outcome outcome;
};

// How a right answer changes the score label.
enum class ScoreUpdate {
    WriteTen, // the first question writes 10 outright
    AddTen,   // the others read the label, add 10 and write the sum
};

// One question screen: its design and the data of its handlers.
struct QuestionRow {
    int question;
    ScreenId screen;
    const char *questionText;
    std::array<const char *, 4> optionTexts;
    const char *designScore;
    bool hasCredits;
    Layout layout;
    // Focusable controls in tab order; the first takes the focus when the screen opens.
    std::array<std::optional<Control>, 11> tabOrder;
    // The tests "Answer" makes, in order.
    std::array<AnswerTest, 4> answerTests;
    ScoreUpdate scoreUpdate;
    // The two wrong options 50:50 hides, in order.
    std::array<int, 2> hiddenPair;
    int pollText; // 1 to 3
};

constexpr int QuestionCount = 12;

const std::array<QuestionRow, QuestionCount> &questionBank();

// The row of a question screen, or nullptr for any other screen.
const QuestionRow *questionRow(ScreenId screen);

const char *pollText(int number);
