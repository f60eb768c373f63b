#include "app/mdiform.h"
#include "app/screen.h"

#include "fakeservices.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

namespace {

struct LoadLog {
    QWidget *frame = nullptr;
    QMap<ScreenId, int> loads;
    bool screenVisibleDuringLoad = false;
    bool frameVisibleDuringLoad = false;
    bool screenInFrameDuringLoad = false;
    QString frameTitleDuringLoad;
};

class RecordingScreen : public Screen
{
public:
    RecordingScreen(ScreenId id, ScreenHost &host, Services &services, LoadLog &log)
        : Screen(id, screenName(id) + QStringLiteral(" caption"), QString(), host, services)
        , m_log(log)
    {
    }

protected:
    void load() override
    {
        ++m_log.loads[id()];
        m_log.screenVisibleDuringLoad |= isVisible();
        m_log.frameVisibleDuringLoad |= m_log.frame->isVisible();
        m_log.screenInFrameDuringLoad |= m_log.frame->isAncestorOf(this);
        m_log.frameTitleDuringLoad = m_log.frame->windowTitle();
        // Whatever the window system does while a box in Load is open.
        QCoreApplication::processEvents();
    }

private:
    LoadLog &m_log;
};

} // namespace

class TestScreenHost : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_log = LoadLog();
        m_frame = std::make_unique<MDIForm1>(m_services, [this](ScreenId id, ScreenHost &host, Services &services) {
            return new RecordingScreen(id, host, services, m_log);
        });
        m_log.frame = m_frame.get();
    }
    void cleanup() { m_frame.reset(); }

    // The frame's Load opens the loading screen and nothing else; nothing shows before that Load is done.
    void frameLoadOpensOnlyTheLoadingScreen()
    {
        QVERIFY(!m_frame->isVisible());
        m_frame->load();
        QCOMPARE(m_log.loads.keys(), QList<ScreenId>{ScreenId::Form16});
        QVERIFY(!m_log.screenVisibleDuringLoad);
        QVERIFY(!m_log.frameVisibleDuringLoad);
        QVERIFY(m_frame->isVisible());
        QVERIFY(m_frame->isMaximized());
        QCOMPARE(frontScreen(), m_frame->screens().find(ScreenId::Form16));
        QCOMPARE(m_frame->windowTitle(), QStringLiteral("Tamblewick Quiz 2002 - ver1.00 - [Form16 caption]"));
    }

    // A new screen loads before it shows, then fills the frame on top of the others.
    void newScreenLoadsHiddenThenShowsMaximizedOnTop()
    {
        m_frame->load();
        m_log.screenVisibleDuringLoad = false;
        m_frame->screens().open(ScreenId::Form1);
        QVERIFY(!m_log.screenVisibleDuringLoad);
        // Nothing of it is in the frame yet: no window of the area, no title.
        QVERIFY(!m_log.screenInFrameDuringLoad);
        QCOMPARE(m_log.frameTitleDuringLoad, QStringLiteral("Tamblewick Quiz 2002 - ver1.00 - [Form16 caption]"));
        Screen *form1 = m_frame->screens().find(ScreenId::Form1);
        QVERIFY(form1 && form1->isVisible());
        QVERIFY(form1->parentWidget()->isMaximized());
        QCOMPARE(frontScreen(), form1);
        QCOMPARE(m_frame->windowTitle(), QStringLiteral("Tamblewick Quiz 2002 - ver1.00 - [Form1 caption]"));
    }

    // Opening an open screen runs no second Load and does not bring it to the front.
    void reopeningChangesNothing()
    {
        m_frame->load();
        m_frame->screens().open(ScreenId::Form2);
        m_frame->screens().open(ScreenId::Form3);
        m_frame->screens().open(ScreenId::Form2);
        m_frame->screens().open(ScreenId::Form16);
        QCOMPARE(m_log.loads.value(ScreenId::Form2), 1);
        QCOMPARE(m_log.loads.value(ScreenId::Form16), 1);
        QCOMPARE(frontScreen(), m_frame->screens().find(ScreenId::Form3));
        QCOMPARE(area()->subWindowList().size(), 3);
    }

    // Screens cannot be closed or switched by the child windows' own commands.
    void screensStayOpenAndInPlace_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << (Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+F6") << int(Qt::Key_F6) << Qt::KeyboardModifiers(Qt::ControlModifier);
    }
    void screensStayOpenAndInPlace()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        m_frame->load();
        m_frame->screens().open(ScreenId::Form1);
        Screen *form1 = m_frame->screens().find(ScreenId::Form1);
        QTest::keyClick(form1, Qt::Key(key), modifiers);
        QTest::keyClick(form1->parentWidget(), Qt::Key(key), modifiers);
        area()->currentSubWindow()->close();
        QCOMPARE(area()->subWindowList().size(), 2);
        QVERIFY(form1->isVisible());
        QCOMPARE(frontScreen(), form1);
    }

private:
    QMdiArea *area() const { return m_frame->findChild<QMdiArea *>(); }
    QWidget *frontScreen() const
    {
        QMdiSubWindow *front = area()->currentSubWindow();
        return front ? front->widget() : nullptr;
    }

    FakeServices m_services;
    LoadLog m_log;
    std::unique_ptr<MDIForm1> m_frame;
};

QTEST_MAIN(TestScreenHost)
#include "tst_screenhost.moc"
