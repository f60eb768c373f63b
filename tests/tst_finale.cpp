/*
 * Checks the screens after the last question: the congratulations on Form11, the prize pictures on
 * Form12 to Form14 and the end screen Form15. Every row starts with a new GameRun, which
 * startUpTo() brings to the wanted screen, and the tests then look at texts, fonts and pixels or
 * click and count the open windows. The way through is a chain: a button on Form11 opens Form12, a
 * double-click on a picture opens the next screen, and EXIT on Form15 ends the program. Most input
 * is sent to a widget directly, but runs of clicks go through the window, so that Qt itself
 * chooses the widget under the pointer.
 */
#include "app/design.h"
#include "app/programinfo.h"
#include "app/screen.h"
#include "questions/questionscreen.h"

#include "gamerun.h"
#include "playerinput.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// In the order of the prize screens: the iconIndex of a row from addPrizeRows() is a position in
// this list.
const QStringList prizeIconPaths = {
    QStringLiteral(":/resources/icons/prize1.ico"),
    QStringLiteral(":/resources/icons/prize2.ico"),
    QStringLiteral(":/resources/icons/prize3.ico"),
};

// Two QIcon objects can't be compared by what they show, so both are drawn at the same size and
// compared as images.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(32).toImage();
}

// The two ways a player can press a button, passed to the tests as a data column.
enum class Press { Click, Space };

// Sends the input to the given button whether or not it has the focus. Tests that care about the
// focus therefore check it themselves before they call this.
void press(QPushButton *button, Press how)
{
    if (how == Press::Click)
        QTest::mouseClick(button, Qt::LeftButton);
    else
        QTest::keyClick(button, Qt::Key_Space);
}

// Shared by the _data slots of the tests that press a button, so these run once with the mouse and
// once with the keyboard.
void addPressRows()
{
    QTest::addColumn<Press>("how");
    QTest::newRow("click") << Press::Click;
    QTest::newRow("Space") << Press::Space;
}

} // namespace

// The helpers at the end are private but not slots, so Qt Test doesn't take them for tests.
class TestFinale : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row, not just once for the class, so each row begins with an
    // untouched program.
    void init() { m_run = std::make_unique<GameRun>(); }
    // Runs after a failed row as well, so its windows are gone before the next one starts.
    void cleanup() { m_run.reset(); }

    // Label2 shows Form10's name exactly and as plain text, inside its fixed, wrapping box.
    void nameShowsLiterallyInItsBox_data()
    {
        // The names the player types at the start; an empty list stands for giving none.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("onForm10");
        // A null string means that Form10's label is left alone.
        QTest::newRow("typed name") << QStringList{"Ann"} << QString();
        QTest::newRow("no name") << QStringList() << QString();
        QTest::newRow("bold markup") << QStringList{"<b>Ann</b>"} << QString();
        QTest::newRow("image markup") << QStringList{"<img src=x>"} << QString();
        // The phrase has 18 characters, so 17 of them make 306, cut to 300. With its spaces it can
        // wrap, unlike the row of W's below.
        QTest::newRow("300 with spaces") << QStringList{QString("Maudie Tamblewick ").repeated(17).left(300)}
                                         << QString();
        QTest::newRow("300 without spaces") << QStringList{QString(300, QLatin1Char('W'))} << QString();
        // Form10's label is the source, not the first screen's.
        QTest::newRow("changed on Form10") << QStringList{"Ann"} << QStringLiteral("Tinder");
    }
    void nameShowsLiterallyInItsBox()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, onForm10);
        // Must happen before the start, as the name is asked for on the way to Form18.
        m_run->fake.names.append(typed);
        QVERIFY(m_run->startUpTo(ScreenId::Form18));
        auto *form10 = qobject_cast<QuestionScreen *>(screen(ScreenId::Form10));
        if (!onForm10.isNull())
            form10->findChild<QLabel *>(QStringLiteral("Label7"))->setText(onForm10);
        // value(0) gives an empty string for an empty list, where at(0) would stop the test. So
        // without a name the label has to be empty.
        const QString expected = onForm10.isNull() ? typed.value(0) : onForm10;
        QCOMPARE(form10->playerName(), expected);

        // Opened only after Form10's label has been changed, so that the screen can show the
        // changed name.
        m_run->frame.screens().open(ScreenId::Form11);
        Screen *form11 = screen(ScreenId::Form11);
        QLabel *label2 = form11->findChild<QLabel *>(QStringLiteral("Label2"));
        // Lets pending layout and resize events run before the position is compared; a long name
        // must not have moved or stretched the label.
        QApplication::processEvents();
        QCOMPARE(label2->text(), expected);
        QCOMPARE(label2->textFormat(), Qt::PlainText);
        QVERIFY(label2->wordWrap());
        // The design is given in twips, 15 to a pixel, which makes a box at 168, 32 that is 153
        // wide and 33 high.
        QCOMPARE(label2->geometry(), QRect(2520 / 15, 480 / 15, 2295 / 15, 495 / 15));
        // The position counts from the parent, so the label has to sit directly on the screen.
        // Together with the next check this rules out a scrolling container around a long name.
        QCOMPARE(label2->parentWidget(), form11);
        QVERIFY(form11->findChildren<QAbstractScrollArea *>().isEmpty());
    }

    // Form11 shows its caption and texts, the note piece by piece, all in Times New Roman 14.25 pt bold.
    void congratulationsShowsItsTextsInSerifBold()
    {
        QVERIFY(m_run->startUpTo(ScreenId::Form11));
        Screen *form11 = screen(ScreenId::Form11);
        QCOMPARE(form11->windowTitle(), QStringLiteral("Congragulations - Tamblewick Quiz"));

        // Joined from pieces so that the spaces between them can be seen and compared exactly,
        // such as the nine before "P.S.". The first piece has to be a QString, since two plain
        // literals can't be added.
        const QString note = QStringLiteral("I thank you for using this software.") + " "
            + "Please feel free to e-mail me about problems and doubts that may arise." + " "
            + "I also welcome suggestions and replys from all of you." + " "
            + "As a prize for your performance I have given you 3 Tamblewick wallpapers on clicking go to prize "
              "button and double clicking on the pictures to moveto the other one (it is only for viewing, if you "
              "want wallpapers e-mail me)."
            + "  " + "I am a great fan of Tamblewick like you." + " " + "Hope you have enjoyed this small program."
            + " " + "Address:-" + " " + "Velmirand" + ", " + "7 Lantern Row, Quillhaven" + " " + "Ph:-" + " "
            + contactNumber() + " " + "E-mail:-" + " " + "velmirand@example.com" + "         "
            + "P.S.:- Please mention in your e-mail where you got this software from?" + " "
            + "Thanking you for your co - operation.";
        const QList<QPair<QString, QString>> texts = {
            {QStringLiteral("Label1"), QStringLiteral("Congratulations")},
            {QStringLiteral("Label3"), note},
            {QStringLiteral("Command1"), QStringLiteral("Go to the Prizes")},
        };
        for (const auto &[name, text] : texts) {
            const auto *control = form11->findChild<QWidget *>(name);
            QVERIFY2(control, qPrintable(name));
            // Read as a Qt property because the list mixes labels and a button, which share no
            // base class with a text() of its own.
            QCOMPARE(control->property("text").toString(), text);
        }
        for (const QString name : {"Label1", "Label2", "Label3", "Command1"}) {
            const QFont font = form11->findChild<QWidget *>(name)->font();
            QCOMPARE(font.family(), QStringLiteral("Times New Roman"));
            // 14.25 pt at 96 dots per inch: 14.25 * 96 / 72 = 19 pixels.
            QCOMPARE(font.pixelSize(), 19);
            QVERIFY(font.bold());
            // QFont only repeats the family that was asked for; QFontInfo tells which one is
            // really used. The substitution set up at program start must lead to Liberation Serif,
            // so that font has to be installed.
            QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Serif"));
        }

        // The Help box of a question screen gives the same number.
        m_run->fake.boxes.clear();
        QTest::mouseClick(screen(ScreenId::Form10)->findChild<QPushButton *>(QStringLiteral("Command5")),
                          Qt::LeftButton);
        const QString helpPrefix = QStringLiteral("Contact: ");
        QCOMPARE(m_run->fake.boxes.size(), 1);
        QVERIFY(m_run->fake.boxes[0].text.startsWith(helpPrefix));
        // What follows the prefix is the number by itself, ready to be looked for in the note.
        const QString helpNumber = m_run->fake.boxes[0].text.mid(helpPrefix.size());
        // The space after the number matters: without it, a number that only begins like the one
        // in the note would match too.
        QVERIFY(form11->findChild<QLabel *>(QStringLiteral("Label3"))->text().contains(" Ph:- " + helpNumber + " "));
    }

    // "Go to the Prizes" has the focus and opens Form12 once; pressed again later it does nothing.
    void goToPrizesOpensThePrizesOnce_data() { addPressRows(); }
    void goToPrizesOpensThePrizesOnce()
    {
        QFETCH(Press, how);
        QVERIFY(m_run->startUpTo(ScreenId::Form11));
        auto *goToPrizes = screen(ScreenId::Form11)->findChild<QPushButton *>(QStringLiteral("Command1"));
        // The window becomes active some time after it is shown, so the focus is waited for
        // instead of checked once.
        QTRY_COMPARE(QApplication::focusWidget(), goToPrizes);
        const int before = m_run->openWindows();

        press(goToPrizes, how);
        QVERIFY(screen(ScreenId::Form12));
        QCOMPARE(m_run->frontScreen(), screen(ScreenId::Form12));
        QCOMPARE(m_run->openWindows(), before + 1);

        // Brings Form11 back to the front, as a player would before pressing its button again. The
        // area works with sub-windows, and a screen's parent is the sub-window around it.
        screenArea(m_run->frame)
            ->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(screen(ScreenId::Form11)->parentWidget()));
        QCOMPARE(m_run->frontScreen(), screen(ScreenId::Form11));
        press(goToPrizes, how);
        QCOMPARE(m_run->openWindows(), before + 1);
        // Counted by object name in the whole frame, so a second Form12 would be found even if it
        // were never shown.
        QCOMPARE(m_run->frame.findChildren<Screen *>(QStringLiteral("Form12")).size(), 1);
        // The second press must not bring Form12 forward either.
        QCOMPARE(m_run->frontScreen(), screen(ScreenId::Form11));
    }

    // Each prize screen shows its own icon and its picture at the top left, one picture pixel to a device pixel.
    void prizeShowsItsPictureUnscaled_data() { addPrizeRows(); }
    void prizeShowsItsPictureUnscaled()
    {
        QFETCH(ScreenId, prize);
        QFETCH(int, iconIndex);
        QFETCH(QSize, pictureSize);
        QVERIFY(m_run->startUpTo(prize));
        Screen *shown = screen(prize);
        QCOMPARE(shown->windowTitle(), QStringLiteral("Prizes"));
        // Compares with all three icons and expects a match only at the row's own index. This also
        // fails if two of the icons look alike, in which case the check could not tell the screens
        // apart.
        for (int index = 0; index < prizeIconPaths.size(); ++index) {
            const bool same = iconImage(shown->windowIcon()) == iconImage(QIcon(prizeIconPaths.at(index)));
            QCOMPARE(same, index == iconIndex);
        }
        QWidget *image1 = shown->findChild<QWidget *>(QStringLiteral("Image1"));
        QCOMPARE(image1->pos(), QPoint(0, 0));
        // The widget's size is in logical pixels. At a ratio of 2 a picture of 800 by 600 must
        // fill a widget of 400 by 300, since 400 * 2 = 800.
        QCOMPARE(QSizeF(image1->size()) * image1->devicePixelRatioF(), QSizeF(pictureSize));
    }

    // A client area smaller than the picture shows its top left part: no scaling, no scroll bars.
    void smallFrameShowsTheTopLeftOfThePicture_data() { addPrizeRows(); }
    void smallFrameShowsTheTopLeftOfThePicture()
    {
        QFETCH(ScreenId, prize);
        QFETCH(QString, picturePath);
        QFETCH(QSize, pictureSize);
        QVERIFY(m_run->startUpTo(prize));
        // A maximised window would not keep the size given next, so the frame is put into its
        // normal state first.
        m_run->frame.showNormal();
        m_run->frame.resize(300, 200);
        Screen *shown = screen(prize);
        // The screen follows the frame's new size through events, so the test waits until it has
        // become small enough.
        QTRY_VERIFY(shown->width() <= 300 && shown->height() <= 200);
        QWidget *image1 = shown->findChild<QWidget *>(QStringLiteral("Image1"));
        // The widget keeps the picture's full size even now; the screen cuts off what doesn't fit.
        QCOMPARE(QSizeF(image1->size()) * image1->devicePixelRatioF(), QSizeF(pictureSize));

        // Compared in device pixels, whatever the screen's pixel ratio.
        QImage onScreen = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
        onScreen.setDevicePixelRatio(1);
        const QImage picture(picturePath);
        // Cuts the part from the top left that is as large as the grabbed screen. Both sides are
        // converted to one format, as the same colours stored in different formats would not
        // compare as equal.
        QCOMPARE(onScreen, picture.copy(QRect(QPoint(0, 0), onScreen.size())).convertToFormat(QImage::Format_RGB32));
        QVERIFY(shown->findChildren<QScrollBar *>().isEmpty());
        QVERIFY(shown->findChildren<QAbstractScrollArea *>().isEmpty());
        // The area that holds the screens is a scroll area and may own scroll bars, so in the
        // frame as a whole it only matters that none can be seen.
        for (const QScrollBar *bar : m_run->frame.findChildren<QScrollBar *>())
            QVERIFY(!bar->isVisible());
    }

    // A double-click on the picture opens the next screen, and only that one.
    void doubleClickOnThePictureOpensTheNext_data() { addPrizeRows(); }
    void doubleClickOnThePictureOpensTheNext()
    {
        QFETCH(ScreenId, prize);
        QFETCH(ScreenId, next);
        QVERIFY(m_run->startUpTo(prize));
        const int before = m_run->openWindows();
        // Without a position the double-click goes to the middle of the widget.
        QTest::mouseDClick(frontImage(), Qt::LeftButton);
        QCOMPARE(m_run->frontScreen(), screen(next));
        // One window more, so the double-click has not opened two screens at once.
        QCOMPARE(m_run->openWindows(), before + 1);
    }

    // A single click on the picture, or a double-click on the screen beside or below it, does nothing.
    void otherClicksStayOnThePrize_data()
    {
        QTest::addColumn<ScreenId>("prize");
        QTest::addColumn<bool>("onPicture");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<QPoint>("offsetFromPictureCorner");
        for (const ScreenId prize : {ScreenId::Form12, ScreenId::Form13, ScreenId::Form14}) {
            const QByteArray name = screenName(prize).toLatin1();
            // Offsets count from the picture's bottom right corner. For a widget of 800 by 600,
            // (-40, -40) is the point 760, 560 on the picture, (40, -40) is 840, 560 beside it and
            // (-40, 40) is 760, 640 below it.
            QTest::newRow(name + " single click") << prize << true << false << QPoint(-40, -40);
            QTest::newRow(name + " beside") << prize << false << true << QPoint(40, -40);
            QTest::newRow(name + " below") << prize << false << true << QPoint(-40, 40);
        }
    }
    void otherClicksStayOnThePrize()
    {
        QFETCH(ScreenId, prize);
        QFETCH(bool, onPicture);
        QFETCH(bool, doubleClick);
        QFETCH(QPoint, offsetFromPictureCorner);
        QVERIFY(m_run->startUpTo(prize));
        m_run->frame.showNormal();
        // Leaves a margin around even the largest picture: 1024 by 768 needs at least 1064 by 808
        // for the points 40 pixels outside.
        m_run->frame.resize(1600, 1200);
        Screen *shown = screen(prize);
        QWidget *image1 = frontImage();
        const QPoint corner(image1->width(), image1->height());
        // Until the screen has grown past these points, a click meant to land beside the picture
        // would lie outside the screen.
        QTRY_VERIFY(shown->width() > corner.x() + 40 && shown->height() > corner.y() + 40);
        const int before = m_run->openWindows();

        QWidget *target = onPicture ? image1 : shown;
        // The click functions expect a position within the widget they are given, so the point is
        // converted for the picture or the screen.
        const QPoint at = image1->mapTo(target, corner + offsetFromPictureCorner);
        // Confirms that the point really lies on or off the picture, before concluding anything
        // from a click that did nothing.
        QCOMPARE(shown->childAt(image1->mapTo(shown, corner + offsetFromPictureCorner)) == image1, onPicture);
        if (doubleClick)
            QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
        QCOMPARE(m_run->openWindows(), before);
        QCOMPARE(m_run->frontScreen(), shown);
    }

    // Two fast double-clicks on the front picture move on exactly two screens, one at a time.
    void twoDoubleClicksMoveOnTwoScreens()
    {
        QVERIFY(m_run->startUpTo(ScreenId::Form12));
        // frontImage() is called anew for each click, because the picture in front changes: the
        // first double-click opens Form13, whose picture gets the next click, and the second opens
        // Form14.
        QTest::mouseClick(frontImage(), Qt::LeftButton);
        QTest::mouseDClick(frontImage(), Qt::LeftButton);
        QTest::mouseClick(frontImage(), Qt::LeftButton);
        QTest::mouseDClick(frontImage(), Qt::LeftButton);
        QVERIFY(screen(ScreenId::Form13));
        QCOMPARE(m_run->frontScreen(), screen(ScreenId::Form14));
        // The later screen is absent, so neither double-click was counted twice.
        QVERIFY(!screen(ScreenId::Form15));
    }

    // A player's double-, triple- or quadruple-click on a picture moves on one screen: the presses
    // after the double-click land on the screen it opened and press nothing there, not even EXIT.
    void aRunOfClicksOnThePictureMovesOnOnce_data()
    {
        QTest::addColumn<ScreenId>("prize");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<ScreenId>("next");
        for (int clicks : {2, 3, 4}) {
            QTest::addRow("Form12, %d clicks", clicks) << ScreenId::Form12 << clicks << ScreenId::Form13;
            // Leads to the end screen, where the third and fourth press come down on the EXIT
            // button.
            QTest::addRow("Form14, %d clicks over EXIT", clicks) << ScreenId::Form14 << clicks << ScreenId::Form15;
        }
    }
    void aRunOfClicksOnThePictureMovesOnOnce()
    {
        QFETCH(ScreenId, prize);
        QFETCH(int, clicks);
        QFETCH(ScreenId, next);
        QVERIFY(m_run->startUpTo(prize));
        // Where EXIT will stand on the end screen (5520, 4080 twips, 1095 by 375), near its left
        // end, which lies on every picture also when two device pixels make a pixel.
        const QPoint onExit(5520 / 15 + 10, 4080 / 15 + 12);
        const int before = m_run->openWindows();
        // Sent to the top-level window with the point in the frame's coordinates. Had the clicks
        // gone to the picture widget itself, later presses could not reach the newly opened
        // screen.
        clickRapidly(m_run->frame.windowHandle(), frontImage()->mapTo(&m_run->frame, onExit), clicks);
        QCOMPARE(m_run->frontScreen(), screen(next));
        QCOMPARE(m_run->openWindows(), before + 1);
        // For the rows over EXIT this is the main check: the extra presses must not have ended the
        // program.
        QVERIFY(!m_run->fake.ended());
    }

    // Form15 shows "The End..." in Times New Roman 26.25 pt bold and EXIT in the plain screen font.
    void endScreenShowsItsDesign()
    {
        QVERIFY(m_run->startUpTo(ScreenId::Form15));
        Screen *form15 = screen(ScreenId::Form15);
        QCOMPARE(form15->windowTitle(), QStringLiteral("End"));
        const auto *label1 = form15->findChild<QLabel *>(QStringLiteral("Label1"));
        QCOMPARE(label1->text(), QStringLiteral("The End..."));
        QCOMPARE(label1->font().family(), QStringLiteral("Times New Roman"));
        // 26.25 pt at 96 dots per inch: 26.25 * 96 / 72 = 35 pixels.
        QCOMPARE(label1->font().pixelSize(), 35);
        QVERIFY(label1->font().bold());
        QCOMPARE(QFontInfo(label1->font()).family(), QStringLiteral("Liberation Serif"));
        const auto *exit = form15->findChild<QPushButton *>(QStringLiteral("Command1"));
        QCOMPARE(exit->text(), QStringLiteral("EXIT"));
        QCOMPARE(exit->font(), screenDefaultFont());
        QVERIFY(!exit->font().bold());
    }

    // EXIT has the focus and ends the program, with no box, while all eighteen screens are open.
    void exitEndsTheProgramWithEveryScreenOpen_data() { addPressRows(); }
    void exitEndsTheProgramWithEveryScreenOpen()
    {
        QFETCH(Press, how);
        QVERIFY(m_run->startUpTo(ScreenId::Form15));
        auto *exit = screen(ScreenId::Form15)->findChild<QPushButton *>(QStringLiteral("Command1"));
        // Waited for because the focus arrives with the window's activation; the Space row stands
        // for a player who presses the key without clicking first.
        QTRY_COMPARE(QApplication::focusWidget(), exit);
        // Boxes shown on the way here are still in the list, so the number is compared and not
        // expected to be 0.
        const qsizetype boxesBefore = m_run->fake.boxes.size();
        press(exit, how);
        QCOMPARE(m_run->fake.endCalls, 1);
        QCOMPARE(m_run->fake.boxes.size(), boxesBefore);
        // The fake only records the end, so the windows can still be counted. Eighteen shows that
        // no earlier screen was closed on the way.
        QCOMPARE(m_run->openWindows(), 18);
    }

private:
    // Declares the columns for all tests of the prize screens; a test fetches just those it needs.
    // The rows form a chain, each `next` being the following row's prize, until Form14 leads to
    // the end screen.
    void addPrizeRows()
    {
        QTest::addColumn<ScreenId>("prize");
        QTest::addColumn<int>("iconIndex");
        QTest::addColumn<QString>("picturePath");
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<ScreenId>("next");
        QTest::newRow("Form12") << ScreenId::Form12 << 0 << QStringLiteral(":/resources/prizes/prize1.jpg")
                                << QSize(800, 600) << ScreenId::Form13;
        QTest::newRow("Form13") << ScreenId::Form13 << 1 << QStringLiteral(":/resources/prizes/prize2.jpg")
                                << QSize(800, 600) << ScreenId::Form14;
        QTest::newRow("Form14") << ScreenId::Form14 << 2 << QStringLiteral(":/resources/prizes/prize3.jpg")
                                << QSize(1024, 768) << ScreenId::Form15;
    }

    // Null when the screen isn't open, which some tests check for. Others use the result at once,
    // relying on startUpTo() having opened the screen.
    Screen *screen(ScreenId id) const { return m_run->frame.screens().find(id); }
    // The picture a real mouse would hit: the one on the screen in front.
    QWidget *frontImage() const { return m_run->frontScreen()->findChild<QWidget *>(QStringLiteral("Image1")); }

    // Owns the whole program under test. Pointers to screens and widgets taken from it are valid
    // only within one data row, since cleanup() destroys it.
    std::unique_ptr<GameRun> m_run;
};

QTEST_MAIN(TestFinale)
#include "tst_finale.moc"
