#include "app/screencatalogue.h"

#include "app/loadingscreen.h"
#include "app/programinfo.h"
#include "questions/questionscreen.h"

Screen *createScreen(ScreenId id, ScreenHost &host, Services &services)
{
    if (const QuestionRow *row = questionRow(id))
        return new QuestionScreen(*row, host, services);
    switch (id) {
    case ScreenId::Form16:
        return new LoadingScreen(host, services);
    default:
        // Screens still to come stand as empty screens with their caption.
        return new Screen(id, QStringLiteral("Tamblewick Quiz"), programIconPath(), host, services);
    }
}
