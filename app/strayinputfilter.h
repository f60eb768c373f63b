#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QKeyEvent;
class QMouseEvent;
class QWidget;
class QWindow;

// Keeps the player's quick hands from acting on things they did not aim at.
// A click sequence (the presses of a double- or triple-click) acts only on
// the widget its first press hit: once a press has closed a box or opened a
// screen, the presses that follow it land elsewhere and are dropped, with
// their releases. And a held key presses once: the keyboard's auto-repeat of
// the keys that press buttons is dropped, since each repeat would press
// whatever took the focus after the last.
class StrayInputFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isStrayMouseEvent(QWindow *window, const QMouseEvent *mouse);
    bool continuesClickSequence(const QMouseEvent *press) const;
    bool isRepeatedButtonKey(const QKeyEvent *key);
    static bool pressesButtons(const QKeyEvent *key);

    // The widget the first press of the current click sequence hit.
    QPointer<QWidget> m_sequenceTarget;
    ulong m_lastPressTime = 0;
    QPoint m_lastPressPosition;
    Qt::MouseButton m_lastPressButton = Qt::NoButton;
    // The last press was dropped, so its double-click and release go too.
    bool m_droppingPress = false;

    // The key last pressed in earnest and when, and the key last released and when.
    int m_heldKey = 0;
    ulong m_heldSince = 0;
    int m_releasedKey = 0;
    ulong m_releaseTime = 0;
};
