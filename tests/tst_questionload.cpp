/*
 * Checks what a question screen does on loading and what carries over between screens: the date
 * and time texts, the one-second timer, the single name prompt, the player's name and the aids
 * already used. The tests script the services through run.fake, setting names, answers and clock
 * texts before the step that consumes them, and then read the screens through the GameRun. Ticks
 * are set off with fireTick, so no test waits for a second to pass.
 */
#include "gamerun.h"
#include "testsupport.h"

#include <QTimer>
#include <QtTest>

#include <initializer_list>

namespace {

void addQuestionRows()
{
    QTest::addColumn<int>("question");
    for (int question = 1; question <= QuestionScreens; ++question)
        QTest::addRow("question %d", question) << question;
}

// Gives null if the screen itself has no child timer of that name, so the caller checks the result
// before using it.
QTimer *timer1(Screen *screen)
{
    return screen->findChild<QTimer *>(QStringLiteral("Timer1"), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestQuestionLoad : public QObject
{
    Q_OBJECT

private slots:
    // Load replaces the date and time placeholders with the clock's date and time.
    void loadShowsDateAndTime_data() { addQuestionRows(); }
    void loadShowsDateAndTime()
    {
        QFETCH(int, question);
        GameRun run;
        run.openUpTo(question);
        QCOMPARE(run.label(question, 9)->text(), run.fake.dateText);
        QCOMPARE(run.label(question, 11)->text(), run.fake.timeText);
    }

    // Timer1 ticks every second and each tick rewrites the time and nothing else, not even the date.
    void tickRewritesOnlyTheTime_data() { addQuestionRows(); }
    void tickRewritesOnlyTheTime()
    {
        QFETCH(int, question);
        GameRun run;
        Screen *screen = run.openUpTo(question);
        QTimer *timer = timer1(screen);
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 1000);
        QVERIFY(timer->isActive());

        // Taken before the tick, so that everything but the time entry has to come out of the tick
        // unchanged.
        QStringList expected = run.contents(question);
        const QString oldTime = QStringLiteral("Label11=") + run.fake.timeText;
        // Makes sure that indexOf finds the entry below; it would give -1 for a missing one.
        QVERIFY(expected.contains(oldTime));
        run.fake.timeText = QStringLiteral("09:15:30");
        // The fake's date moves on too. A tick that also rewrote the date label would then no
        // longer match the list.
        run.fake.dateText = QStringLiteral("27/12/2026");
        fireTick(timer);
        expected.replace(expected.indexOf(oldTime), QStringLiteral("Label11=09:15:30"));
        QCOMPARE(run.contents(question), expected);
    }

    // Question 1 asks the name before it reads the clock; no later question asks it again.
    void onlyQuestionOneAsksTheNameFirst()
    {
        GameRun run;
        // -1 stands for a prompt that never opened, which keeps that case apart from 0, a prompt
        // that opened before any clock read.
        int clockReadsAtPrompt = -1;
        run.fake.whilePromptOpen = [&](const QString &) { clockReadsAtPrompt = run.fake.clockReads; };
        run.openUpTo(1);
        QCOMPARE(run.fake.prompts, QStringList{QStringLiteral("Enter your name:")});
        QCOMPARE(clockReadsAtPrompt, 0);
        QCOMPARE(run.fake.clockReads, 2);
        run.openUpTo(QuestionScreens);
        QCOMPARE(run.fake.prompts.size(), 1);
    }

    // The name shows on every screen exactly as typed, as plain text; Cancel leaves it empty.
    void nameShowsAsTypedEverywhere_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("blanks around") << QStringLiteral("  Ann Lee  ");
        QTest::newRow("cancelled") << QString();
        QTest::newRow("bold markup") << QStringLiteral("<b>Ann</b>");
        QTest::newRow("image markup") << QStringLiteral("<img src=x>");
    }
    void nameShowsAsTypedEverywhere()
    {
        QFETCH(QString, typed);
        GameRun run;
        // A null text stands for Cancel: no name is queued, and the labels must then be empty,
        // since QString compares null and empty as equal.
        if (!typed.isNull())
            run.fake.names.enqueue(typed);
        run.openUpTo(QuestionScreens);
        for (int question = 1; question <= QuestionScreens; ++question) {
            const QLabel *name = run.label(question, 7);
            QCOMPARE(name->text(), typed);
            QCOMPARE(name->textFormat(), Qt::PlainText);
        }
    }

    // An aid used on a question stays gone on every later question; 50:50's options come back on the next.
    void aidsCarryOver_data()
    {
        QTest::addColumn<int>("usedOn");      // 0: no aid used
        QTest::addColumn<QList<int>>("aids"); // the aids' Command numbers
        QTest::newRow("none") << 0 << QList<int>{};
        QTest::newRow("50:50 on 1") << 1 << QList<int>{2};
        QTest::newRow("audience on 1") << 1 << QList<int>{3};
        QTest::newRow("phone on 1") << 1 << QList<int>{4};
        QTest::newRow("all three on 3") << 3 << QList<int>{2, 3, 4};
        QTest::newRow("50:50 on 5") << 5 << QList<int>{2};
        QTest::newRow("phone on 10") << 10 << QList<int>{4};
    }
    void aidsCarryOver()
    {
        QFETCH(int, usedOn);
        QFETCH(QList<int>, aids);
        GameRun run;
        if (usedOn > 0) {
            run.openUpTo(usedOn);
            for (int aid : aids) {
                // The answer is queued before the click, because the click itself brings up the
                // question that takes it.
                run.fake.yesNoAnswers.enqueue(BoxButton::Yes);
                run.command(usedOn, aid)->click();
            }
        }
        run.openUpTo(QuestionScreens);
        for (int question = 1; question <= QuestionScreens; ++question) {
            for (int aid : {2, 3, 4}) {
                // An aid used on question 5 shows on 1 to 4 and is gone on 5 to 12. With usedOn 0
                // nothing may be gone, hence the second condition.
                const bool gone = question >= usedOn && usedOn > 0 && aids.contains(aid);
                // isHidden() tells whether the button itself was hidden, so it also holds for
                // screens that are not in front.
                QVERIFY2(run.command(question, aid)->isHidden() == gone,
                         qPrintable(QStringLiteral("question %1 Command%2").arg(question).arg(aid)));
            }
            int hiddenOptions = 0;
            for (int number = 1; number <= 4; ++number)
                hiddenOptions += run.option(question, number)->isHidden() ? 1 : 0;
            // Only the question on which 50:50 was used keeps two options hidden; every other
            // screen must show all four.
            QCOMPARE(hiddenOptions, question == usedOn && aids.contains(2) ? 2 : 0);
        }
    }
};

QTEST_MAIN(TestQuestionLoad)
#include "tst_questionload.moc"
