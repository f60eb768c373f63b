#pragma once

#include <QRadioButton>

// An option whose whole box takes the player's click, not just its dot and
// text: the boxes are laid out wider and taller than their captions.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};
