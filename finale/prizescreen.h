#pragma once

#include "app/screen.h"

class PictureView;

// Form12, Form13 and Form14: the three prize pictures, shown in turn; a
// double-click on one opens the next screen.
class PrizeScreen : public Screen
{
    Q_OBJECT

public:
    PrizeScreen(const ScreenRow &row, ScreenHost &host, Services &services);

private:
    PictureView *const m_image1;
};
