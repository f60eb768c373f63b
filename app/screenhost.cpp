#include "app/screenhost.h"

#include "app/screen.h"
#include "app/screenwindow.h"

#include <QMdiArea>

#include <algorithm>

ScreenHost::ScreenHost(QWidget *frame, QMdiArea *area, Services &services, ScreenGraph graph)
    : QObject(frame)
    , m_frame(frame)
    , m_area(area)
    , m_services(services)
    , m_graph(graph)
{
}

const ScreenRow &ScreenHost::row(ScreenId id) const
{
    const auto found = std::ranges::find(m_graph, id, &ScreenRow::screen);
    Q_ASSERT_X(found != m_graph.end(), "ScreenHost", "every screen that opens has a row in the graph");
    return *found;
}

void ScreenHost::openNext(ScreenId from)
{
    if (const std::optional<ScreenId> next = row(from).next)
        open(*next);
}

void ScreenHost::open(ScreenId id)
{
    if (m_open.contains(id))
        return;

    // Until its Load has finished the screen stands outside the frame, so
    // nothing of it can be drawn, activated or named in the frame's title,
    // whatever a box in Load lets the window system do meanwhile.
    const ScreenRow &design = row(id);
    std::unique_ptr<Screen> created = design.create(design, *this, m_services);
    Screen *screen = created.get();
    m_open.insert(id, screen);
    screen->runLoad();

    // The window takes the screen as its widget and the area the window.
    auto *window = new ScreenWindow(created.release());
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
