// Loaded into the game under test through QT_QPA_GENERIC_PLUGINS. Qt copies a
// message box to the clipboard on Ctrl+C only on Windows; this does the same
// on X11, in the same layout, so end-to-end tests can read a box's exact text.
// With no box open, Ctrl+C over the frame copies what the screen in front
// shows instead, so a test can tell which screen that is and what is on it.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QStringList>

namespace {

// Where a widget lies on the screen, in pixels: "left,top,width,height".
QString globalPlace(const QWidget &widget)
{
    const QPoint origin = widget.mapToGlobal(QPoint(0, 0));
    return QStringLiteral("%1,%2,%3,%4").arg(origin.x()).arg(origin.y()).arg(widget.width()).arg(widget.height());
}

QString buttonText(const QAbstractButton &button)
{
    return QString(button.text()).remove(QLatin1Char('&'));
}

// The box as Windows copies it; then, after the last separator, one line per
// button: "button", its text and its global place, tab-separated.
QString boxAsText(const QMessageBox &box)
{
    const QString separator = QStringLiteral("---------------------------\n");
    QString text =
        separator + box.windowTitle() + QLatin1Char('\n') + separator + box.text() + QLatin1Char('\n') + separator;
    for (const QAbstractButton *button : box.buttons())
        text += buttonText(*button) + QStringLiteral("   ");
    text += QLatin1Char('\n') + separator;
    for (const QAbstractButton *button : box.buttons())
        text += QStringLiteral("button\t%1\t%2\n").arg(buttonText(*button), globalPlace(*button));
    return text;
}

// Any other dialog (the name prompt): "dialog" and its title, then one line
// per button as for a box.
QString dialogAsText(const QDialog &dialog)
{
    QString text = QStringLiteral("dialog\t%1\n").arg(dialog.windowTitle());
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        text += QStringLiteral("button\t%1\t%2\n").arg(buttonText(*button), globalPlace(*button));
    return text;
}

QString shownText(const QWidget &widget)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(&widget))
        text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
        text = button->text();
    // One widget to a line, whatever its text holds.
    return text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

// The first line names the screen in front and where its top-left corner
// lies in the frame window; then one line per control: objectName, class,
// states (shown or hidden, focus, checked), global place, text, tab-separated.
QString screenAsText(const QWidget &screen)
{
    const QPoint origin = screen.mapTo(screen.window(), QPoint(0, 0));
    QString text = QStringLiteral("screen %1 at %2 %3\n").arg(screen.objectName()).arg(origin.x()).arg(origin.y());
    for (const QWidget *child : screen.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        QStringList states{child->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown")};
        if (child->hasFocus())
            states << QStringLiteral("focus");
        if (const auto *button = qobject_cast<const QAbstractButton *>(child); button && button->isChecked())
            states << QStringLiteral("checked");
        text += QStringList{child->objectName(), QString::fromLatin1(child->metaObject()->className()),
                            states.join(QLatin1Char(',')), globalPlace(*child), shownText(*child)}
                    .join(QLatin1Char('\t'))
            + QLatin1Char('\n');
    }
    return text;
}

// The screen on top of the frame's multiple-document area, as the player sees it.
// Unlike the behaviour tests' frontScreen (frameview.h), which asks the area for
// its active window, this finds the frame among the game's windows and reads the
// stacking order, what is drawn on top, since it runs inside the installed game.
const QWidget *frontScreen()
{
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        const auto *area = window->isVisible() ? window->findChild<QMdiArea *>() : nullptr;
        if (!area)
            continue;
        const QList<QMdiSubWindow *> stack = area->subWindowList(QMdiArea::StackingOrder);
        return stack.isEmpty() ? nullptr : stack.last()->widget();
    }
    return nullptr;
}

class BoxCopier : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
            QWidget *modal = QApplication::activeModalWidget();
            if (const auto *box = qobject_cast<QMessageBox *>(modal)) {
                QGuiApplication::clipboard()->setText(boxAsText(*box));
                return true;
            }
            if (const auto *dialog = qobject_cast<QDialog *>(modal)) {
                QGuiApplication::clipboard()->setText(dialogAsText(*dialog));
                return true;
            }
            const QWidget *screen = modal ? nullptr : frontScreen();
            if (screen) {
                QGuiApplication::clipboard()->setText(screenAsText(*screen));
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class CopyProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "copyprobe.json")

public:
    QObject *create(const QString &, const QString &) override
    {
        auto *copier = new BoxCopier;
        qApp->installEventFilter(copier);
        return copier;
    }
};

#include "copyprobe.moc"
