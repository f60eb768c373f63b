// Baseline of the screen-change benchmark: the game's screens with nothing of
// the game behind them. It opens what question 1 shows, then twelve times
// shows a "Great Answer!" box and, once that is closed, opens a new
// maximized child window in a multiple-document area with the controls of
// the screen the game opens after that question: the labels, radio buttons
// and push buttons of the next question, then those of the congratulations
// screen, with their texts, fonts and places from the game's tables, as
// plain Qt widgets without the game's screen classes, icons, timers or
// handlers (only the thank-you note is read off the game's congratulations
// screen, once, before anything is timed). Prints "inprocess N MICROSECONDS" for each, from the close of
// the box until the new window has finished its first paint;
// bench/keytodamage closes the boxes and times what reaches the display.
#include "benchsupport.h"

#include "app/design.h"
#include "app/qtservices.h"
#include "app/screenhost.h"
#include "finale/congratulationsscreen.h"
#include "game/gamescreens.h"
#include "questions/questionbank.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace {

constexpr int PaintTimeoutMs = 5000;

enum class Kind { Label, Radio, Push };
enum class Face { Default, Bold12, Bold24 };

// A question screen's control; with no text of its own, the question bank gives it.
struct ControlLook {
    Control control;
    Kind kind;
    const char *text;
    Face face;
};

constexpr std::array<ControlLook, ControlCount> questionControls = {{
    {Control::Label1, Kind::Label, "Tamblewick Quiz", Face::Bold24},
    {Control::Label2, Kind::Label, nullptr, Face::Bold12},
    {Control::Label3, Kind::Label, "Version 1.00", Face::Default},
    {Control::Label4, Kind::Label, "Score: ", Face::Bold12},
    {Control::Label5, Kind::Label, nullptr, Face::Bold12},
    {Control::Label6, Kind::Label, "Username:", Face::Default},
    {Control::Label7, Kind::Label, "Pell", Face::Default},
    {Control::Label8, Kind::Label, "Date:", Face::Default},
    {Control::Label9, Kind::Label, "12/26/02", Face::Bold12},
    {Control::Label10, Kind::Label, "Time:", Face::Default},
    {Control::Label11, Kind::Label, "8:02:26 PM", Face::Default},
    {Control::Option1, Kind::Radio, nullptr, Face::Bold12},
    {Control::Option2, Kind::Radio, nullptr, Face::Bold12},
    {Control::Option3, Kind::Radio, nullptr, Face::Bold12},
    {Control::Option4, Kind::Radio, nullptr, Face::Bold12},
    {Control::Command1, Kind::Push, "Answer", Face::Bold12},
    {Control::Command2, Kind::Push, "50 : 50", Face::Bold12},
    {Control::Command3, Kind::Push, "Audience", Face::Bold12},
    {Control::Command4, Kind::Push, "Phone A Friend", Face::Bold12},
    {Control::Command5, Kind::Push, "Help", Face::Bold12},
    {Control::Command6, Kind::Push, "Credits...", Face::Bold12},
    {Control::Command7, Kind::Push, "Exit", Face::Default},
}};

QFont fontFor(Face face)
{
    switch (face) {
    case Face::Bold12:
        return sansBold(12);
    case Face::Bold24:
        return sansBold(24);
    case Face::Default:
        break;
    }
    return screenDefaultFont();
}

QString bankText(const QuestionRow &row, Control control)
{
    switch (control) {
    case Control::Label2:
        return QString::fromUtf8(row.questionText);
    case Control::Label5:
        return QString::fromUtf8(row.designScore);
    case Control::Option1:
    case Control::Option2:
    case Control::Option3:
    case Control::Option4:
        return QString::fromUtf8(row.optionTexts.at(static_cast<int>(control) - static_cast<int>(Control::Option1)));
    default:
        return QString();
    }
}

QWidget *questionScreen(const QuestionRow &row)
{
    auto *screen = new QWidget;
    screen->setFont(screenDefaultFont());
    for (const Place &place : row.layout) {
        const ControlLook &look = questionControls.at(static_cast<int>(place.control));
        const QString text = look.text ? QString::fromUtf8(look.text) : bankText(row, look.control);
        QWidget *control = nullptr;
        switch (look.kind) {
        case Kind::Label: {
            auto *label = new QLabel(text, screen);
            label->setTextFormat(Qt::PlainText);
            control = label;
            break;
        }
        case Kind::Radio:
            control = new QRadioButton(text, screen);
            break;
        case Kind::Push:
            control = new QPushButton(text, screen);
            break;
        }
        control->setFont(fontFor(look.face));
        control->setGeometry(twipsRect(place.twips.left, place.twips.top, place.twips.width, place.twips.height));
    }
    return screen;
}

// The question screens' rows in the order of play, as the game's screen graph has them.
QList<const QuestionRow *> questionsInPlay()
{
    QList<const QuestionRow *> rows;
    for (const ScreenRow &screen : gameScreens()) {
        if (const QuestionRow *row = questionRow(screen.screen))
            rows << row;
    }
    return rows;
}

// The thank-you note, as the game's congratulations screen shows it.
QString thankYouNote(Services &services)
{
    const ScreenGraph graph = gameScreens();
    ScreenHost host(nullptr, nullptr, services, graph);
    const CongratulationsScreen screen(*std::ranges::find(graph, ScreenId::Form11, &ScreenRow::screen), host, services);
    return screen.findChild<QLabel *>(QStringLiteral("Label3"))->text();
}

// The congratulations screen: three wrapped labels and a button.
QWidget *congratulationsScreen(const QString &thankYouNote)
{
    auto *screen = new QWidget;
    screen->setFont(screenDefaultFont());
    const QFont font = serifBold(14.25);
    const std::array<std::pair<QString, QRect>, 3> labels = {{
        {QStringLiteral("Congratulations"), twipsRect(360, 480, 2055, 375)},
        {QStringLiteral("Pell"), twipsRect(2520, 480, 2295, 495)},
        {thankYouNote, twipsRect(360, 1080, 6735, 4695)},
    }};
    for (const auto &[text, place] : labels) {
        auto *label = new QLabel(text, screen);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFont(font);
        label->setGeometry(place);
    }
    auto *button = new QPushButton(QStringLiteral("Go to the Prizes"), screen);
    button->setFont(font);
    button->setGeometry(twipsRect(2400, 6240, 3015, 615));
    return screen;
}

void addScreen(QMdiArea &area, QWidget *screen)
{
    QMdiSubWindow *window = area.addSubWindow(screen, Qt::SubWindow | Qt::FramelessWindowHint);
    window->showMaximized();
    area.setActiveSubWindow(window);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    QMdiArea area;
    area.setWindowTitle(QStringLiteral("Minimal screens"));
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QList<const QuestionRow *> questions = questionsInPlay();
    QWidget *first = questionScreen(*questions.front());
    FirstPaint shown(first);
    addScreen(area, first);
    area.showMaximized();
    if (!shown.wait(PaintTimeoutMs))
        return 1;

    // The same box as the game's, owned by the window it covers.
    QtServices boxes;
    boxes.setDialogOwner(&area);
    const QString note = thankYouNote(boxes);
    for (int question = 1; question <= questions.size(); ++question) {
        boxes.messageBox(QStringLiteral("Great Answer!"), BoxStyle::Ok);
        const qint64 closed = nowUs();
        QWidget *screen =
            question < questions.size() ? questionScreen(*questions.at(question)) : congratulationsScreen(note);
        FirstPaint painted(screen);
        addScreen(area, screen);
        const std::optional<qint64> end = painted.wait(PaintTimeoutMs);
        if (!end)
            return 1;
        std::printf("inprocess %d %lld\n", question, static_cast<long long>(*end - closed));
    }
    return 0;
}
