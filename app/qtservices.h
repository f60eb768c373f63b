#pragma once

#include "app/services.h"

#include <QPointer>

class QWidget;

// The real services: Qt's modal dialogs, the system clock in the user's
// locale, and immediate termination.
class QtServices : public Services
{
public:
    // The window that owns every box and the name prompt: they are modal to
    // it, transient for it and centred on it, even before it first shows.
    void setDialogOwner(QWidget *owner) { m_owner = owner; }

    BoxButton messageBox(const QString &text, BoxStyle style) override;
    QString namePrompt(const QString &prompt) override;
    QString currentDateText() override;
    QString currentTimeText() override;
    [[noreturn]] void endProgram() override;

private:
    QPointer<QWidget> m_owner;
};

// A time format with seconds added where it has none, since the time labels
// change every second.
QString withSeconds(QString timeFormat);
