// Baseline of the screen-change benchmark: two maximized child windows with
// a few labels each in a multiple-document area, brought to the front in
// turn. Prints "change N MICROSECONDS" for twelve switches, each from the
// switch until the window in front has finished its first paint since.
#include "benchsupport.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <array>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMdiArea area;
    std::array<QMdiSubWindow *, 2> windows{};
    for (int page = 0; page < 2; ++page) {
        auto *content = new QWidget;
        for (int line = 0; line < 5; ++line) {
            auto *label = new QLabel(QStringLiteral("Page %1, line %2").arg(page + 1).arg(line + 1), content);
            label->move(20, 20 + 30 * line);
        }
        windows.at(page) = area.addSubWindow(content, Qt::FramelessWindowHint);
        windows.at(page)->showMaximized();
    }
    FirstPaint shown(windows[1]->widget());
    area.showMaximized();
    if (!shown.wait(5000))
        return 1;

    for (int change = 1; change <= 12; ++change) {
        QMdiSubWindow *next = windows.at((change - 1) % 2);
        FirstPaint painted(next->widget());
        const qint64 start = nowUs();
        area.setActiveSubWindow(next);
        const std::optional<qint64> end = painted.wait(5000);
        if (!end)
            return 1;
        std::printf("change %d %lld\n", change, static_cast<long long>(*end - start));
    }
    return 0;
}
