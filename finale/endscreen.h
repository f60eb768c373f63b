#pragma once

#include "app/screen.h"

class QLabel;
class QPushButton;

// Form15: the last screen, whose button ends the program.
class EndScreen : public Screen
{
    Q_OBJECT

public:
    EndScreen(const ScreenRow &row, ScreenHost &host, Services &services);

private:
    QLabel *const m_label1;
    QPushButton *const m_command1;
};
