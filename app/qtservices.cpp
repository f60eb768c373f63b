#include "app/qtservices.h"

#include "app/programinfo.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QInputDialog>
#include <QLayout>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTime>

#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace {

QMessageBox::Icon iconFor(BoxStyle style)
{
    switch (style) {
    case BoxStyle::Exclamation:
        return QMessageBox::Warning;
    case BoxStyle::Information:
        return QMessageBox::Information;
    case BoxStyle::Ok:
    case BoxStyle::YesNo:
        break;
    }
    return QMessageBox::NoIcon;
}

// The width a window manager's title bar needs to show `title` whole. The
// window manager's font is not ours to know, so the program's own font in
// bold stands in for it, with room for an icon and three buttons, each a
// little more than a line high, on either side: some title bars centre the
// title between their buttons.
int titleBarWidth(const QString &title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int button = metrics.height() + 4;
    return metrics.horizontalAdvance(title) + 2 * 4 * button;
}

// A dialog that belongs to the frame: transient for the frame's window and
// modal to it, with a close button but no minimize or maximize button, wide
// enough for its title, and centred on the frame, or on the screen that the
// frame will fill when it has not shown yet.
//
// It is placed once, after its size is final, and never resized after that:
// a resize re-sends the place Qt last heard of, which can still be an
// earlier one the window server has not yet confirmed as superseded, and
// would move the dialog back there.
template <typename Dialog>
class FrameDialog : public Dialog
{
public:
    explicit FrameDialog(QWidget *owner)
        : Dialog(owner)
    {
        this->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                             | Qt::WindowCloseButtonHint);
        this->setWindowTitle(programTitle());
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        const int wide = titleBarWidth(this->windowTitle());
        if constexpr (std::is_base_of_v<QMessageBox, Dialog>) {
            // A message box fits itself to its contents here and on every
            // layout request, at a fixed size; a spacer as wide as the title
            // bar across its top row makes it fit the title too.
            auto *grid = qobject_cast<QGridLayout *>(this->layout());
            const QMargins margins = grid->contentsMargins();
            grid->addItem(new QSpacerItem(wide - margins.left() - margins.right(), 0, QSizePolicy::Fixed), 0, 0, 1,
                          grid->columnCount());
            Dialog::showEvent(event);
        } else {
            Dialog::showEvent(event);
            // A fixed size also tells the window manager there is nothing to
            // maximize; the dialog's own layout must not change it again.
            this->layout()->setSizeConstraint(QLayout::SetNoConstraint);
            this->setFixedSize(qMax(this->width(), wide), this->height());
        }
        QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
        const QWidget *owner = this->parentWidget();
        const QRect over = owner && owner->isVisible()
            ? owner->geometry()
            : (owner ? owner->screen() : this->screen())->availableGeometry();
        this->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, this->size(), over));
    }
};

} // namespace

BoxButton QtServices::messageBox(const QString &text, BoxStyle style)
{
    FrameDialog<QMessageBox> box(m_owner);
    box.setIcon(iconFor(style));
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    if (style == BoxStyle::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? BoxButton::Yes : BoxButton::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return BoxButton::Ok;
}

QString QtServices::namePrompt(const QString &prompt)
{
    FrameDialog<QInputDialog> dialog(m_owner);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

QString QtServices::currentDateText()
{
    const QLocale locale = QLocale::system();
    return locale.toString(QDate::currentDate(), QLocale::ShortFormat);
}

QString QtServices::currentTimeText()
{
    const QLocale locale = QLocale::system();
    // Short formats often stop at minutes, hence withSeconds().
    return locale.toString(QTime::currentTime(), withSeconds(locale.timeFormat(QLocale::ShortFormat)));
}

void QtServices::endProgram()
{
    // Nothing is saved and no window is closed one by one: the process simply stops.
    std::fflush(nullptr);
    // _Exit runs no destructors or atexit handlers and may leave stdio buffers unwritten, which is
    // why they are flushed first.
    std::_Exit(EXIT_SUCCESS);
}

QString withSeconds(QString format)
{
    if (format.contains(QLatin1Char('s')))
        return format;
    // Repeat whatever separates hours from minutes before the seconds.
    static const QRegularExpression minutes(QStringLiteral("(h+|H+)([^hHm]*)(mm?)"));
    // A format with no hours followed by minutes is returned unchanged.
    const QRegularExpressionMatch match = minutes.match(format);
    if (!match.hasMatch())
        return format;
    const QString separator = match.captured(2).isEmpty() ? QStringLiteral(":") : match.captured(2);
    // Inserting right after the minutes keeps any AM/PM marker last: "h:mm AP" becomes "h:mm:ss
    // AP", "HH.mm" becomes "HH.mm.ss", and "HHmm", having no separator, becomes "HHmm:ss".
    format.insert(match.capturedEnd(3), separator + QStringLiteral("ss"));
    return format;
}
