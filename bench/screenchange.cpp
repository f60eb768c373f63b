// Plays one whole game on the real platform with every answer right. Each
// "Great Answer!" is a real message box, left for bench/keytodamage to close
// as the player would; every other box and the name prompt are answered at
// once. For each question it prints "inprocess QUESTION MICROSECONDS", from
// the close of that box until the next screen has finished its first paint.
// Then it opens the prizes and the end screen and prints "screens COUNT",
// then "vmhwm KIB" and "vmrss KIB": the peak resident memory with all
// eighteen screens open, and the resident memory at the end screen.
#include "benchsupport.h"

#include "app/design.h"
#include "app/heaptuning.h"
#include "app/mdiform.h"
#include "app/programinfo.h"
#include "app/qtservices.h"
#include "app/screen.h"
#include "game/gamescreens.h"
#include "questions/questionbank.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMouseEvent>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

constexpr int PaintTimeoutMs = 5000;

// Shows "Great Answer!" as the game does and answers every other box at
// once (OK, or No to a question); gives a name, reads the real clock and
// only records the end of the program.
class ScriptedServices : public Services
{
public:
    qint64 praiseClosedAt = -1;
    bool ended = false;

    void setDialogOwner(QWidget *frame) { m_real.setDialogOwner(frame); }

    BoxButton messageBox(const QString &text, BoxStyle style) override
    {
        if (text == QLatin1String("Great Answer!")) {
            const BoxButton pressed = m_real.messageBox(text, style);
            praiseClosedAt = nowUs();
            return pressed;
        }
        return style == BoxStyle::YesNo ? BoxButton::No : BoxButton::Ok;
    }
    QString namePrompt(const QString &) override { return QStringLiteral("Pell"); }
    QString currentDateText() override { return m_real.currentDateText(); }
    QString currentTimeText() override { return m_real.currentTimeText(); }
    void endProgram() override { ended = true; }

private:
    QtServices m_real;
};

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "screenchange: %s\n", what);
    std::exit(1);
}

template <typename T>
T *control(Screen *screen, const QString &name)
{
    T *found = screen->findChild<T *>(name, Qt::FindDirectChildrenOnly);
    if (!found)
        fail("a screen lacks a control the game needs");
    return found;
}

int rightOption(const QuestionRow &row)
{
    for (const AnswerTest &test : row.answerTests) {
        if (test.outcome == Outcome::Right)
            return test.option;
    }
    fail("a question has no right option");
}

void doubleClick(QWidget *widget)
{
    const QPointF inside(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent click(QEvent::MouseButtonDblClick, inside, widget->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &click);
}

} // namespace

int main(int argc, char *argv[])
{
    // Set up as the program's own main() does.
    QApplication app(argc, argv);
    QApplication::setApplicationName(programTitle());
    QApplication::setWindowIcon(QIcon(programIconPath()));
    installFontSubstitutions();
    tuneHeap();
    ScriptedServices services;
    MDIForm1 frame(services, gameScreens());
    services.setDialogOwner(&frame);

    // Each screen is watched from the moment it opens, before its first paint.
    std::unique_ptr<FirstPaint> nextPaint;
    Screen *opened = nullptr;
    QObject::connect(&frame.screens(), &ScreenHost::screenOpened, [&](Screen *screen) {
        opened = screen;
        nextPaint = std::make_unique<FirstPaint>(screen);
    });
    // Runs an action that opens a screen and returns when that screen has painted.
    const auto openAndPaint = [&](const auto &action) -> qint64 {
        opened = nullptr;
        action();
        if (!opened)
            fail("an action opened no screen");
        const std::optional<qint64> painted = nextPaint->wait(PaintTimeoutMs);
        if (!painted)
            fail("a new screen did not paint in time");
        return *painted;
    };

    openAndPaint([&] { frame.load(); });
    auto *ticks = frame.screens().find(ScreenId::Form16)->findChild<QTimer *>(QStringLiteral("Timer1"));
    openAndPaint([&] {
        for (int tick = 0; tick < 10 && !frame.screens().find(ScreenId::Form1); ++tick)
            fireTick(ticks);
    });

    Screen *screen = opened;
    for (int question = 1; const QuestionRow *row = questionRow(screen->id()); ++question) {
        control<QAbstractButton>(screen, QStringLiteral("Option%1").arg(rightOption(*row)))->setChecked(true);
        services.praiseClosedAt = -1;
        const qint64 painted =
            openAndPaint([&] { control<QAbstractButton>(screen, QStringLiteral("Command1"))->click(); });
        if (services.praiseClosedAt < 0)
            fail("a right answer was not praised");
        std::printf("inprocess %d %lld\n", question, static_cast<long long>(painted - services.praiseClosedAt));
        screen = opened;
    }

    openAndPaint([&] { control<QAbstractButton>(screen, QStringLiteral("Command1"))->click(); });
    for (ScreenId prize : {ScreenId::Form12, ScreenId::Form13, ScreenId::Form14})
        openAndPaint([&] { doubleClick(control<QWidget>(frame.screens().find(prize), QStringLiteral("Image1"))); });
    if (!frame.screens().find(ScreenId::Form15) || services.ended)
        fail("the game did not reach its end screen");

    std::printf("screens %lld\n", static_cast<long long>(frame.findChild<QMdiArea *>()->subWindowList().size()));
    std::printf("vmhwm %ld\n", statusKiB("VmHWM"));
    std::printf("vmrss %ld\n", statusKiB("VmRSS"));
    return 0;
}
