/*
 * Implements the services with modal Qt dialogs, the system locale's short date and time formats,
 * and an abrupt process exit. Both dialogs run their own event loop until answered, so timers go
 * on firing while the caller waits.
 */
#include "app/qtservices.h"

#include "app/programinfo.h"

#include <QDate>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTime>

#include <cstdio>
#include <cstdlib>

namespace {

QMessageBox::Icon iconFor(BoxStyle style)
{
    switch (style) {
    case BoxStyle::Exclamation: return QMessageBox::Warning;
    case BoxStyle::Information: return QMessageBox::Information;
    case BoxStyle::Ok:
    case BoxStyle::YesNo: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

BoxButton QtServices::messageBox(const QString &text, BoxStyle style)
{
    QMessageBox box(iconFor(style), programTitle(), text);
    box.setTextFormat(Qt::PlainText);
    if (style == BoxStyle::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Escape, or closing the box, counts as No; only an explicit Yes returns BoxButton::Yes.
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? BoxButton::Yes : BoxButton::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return BoxButton::Ok;
}

QString QtServices::namePrompt(const QString &prompt)
{
    QInputDialog dialog;
    dialog.setWindowTitle(programTitle());
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    // Cancel and an accepted blank entry both give empty text, so a caller testing isEmpty() can't
    // tell them apart.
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
