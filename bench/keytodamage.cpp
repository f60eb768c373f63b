// Closes message boxes as a player would and reports when the X server has
// drawn the screen that follows. For each of COUNT boxes titled TITLE it
// waits until one is shown with the keyboard focus and nothing on the
// display has been drawn for a moment (the player reads the box), presses
// Return through the XTEST extension and waits for the X damage report on
// FRAME that completes a drawing of all of it since the key: the next screen
// fills the frame, and the part the box covered is drawn once the window
// manager has taken the box's decoration away. Prints "change N
// MICROSECONDS" for each box, counted from the key press.
// Usage: keytodamage FRAME-WINDOW-ID TITLE COUNT
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The player reads the box: nothing is drawn on the display for this long before the key.
constexpr long long SettleUs = 200'000;
constexpr long long BoxTimeoutUs = 20'000'000;
constexpr long long DrawTimeoutUs = 5'000'000;
constexpr long long BoxPollUs = 10'000;
constexpr xcb_keysym_t ReturnKeysym = 0xff0d;
constexpr xcb_window_t NoWindow = XCB_WINDOW_NONE;

long long nowUs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000LL + now.tv_nsec / 1000;
}

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "keytodamage: %s\n", what.c_str());
    std::exit(1);
}

// xcb hands out replies and events that the caller frees.
struct FreeDeleter {
    void operator()(void *block) const { std::free(block); }
};
template <typename T>
using Owned = std::unique_ptr<T, FreeDeleter>;

// Which pixels of a window have been drawn, as spans of drawn pixels row by row.
class Coverage
{
public:
    Coverage(int width, int height)
        : m_width(width)
        , m_rows(static_cast<size_t>(height))
    {
    }

    // Marks a rectangle as drawn; true once every pixel of the window is.
    bool add(int left, int top, int width, int height)
    {
        const int right = std::min(left + width, m_width);
        const int bottom = std::min(top + height, int(m_rows.size()));
        left = std::max(left, 0);
        for (int y = std::max(top, 0); y < bottom && left < right; ++y) {
            std::vector<Span> &row = m_rows[static_cast<size_t>(y)];
            const bool wasFull = isFull(row);
            merge(row, {left, right});
            if (!wasFull && isFull(row))
                ++m_fullRows;
        }
        return m_fullRows == int(m_rows.size());
    }

private:
    using Span = std::pair<int, int>; // from the first pixel to past the last

    bool isFull(const std::vector<Span> &row) const { return row.size() == 1 && row[0] == Span(0, m_width); }

    static void merge(std::vector<Span> &row, Span added)
    {
        std::vector<Span> merged;
        for (const Span &span : row) {
            if (span.second < added.first || span.first > added.second) {
                merged.push_back(span);
            } else {
                added = {std::min(span.first, added.first), std::max(span.second, added.second)};
            }
        }
        merged.push_back(added);
        std::sort(merged.begin(), merged.end());
        row = std::move(merged);
    }

    int m_width;
    std::vector<std::vector<Span>> m_rows;
    int m_fullRows = 0;
};

class Display
{
public:
    Display()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            fail("cannot connect to the X server");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        Owned<xcb_damage_query_version_reply_t> damage(xcb_damage_query_version_reply(
            m_connection, xcb_damage_query_version(m_connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        Owned<xcb_test_get_version_reply_t> test(
            xcb_test_get_version_reply(m_connection, xcb_test_get_version(m_connection, 2, 2), nullptr));
        if (!damage || !test)
            fail("the X server lacks the DAMAGE or XTEST extension");
        m_damageNotify = xcb_get_extension_data(m_connection, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
        m_clientList = atom("_NET_CLIENT_LIST");
        m_activeWindow = atom("_NET_ACTIVE_WINDOW");
        m_wmName = atom("_NET_WM_NAME");
        m_utf8 = atom("UTF8_STRING");
        m_returnKey = keycodeOf(ReturnKeysym);
    }
    ~Display() { xcb_disconnect(m_connection); }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    xcb_window_t root() const { return m_root; }

    // Reports every drawing into WINDOW and its children, one event per rectangle.
    void watchDamage(xcb_window_t window)
    {
        xcb_damage_create(m_connection, xcb_generate_id(m_connection), window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(m_connection);
    }

    // A window's coverage, with nothing drawn yet.
    Coverage emptyCoverage(xcb_window_t window)
    {
        Owned<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
        if (!geometry)
            fail("no window " + std::to_string(window));
        return Coverage(geometry->width, geometry->height);
    }

    // A shown top-level window titled TITLE, or none.
    xcb_window_t findShown(const std::string &title)
    {
        Owned<xcb_get_property_reply_t> list(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, m_root, m_clientList, XCB_ATOM_WINDOW, 0, 1024), nullptr));
        if (!list)
            return NoWindow;
        const auto *windows = static_cast<const xcb_window_t *>(xcb_get_property_value(list.get()));
        const int count = xcb_get_property_value_length(list.get()) / int(sizeof(xcb_window_t));
        for (int i = 0; i < count; ++i) {
            if (titleOf(windows[i]) == title && isViewable(windows[i]))
                return windows[i];
        }
        return NoWindow;
    }

    xcb_window_t focus()
    {
        Owned<xcb_get_input_focus_reply_t> reply(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        return reply ? reply->focus : NoWindow;
    }

    // Asks the window manager to give WINDOW the focus, as a click on it would.
    void activate(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = m_activeWindow;
        message.data.data32[0] = 2; // from a pager, which the window manager obeys at once
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(m_connection);
    }

    void pressReturn()
    {
        xcb_test_fake_input(m_connection, XCB_KEY_PRESS, m_returnKey, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        xcb_test_fake_input(m_connection, XCB_KEY_RELEASE, m_returnKey, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        xcb_flush(m_connection);
    }

    // The next event, or nothing once the clock passes DEADLINE.
    Owned<xcb_generic_event_t> nextEvent(long long deadline)
    {
        for (;;) {
            if (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
                return Owned<xcb_generic_event_t>(event);
            if (xcb_connection_has_error(m_connection))
                fail("lost the X server");
            const long long left = deadline - nowUs();
            if (left <= 0)
                return nullptr;
            pollfd input{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&input, 1, static_cast<int>((left + 999) / 1000));
        }
    }

    // The damage report in EVENT, or null for any other event.
    const xcb_damage_notify_event_t *damage(const xcb_generic_event_t *event) const
    {
        if ((event->response_type & 0x7f) != m_damageNotify)
            return nullptr;
        return reinterpret_cast<const xcb_damage_notify_event_t *>(event);
    }

private:
    xcb_atom_t atom(const char *name)
    {
        Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
        if (!reply)
            fail(std::string("no atom ") + name);
        return reply->atom;
    }

    std::string titleOf(xcb_window_t window)
    {
        Owned<xcb_get_property_reply_t> name(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_wmName, m_utf8, 0, 1024), nullptr));
        if (!name)
            return {};
        return std::string(static_cast<const char *>(xcb_get_property_value(name.get())),
                           static_cast<size_t>(xcb_get_property_value_length(name.get())));
    }

    bool isViewable(xcb_window_t window)
    {
        Owned<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    xcb_keycode_t keycodeOf(xcb_keysym_t keysym)
    {
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        const int first = setup->min_keycode;
        const int count = setup->max_keycode - first + 1;
        Owned<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
            m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, static_cast<uint8_t>(count)),
            nullptr));
        if (!mapping)
            fail("no keyboard mapping");
        const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        const int perKey = mapping->keysyms_per_keycode;
        for (int key = 0; key < count; ++key) {
            for (int level = 0; level < perKey; ++level) {
                if (keysyms[key * perKey + level] == keysym)
                    return static_cast<xcb_keycode_t>(first + key);
            }
        }
        fail("no key for Return");
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root = NoWindow;
    uint8_t m_damageNotify = 0;
    xcb_atom_t m_clientList = XCB_ATOM_NONE;
    xcb_atom_t m_activeWindow = XCB_ATOM_NONE;
    xcb_atom_t m_wmName = XCB_ATOM_NONE;
    xcb_atom_t m_utf8 = XCB_ATOM_NONE;
    xcb_keycode_t m_returnKey = 0;
};

// Waits until a box titled TITLE is shown and has the focus.
void waitForFocusedBox(Display &display, const std::string &title)
{
    const long long deadline = nowUs() + BoxTimeoutUs;
    xcb_window_t activated = NoWindow;
    for (;;) {
        const xcb_window_t box = display.findShown(title);
        if (box != NoWindow) {
            if (display.focus() == box)
                return;
            if (box != activated) {
                display.activate(box);
                activated = box;
            }
        }
        if (nowUs() > deadline)
            fail("no box titled '" + title + "' got the focus");
        while (display.nextEvent(nowUs() + BoxPollUs)) {}
    }
}

// Waits until nothing has been drawn anywhere on the display for SettleUs.
void waitUntilStill(Display &display)
{
    long long drawnAt = nowUs();
    const long long deadline = drawnAt + BoxTimeoutUs;
    while (Owned<xcb_generic_event_t> event = display.nextEvent(drawnAt + SettleUs)) {
        if (display.damage(event.get()))
            drawnAt = nowUs();
        if (drawnAt > deadline)
            fail("the display never came to rest");
    }
}

// Microseconds from START until the damage reports on FRAME have covered all of DRAWN.
long long waitForScreen(Display &display, xcb_window_t frame, Coverage drawn, long long start)
{
    while (Owned<xcb_generic_event_t> event = display.nextEvent(start + DrawTimeoutUs)) {
        const xcb_damage_notify_event_t *damage = display.damage(event.get());
        if (damage && damage->drawable == frame
            && drawn.add(damage->area.x, damage->area.y, damage->area.width, damage->area.height))
            return nowUs() - start;
    }
    fail("the frame was not drawn in full within 5 s of the key");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4)
        fail("usage: keytodamage FRAME-WINDOW-ID TITLE COUNT");
    const auto frame = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const std::string title = argv[2];
    const int count = std::atoi(argv[3]);

    Display display;
    display.watchDamage(frame);
    display.watchDamage(display.root());
    for (int change = 1; change <= count; ++change) {
        waitForFocusedBox(display, title);
        waitUntilStill(display);
        Coverage nothingDrawn = display.emptyCoverage(frame);
        const long long pressed = nowUs();
        display.pressReturn();
        std::printf("change %d %lld\n", change, waitForScreen(display, frame, std::move(nothingDrawn), pressed));
        std::fflush(stdout);
    }
    return 0;
}
