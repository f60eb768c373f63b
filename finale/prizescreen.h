#pragma once

#include "app/screen.h"

class PictureView;

// One prize picture; a double-click on it opens the next screen.
struct PrizeRow {
    ScreenId screen;
    const char *picturePath;
    const char *iconPath;
    ScreenId next;
};

// The prize row of a screen, or nullptr for any other screen.
const PrizeRow *prizeRow(ScreenId screen);

// Form12, Form13 and Form14: the three prize pictures, shown in turn.
class PrizeScreen : public Screen
{
    Q_OBJECT

public:
    PrizeScreen(const PrizeRow &row, ScreenHost &host, Services &services);

private:
    PictureView *const m_image1;
};
