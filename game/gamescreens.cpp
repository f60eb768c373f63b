/*
 * Lays out the whole game as one constant table, a row per screen, which gameScreens() returns. A
 * row joins a screen id to the factory that builds it, its caption and icon, and the id that
 * follows it; nameFrom and aidsFrom point back to earlier screens whose data it takes over. A run
 * starts at Form16, passes the twelve questions, the congratulations and the three prizes, and
 * stops at Form15, whose row sets no next. Because the links are ids, adding or moving a screen
 * means changing its neighbours' links as well as its own row.
 */
#include "game/gamescreens.h"

#include "app/loadingscreen.h"
#include "app/programinfo.h"
#include "finale/congratulationsscreen.h"
#include "finale/endscreen.h"
#include "finale/prizescreen.h"
#include "questions/questionscreen.h"

#include <array>

namespace {

using enum ScreenId;

// Each constant binds makeScreen to one class, so rows that differ only in data share a factory:
// Question serves twelve rows and Prize three. The classes behind Congratulations, Prize and End
// take the same constructor arguments: the row, the host and the services.
constexpr ScreenFactory Loading = makeScreen<LoadingScreen>;
constexpr ScreenFactory Question = makeScreen<QuestionScreen>;
constexpr ScreenFactory Congratulations = makeScreen<CongratulationsScreen>;
constexpr ScreenFactory Prize = makeScreen<PrizeScreen>;
constexpr ScreenFactory End = makeScreen<EndScreen>;

// Screens that share an icon name the same one.
constexpr const char *ProgramIcon = programIconPath();
// Only the opening screen, Form16, uses this icon.
constexpr const char *LoadingIcon = ":/resources/icons/loading.ico";
constexpr const char *Question2Icon = ":/resources/icons/question2.ico";
constexpr const char *Question3Icon = ":/resources/icons/question3.ico";
// Shared by Form4 and Form7, the fourth and seventh questions.
constexpr const char *Question4Icon = ":/resources/icons/question4.ico";
constexpr const char *Question5Icon = ":/resources/icons/question5.ico";
// Shared by Form6 and Form9, the sixth and ninth questions.
constexpr const char *Question6Icon = ":/resources/icons/question6.ico";
// Shared by Form8 and Form17; the latter is question 11 despite its form number.
constexpr const char *Question8Icon = ":/resources/icons/question8.ico";
// Form18 shows question 12, so the number here follows the question and not the form.
constexpr const char *Question12Icon = ":/resources/icons/question12.ico";
// The three prize icons go one each to Form12, Form13 and Form14, in that order.
constexpr const char *Prize1Icon = ":/resources/icons/prize1.ico";
constexpr const char *Prize2Icon = ":/resources/icons/prize2.ico";
constexpr const char *Prize3Icon = ":/resources/icons/prize3.ico";
constexpr const char *EndIcon = ":/resources/icons/end.ico";

// In the order a winning run opens them. Every question screen from the
// second on shows the name typed on the first and carries on the aids of the
// question before it; the congratulations greet the name shown on question 10.
// clang-format off
constexpr std::array<ScreenRow, 18> rows = {{
    {.screen = Form16, .create = Loading,         .caption = "Loading...",                        .iconPath = LoadingIcon,
     .next = Form1},
    {.screen = Form1,  .create = Question,        .caption = "Tamblewick Quiz",                   .iconPath = ProgramIcon,
     .next = Form2},
    {.screen = Form2,  .create = Question,        .caption = "Tamblewick Quiz",                   .iconPath = Question2Icon,
     .next = Form3, .nameFrom = Form1, .aidsFrom = Form1},
    {.screen = Form3,  .create = Question,        .caption = "Tamblewick Quiz",                   .iconPath = Question3Icon,
     .next = Form4, .nameFrom = Form1, .aidsFrom = Form2},
    {.screen = Form4,  .create = Question,        .caption = "Tamblewick Quiz",                   .iconPath = Question4Icon,
     .next = Form5, .nameFrom = Form1, .aidsFrom = Form3},
    {.screen = Form5,  .create = Question,        .caption = "Tamblewick Quiz",                   .iconPath = Question5Icon,
     .next = Form6, .nameFrom = Form1, .aidsFrom = Form4},
    {.screen = Form6,  .create = Question,        .caption = "Tamblewick Quiz",                   .iconPath = Question6Icon,
     .next = Form7, .nameFrom = Form1, .aidsFrom = Form5},
    {.screen = Form7,  .create = Question,        .caption = "Tamblewick Quiz",                   .iconPath = Question4Icon,
     .next = Form8, .nameFrom = Form1, .aidsFrom = Form6},
    {.screen = Form8,  .create = Question,        .caption = "Tamblewick Quiz",                   .iconPath = Question8Icon,
     .next = Form9, .nameFrom = Form1, .aidsFrom = Form7},
    {.screen = Form9,  .create = Question,        .caption = "Tamblewick Quiz",                   .iconPath = Question6Icon,
     .next = Form10, .nameFrom = Form1, .aidsFrom = Form8},
    {.screen = Form10, .create = Question,        .caption = "Tamblewick Quiz",                   .iconPath = ProgramIcon,
     .next = Form17, .nameFrom = Form1, .aidsFrom = Form9},
    {.screen = Form17, .create = Question,        .caption = "Tamblewick Quiz 2002",              .iconPath = Question8Icon,
     .next = Form18, .nameFrom = Form1, .aidsFrom = Form10},
    {.screen = Form18, .create = Question,        .caption = "Tamblewick Quiz 2002",              .iconPath = Question12Icon,
     .next = Form11, .nameFrom = Form1, .aidsFrom = Form17},
    {.screen = Form11, .create = Congratulations, .caption = "Congragulations - Tamblewick Quiz", .iconPath = ProgramIcon,
     .next = Form12, .nameFrom = Form10},
    {.screen = Form12, .create = Prize,           .caption = "Prizes",                            .iconPath = Prize1Icon,
     .next = Form13},
    {.screen = Form13, .create = Prize,           .caption = "Prizes",                            .iconPath = Prize2Icon,
     .next = Form14},
    {.screen = Form14, .create = Prize,           .caption = "Prizes",                            .iconPath = Prize3Icon,
     .next = Form15},
    {.screen = Form15, .create = End,             .caption = "End",                               .iconPath = EndIcon},
}};
// clang-format on

} // namespace

ScreenGraph gameScreens()
{
    // The table lives as long as the program, so pointers into it stay valid after the return.
    return rows;
}
