#include "app/strayinputfilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace {

// No keyboard starts repeating a held key sooner than this.
constexpr int RepeatDelayMs = 100;

// The widget a press at `position` in `window` goes to, as Qt picks it.
QWidget *widgetAt(QWindow *window, QPointF position)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *top : windows) {
        if (top->windowHandle() != window)
            continue;
        QWidget *child = top->childAt(position.toPoint());
        return child ? child : top;
    }
    return nullptr;
}

} // namespace

bool StrayInputFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        // Each press reaches its window once, before Qt hands it to a widget.
        if (watched->isWindowType())
            return isStrayMouseEvent(static_cast<QWindow *>(watched), static_cast<QMouseEvent *>(event));
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return isRepeatedButtonKey(static_cast<QKeyEvent *>(event));
    default:
        return false;
    }
}

bool StrayInputFilter::isStrayMouseEvent(QWindow *window, const QMouseEvent *mouse)
{
    switch (mouse->type()) {
    case QEvent::MouseButtonPress: {
        QWidget *target = widgetAt(window, mouse->position());
        const bool continues = continuesClickSequence(mouse);
        if (!continues)
            m_sequenceTarget = target;
        // A target gone since the first press compares unequal too.
        m_droppingPress = continues && (!m_sequenceTarget || m_sequenceTarget != target);
        m_lastPressTime = mouse->timestamp();
        m_lastPressPosition = mouse->globalPosition().toPoint();
        m_lastPressButton = mouse->button();
        return m_droppingPress;
    }
    case QEvent::MouseButtonDblClick:
        return m_droppingPress;
    case QEvent::MouseButtonRelease:
        return m_droppingPress && mouse->button() == m_lastPressButton;
    default:
        return false;
    }
}

// A press continues a click sequence as Qt tells a double-click: the same
// button again, soon and close by.
bool StrayInputFilter::continuesClickSequence(const QMouseEvent *press) const
{
    if (m_lastPressButton == Qt::NoButton || press->button() != m_lastPressButton)
        return false;
    const QStyleHints *hints = QGuiApplication::styleHints();
    if (press->timestamp() - m_lastPressTime > ulong(hints->mouseDoubleClickInterval()))
        return false;
    const QPoint moved = press->globalPosition().toPoint() - m_lastPressPosition;
    const int distance = hints->mouseDoubleClickDistance();
    return qAbs(moved.x()) <= distance && qAbs(moved.y()) <= distance;
}

// The keys that press the focused button: Enter, and Space outside a text
// field, where a held space types blanks as it should.
bool StrayInputFilter::pressesButtons(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    case Qt::Key_Space: {
        const QWidget *focus = QApplication::focusWidget();
        return !(focus && focus->testAttribute(Qt::WA_InputMethodEnabled));
    }
    default:
        return false;
    }
}

// A held key repeats as releases and presses, each pair with one time stamp.
// Qt marks a pair as repeated only when it reads both at once, which a busy
// machine can miss; so a press at the very moment its key was released, once
// that key has been down long enough to repeat, is taken as a repeat too.
bool StrayInputFilter::isRepeatedButtonKey(const QKeyEvent *key)
{
    if (!pressesButtons(key))
        return false;
    if (key->isAutoRepeat())
        return true;
    const ulong time = key->timestamp();
    if (key->type() == QEvent::KeyRelease) {
        m_releasedKey = key->key();
        m_releaseTime = time;
        return false;
    }
    const bool unmarkedRepeat = key->key() == m_releasedKey && time == m_releaseTime && key->key() == m_heldKey
        && time - m_heldSince >= ulong(RepeatDelayMs);
    if (!unmarkedRepeat) {
        m_heldKey = key->key();
        m_heldSince = time;
    }
    return unmarkedRepeat;
}
