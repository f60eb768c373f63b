#include "app/screenhost.h"

#include "app/screen.h"
#include "app/screenwindow.h"

#include <QMdiArea>

ScreenHost::ScreenHost(QWidget *frame, QMdiArea *area, Services &services, ScreenFactory factory)
    : QObject(frame)
    , m_frame(frame)
    , m_area(area)
    , m_services(services)
    , m_factory(std::move(factory))
{
}

void ScreenHost::open(ScreenId id)
{
    if (m_open.contains(id))
        return;

    // Until its Load has finished the screen stands outside the frame, so
    // nothing of it can be drawn, activated or named in the frame's title,
    // whatever a box in Load lets the window system do meanwhile.
    Screen *screen = m_factory(id, *this, m_services);
    m_open.insert(id, screen);
    screen->runLoad();

    auto *window = new ScreenWindow(screen);
    m_area->addSubWindow(window);
    window->showMaximized();
    m_area->setActiveSubWindow(window);
    // The screen names its first control as its focus proxy; activation
    // alone would pick the first control in creation order instead.
    if (QWidget *first = screen->focusProxy())
        first->setFocus(Qt::ActiveWindowFocusReason);
    if (!m_frame->isVisible())
        m_frame->showMaximized();
    emit screenOpened(screen);
}
