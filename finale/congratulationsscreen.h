#pragma once

#include "app/screen.h"

class QLabel;
class QPushButton;

// Form11: greets the player by name, thanks them and leads to the prizes.
class CongratulationsScreen : public Screen
{
    Q_OBJECT

public:
    CongratulationsScreen(const ScreenRow &row, ScreenHost &host, Services &services);

protected:
    void load() override;

private:
    QLabel *const m_label1;
    QLabel *const m_label2;
    QLabel *const m_label3;
    QPushButton *const m_command1;
};
