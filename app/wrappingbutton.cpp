/*
 * Leaves captions that fit on one line to QPushButton, and otherwise draws the button and its
 * wrapped text separately.
 */
#include "app/wrappingbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void WrappingButton::paintEvent(QPaintEvent *event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect textArea = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (option.fontMetrics.horizontalAdvance(option.text) <= textArea.width()) {
        QPushButton::paintEvent(event);
        return;
    }
    const QString caption = option.text;
    // With the text cleared, drawControl() paints only the button itself; otherwise the unwrapped
    // caption would show beneath the wrapped one.
    option.text.clear();
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(textArea, Qt::AlignCenter | Qt::TextWordWrap, option.palette, isEnabled(), caption,
                         QPalette::ButtonText);
}
