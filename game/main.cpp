/*
 * Starts the game: prepares the application object, stops with exit code 1 if an image format is
 * missing, and otherwise loads the frame and runs the event loop.
 */
#include "app/design.h"
#include "app/displayguard.h"
#include "app/heaptuning.h"
#include "app/imageformats.h"
#include "app/mdiform.h"
#include "app/programinfo.h"
#include "app/qtservices.h"
#include "game/gamescreens.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char *argv[])
{
    DisplayGuard displayGuard;
    QApplication app(argc, argv);
    displayGuard.release();
    QApplication::setApplicationName(programTitle());
    QApplication::setWindowIcon(QIcon(programIconPath()));
    installFontSubstitutions();

    if (const QStringList missing = missingImageFormats(); !missing.isEmpty()) {
        std::fprintf(stderr, "tamblewick-quiz: Qt image plugins missing for: %s\n",
                     qPrintable(missing.join(QStringLiteral(", "))));
        return 1;
    }

    tuneHeap();
    QtServices services;
    // Declared after services, so that it is destroyed before the object it was given.
    MDIForm1 frame(services, gameScreens());
    services.setDialogOwner(&frame);
    frame.load();
    return app.exec();
}
