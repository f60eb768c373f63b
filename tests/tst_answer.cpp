/*
 * Checks what the Answer button does with a right option, a wrong one, none at all, and a right
 * one a second time. Each test opens the screens up to a question in a fresh GameRun, answers, and
 * then compares the boxes, the score in label 5, the open windows and the screen in front. The
 * fake services record the end of the program instead of carrying it out, so the state after a
 * wrong answer can still be examined.
 */
#include "gamerun.h"

#include <QtTest>

namespace {

// The score a question starts with, 10 for each question before it: "0" on question 1 and "110" on
// question 12.
QString designScore(int question)
{
    return QString::number((question - 1) * 10);
}

} // namespace

// All four tests take their questions from data rows; three of them cover every question screen,
// the last a chosen few.
class TestAnswer : public QObject
{
    Q_OBJECT

private slots:
    // The right option praises, adds 10 to the score and opens the next screen in front.
    void rightAnswerScoresAndMovesOn_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("raisedScore");
        for (int question = 1; question <= QuestionScreens; ++question)
            QTest::addRow("question %d", question) << question << QString::number(question * 10);
    }
    void rightAnswerScoresAndMovesOn()
    {
        QFETCH(int, question);
        QFETCH(QString, raisedScore);
        GameRun run;
        run.openUpTo(question);
        // Checked before answering, so that the raised score below is known to come from this
        // answer.
        QCOMPARE(run.label(question, 5)->text(), designScore(question));
        run.answer(question, rightOption(question));

        QCOMPARE(run.fake.boxTexts(), QStringList{QStringLiteral("Great Answer!")});
        QCOMPARE(run.fake.boxes[0].style, BoxStyle::Ok);
        QCOMPARE(run.label(question, 5)->text(), raisedScore);
        // find() only looks among the screens already open, so a result here means the answer
        // opened the next one.
        Screen *next = run.frame.screens().find(nextScreen(question));
        QVERIFY(next);
        QCOMPARE(run.frontScreen(), next);
        // The score must be carried over to the next question as well. After the last question
        // comes a screen that isn't a question, so there is no label to compare.
        if (question < QuestionScreens)
            QCOMPARE(run.label(question + 1, 5)->text(), raisedScore);
        QVERIFY(!run.fake.ended());
    }

    // A wrong option shows its farewell and ends the program straight after, score untouched.
    void wrongAnswerSaysFarewellAndEnds_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("farewell");
        // The farewell for options 1 to 4 of each question, numbered from 1 so that 0 is free to
        // mark the right option.
        const struct {
            int question;
            std::array<int, 4> farewellOfOption; // 0 marks the right option
        } wrongOptions[] = {
            {1, {1, 2, 3, 0}}, {2, {1, 2, 0, 3}},  {3, {1, 0, 2, 3}},  {4, {1, 3, 2, 0}},
            {5, {1, 0, 2, 3}}, {6, {0, 1, 2, 3}},  {7, {2, 1, 0, 3}},  {8, {2, 0, 1, 3}},
            {9, {2, 3, 1, 0}}, {10, {0, 3, 1, 2}}, {11, {0, 3, 1, 2}}, {12, {2, 3, 1, 0}},
        };
        for (const auto &row : wrongOptions) {
            for (int option = 1; option <= 4; ++option) {
                // A 0 makes the condition false, so the right option gets no row. Question 1 has
                // {1, 2, 3, 0} and gives rows for options 1, 2 and 3.
                if (const int farewell = row.farewellOfOption.at(option - 1))
                    QTest::addRow("question %d option %d", row.question, option) << row.question << option << farewell;
            }
        }
    }
    void wrongAnswerSaysFarewellAndEnds()
    {
        QFETCH(int, question);
        QFETCH(int, option);
        QFETCH(int, farewell);
        GameRun run;
        run.openUpTo(question);
        const int windows = run.openWindows();
        run.answer(question, option);

        // Back from counting at 1 to the list's index: farewell 3 is farewells.at(2).
        const Farewell &expected = farewells.at(farewell - 1);
        QCOMPARE(run.fake.boxTexts(), QStringList{expected.text});
        QCOMPARE(run.fake.boxes[0].style, expected.style);
        QCOMPARE(run.fake.endCalls, 1);
        // Just one box had been shown when the end came, so the farewell precedes it.
        QCOMPARE(run.fake.boxesAtEnd, 1);
        QCOMPARE(run.label(question, 5)->text(), designScore(question));
        // Neither this screen nor any other window may have been opened by a wrong answer.
        QVERIFY(!run.frame.screens().find(nextScreen(question)));
        QCOMPARE(run.openWindows(), windows);
    }

    // "Answer" with no option selected does nothing at all, so no question is skipped by a stray click.
    void answerWithoutSelectionDoesNothing_data()
    {
        QTest::addColumn<int>("question");
        for (int question = 1; question <= QuestionScreens; ++question)
            QTest::addRow("question %d", question) << question;
    }
    void answerWithoutSelectionDoesNothing()
    {
        QFETCH(int, question);
        GameRun run;
        run.openUpTo(question);
        const QStringList before = run.contents(question);
        const int windows = run.openWindows();
        // Presses the button directly, without selecting an option first.
        run.command(question, 1)->click();
        QVERIFY(run.fake.boxes.isEmpty());
        QVERIFY(!run.fake.ended());
        QCOMPARE(run.contents(question), before);
        QCOMPARE(run.openWindows(), windows);
        QCOMPARE(run.frontScreen(), run.screen(question));
    }

    // Answering an answered screen right again praises and scores again (question 1 writes 10 again),
    // and leaves the screens as they are: the next one is open already and is not brought forward.
    void rightAnswerAgainScoresAgainOnly_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("scoreAfterTwo");
        QTest::newRow("question 1") << 1 << QStringLiteral("10");
        // Question 5 starts at 40 and gets 10 twice, which makes 60; question 12 goes from 110 to
        // 130. Question 1 stays at 10 because it sets the score instead of adding to it.
        QTest::newRow("question 5") << 5 << QStringLiteral("60");
        QTest::newRow("question 12") << 12 << QStringLiteral("130");
    }
    void rightAnswerAgainScoresAgainOnly()
    {
        QFETCH(int, question);
        QFETCH(QString, scoreAfterTwo);
        GameRun run;
        run.openUpTo(question);
        run.answer(question, rightOption(question));
        // Put a later screen in front of the one the second answer would open.
        if (question < QuestionScreens)
            run.answer(question + 1, rightOption(question + 1));
        // For question 12 no later question exists, so the screen in front is simply the one its
        // answer opened.
        QWidget *front = run.frontScreen();
        const int windows = run.openWindows();
        const int clockReads = run.fake.clockReads;
        // Removes the praise from the answers so far, leaving only the box of the repeated one.
        run.fake.boxes.clear();

        // The right option is still selected from the first answer, so the button alone answers
        // again.
        run.command(question, 1)->click();
        QCOMPARE(run.fake.boxTexts(), QStringList{QStringLiteral("Great Answer!")});
        QCOMPARE(run.fake.boxes[0].style, BoxStyle::Ok);
        QCOMPARE(run.label(question, 5)->text(), scoreAfterTwo);
        QCOMPARE(run.openWindows(), windows);
        QCOMPARE(run.frontScreen(), front);
        // The repeated answer must not read the clock either.
        QCOMPARE(run.fake.clockReads, clockReads);
        QVERIFY(!run.fake.ended());
    }
};

QTEST_MAIN(TestAnswer)
#include "tst_answer.moc"
