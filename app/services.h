#pragma once

#include <QString>

// Buttons and icon of a message box.
enum class BoxStyle {
    Ok,          // OK, no icon
    YesNo,       // Yes and No, no icon
    Exclamation, // OK, exclamation icon
    Information, // OK, information icon
};

// The button that closed a message box.
enum class BoxButton {
    Ok,
    Yes,
    No,
};

// Everything a screen needs from outside itself: modal boxes, the clock and
// ending the program. The frame hands one instance to every screen, so tests
// can script the player's answers and watch what was shown.
class Services
{
public:
    virtual ~Services() = default;

    // Shows a modal box under the program's title and waits for the player.
    virtual BoxButton messageBox(const QString &text, BoxStyle style) = 0;
    // Asks for one line of text; returns it as typed, or empty text on Cancel.
    virtual QString namePrompt(const QString &prompt) = 0;
    virtual QString currentDateText() = 0;
    virtual QString currentTimeText() = 0;
    // Ends the program at once. Callers return straight after it, so a fake
    // that only records the end leaves nothing half done.
    virtual void endProgram() = 0;
};
