/*
 * Drives the quiz screens through a GameRun to check the aids, the Help and Credits boxes, Exit,
 * and how focus and keys behave. Most tests open the screens up to a question, note its contents
 * and visible controls, click a button and compare again, so side effects show up as well as the
 * intended change. Answers to yes/no boxes are queued in run.fake before the click, and run.fake
 * then tells which boxes appeared and whether the program ended. Buttons go by number: 1 answers,
 * 2 is 50:50, 3 the audience poll, 4 the phone call, 5 Help, 6 Credits and 7 Exit.
 */
#include "app/programinfo.h"
#include "gamerun.h"
#include "questions/questionbank.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

namespace {

// The three questions are compared word for word with what the boxes show, so a changed wording in
// the program has to be changed here too.
const QString fiftyFiftyAsk = QStringLiteral("Do you want to use 50:50?");
const QString audienceAsk = QStringLiteral("Do you want to use audience poll?");
const QString phoneAsk = QStringLiteral("Do you want to phone a friend?");

// Gives the object name by which a screen's option is found: 3 becomes "Option3". Options count
// from 1 to 4.
QString optionName(int number)
{
    return QStringLiteral("Option%1").arg(number);
}

// Works on its own copy of the list and keeps the order of what remains, so the result can be
// compared directly with a later list of shown controls. A name in `gone` that isn't in the list
// is passed over silently.
QStringList without(QStringList names, const QStringList &gone)
{
    for (const QString &name : gone)
        names.removeAll(name);
    return names;
}

// Says yes to an aid and uses it.
void useAid(GameRun &run, int question, int command)
{
    // The answer has to be waiting before the click, because the box opens and is answered while
    // click() is still running.
    run.fake.yesNoAnswers.enqueue(BoxButton::Yes);
    run.command(question, command)->click();
}

} // namespace

// Qt Test runs each slot once for every row its _data partner adds. The tests build a GameRun of
// their own, so no aid used in one row is missing in the next.
class TestAids : public QObject
{
    Q_OBJECT

private slots:
    // 50:50, once agreed, hides two wrong options and its own button, and changes nothing else,
    // not even the selection of an option it hides.
    void fiftyFiftyLeavesTheRightOptionAndOneOther_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QList<int>>("left");
        // One pair for each question, the right option first and the wrong one that stays second.
        // Question 1 has {4, 3}, so options 1 and 2 must go.
        const QList<QList<int>> leftOptions = {{4, 3}, {3, 2}, {2, 3}, {4, 1}, {2, 4}, {1, 2},
                                               {3, 1}, {2, 3}, {4, 3}, {1, 2}, {1, 2}, {4, 1}};
        // Questions count from 1 and the list from 0: question 12 reads entry 11. A further
        // question screen needs a further pair, or at() stops the test.
        for (int question = 1; question <= QuestionScreens; ++question)
            QTest::addRow("question %d", question) << question << leftOptions.at(question - 1);
    }
    void fiftyFiftyLeavesTheRightOptionAndOneOther()
    {
        QFETCH(int, question);
        QFETCH(QList<int>, left);
        // Ties the table above to rightOption(), so a pair written the wrong way round fails here
        // and not as a puzzling difference in the controls.
        QCOMPARE(left.first(), rightOption(question));
        GameRun run;
        run.openUpTo(question);
        QStringList hidden;
        // Collects the options missing from the pair in rising order; {4, 3} gives Option1 and
        // Option2.
        for (int number = 1; number <= 4; ++number) {
            if (!left.contains(number))
                hidden << optionName(number);
        }
        // Selected before the contents are noted, so that the comparison at the end also covers
        // the selection of an option that gets hidden.
        run.control<QAbstractButton>(question, hidden.first())->setChecked(true);
        const QStringList contents = run.contents(question);
        const QStringList shown = run.shownControls(question);

        useAid(run, question, 2);
        QCOMPARE(run.fake.boxTexts(), QStringList{fiftyFiftyAsk});
        QCOMPARE(run.fake.boxes[0].style, BoxStyle::YesNo);
        // An exact comparison: a third option hidden, or another button gone, fails just as an
        // option left standing does.
        QCOMPARE(run.shownControls(question), without(shown, hidden + QStringList{QStringLiteral("Command2")}));
        QCOMPARE(run.contents(question), contents);
    }

    // The audience poll and the phone call each show their answer before their button goes.
    void aidShowsItsAnswerThenGoes_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("ask");
        QTest::addColumn<QString>("reply");
        // The uneven spacing is part of the expected text, since the reply is compared literally.
        const QStringList polls = {QStringLiteral("A:23% B:31% C:30% D: 16%"),
                                   QStringLiteral("A: 25% B:25% C:25% D:25%"),
                                   QStringLiteral("A:20% B:25% C:20% D:35%")};
        // Which of the three polls a question shows, counted from 1. Question 5 has a 2 here, so
        // it takes polls.at(1), the one with 25% for every option.
        const int pollOfQuestion[] = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 1, 1};
        for (int question = 1; question <= QuestionScreens; ++question) {
            QTest::addRow("audience %d", question)
                << question << 3 << audienceAsk << polls.at(pollOfQuestion[question - 1] - 1);
            QTest::addRow("phone %d", question)
                << question << 4 << phoneAsk << QStringLiteral("Not available in this version..");
        }
    }
    void aidShowsItsAnswerThenGoes()
    {
        QFETCH(int, question);
        QFETCH(int, command);
        QFETCH(QString, ask);
        QFETCH(QString, reply);
        GameRun run;
        run.openUpTo(question);
        const QStringList contents = run.contents(question);
        const QStringList shown = run.shownControls(question);
        QAbstractButton *button = run.command(question, command);
        // Starts as true so that the test also fails if the reply never opens; only a look at the
        // button during the reply can make it false.
        bool hiddenDuringReply = true;
        // Called while a box is open, the one moment when the order of reply and hiding can be
        // seen; after the click the button is hidden either way. The check on the text leaves out
        // the yes/no box that comes first.
        run.fake.whileBoxOpen = [&](const FakeServices::Box &box) {
            if (box.text == reply)
                hiddenDuringReply = button->isHidden();
        };

        useAid(run, question, command);
        // The list is in order of appearance, so the question has to come before the reply, with
        // nothing between or after them.
        QCOMPARE(run.fake.boxTexts(), (QStringList{ask, reply}));
        QCOMPARE(run.fake.boxes[0].style, BoxStyle::YesNo);
        QCOMPARE(run.fake.boxes[1].style, BoxStyle::Ok);
        QVERIFY(!hiddenDuringReply);
        QCOMPARE(run.shownControls(question), without(shown, {button->objectName()}));
        QCOMPARE(run.contents(question), contents);
    }

    // Saying No to an aid changes nothing, and the aid can be asked for again.
    void declinedAidStaysOnOffer_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("ask");
        // One row for each aid, on different questions.
        QTest::newRow("50:50 on 7") << 7 << 2 << fiftyFiftyAsk;
        QTest::newRow("audience on 1") << 1 << 3 << audienceAsk;
        QTest::newRow("phone on 12") << 12 << 4 << phoneAsk;
    }
    void declinedAidStaysOnOffer()
    {
        QFETCH(int, question);
        QFETCH(int, command);
        QFETCH(QString, ask);
        GameRun run;
        run.openUpTo(question);
        const QStringList contents = run.contents(question);
        const QStringList shown = run.shownControls(question);
        // The second round shows that a No has not used up the aid: the same question must come
        // again.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            // One answer serves one box, so each round queues its own.
            run.fake.yesNoAnswers.enqueue(BoxButton::No);
            run.command(question, command)->click();
            // The boxes add up over both rounds, so the count equals the number of the attempt.
            QCOMPARE(run.fake.boxes.size(), attempt);
            QCOMPARE(run.fake.boxes.last().text, ask);
            QCOMPARE(run.fake.boxes.last().style, BoxStyle::YesNo);
            QCOMPARE(run.shownControls(question), shown);
            QCOMPARE(run.contents(question), contents);
        }
    }

    // An option that 50:50 hid while it was selected is still judged, as the wrong answer it is.
    void hiddenSelectionIsJudgedWrong_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("farewell");
        // Each option here must be one that 50:50 hides on its question. On question 1 options 3
        // and 4 stay, so option 1 qualifies.
        QTest::newRow("question 1") << 1 << 1 << farewells[0].text;
        QTest::newRow("question 6") << 6 << 4 << farewells[2].text;
        QTest::newRow("question 12") << 12 << 2 << farewells[2].text;
    }
    void hiddenSelectionIsJudgedWrong()
    {
        QFETCH(int, question);
        QFETCH(int, option);
        QFETCH(QString, farewell);
        GameRun run;
        run.openUpTo(question);
        run.option(question, option)->setChecked(true);
        useAid(run, question, 2);
        // Makes sure that the row really tests a hidden option; with one that stays visible, the
        // rest would pass without proving anything.
        QVERIFY(run.option(question, option)->isHidden());
        run.command(question, 1)->click();
        QCOMPARE(run.fake.boxTexts(), (QStringList{fiftyFiftyAsk, farewell}));
        // Two boxes had been opened when the program ended, the 50:50 question and the farewell,
        // so the end came after the farewell and not before it.
        QCOMPARE(run.fake.boxesAtEnd, 2);
        QCOMPARE(run.fake.endCalls, 1);
    }

    // Played through by right answers, aids used on one question are gone from it and every later
    // one, 50:50's options come back on the next, and the run still reaches the end at 120.
    void aidsAcrossThePlayedRun_data()
    {
        QTest::addColumn<int>("usedOn"); // 0: never
        QTest::newRow("never") << 0;
        QTest::newRow("on question 3") << 3;
        QTest::newRow("on question 10") << 10;
        QTest::newRow("on question 12") << 12;
    }
    void aidsAcrossThePlayedRun()
    {
        QFETCH(int, usedOn);
        GameRun run;
        // Only the first screen is opened directly. The others must come from the answers, because
        // the state of the aids has to pass from screen to screen as in a real game.
        run.frame.screens().open(ScreenId::Form1);
        for (int question = 1; question <= QuestionScreens; ++question) {
            if (question == usedOn) {
                // The aids are used before the question is answered, as the answer opens the next
                // screen.
                for (int aid : {2, 3, 4})
                    useAid(run, question, aid);
            }
            run.answer(question, rightOption(question));
        }
        QVERIFY(run.frame.screens().find(ScreenId::Form11));
        QCOMPARE(run.label(QuestionScreens, 5)->text(), QStringLiteral("120"));
        QVERIFY(!run.fake.ended());
        for (int question = 1; question <= QuestionScreens; ++question) {
            // With 3 in `usedOn`, questions 1 and 2 keep their aids and 3 to 12 have lost them.
            // The test for 0 is needed because every question number is above 0, which would make
            // "never" count as used everywhere.
            const bool gone = usedOn > 0 && question >= usedOn;
            const QString where = QStringLiteral("question %1").arg(question);
            // isHidden() tells whether the button itself was hidden, not whether it can be seen,
            // so it also works for screens that lie behind others.
            for (int aid : {2, 3, 4})
                QVERIFY2(run.command(question, aid)->isHidden() == gone, qPrintable(where));
            int shownOptions = 0;
            for (int number = 1; number <= 4; ++number)
                shownOptions += run.option(question, number)->isHidden() ? 0 : 1;
            // Two options are left only on the question where 50:50 was used; a later screen lacks
            // the button but has all four.
            QVERIFY2(shownOptions == (question == usedOn ? 2 : 4), qPrintable(where));
        }
    }

    // Help and Credits only show their box, as often as asked; the screen stays as it was.
    void infoBoxesChangeNothing_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("text");
        const QString help = QStringLiteral("Contact: ") + contactNumber();
        const QString credits = QStringLiteral("Created by Velmirand, master of quiz and computers");
        QTest::newRow("help on 1") << 1 << 5 << help;
        QTest::newRow("help on 9") << 9 << 5 << help;
        QTest::newRow("help on 12") << 12 << 5 << help;
        QTest::newRow("credits on 1") << 1 << 6 << credits;
        QTest::newRow("credits on 8") << 8 << 6 << credits;
    }
    void infoBoxesChangeNothing()
    {
        QFETCH(int, question);
        QFETCH(int, command);
        QFETCH(QString, text);
        GameRun run;
        run.openUpTo(question);
        // A selection and a used 50:50 give the screen a state that differs from a fresh one, so a
        // box that reset the screen would be noticed.
        run.option(question, 2)->setChecked(true);
        useAid(run, question, 2);
        // Drops the 50:50 question, so that the list below holds only the boxes of the three
        // clicks.
        run.fake.boxes.clear();
        const QStringList contents = run.contents(question);
        const QStringList shown = run.shownControls(question);
        const int windows = run.openWindows();

        for (int click = 0; click < 3; ++click)
            run.command(question, command)->click();
        QCOMPARE(run.fake.boxTexts(), (QStringList{text, text, text}));
        for (const FakeServices::Box &box : run.fake.boxes)
            QCOMPARE(box.style, BoxStyle::Ok);
        QCOMPARE(run.contents(question), contents);
        QCOMPARE(run.shownControls(question), shown);
        // The screen's timer must still be running after the boxes have closed.
        QVERIFY(run.control<QTimer>(question, QStringLiteral("Timer1"))->isActive());
        QCOMPARE(run.openWindows(), windows);
        QVERIFY(!run.fake.ended());
    }

    // Exit ends the program at once, without a box, whatever the player has done on the screen.
    void exitEndsAtOnce_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("selected"); // 0: none
        QTest::addColumn<bool>("aidsUsed");
        QTest::newRow("untouched") << 1 << 0 << false;
        QTest::newRow("option selected") << 4 << 3 << false;
        QTest::newRow("aids used") << 12 << 0 << true;
        QTest::newRow("selected and aids used") << 10 << 1 << true;
    }
    void exitEndsAtOnce()
    {
        QFETCH(int, question);
        QFETCH(int, selected);
        QFETCH(bool, aidsUsed);
        GameRun run;
        run.openUpTo(question);
        if (selected)
            run.option(question, selected)->setChecked(true);
        if (aidsUsed) {
            for (int aid : {2, 3, 4})
                useAid(run, question, aid);
        }
        // With all aids used, five boxes have been shown by now: one for 50:50 and two each for
        // the poll and the phone call. Exit is measured against this number.
        const qsizetype boxes = run.fake.boxes.size();
        run.command(question, 7)->click();
        QCOMPARE(run.fake.endCalls, 1);
        // The first count rules out a box before the end, the second one after it.
        QCOMPARE(run.fake.boxesAtEnd, boxes);
        QCOMPARE(run.fake.boxes.size(), boxes);
    }

    // When an aid hides the button that has the focus, the focus moves on in the screen's tab order.
    void focusMovesOnFromAUsedAid_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("next");
        // The expected control is given row by row because the tab order differs: after 50:50 the
        // focus goes to Command3 on question 1 but to Command1 on questions 2 and 9.
        QTest::newRow("question 1 50:50") << 1 << 2 << QStringLiteral("Command3");
        QTest::newRow("question 1 phone") << 1 << 4 << QStringLiteral("Command5");
        QTest::newRow("question 2 50:50") << 2 << 2 << QStringLiteral("Command1");
        QTest::newRow("question 3 audience") << 3 << 3 << QStringLiteral("Command4");
        QTest::newRow("question 9 50:50") << 9 << 2 << QStringLiteral("Command1");
        QTest::newRow("question 11 phone") << 11 << 4 << QStringLiteral("Command5");
    }
    void focusMovesOnFromAUsedAid()
    {
        QFETCH(int, question);
        QFETCH(int, command);
        QFETCH(QString, next);
        GameRun run;
        run.openUpTo(question);
        // Without an active window no widget has the keyboard focus, and the checks on it below
        // would fail.
        QVERIFY(QTest::qWaitForWindowActive(&run.frame));
        QAbstractButton *button = run.command(question, command);
        button->setFocus();
        // The button must hold the focus before it is hidden, otherwise there is nothing to move
        // on.
        QVERIFY(button->hasFocus());
        useAid(run, question, command);
        QVERIFY(button->isHidden());
        QCOMPARE(QApplication::focusWidget(), run.control(question, next));
    }

    // Enter and Space both press the focused button; Enter on an option presses nothing.
    void keysPressTheFocusedButton_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QStringList>("boxes");
        const QStringList help{QStringLiteral("Contact: ") + contactNumber()};
        QTest::newRow("Enter on Help") << "Command5" << Qt::Key_Return << help;
        QTest::newRow("keypad Enter on Help") << "Command5" << Qt::Key_Enter << help;
        QTest::newRow("Space on Help") << "Command5" << Qt::Key_Space << help;
        // An empty list means that no box may open.
        QTest::newRow("Enter on an option") << "Option1" << Qt::Key_Return << QStringList();
    }
    void keysPressTheFocusedButton()
    {
        QFETCH(QString, focus);
        QFETCH(Qt::Key, key);
        QFETCH(QStringList, boxes);
        GameRun run;
        run.openUpTo(1);
        QVERIFY(QTest::qWaitForWindowActive(&run.frame));
        run.control(1, focus)->setFocus();
        // The key goes to whatever holds the focus, as a real one would, and not straight to the
        // named control.
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(run.fake.boxTexts(), boxes);
        QVERIFY(!run.fake.ended());
    }
};

// Creates the QApplication that the widgets need. The class is declared in a .cpp file, so its
// generated moc code has to be included after it.
QTEST_MAIN(TestAids)
#include "tst_aids.moc"
