#pragma once

#include "app/services.h"

// The real services: Qt's modal dialogs, the system clock in the user's
// locale, and immediate termination.
class QtServices : public Services
{
public:
    BoxButton messageBox(const QString &text, BoxStyle style) override;
    QString namePrompt(const QString &prompt) override;
    QString currentDateText() override;
    QString currentTimeText() override;
    [[noreturn]] void endProgram() override;
};

// A time format with seconds added where it has none, since the time labels
// change every second.
QString withSeconds(QString timeFormat);
