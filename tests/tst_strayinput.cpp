#include "app/strayinputfilter.h"

#include "playerinput.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// A window with two buttons in one place, `front` over `back`, that count
// their clicks, as a box's button lies over a screen's Exit.
struct StackedButtons {
    QWidget window;
    QPushButton *back = new QPushButton(QStringLiteral("back"), &window);
    QPushButton *front = new QPushButton(QStringLiteral("front"), &window);
    int backClicks = 0;
    int frontClicks = 0;

    StackedButtons()
    {
        window.resize(300, 200);
        for (QPushButton *button : {back, front})
            button->setGeometry(50, 50, 120, 40);
        QObject::connect(back, &QPushButton::clicked, [this] { ++backClicks; });
        QObject::connect(front, &QPushButton::clicked, [this] { ++frontClicks; });
        window.show();
    }

    QPoint middle() const { return front->geometry().center(); }
};

enum class FirstClick { HidesItself, DeletesItself, ShowsACover };

} // namespace

class TestStrayInput : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_filter = std::make_unique<StrayInputFilter>();
        qApp->installEventFilter(m_filter.get());
    }
    void cleanup() { m_filter.reset(); }

    // The later presses of a double- or triple-click act only on what the first press hit: once the
    // first click has closed what it hit or opened something over it, they press nothing.
    void laterPressesOfAClickActOnlyOnWhatTheFirstHit_data()
    {
        QTest::addColumn<FirstClick>("firstClick");
        QTest::addColumn<int>("clicks");
        QTest::newRow("double, first closes what it hit") << FirstClick::HidesItself << 2;
        QTest::newRow("triple, first closes what it hit") << FirstClick::HidesItself << 3;
        QTest::newRow("double, first deletes what it hit") << FirstClick::DeletesItself << 2;
        QTest::newRow("double, first opens a cover") << FirstClick::ShowsACover << 2;
        QTest::newRow("triple, first opens a cover") << FirstClick::ShowsACover << 3;
    }
    void laterPressesOfAClickActOnlyOnWhatTheFirstHit()
    {
        QFETCH(FirstClick, firstClick);
        QFETCH(int, clicks);
        StackedButtons stack;
        QVERIFY(QTest::qWaitForWindowExposed(&stack.window));
        const QPoint middle = stack.middle();
        int *hitClicks = &stack.frontClicks;
        QPushButton *under = stack.back;
        int *underClicks = &stack.backClicks;
        switch (firstClick) {
        case FirstClick::HidesItself:
            connect(stack.front, &QPushButton::clicked, stack.front, &QWidget::hide);
            break;
        case FirstClick::DeletesItself:
            connect(stack.front, &QPushButton::clicked, stack.front, [&stack] {
                stack.front->hide();
                QTimer::singleShot(0, [&stack] { delete stack.front; });
            });
            break;
        case FirstClick::ShowsACover:
            stack.front->hide();
            hitClicks = &stack.backClicks;
            under = stack.front;
            underClicks = &stack.frontClicks;
            connect(stack.back, &QPushButton::clicked, stack.front, &QWidget::show);
            break;
        }
        bool underPressed = false;
        connect(under, &QPushButton::pressed, this, [&] { underPressed = true; });

        clickRapidly(stack.window.windowHandle(), middle, clicks);
        QCOMPARE(*hitClicks, 1);
        QCOMPARE(*underClicks, 0);
        QVERIFY(!underPressed);

        // A click of its own, once the quick run is over, acts as ever.
        clickRapidly(stack.window.windowHandle(), middle, 1);
        QCOMPARE(*underClicks, 1);
    }

    // Every press of a double-click that stays on one widget reaches it.
    void aDoubleClickOnOneWidgetPressesItTwice()
    {
        StackedButtons stack;
        QVERIFY(QTest::qWaitForWindowExposed(&stack.window));
        clickRapidly(stack.window.windowHandle(), stack.middle(), 2);
        QCOMPARE(stack.frontClicks, 2);
        QCOMPARE(stack.backClicks, 0);
    }

    // A held Enter or Space presses the focused button once, however the window system marks its
    // repeats, and however the focus moves meanwhile; pressed again and again, it presses each time.
    void aHeldKeyPressesOnce_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<RepeatMarking>("marking");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("frontClicks");
        QTest::newRow("Return held") << Qt::Key_Return << RepeatMarking::Marked << 1 << 1;
        QTest::newRow("Enter held") << Qt::Key_Enter << RepeatMarking::Marked << 1 << 1;
        QTest::newRow("Space held") << Qt::Key_Space << RepeatMarking::Marked << 1 << 1;
        QTest::newRow("Return held, repeats unmarked") << Qt::Key_Return << RepeatMarking::Unmarked << 1 << 1;
        QTest::newRow("Space held, repeats unmarked") << Qt::Key_Space << RepeatMarking::Unmarked << 1 << 1;
        QTest::newRow("Return pressed three times") << Qt::Key_Return << RepeatMarking::Marked << 3 << 3;
        QTest::newRow("Space pressed three times") << Qt::Key_Space << RepeatMarking::Marked << 3 << 3;
    }
    void aHeldKeyPressesOnce()
    {
        QFETCH(Qt::Key, key);
        QFETCH(RepeatMarking, marking);
        QFETCH(int, presses);
        QFETCH(int, frontClicks);
        // Each click of the front button hands the focus on, as a used aid does.
        StackedButtons stack;
        stack.back->move(50, 120);
        stack.front->setAutoDefault(true);
        stack.back->setAutoDefault(true);
        connect(stack.front, &QPushButton::clicked, stack.back, [&] { stack.back->setFocus(); });
        connect(stack.back, &QPushButton::clicked, stack.front, [&] { stack.front->setFocus(); });
        QVERIFY(QTest::qWaitForWindowActive(&stack.window));
        for (int press = 0; press < presses; ++press) {
            stack.front->setFocus();
            holdKey(key, presses == 1 ? 12 : 0, marking);
        }
        QCOMPARE(stack.frontClicks, frontClicks);
        QCOMPARE(stack.backClicks, 0);
    }

    // In a text field a held space still types one blank for each repeat.
    void aHeldSpaceTypesBlanksInATextField()
    {
        QLineEdit field;
        field.show();
        QVERIFY(QTest::qWaitForWindowActive(&field));
        holdKey(Qt::Key_Space, 5, RepeatMarking::Marked);
        QCOMPARE(field.text(), QString(6, QLatin1Char(' ')));
    }

private:
    std::unique_ptr<StrayInputFilter> m_filter;
};

QTEST_MAIN(TestStrayInput)
#include "tst_strayinput.moc"
