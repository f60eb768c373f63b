// Baseline of the memory benchmark: eighteen empty maximized child windows
// in a multiple-document area. Prints "vmhwm KIB" once the one in front has
// painted.
#include "benchsupport.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMdiArea area;
    QWidget *front = nullptr;
    for (int window = 0; window < 18; ++window) {
        front = new QWidget;
        area.addSubWindow(front)->showMaximized();
    }
    FirstPaint shown(front);
    area.showMaximized();
    if (!shown.wait(5000))
        return 1;
    std::printf("vmhwm %ld\n", statusKiB("VmHWM"));
    std::printf("vmrss %ld\n", statusKiB("VmRSS"));
    return 0;
}
