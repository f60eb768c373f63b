#include "app/progressbar.h"
#include "app/screen.h"

#include "gamerun.h"
#include "testsupport.h"

#include <QLabel>
#include <QtTest>

class TestLoadingScreen : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_run = std::make_unique<GameRun>(); }
    void cleanup() { m_run.reset(); }

    // The welcome box comes first, with its exact text and the information icon, before anything shows.
    void welcomeBoxComesFirst()
    {
        bool frameVisibleDuringBox = true;
        m_run->fake.whileBoxOpen = [&](const FakeServices::Box &) { frameVisibleDuringBox = m_run->frame.isVisible(); };
        m_run->frame.load();
        QCOMPARE(m_run->fake.boxes.size(), 1);
        QCOMPARE(m_run->fake.boxes[0].text, QStringLiteral("Welcome to  Tamblewick Quiz 2002, created by Velmirand"));
        QCOMPARE(m_run->fake.boxes[0].style, BoxStyle::Information);
        QVERIFY(!frameVisibleDuringBox);

        Screen *form16 = m_run->frame.screens().find(ScreenId::Form16);
        QVERIFY(form16 && form16->isVisible());
        QCOMPARE(form16->windowTitle(), QStringLiteral("Loading..."));
        QCOMPARE(form16->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Loading....  Please Wait....."));
        QCOMPARE(bar()->minimum(), 0.0f);
        QCOMPARE(bar()->maximum(), 100.0f);
        QCOMPARE(bar()->value(), 0.0f);
        QCOMPARE(timer()->interval(), 1000);
        QVERIFY(timer()->isActive());
    }

    // Ten ticks fill the bar by tens; the tenth stops the timer and opens question 1, once.
    void tenTicksFillTheBarThenOpenQuestionOne()
    {
        m_run->frame.load();
        QList<float> written;
        connect(bar(), &ProgressBar::valueChanged, this, [&](float value) { written << value; });
        for (int tick = 1; tick <= 9; ++tick) {
            fireTick(timer());
            QCOMPARE(bar()->value(), 10.0f * tick);
            QVERIFY(!m_run->frame.screens().find(ScreenId::Form1));
        }
        fireTick(timer());
        QCOMPARE(bar()->value(), 100.0f);
        QVERIFY(!timer()->isActive());
        QVERIFY(m_run->frame.screens().find(ScreenId::Form1));
        QCOMPARE(written, (QList<float>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    }

    // Ticks while the welcome box is open are dropped: the count starts at the 0 written after it.
    void ticksDuringTheWelcomeBoxAreDropped()
    {
        m_run->fake.whileBoxOpen = [&](const FakeServices::Box &) {
            for (int tick = 0; tick < 12; ++tick)
                fireTick(timer());
        };
        m_run->frame.load();
        QCOMPARE(bar()->value(), 0.0f);
        QVERIFY(timer()->isActive());
        QVERIFY(!m_run->frame.screens().find(ScreenId::Form1));
        for (int tick = 0; tick < 10; ++tick)
            fireTick(timer());
        QVERIFY(m_run->frame.screens().find(ScreenId::Form1));
    }

    // The bar holds its float values at the ends of its range.
    void barHoldsValuesInsideItsRange_data()
    {
        QTest::addColumn<float>("written");
        QTest::addColumn<float>("held");
        QTest::newRow("inside") << 42.5f << 42.5f;
        QTest::newRow("below") << -5.0f << 0.0f;
        QTest::newRow("above") << 110.0f << 100.0f;
    }
    void barHoldsValuesInsideItsRange()
    {
        QFETCH(float, written);
        QFETCH(float, held);
        ProgressBar bar;
        QCOMPARE(bar.value(), 0.0f);
        bar.setValue(written);
        QCOMPARE(bar.value(), held);
    }

private:
    Screen *form16() const { return m_run->frame.screens().find(ScreenId::Form16); }
    ProgressBar *bar() const { return form16()->findChild<ProgressBar *>(QStringLiteral("ProgressBar1")); }
    // Created with the screen, before its Load, so boxes in Load can reach it
    // through the host while the screen is not yet in the frame.
    QTimer *timer() const { return form16()->findChild<QTimer *>(QStringLiteral("Timer1")); }

    std::unique_ptr<GameRun> m_run;
};

QTEST_MAIN(TestLoadingScreen)
#include "tst_loadingscreen.moc"
