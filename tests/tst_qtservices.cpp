/*
 * Drives the real QtServices dialogs the way a user would and checks what they show and return,
 * then checks the clock texts and the seconds helper. A dialog call does not return until the
 * dialog is answered, so each dialog test first queues its checks and its click or key press
 * through whenModalShows and only then makes the call. The queued part runs inside that call and
 * lets it finish. Slots ending in _data supply the rows for the slot of the same name.
 */
#include "app/qtservices.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace {

// Acts on the modal dialog as soon as it is up.
void whenModalShows(std::function<void(QWidget *)> act)
{
    // A zero timer fires only once an event loop runs, and the next loop to run is the dialog's
    // own, so the callback finds the dialog up. Queue this before the call that opens the dialog.
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget *modal = QApplication::activeModalWidget();
        // On failure QVERIFY returns from this lambda, so act is not handed a null widget.
        QVERIFY(modal);
        act(modal);
    });
}

} // namespace

class TestQtServices : public QObject
{
    Q_OBJECT

private slots:
    // Each style gets its buttons and icon and the program's title; Yes is 6, No is 7.
    void messageBoxStyles_data()
    {
        QTest::addColumn<BoxStyle>("style");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QMessageBox::StandardButtons>("buttons");
        QTest::addColumn<QMessageBox::StandardButton>("press");
        QTest::addColumn<BoxButton>("result");
        // The buttons column holds the flags type, so a single button has to be wrapped; Yes | No
        // below is already flags.
        QTest::newRow("0 ok") << BoxStyle::Ok << QMessageBox::NoIcon << QMessageBox::StandardButtons(QMessageBox::Ok)
                              << QMessageBox::Ok << BoxButton::Ok;
        QTest::newRow("4 yes") << BoxStyle::YesNo << QMessageBox::NoIcon << (QMessageBox::Yes | QMessageBox::No)
                               << QMessageBox::Yes << BoxButton::Yes;
        QTest::newRow("4 no") << BoxStyle::YesNo << QMessageBox::NoIcon << (QMessageBox::Yes | QMessageBox::No)
                              << QMessageBox::No << BoxButton::No;
        QTest::newRow("48 exclamation") << BoxStyle::Exclamation << QMessageBox::Warning
                                        << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::Ok << BoxButton::Ok;
        QTest::newRow("64 information") << BoxStyle::Information << QMessageBox::Information
                                        << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::Ok << BoxButton::Ok;
    }
    void messageBoxStyles()
    {
        QFETCH(BoxStyle, style);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QMessageBox::StandardButtons, buttons);
        QFETCH(QMessageBox::StandardButton, press);
        QFETCH(BoxButton, result);

        // Capturing by reference works because the callback runs inside the messageBox call below,
        // while the fetched values are still alive.
        whenModalShows([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QStringLiteral("Tamblewick Quiz 2002 - Ver1.00"));
            QCOMPARE(box->text(), QStringLiteral("<b>not markup</b>"));
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->icon(), icon);
            QCOMPARE(box->standardButtons(), buttons);
            box->button(press)->click();
        });
        QCOMPARE(QtServices().messageBox(QStringLiteral("<b>not markup</b>"), style), result);
    }

    // Escape on a Yes/No box answers No.
    void escapeAnswersNo()
    {
        // Nothing is clicked here: the box itself has to map Escape to one of its two buttons.
        whenModalShows([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        QCOMPARE(QtServices().messageBox(QStringLiteral("Sure?"), BoxStyle::YesNo), BoxButton::No);
    }

    // The prompt returns what was typed, blanks kept, and empty text on Cancel.
    void namePrompt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("result");
        QTest::newRow("typed") << QStringLiteral("  Ann  ") << true << QStringLiteral("  Ann  ");
        // "Ann" is typed before Escape, so an empty result shows that the text was dropped and not
        // merely never entered.
        QTest::newRow("cancelled") << QStringLiteral("Ann") << false << QString();
        QTest::newRow("empty") << QString() << true << QString();
    }
    void namePrompt()
    {
        QFETCH(QString, typed);
        QFETCH(bool, confirm);
        QFETCH(QString, result);
        whenModalShows([&](QWidget *modal) {
            auto *dialog = qobject_cast<QInputDialog *>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Tamblewick Quiz 2002 - Ver1.00"));
            QCOMPARE(dialog->labelText(), QStringLiteral("Enter your name:"));
            // The field must start empty, since the typed keys are inserted into whatever it
            // already holds.
            auto *field = dialog->findChild<QLineEdit *>();
            QVERIFY(field && field->text().isEmpty());
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, confirm ? Qt::Key_Return : Qt::Key_Escape);
        });
        QCOMPARE(QtServices().namePrompt(QStringLiteral("Enter your name:")), result);
    }

    // Time formats gain seconds with the locale's own separator.
    void timeFormatsGainSeconds_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("24 hours") << "HH:mm" << "HH:mm:ss";
        // Seconds belong after the minutes, not at the end: "h:mm AP" becomes "h:mm:ss AP".
        QTest::newRow("12 hours") << "h:mm AP" << "h:mm:ss AP";
        QTest::newRow("dot") << "HH.mm" << "HH.mm.ss";
        // A format that already has seconds must come back unchanged.
        QTest::newRow("has seconds") << "HH:mm:ss" << "HH:mm:ss";
    }
    void timeFormatsGainSeconds()
    {
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(withSeconds(format), expected);
    }

    // The clock texts follow the system locale.
    void clockTextsUseTheLocale()
    {
        QtServices services;
        QCOMPARE(services.currentDateText(), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
        // Parsing the text back with the format it should have been written in checks format and
        // value together.
        const QTime parsed = QLocale::system().toTime(services.currentTimeText(),
                                                      withSeconds(QLocale::system().timeFormat(QLocale::ShortFormat)));
        QVERIFY(parsed.isValid());
        // The clock moves on between the two readings: 09:15:30 in the text and 09:15:31 here
        // differ by 1 and pass.
        QVERIFY(qAbs(parsed.secsTo(QTime::currentTime())) <= 2);
    }
};

// The dialogs need the QApplication that QTEST_MAIN creates; the moc file is included because the
// Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TestQtServices)
#include "tst_qtservices.moc"
