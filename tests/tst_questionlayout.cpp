/*
 * Checks how the twelve question screens look and take input: captions, score text, focus and tab
 * order, positions, fonts, text widths and the clickable area of the options. A test makes its own
 * GameRun, calls openUpTo to bring up the question it needs, and then reads the live widgets
 * through the run's lookups. Apart from fontsResolveToLiberationSans, the tests take their rows
 * from a _data function and run afresh for each row. The two font tests open the last question
 * once and loop over the screens before it, which stay in the frame.
 */
#include "gamerun.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <initializer_list>

namespace {

// The order of the enumerators is also an index: designPlaces_data takes the edge's name from an
// array with int(edge), so both lists have to stay in step.
enum class Edge { Left, Top, Width, Height };

int pixelsAt(const QRect &place, Edge edge)
{
    switch (edge) {
    case Edge::Left:
        return place.left();
    case Edge::Top:
        return place.top();
    case Edge::Width:
        return place.width();
    case Edge::Height:
        return place.height();
    }
    // Reached only if edge holds none of the four enumerators. The expected pixel values are all
    // positive, so -1 matches none of them.
    return -1;
}

// The font a control is expected to have: 32 pixels bold, 16 pixels bold, or whatever font its
// screen has.
enum class FontKind { Title, Bold12, ScreenDefault };

// Builds object names in the order given: the prefix "Option" with 4 and 1 yields Option4,
// Option1. tabOrder compares whole lists, so the order of the numbers is part of what it expects.
QStringList names(const char *prefix, std::initializer_list<int> numbers)
{
    QStringList list;
    for (int number : numbers)
        list << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(number);
    return list;
}

} // namespace

// QTest keeps row values by their meta type, so both enums are declared before addColumn and
// QFETCH use them. The macro specialises a Qt template and therefore stands outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Edge)
Q_DECLARE_METATYPE(FontKind)

class TestQuestionLayout : public QObject
{
    Q_OBJECT

private slots:
    // Questions 1-10 are captioned "Tamblewick Quiz", 11-12 "Tamblewick Quiz 2002"; only 1-8 have
    // a Credits button; Label5 starts at the score the player has on reaching the question.
    void captionCreditsAndDesignScore_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("hasCredits");
        QTest::addColumn<QString>("designScore");
        // The expected score is ten points for each question before this one: question 1 expects
        // "0", question 8 "70" with a Credits button, and question 12 "110" without one.
        for (int question = 1; question <= QuestionScreens; ++question) {
            QTest::addRow("question %d", question)
                << question
                << (question <= 10 ? QStringLiteral("Tamblewick Quiz") : QStringLiteral("Tamblewick Quiz 2002"))
                << (question <= 8) << QString::number((question - 1) * 10);
        }
    }
    void captionCreditsAndDesignScore()
    {
        QFETCH(int, question);
        QFETCH(QString, caption);
        QFETCH(bool, hasCredits);
        QFETCH(QString, designScore);
        GameRun run;
        Screen *screen = run.openUpTo(question);
        QCOMPARE(screen->windowTitle(), caption);
        // A null pointer stands for a button the screen lacks, so absence is tested as well as
        // presence, and the button's text is read only where the button should exist.
        QCOMPARE(run.command(question, 6) != nullptr, hasCredits);
        if (hasCredits)
            QCOMPARE(run.command(question, 6)->text(), QStringLiteral("Credits..."));
        // With Timer1, the designs' 23 and 22 controls.
        QCOMPARE(screen->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), hasCredits ? 22 : 21);
        QCOMPARE(run.label(question, 5)->text(), designScore);
    }

    // The keyboard focus starts on the first control of the screen's tab order.
    void firstFocus_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("control");
        // The three groups of rows cover questions 1 to 12 once each. The control named here is
        // also the first entry of the question's row in tabOrder_data, so the two tables have to
        // change together.
        for (int question : {1, 2, 4, 5, 6, 7, 8, 11})
            QTest::addRow("question %d", question) << question << QStringLiteral("Option1");
        QTest::addRow("question 3") << 3 << QStringLiteral("Command1");
        for (int question : {9, 10, 12})
            QTest::addRow("question %d", question) << question << QStringLiteral("Option2");
    }
    void firstFocus()
    {
        QFETCH(int, question);
        QFETCH(QString, control);
        GameRun run;
        Screen *screen = run.openUpTo(question);
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // test waits for activation before it asks.
        QVERIFY(QTest::qWaitForWindowActive(&run.frame));
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        // The question screens share their object names, so the name alone would not show that the
        // focus is on the right screen.
        QCOMPARE(focus->parentWidget(), screen);
        QCOMPARE(focus->objectName(), control);
    }

    // Tab visits every focusable control once, in the screen's own order, and comes back round.
    void tabOrder_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QStringList>("order");
        const QStringList reversedCommands = names("Command", {7, 6, 5, 4, 3, 2, 1});
        // Command6 is left out because questions 9, 10 and 12 have no Credits button. Option1
        // closes the round here instead of opening it.
        const QStringList secondOptionFirst =
            names("Option", {2, 3, 4}) + names("Command", {7, 5, 4, 3, 2, 1}) + names("Option", {1});
        QTest::addRow("question 1") << 1 << names("Option", {1, 2, 3, 4}) + names("Command", {1, 2, 3, 4, 5, 6, 7});
        for (int question : {2, 4, 5, 6, 7, 8})
            QTest::addRow("question %d", question) << question << names("Option", {1, 2, 3, 4}) + reversedCommands;
        QTest::addRow("question 3") << 3 << names("Command", {1, 2, 3, 4, 5, 6, 7}) + names("Option", {4, 3, 2, 1});
        for (int question : {9, 10, 12})
            QTest::addRow("question %d", question) << question << secondOptionFirst;
        // Question 11 has no Command6 either, and it runs through its remaining options backwards
        // after the buttons.
        QTest::addRow("question 11") << 11
                                     << names("Option", {1}) + names("Command", {1, 2, 3, 4, 5, 7})
                + names("Option", {4, 3, 2});
    }
    void tabOrder()
    {
        QFETCH(int, question);
        QFETCH(QStringList, order);
        GameRun run;
        Screen *screen = run.openUpTo(question);
        // The focus chain is a ring, so the walk needs a fixed start: beginning at the expected
        // first control makes the two lists comparable entry by entry. Which control really has
        // the focus first is left to firstFocus.
        QWidget *first = run.control(question, order.first());
        QStringList walked;
        QWidget *widget = first;
        // The chain runs through every screen of the frame; a bound keeps a broken chain from looping.
        for (int step = 0; step < 1000; ++step) {
            // Keeps the direct children of this screen that accept Tab; widgets of other screens
            // and those without tab focus are stepped over.
            if (widget->parentWidget() == screen && (widget->focusPolicy() & Qt::TabFocus))
                walked << widget->objectName();
            widget = widget->nextInFocusChain();
            // Back at the start the ring is complete. Without this stop the walk would list the
            // same controls again on every further round.
            if (widget == first)
                break;
        }
        QCOMPARE(walked, order);
    }

    // Controls sit where they were designed, in pixels of 15 twips.
    void designPlaces_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("control");
        QTest::addColumn<Edge>("edge");
        QTest::addColumn<int>("twips");
        // Names each row like "question 1 Label2 left", so that a failure tells the question, the
        // control and the measure.
        const auto add = [](int question, const char *control, Edge edge, int twips) {
            static const char *const edgeNames[] = {"left", "top", "width", "height"};
            QTest::addRow("question %d %s %s", question, control, edgeNames[int(edge)])
                << question << QString::fromLatin1(control) << edge << twips;
        };
        // The twips in these rows all divide evenly by 15: 1080 becomes 72 pixels, 5895 becomes
        // 393 and 375 becomes 25. A value that did not would be cut down by the integer division
        // in designPlaces.
        add(1, "Label2", Edge::Left, 1080);
        add(1, "Label2", Edge::Top, 1080);
        add(1, "Label2", Edge::Width, 5895);
        add(1, "Label2", Edge::Height, 375);
        add(4, "Label2", Edge::Width, 8415);
        add(5, "Option2", Edge::Width, 2175);
        add(9, "Option4", Edge::Left, 5520);
        add(10, "Label6", Edge::Top, 120);
        add(11, "Label2", Edge::Top, 1080);
        for (const char *dateRow : {"Label8", "Label9", "Label10", "Label11"})
            add(11, dateRow, Edge::Top, 6360);
    }
    void designPlaces()
    {
        QFETCH(int, question);
        QFETCH(QString, control);
        QFETCH(Edge, edge);
        QFETCH(int, twips);
        GameRun run;
        run.openUpTo(question);
        // geometry() is relative to the parent widget, so the place of the frame on the desktop
        // does not enter the comparison.
        QCOMPARE(pixelsAt(run.control(question, control)->geometry(), edge), twips / 15);
    }

    // The title is 24 pt bold, the question, options, score and aid buttons 12 pt bold (in 96-dpi
    // pixels); the rest keep the screen's default font.
    void fonts_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<FontKind>("kind");
        QTest::newRow("Label1") << QStringLiteral("Label1") << FontKind::Title;
        for (const QString &control :
             names("Label", {2, 4, 5, 9}) + names("Option", {1, 2, 3, 4}) + names("Command", {1, 2, 3, 4, 5, 6}))
            QTest::newRow(qPrintable(control)) << control << FontKind::Bold12;
        for (const QString &control : names("Label", {3, 6, 7, 8, 10, 11}) + names("Command", {7}))
            QTest::newRow(qPrintable(control)) << control << FontKind::ScreenDefault;
    }
    void fonts()
    {
        QFETCH(QString, control);
        QFETCH(FontKind, kind);
        GameRun run;
        run.openUpTo(QuestionScreens);
        for (int question = 1; question <= QuestionScreens; ++question) {
            const QWidget *widget = run.control(question, control);
            // Command6 may be missing only past question 8. A missing control in any other case
            // fails the check below.
            if (!widget && control == QLatin1String("Command6") && question > 8)
                continue;
            QVERIFY2(widget, qPrintable(QStringLiteral("question %1").arg(question)));
            // QWidget::font() gives the font asked for, so the family compared here is the
            // requested name, not the one that ends up being drawn.
            const QFont font = widget->font();
            const QFont screenFont = run.screen(question)->font();
            switch (kind) {
            case FontKind::Title:
            case FontKind::Bold12:
                QCOMPARE(font.family(), QStringLiteral("MS Sans Serif"));
                // At 96 dpi a point is 96/72 pixels, so 24 pt makes 32 pixels and 12 pt makes 16.
                QCOMPARE(font.pixelSize(), kind == FontKind::Title ? 32 : 16);
                QVERIFY(font.bold());
                break;
            case FontKind::ScreenDefault:
                QCOMPARE(font, screenFont);
                break;
            }
        }
    }

    // "MS Sans Serif" is drawn in its metric twin, so the designed sizes hold; this needs fonts-liberation.
    void fontsResolveToLiberationSans()
    {
        GameRun run;
        run.openUpTo(QuestionScreens);
        for (int question = 1; question <= QuestionScreens; ++question) {
            for (const QWidget *widget : run.screen(question)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                // QFontInfo reports the font that was matched to the request, where
                // QFont::family() would only repeat the requested name.
                const QString family = QFontInfo(widget->font()).family();
                QVERIFY2(family == QLatin1String("Liberation Sans"),
                         qPrintable(QStringLiteral("question %1 %2 is drawn in \"%3\": is fonts-liberation installed?")
                                        .arg(question)
                                        .arg(widget->objectName(), family)));
            }
        }
    }

    // The question reads "N. ..." in 28 to 80 characters, each option 3 to 29, and each shows on one
    // line at its control's width in the font it is drawn in.
    void textsFitOnOneLine_data()
    {
        QTest::addColumn<int>("question");
        for (int question = 1; question <= QuestionScreens; ++question)
            QTest::addRow("question %d", question) << question;
    }
    void textsFitOnOneLine()
    {
        QFETCH(int, question);
        GameRun run;
        run.openUpTo(question);

        const QLabel *label2 = run.label(question, 2);
        const QString text = label2->text();
        // The dot and the blank belong to the prefix, so question 1 does not accept a text that
        // starts with "11. ".
        QVERIFY2(text.startsWith(QStringLiteral("%1. ").arg(question)), qPrintable(text));
        QVERIFY2(text.size() >= 28 && text.size() <= 80, qPrintable(text));
        QVERIFY2(QFontMetrics(label2->font()).horizontalAdvance(text) <= label2->contentsRect().width(),
                 qPrintable(text));

        for (int number = 1; number <= 4; ++number) {
            auto *option = qobject_cast<QRadioButton *>(run.option(question, number));
            QVERIFY(option);
            const QString caption = option->text();
            QVERIFY2(caption.size() >= 3 && caption.size() <= 29, qPrintable(caption));
            // The style tells which part of the button is left for the caption, since the round
            // indicator takes some of the width. Measured against the whole button, a caption that
            // is cut off could pass.
            QStyleOptionButton style;
            style.initFrom(option);
            style.text = caption;
            const QRect textArea = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
            QVERIFY2(QFontMetrics(option->font()).horizontalAdvance(caption) <= textArea.width(), qPrintable(caption));
        }
    }

    // A click anywhere in an option's box selects it, also beside its caption.
    void clickAnywhereInAnOptionsBoxSelectsIt_data()
    {
        QTest::addColumn<int>("question");
        for (int question = 1; question <= QuestionScreens; ++question)
            QTest::addRow("question %d", question) << question;
    }
    void clickAnywhereInAnOptionsBoxSelectsIt()
    {
        QFETCH(int, question);
        GameRun run;
        run.openUpTo(question);
        for (int number = 1; number <= 4; ++number) {
            QAbstractButton *option = run.option(question, number);
            const QRect box = option->rect();
            // The second spot lies one pixel in from the bottom right corner, which is where a
            // short caption leaves the box empty.
            for (const QPoint &spot : {box.center(), box.bottomRight() - QPoint(1, 1)}) {
                // Selects another option first, 2 for 1 and, by the wrap, 1 for 4. Otherwise the
                // option could still be selected from the spot before, and a click without effect
                // would pass.
                run.option(question, number % 4 + 1)->setChecked(true);
                QTest::mouseClick(option, Qt::LeftButton, {}, spot);
                QVERIFY2(option->isChecked(), qPrintable(option->objectName()));
            }
        }
    }
};

QTEST_MAIN(TestQuestionLayout)
#include "tst_questionlayout.moc"
