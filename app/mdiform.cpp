#include "app/mdiform.h"

#include "app/design.h"
#include "app/programinfo.h"
#include "app/strayinputfilter.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The multiple-document area's own keys for switching and closing child
// windows. Screens stay where the game put them, so these are swallowed.
bool isWindowSwitchingKey(const QKeyEvent *key)
{
    if (!(key->modifiers() & Qt::ControlModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_F4:
    case Qt::Key_F6:
    case Qt::Key_W:
        return true;
    default:
        return false;
    }
}

} // namespace

MDIForm1::MDIForm1(Services &services, ScreenGraph screens)
    : m_area(new QMdiArea(this))
    , m_screens(new ScreenHost(this, m_area, services, screens))
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowIcon(QIcon(programIconPath()));
    setWindowTitle(frameCaption());
    m_area->setObjectName(QStringLiteral("MDIClient"));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The area keeps its default background, the desktop's workspace colour.
    setCentralWidget(m_area);
    resize(DesignSize);

    connect(m_area, &QMdiArea::subWindowActivated, this, &MDIForm1::showActiveCaption);
    qApp->installEventFilter(this);
    qApp->installEventFilter(new StrayInputFilter(this));
}

MDIForm1::~MDIForm1()
{
    // The area announces activations while its windows go down with it.
    disconnect(m_area, nullptr, this, nullptr);
}

void MDIForm1::load()
{
    m_screens->openFirst();
}

bool MDIForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        if (isWindowSwitchingKey(static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MDIForm1::showActiveCaption()
{
    // Child windows have no title bar, so the frame's title carries the
    // caption of the screen in front.
    // currentSubWindow() stays set while a modal box takes the activation.
    const QMdiSubWindow *front = m_area->currentSubWindow();
    if (!front)
        return;
    setWindowTitle(QStringLiteral("%1 - [%2]").arg(frameCaption(), front->windowTitle()));
}
