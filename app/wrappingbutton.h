#pragma once

#include <QPushButton>

// A push button whose caption wraps at word boundaries when it is wider
// than the button, so tall buttons show long captions on two lines.
class WrappingButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};
