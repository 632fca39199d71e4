#include "toolkit/selection_probe/xcb_selection_probe.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace quiravel::toolkit {
namespace {

using Clock = std::chrono::steady_clock;

// How long the owner of a selection may take to name its targets: well inside a second, and far
// longer than a program that answers at all takes.
constexpr std::chrono::milliseconds kPatience(500);

// The property of our window that owners write their targets into.
constexpr const char* kProbeProperty = "_TOOLKIT_SELECTION_PROBE";

class XcbSelectionOwners final : public SelectionOwners {
public:
    explicit XcbSelectionOwners(xcb_connection_t* connection)
        : connection(connection)
        , window(xcb_generate_id(connection)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        clipboard = Atom("CLIPBOARD");
        targets = Atom("TARGETS");
        property = Atom(kProbeProperty);
    }

    ~XcbSelectionOwners() override {
        xcb_destroy_window(connection, window);
        xcb_disconnect(connection);
    }

    XcbSelectionOwners(const XcbSelectionOwners&) = delete;
    XcbSelectionOwners& operator=(const XcbSelectionOwners&) = delete;

    bool Answers(bool primary) override {
        const xcb_atom_t selection = primary ? xcb_atom_t{XCB_ATOM_PRIMARY} : clipboard;
        xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, selection), nullptr);
        if (!reply) {
            return true; // the connection is gone; Qt's own will tell
        }
        const xcb_window_t owner = reply->owner;
        std::free(reply);
        if (owner == XCB_NONE) {
            return true;
        }
        // Late answers to earlier questions are dropped: they say nothing of the owner now.
        TakeAnswer(selection, Clock::now());
        xcb_convert_selection(connection, window, selection, targets, property, XCB_CURRENT_TIME);
        xcb_flush(connection);
        const Clock::time_point deadline = Clock::now() + kPatience;
        do {
            if (TakeAnswer(selection, deadline)) {
                return true;
            }
        } while (Clock::now() < deadline && !xcb_connection_has_error(connection));
        return false;
    }

private:
    xcb_atom_t Atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
        std::free(reply);
        return atom;
    }

    // Takes the answers that have come, waiting for one until `until` at most; whether one is
    // about `selection`. The targets themselves are not needed: Qt asks for them again.
    bool TakeAnswer(xcb_atom_t selection, Clock::time_point until) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
        if (left > 0) {
            poll(&socket, 1, static_cast<int>(left));
        }
        bool answered = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY) {
                const auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(event);
                answered = answered || notify->selection == selection;
                if (notify->property != XCB_NONE) {
                    xcb_delete_property(connection, window, notify->property);
                    xcb_flush(connection);
                }
            }
            std::free(event);
        }
        return answered;
    }

    xcb_connection_t* connection;
    xcb_window_t window;
    xcb_atom_t clipboard = XCB_NONE;
    xcb_atom_t targets = XCB_NONE;
    xcb_atom_t property = XCB_NONE;
};

} // namespace

std::unique_ptr<SelectionOwners> XcbSelectionProbe::Open() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::make_unique<XcbSelectionOwners>(connection);
}

} // namespace quiravel::toolkit
