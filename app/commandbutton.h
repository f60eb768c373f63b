#pragma once

#include <QPushButton>

// A screen's command button: its caption wraps at word boundaries when it
// is wider than the button, so tall buttons show long captions on two
// lines, and Enter presses it while it has the focus, as Space does.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    CommandButton(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
