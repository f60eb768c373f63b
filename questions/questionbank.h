#pragma once

#include "app/screenid.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

// The controls of a question screen, by their design names.
// clang-format off
enum class Control {
    Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11,
    Option1, Option2, Option3, Option4,
    Command1, Command2, Command3, Command4, Command5, Command6, Command7,
};
// clang-format on
constexpr int ControlCount = static_cast<int>(Control::Command7) + 1;
constexpr int FocusableCount = 4 + 7; // the options and the command buttons

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Where a control of a screen stands.
struct Place {
    Control control;
    Twips twips;
};

// At most Capacity items, written as a braced list: rows of one table can
// list different numbers of them. A list too long for it does not compile.
template <typename T, std::size_t Capacity>
class ShortList
{
public:
    consteval ShortList(std::initializer_list<T> items)
        : m_size(items.size())
    {
        if (items.size() > Capacity)
            throw "more items than the list holds";
        std::copy(items.begin(), items.end(), m_items.begin());
    }

    constexpr const T *begin() const { return m_items.data(); }
    constexpr const T *end() const { return m_items.data() + m_size; }

private:
    std::array<T, Capacity> m_items{};
    std::size_t m_size;
};

// Every control a screen has and where it stands; a control the screen
// lacks is not listed.
using Layout = ShortList<Place, ControlCount>;
// Focusable controls in tab order; the first takes the focus when the screen opens.
using TabOrder = ShortList<Control, FocusableCount>;

// What "Answer" makes of a selected option.
enum class Outcome { Right, W1, W2, W3 };

struct AnswerTest {
    int option; // 1 to 4
    Outcome outcome;
};

// How a right answer changes the score label.
enum class ScoreUpdate {
    AddTen,   // read the label, add 10 and write the sum
    WriteTen, // write 10 outright, as the first question does
};

// One question screen: its texts, the data of its handlers and its layout.
struct QuestionRow {
    ScreenId screen;
    const char *questionText;                // Label2
    std::array<const char *, 4> optionTexts; // Option1 to Option4
    const char *designScore;                 // Label5 as laid out
    // The tests "Answer" makes, in order.
    std::array<AnswerTest, 4> answerTests;
    ScoreUpdate scoreUpdate = ScoreUpdate::AddTen;
    // The two wrong options 50:50 hides, in order.
    std::array<int, 2> hiddenPair;
    // What "Audience" shows.
    const char *pollText;
    TabOrder tabOrder;
    Layout layout;
};

constexpr int QuestionCount = 12;

// The row of a question screen, or nullptr for any other screen.
const QuestionRow *questionRow(ScreenId screen);
