// Loaded into the game under test through QT_QPA_GENERIC_PLUGINS. Qt copies a
// message box to the clipboard on Ctrl+C only on Windows; this does the same
// on X11, in the same layout, so end-to-end tests can read a box's exact text.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QMessageBox>

namespace {

QString boxAsText(const QMessageBox &box)
{
    const QString separator = QStringLiteral("---------------------------\n");
    QString text = separator + box.windowTitle() + QLatin1Char('\n') + separator + box.text() + QLatin1Char('\n') + separator;
    for (const QAbstractButton *button : box.buttons())
        text += QString(button->text()).remove(QLatin1Char('&')) + QStringLiteral("   ");
    return text + QLatin1Char('\n') + separator;
}

class BoxCopier : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
            if (const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                QGuiApplication::clipboard()->setText(boxAsText(*box));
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
