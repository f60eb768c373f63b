/*
 * Holds the twelve questions as constant data, with the place of the controls on each question's
 * screen. Small constexpr functions build the layouts: questions 1 and 2 have their own, questions
 * 3 to 10 start from laterLayout(), and 11 and 12 shift question 10's upwards. Each row of bank
 * then joins a layout and a tab order to its texts and answer tests. Rows are looked up by screen
 * id through questionRow(), while pollText() serves a separate short list by number.
 */
#include "questions/questionbank.h"

namespace {

// Layout is indexed by the control's enum value, so the order of Control decides which slot a
// place goes to.
constexpr int at(Control control) { return static_cast<int>(control); }

// The values in which the lowest row of labels differs between layouts; the other widths and the
// heights are fixed in placeDateRow().
struct DateRow {
    int top;
    int label8Left;
    int label9Left;
    int label10Left;
    int label11Left;
    int label11Width;
};

// Writes into the caller's layout. For question 1, {6240, 480, 1320, 3480, 4080, 1215} puts Label8
// at left 480 and top 6240, and Label11 at left 4080 on the same top with width 1215.
constexpr void placeDateRow(Layout &layout, DateRow row)
{
    layout[at(Control::Label8)] = {row.label8Left, row.top, 495, 255};
    layout[at(Control::Label9)] = {row.label9Left, row.top, 1695, 255};
    layout[at(Control::Label10)] = {row.label10Left, row.top, 495, 255};
    layout[at(Control::Label11)] = {row.label11Left, row.top, row.label11Width, 255};
}

constexpr Layout firstLayout()
{
    // The empty braces zero the places first, so a control left out below would get an empty box
    // at the origin.
    Layout l{};
    l[at(Control::Label6)] = {120, 120, 975, 255};
    l[at(Control::Label7)] = {1200, 120, 1095, 255};
    l[at(Control::Label1)] = {1920, 360, 5415, 495};
    l[at(Control::Label2)] = {1080, 1080, 5895, 375};
    l[at(Control::Option1)] = {960, 1680, 1815, 375};
    l[at(Control::Option2)] = {960, 2640, 2655, 375};
    l[at(Control::Option3)] = {3840, 1680, 2295, 495};
    l[at(Control::Option4)] = {3840, 2520, 2055, 495};
    l[at(Control::Command1)] = {2520, 3240, 1575, 495};
    l[at(Control::Command2)] = {600, 3840, 1335, 615};
    l[at(Control::Command3)] = {2520, 3840, 1575, 615};
    l[at(Control::Command4)] = {4560, 3840, 2175, 615};
    l[at(Control::Command5)] = {1440, 4680, 1335, 495};
    l[at(Control::Command6)] = {3960, 4680, 1335, 615};
    l[at(Control::Command7)] = {6120, 4680, 1095, 495};
    l[at(Control::Label4)] = {480, 5520, 855, 255};
    l[at(Control::Label5)] = {1440, 5520, 1095, 375};
    l[at(Control::Label3)] = {6240, 6000, 975, 255};
    placeDateRow(l, {6240, 480, 1320, 3480, 4080, 1215});
    return l;
}

// Question 2 has an arrangement of its own, lower on the screen than that of laterLayout(); no
// other question takes it.
constexpr Layout secondLayout()
{
    Layout l{};
    l[at(Control::Label6)] = {240, 360, 975, 255};
    l[at(Control::Label7)] = {1560, 360, 1095, 255};
    l[at(Control::Label1)] = {1680, 720, 4335, 495};
    l[at(Control::Label2)] = {1080, 1560, 5175, 375};
    l[at(Control::Option1)] = {1080, 2400, 1815, 375};
    l[at(Control::Option2)] = {1080, 3240, 1575, 375};
    l[at(Control::Option3)] = {3960, 2280, 2175, 495};
    l[at(Control::Option4)] = {3960, 3240, 2055, 495};
    l[at(Control::Command1)] = {2640, 3840, 1575, 495};
    l[at(Control::Command2)] = {720, 4440, 1335, 615};
    l[at(Control::Command3)] = {2640, 4440, 1575, 615};
    l[at(Control::Command4)] = {4680, 4440, 1335, 615};
    l[at(Control::Command5)] = {1560, 5280, 1335, 495};
    l[at(Control::Command6)] = {4080, 5280, 1335, 615};
    l[at(Control::Command7)] = {6240, 5280, 1095, 495};
    l[at(Control::Label4)] = {600, 6120, 855, 255};
    l[at(Control::Label5)] = {1560, 6120, 1095, 375};
    l[at(Control::Label3)] = {6360, 6360, 975, 255};
    placeDateRow(l, {6600, 1440, 2280, 4440, 5040, 1215});
    return l;
}

// The two arrangements of the four options on the later screens.
struct Options {
    Twips option1, option2, option3, option4;
};

// Used by questions 3 to 5. Only question 5 passes widths, 2175 and 2655; its second option then
// ends at 840 + 2175 = 3015, still left of the right-hand column at 3720.
constexpr Options narrowOptions(int option2Width = 1575, int option3Width = 2175)
{
    return {{840, 2040, 1815, 375}, {840, 2880, option2Width, 375}, {3720, 1920, option3Width, 495}, {3720, 2880, 2055, 495}};
}

// Used from question 6 on. Questions 9 to 12 pass 5520, which starts option 4 at the same left
// edge as option 3; the default puts it 120 twips further right.
constexpr Options wideOptions(int option4Left = 5640)
{
    return {{600, 1800, 4575, 615}, {600, 2760, 4335, 495}, {5520, 1800, 3255, 495}, {option4Left, 2760, 2895, 495}};
}

// The layout that questions 3 to 10 share, less their differences.
constexpr Layout laterLayout(int label2Width, Options options, DateRow dateRow)
{
    Layout l{};
    l[at(Control::Label6)] = {0, 0, 975, 255};
    l[at(Control::Label7)] = {1320, 0, 1095, 255};
    l[at(Control::Label1)] = {1440, 360, 4335, 495};
    l[at(Control::Label2)] = {600, 1200, label2Width, 375};
    l[at(Control::Option1)] = options.option1;
    l[at(Control::Option2)] = options.option2;
    l[at(Control::Option3)] = options.option3;
    l[at(Control::Option4)] = options.option4;
    l[at(Control::Command1)] = {2400, 3480, 1575, 495};
    l[at(Control::Command2)] = {480, 4080, 1335, 615};
    l[at(Control::Command3)] = {2400, 4080, 1575, 615};
    l[at(Control::Command4)] = {4440, 4080, 1335, 615};
    l[at(Control::Command5)] = {1320, 4920, 1335, 495};
    l[at(Control::Command6)] = {3840, 4920, 1335, 615};
    l[at(Control::Command7)] = {6000, 4920, 1095, 495};
    l[at(Control::Label4)] = {360, 5760, 855, 255};
    l[at(Control::Label5)] = {1320, 5760, 1095, 375};
    l[at(Control::Label3)] = {6120, 6000, 975, 255};
    placeDateRow(l, dateRow);
    return l;
}

// Question 10 moves its name line down; questions 11 and 12 take its
// layout with everything 120 twips higher.
constexpr Layout tenthLayout()
{
    Layout l = laterLayout(10095, wideOptions(5520), {6480, 720, 1440, 3600, 4200, 1455});
    // These two places replace the ones laterLayout() has just written, so they must come after
    // that call: both tops go from 0 to 120, and Label7's left goes from 1320 to 1080.
    l[at(Control::Label6)] = {0, 120, 975, 255};
    l[at(Control::Label7)] = {1080, 120, 1095, 255};
    return l;
}

// Takes the layout by value and returns the changed copy. Raised by 120 twips, question 10's name
// line goes from top 120 to 0 and its date row from 6480 to 6360.
constexpr Layout raised(Layout l, int twips)
{
    // The reference matters: a plain copy of each place would be changed and then dropped.
    for (Twips &place : l)
        place.top -= twips;
    return l;
}

using C = Control;
using O = Outcome;
using TabOrder = std::array<std::optional<Control>, 11>;

// The array has eleven slots, one for each of the four options and seven commands; a shorter list
// leaves the rest empty.
constexpr TabOrder firstTabOrder = {C::Option1, C::Option2, C::Option3, C::Option4, C::Command1, C::Command2,
                                    C::Command3, C::Command4, C::Command5, C::Command6, C::Command7};
constexpr TabOrder optionsFirstTabOrder = {C::Option1, C::Option2, C::Option3, C::Option4, C::Command7, C::Command6,
                                           C::Command5, C::Command4, C::Command3, C::Command2, C::Command1};
// The exact reverse of optionsFirstTabOrder, used by question 3 alone.
constexpr TabOrder answerFirstTabOrder = {C::Command1, C::Command2, C::Command3, C::Command4, C::Command5, C::Command6,
                                          C::Command7, C::Option4, C::Option3, C::Option2, C::Option1};
// Leaves out Command6, so the eleventh slot stays an empty optional, which a reader of the array
// has to allow for.
constexpr TabOrder secondOptionFirstTabOrder = {C::Option2, C::Option3, C::Option4, C::Command7, C::Command5,
                                                C::Command4, C::Command3, C::Command2, C::Command1, C::Option1};
// Command6 is missing here too, and only question 11 uses this order.
constexpr TabOrder eleventhTabOrder = {C::Option1, C::Command1, C::Command2, C::Command3, C::Command4,
                                       C::Command5, C::Command7, C::Option4, C::Option3, C::Option2};

// Each row tests every option once, with one Right and one each of W1, W2 and W3. In question 2
// option 3 is right, and the pair near the end, 4 and 1, names two wrong options, as it does in
// every row. The boolean is false in rows 9 to 12, the same ones whose tab order lacks Command6.
// The string before it is ten for each earlier question, so question 7 has 60. Only the first row
// uses WriteTen; the others use AddTen.
const std::array<QuestionRow, QuestionCount> bank = {{
    {1, ScreenId::Form1,
     "1. What is Pell Tamblewick's trade?",
     {"Baker", "Lamplighter", "Ferryman", "Clockmaker"},
     "0", true, firstLayout(), firstTabOrder,
     {{{1, O::W1}, {2, O::W2}, {3, O::W3}, {4, O::Right}}}, ScoreUpdate::WriteTen,
     {2, 1}, 1},
    {2, ScreenId::Form2,
     "2. What kind of animal is Tinder?",
     {"A cat", "An owl", "A fox", "A hound"},
     "10", true, secondLayout(), optionsFirstTabOrder,
     {{{1, O::W1}, {2, O::W2}, {3, O::Right}, {4, O::W3}}}, ScoreUpdate::AddTen,
     {4, 1}, 2},
    {3, ScreenId::Form3,
     "3. On which river does Quillhaven stand?",
     {"Marrow", "Seldon", "Quill", "Amber"},
     "20", true, laterLayout(6855, narrowOptions(), {6480, 1320, 2160, 4320, 5040, 1455}), answerFirstTabOrder,
     {{{1, O::W1}, {2, O::Right}, {3, O::W2}, {4, O::W3}}}, ScoreUpdate::AddTen,
     {4, 1}, 3},
    {4, ScreenId::Form4,
     "4. What does the Grey Tallyman steal from people?",
     {"Shadows", "Names", "Dreams", "Hours"},
     "30", true, laterLayout(8415, narrowOptions(), {6480, 1320, 2160, 4320, 4920, 1695}), optionsFirstTabOrder,
     {{{1, O::W1}, {2, O::W3}, {3, O::W2}, {4, O::Right}}}, ScoreUpdate::AddTen,
     {2, 3}, 1},
    {5, ScreenId::Form5,
     "5. Who flies the airship Dandelion in the Tamblewick books?",
     {"Orrin", "Maudie", "The Tallyman", "Tinder"},
     "40", true, laterLayout(10455, narrowOptions(2175, 2655), {6480, 1680, 2520, 4680, 5280, 1575}),
     optionsFirstTabOrder,
     {{{1, O::W1}, {2, O::Right}, {3, O::W2}, {4, O::W3}}}, ScoreUpdate::AddTen,
     {1, 3}, 2},
    {6, ScreenId::Form6,
     "6. What must shine on the Moonwound Key before it can be wound?",
     {"Moonlight", "Lantern light", "Candlelight", "Sunrise"},
     "50", true, laterLayout(10095, wideOptions(), {6480, 1560, 2400, 4560, 5160, 1455}), optionsFirstTabOrder,
     {{{1, O::Right}, {2, O::W1}, {3, O::W2}, {4, O::W3}}}, ScoreUpdate::AddTen,
     {4, 3}, 3},
    {7, ScreenId::Form7,
     "7. What sound do the leaves of the Glass Orchard make in the wind?",
     {"They hum", "They whistle", "They chime", "They crackle"},
     "60", true, laterLayout(10095, wideOptions(), {6480, 1560, 2400, 4560, 5160, 1575}), optionsFirstTabOrder,
     {{{1, O::W2}, {2, O::W1}, {3, O::Right}, {4, O::W3}}}, ScoreUpdate::AddTen,
     {4, 2}, 1},
    {8, ScreenId::Form8,
     "8. What is the name of the old clockmaker who teaches Pell?",
     {"Master Quill", "Master Orrin Vell", "Master Seldon", "Master Tally"},
     "70", true, laterLayout(10095, wideOptions(), {6480, 1080, 1920, 4080, 4800, 1575}), optionsFirstTabOrder,
     {{{1, O::W2}, {2, O::Right}, {3, O::W1}, {4, O::W3}}}, ScoreUpdate::AddTen,
     {4, 1}, 2},
    {9, ScreenId::Form9,
     "9. Where does the Grey Tallyman keep the hours he has stolen?",
     {"In a locked chest", "In the Clocktower bell", "Under the marsh", "In glass jars"},
     "80", false, laterLayout(10095, wideOptions(5520), {6480, 1320, 2160, 4200, 4920, 1335}),
     secondOptionFirstTabOrder,
     {{{1, O::W2}, {2, O::W3}, {3, O::W1}, {4, O::Right}}}, ScoreUpdate::AddTen,
     {2, 1}, 3},
    {10, ScreenId::Form10,
     "10. Which Tamblewick book is the first of the series?",
     {"The Moonwound Key", "The Hour Thief", "The Glass Orchard", "The Floating Market"},
     "90", false, tenthLayout(), secondOptionFirstTabOrder,
     {{{1, O::Right}, {2, O::W3}, {3, O::W1}, {4, O::W2}}}, ScoreUpdate::AddTen,
     {3, 4}, 1},
    {11, ScreenId::Form17,
     "11. Which marsh hides the stilt houses where fireflies gather?",
     {"Glasswater Marsh", "Seldon Fen", "Moonmere Bog", "Tallyman's Mire"},
     "100", false, raised(tenthLayout(), 120), eleventhTabOrder,
     {{{1, O::Right}, {2, O::W3}, {3, O::W1}, {4, O::W2}}}, ScoreUpdate::AddTen,
     {3, 4}, 1},
    {12, ScreenId::Form18,
     "12. What colour are the glass eyes of Tinder the clockwork fox?",
     {"Green", "Blue", "Silver", "Amber"},
     "110", false, raised(tenthLayout(), 120), secondOptionFirstTabOrder,
     {{{4, O::Right}, {2, O::W3}, {3, O::W1}, {1, O::W2}}}, ScoreUpdate::AddTen,
     {3, 2}, 1},
}};

} // namespace

const std::array<QuestionRow, QuestionCount> &questionBank()
{
    // Callers get the table itself, in question order, and not a copy.
    return bank;
}

// Searches by screen, because question numbers and form numbers part after question 10: question
// 11 is Form17. Null means that the screen is not a question, which callers use as a test. A
// pointer returned leads into bank, so it stays valid for the whole program and must not be
// deleted.
const QuestionRow *questionRow(ScreenId screen)
{
    for (const QuestionRow &row : bank) {
        if (row.screen == screen)
            return &row;
    }
    return nullptr;
}

const char *pollText(int number)
{
    static constexpr std::array<const char *, 3> texts = {
        "A:23% B:31% C:30% D: 16%",
        "A: 25% B:25% C:25% D:25%",
        "A:20% B:25% C:20% D:35%",
    };
    // number counts from 1, so 2 picks the text at index 1. at() checks the range and throws
    // std::out_of_range for 0 or 4; the last value in each row of bank stays within 1 to 3.
    return texts.at(number - 1);
}
