#include "app/qtservices.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <functional>

namespace {

// Acts on the modal dialog as soon as it is up.
void whenModalShows(std::function<void(QWidget *)> act)
{
    QTimer::singleShot(0, [act = std::move(act)] {
        QPointer<QDialog> modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(modal);
        act(modal);
        // A check that failed in act left the dialog open; closing it lets the test report that.
        if (modal && modal->isVisible())
            modal->reject();
    });
}

// Counts the resizes a widget is told of.
class ResizeCounter : public QObject
{
public:
    explicit ResizeCounter(QWidget *watched) { watched->installEventFilter(this); }
    int resizes = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        resizes += event->type() == QEvent::Resize;
        return false;
    }
};

} // namespace

class TestQtServices : public QObject
{
    Q_OBJECT

private slots:
    // Each style gets its buttons and icon and the program's title, and tells which button closed it.
    void messageBoxStyles_data()
    {
        QTest::addColumn<BoxStyle>("style");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QMessageBox::StandardButtons>("buttons");
        QTest::addColumn<QMessageBox::StandardButton>("press");
        QTest::addColumn<BoxButton>("result");
        QTest::newRow("ok") << BoxStyle::Ok << QMessageBox::NoIcon << QMessageBox::StandardButtons(QMessageBox::Ok)
                            << QMessageBox::Ok << BoxButton::Ok;
        QTest::newRow("yes") << BoxStyle::YesNo << QMessageBox::NoIcon << (QMessageBox::Yes | QMessageBox::No)
                             << QMessageBox::Yes << BoxButton::Yes;
        QTest::newRow("no") << BoxStyle::YesNo << QMessageBox::NoIcon << (QMessageBox::Yes | QMessageBox::No)
                            << QMessageBox::No << BoxButton::No;
        QTest::newRow("exclamation") << BoxStyle::Exclamation << QMessageBox::Warning
                                     << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::Ok
                                     << BoxButton::Ok;
        QTest::newRow("information") << BoxStyle::Information << QMessageBox::Information
                                     << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::Ok
                                     << BoxButton::Ok;
    }
    void messageBoxStyles()
    {
        QFETCH(BoxStyle, style);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QMessageBox::StandardButtons, buttons);
        QFETCH(QMessageBox::StandardButton, press);
        QFETCH(BoxButton, result);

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

    // Every box and the prompt belong to their owner, before it shows as after: transient for its
    // window, closable but neither minimizable nor maximizable, at a fixed size wide enough for the
    // title bar to show the program's title, and centred on the owner, or on the screen it will fill.
    void dialogsBelongToTheirOwner_data()
    {
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<bool>("ownerShown");
        QTest::newRow("box, owner not shown yet") << false << false;
        QTest::newRow("box, owner shown") << false << true;
        QTest::newRow("prompt, owner not shown yet") << true << false;
        QTest::newRow("prompt, owner shown") << true << true;
    }
    void dialogsBelongToTheirOwner()
    {
        QFETCH(bool, prompt);
        QFETCH(bool, ownerShown);
        QWidget owner;
        owner.setGeometry(120, 80, 640, 400);
        if (ownerShown) {
            owner.show();
            QVERIFY(QTest::qWaitForWindowExposed(&owner));
        }
        QtServices services;
        services.setDialogOwner(&owner);

        QFont bold = QApplication::font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        const int titleWidth = metrics.horizontalAdvance(QStringLiteral("Tamblewick Quiz 2002 - Ver1.00"));
        whenModalShows([&](QWidget *modal) {
            // A message box refits itself to its text on every layout request, as a window system
            // sends them after the show. Placed once, a dialog keeps its size: each resize would
            // re-send a place that the window system may not have confirmed yet.
            ResizeCounter counter(modal);
            QCoreApplication::postEvent(modal, new QEvent(QEvent::LayoutRequest));
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QCOMPARE(counter.resizes, 0);
            QCOMPARE(modal->parentWidget(), &owner);
            QVERIFY(owner.windowHandle());
            QCOMPARE(modal->windowHandle()->transientParent(), owner.windowHandle());
            const Qt::WindowFlags flags = modal->windowFlags();
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(modal->minimumSize(), modal->maximumSize());
            // The title, and on either side room for three buttons of a line's height.
            QVERIFY2(modal->width() >= titleWidth + 6 * metrics.height(), qPrintable(QString::number(modal->width())));
            const QRect over = ownerShown ? owner.geometry() : owner.screen()->availableGeometry();
            const QPoint offCentre = modal->geometry().center() - over.center();
            QVERIFY2(offCentre.manhattanLength() <= 2,
                     qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        if (prompt)
            services.namePrompt(QStringLiteral("Enter your name:"));
        else
            services.messageBox(QStringLiteral("Help"), BoxStyle::Ok);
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
        QTest::newRow("24 hours") << "HH:mm"
                                  << "HH:mm:ss";
        QTest::newRow("12 hours") << "h:mm AP"
                                  << "h:mm:ss AP";
        QTest::newRow("dot") << "HH.mm"
                             << "HH.mm.ss";
        QTest::newRow("has seconds") << "HH:mm:ss"
                                     << "HH:mm:ss";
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
