/*
 * Picks the class for a screen id: the question table is tried first, then the prizes, and the
 * switch covers the three single screens.
 */
#include "game/screencatalogue.h"

#include "app/loadingscreen.h"
#include "finale/congratulationsscreen.h"
#include "finale/endscreen.h"
#include "finale/prizescreen.h"
#include "questions/questionscreen.h"

Screen *createScreen(ScreenId id, ScreenHost &host, Services &services)
{
    if (const QuestionRow *row = questionRow(id))
        return new QuestionScreen(*row, host, services);
    if (const PrizeRow *row = prizeRow(id))
        return new PrizeScreen(*row, host, services);
    switch (id) {
    case ScreenId::Form11: return new CongratulationsScreen(host, services);
    case ScreenId::Form15: return new EndScreen(host, services);
    case ScreenId::Form16: return new LoadingScreen(host, services);
    default: break;
    }
    // Q_UNREACHABLE promises the compiler that no other id arrives, so a new screen needs a branch
    // above.
    Q_UNREACHABLE();
}
