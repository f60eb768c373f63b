#include "app/mdiform.h"
#include "app/screen.h"

#include "fakeservices.h"
#include "frameview.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include <array>

namespace {

// A screen that notes each run of its Load and what could be seen meanwhile.
class RecordingScreen : public Screen
{
public:
    using Screen::Screen;

    int loads = 0;
    bool visibleDuringLoad = false;
    bool frameVisibleDuringLoad = false;
    bool inFrameDuringLoad = false;
    QString frameTitleDuringLoad;

protected:
    void load() override
    {
        ++loads;
        visibleDuringLoad |= isVisible();
        // The host belongs to the frame.
        const auto *frame = qobject_cast<QWidget *>(host().parent());
        frameVisibleDuringLoad |= frame->isVisible();
        inFrameDuringLoad |= frame->isAncestorOf(this);
        frameTitleDuringLoad = frame->windowTitle();
        // Whatever the window system does while a box in Load is open.
        QCoreApplication::processEvents();
    }
};

constexpr ScreenFactory Recording = makeScreen<RecordingScreen>;

// The screens these tests open, the loading screen first, as in the game.
constexpr std::array<ScreenRow, 4> graph = {{
    {.screen = ScreenId::Form16, .create = Recording, .caption = "Form16 caption", .iconPath = ""},
    {.screen = ScreenId::Form1, .create = Recording, .caption = "Form1 caption", .iconPath = ""},
    {.screen = ScreenId::Form2, .create = Recording, .caption = "Form2 caption", .iconPath = ""},
    {.screen = ScreenId::Form3, .create = Recording, .caption = "Form3 caption", .iconPath = ""},
}};

} // namespace

class TestScreenHost : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_frame = std::make_unique<MDIForm1>(m_services, graph); }
    void cleanup() { m_frame.reset(); }

    // The frame's Load opens the loading screen and nothing else; nothing shows before that Load is done.
    void frameLoadOpensOnlyTheLoadingScreen()
    {
        QVERIFY(!m_frame->isVisible());
        m_frame->load();
        QCOMPARE(loadedScreens(), QList<ScreenId>{ScreenId::Form16});
        QVERIFY(!recording(ScreenId::Form16)->visibleDuringLoad);
        QVERIFY(!recording(ScreenId::Form16)->frameVisibleDuringLoad);
        QVERIFY(m_frame->isVisible());
        QVERIFY(m_frame->isMaximized());
        QCOMPARE(frontScreen(*m_frame), m_frame->screens().find(ScreenId::Form16));
        QCOMPARE(m_frame->windowTitle(), QStringLiteral("Tamblewick Quiz 2002 - ver1.00 - [Form16 caption]"));
    }

    // A new screen loads before it shows, then fills the frame on top of the others.
    void newScreenLoadsHiddenThenShowsMaximizedOnTop()
    {
        m_frame->load();
        m_frame->screens().open(ScreenId::Form1);
        QVERIFY(!recording(ScreenId::Form1)->visibleDuringLoad);
        // Nothing of it is in the frame yet: no window of the area, no title.
        QVERIFY(!recording(ScreenId::Form1)->inFrameDuringLoad);
        QCOMPARE(recording(ScreenId::Form1)->frameTitleDuringLoad,
                 QStringLiteral("Tamblewick Quiz 2002 - ver1.00 - [Form16 caption]"));
        Screen *form1 = m_frame->screens().find(ScreenId::Form1);
        QVERIFY(form1 && form1->isVisible());
        QVERIFY(form1->parentWidget()->isMaximized());
        QCOMPARE(frontScreen(*m_frame), form1);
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
        QCOMPARE(recording(ScreenId::Form2)->loads, 1);
        QCOMPARE(recording(ScreenId::Form16)->loads, 1);
        QCOMPARE(frontScreen(*m_frame), m_frame->screens().find(ScreenId::Form3));
        QCOMPARE(openWindows(*m_frame), 3);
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
        screenArea(*m_frame)->currentSubWindow()->close();
        QCOMPARE(openWindows(*m_frame), 2);
        QVERIFY(form1->isVisible());
        QCOMPARE(frontScreen(*m_frame), form1);
    }

private:
    RecordingScreen *recording(ScreenId id) const
    {
        return static_cast<RecordingScreen *>(m_frame->screens().find(id));
    }
    // The screens whose Load has run, in the order of the graph.
    QList<ScreenId> loadedScreens() const
    {
        QList<ScreenId> loaded;
        for (const ScreenRow &row : graph) {
            if (const RecordingScreen *screen = recording(row.screen); screen && screen->loads > 0)
                loaded << row.screen;
        }
        return loaded;
    }

    FakeServices m_services;
    // Declared last so it is destroyed first, while the services and log its screens refer to
    // still exist.
    std::unique_ptr<MDIForm1> m_frame;
};

QTEST_MAIN(TestScreenHost)
#include "tst_screenhost.moc"
