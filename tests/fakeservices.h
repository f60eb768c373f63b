#pragma once

#include "app/services.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <functional>

// Scripted stand-in for the real services: answers boxes from a queue,
// types queued names, serves a settable clock and records the end of the
// program instead of exiting.
class FakeServices : public Services
{
public:
    struct Box {
        QString text;
        BoxStyle style;
    };

    // Answers for Yes/No boxes, in order; an empty queue answers No.
    QQueue<BoxButton> yesNoAnswers;
    // Names typed at the prompt, in order; an empty queue cancels.
    QQueue<QString> names;
    QString dateText = QStringLiteral("26/12/2026");
    QString timeText = QStringLiteral("07:00:00");

    // Runs while a box is open, as if the player waited there.
    std::function<void(const Box &)> whileBoxOpen;
    // Runs while the name prompt is open.
    std::function<void(const QString &)> whilePromptOpen;

    QList<Box> boxes;
    QStringList prompts;
    int clockReads = 0;
    int endCalls = 0;
    // Boxes shown before the end of the program, or -1 while it runs.
    qsizetype boxesAtEnd = -1;

    bool ended() const { return endCalls > 0; }
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const Box &box : boxes)
            texts << box.text;
        return texts;
    }

    BoxButton messageBox(const QString &text, BoxStyle style) override
    {
        boxes.append({text, style});
        if (whileBoxOpen)
            whileBoxOpen(boxes.last());
        if (style != BoxStyle::YesNo)
            return BoxButton::Ok;
        return yesNoAnswers.isEmpty() ? BoxButton::No : yesNoAnswers.dequeue();
    }

    QString namePrompt(const QString &prompt) override
    {
        prompts.append(prompt);
        if (whilePromptOpen)
            whilePromptOpen(prompt);
        return names.isEmpty() ? QString() : names.dequeue();
    }

    QString currentDateText() override
    {
        ++clockReads;
        return dateText;
    }

    QString currentTimeText() override
    {
        ++clockReads;
        return timeText;
    }

    void endProgram() override
    {
        if (endCalls++ == 0)
            boxesAtEnd = boxes.size();
    }
};
