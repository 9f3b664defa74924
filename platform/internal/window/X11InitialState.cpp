// WM_HINTS initial state through xcb: read the window's hints, set the state
// field to NormalState, write them back.
#include "platform/internal/window/X11InitialState.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace {

// ICCCM WM_HINTS: nine 32-bit fields; flags bit 1 says initial_state (field 2) is set.
constexpr uint32_t kStateHint = 1u << 1;
constexpr uint32_t kNormalState = 1;

} // namespace

namespace X11InitialState {

void MakeNormal(QWidget* window)
{
    // Only the xcb platform has X11 windows (the offscreen one may still answer
    // for X11, with no connection).
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window || !window->testAttribute(Qt::WA_WState_Created))
        return;
    xcb_connection_t* connection = x11->connection();
    const auto id = xcb_window_t(window->winId());
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9), nullptr);
    if (!reply)
        return;
    std::array<uint32_t, 9> hints{};
    if (reply->format == 32)
        std::memcpy(hints.data(), xcb_get_property_value(reply),
                    std::min<size_t>(sizeof hints, size_t(xcb_get_property_value_length(reply))));
    std::free(reply);
    if ((hints[0] & kStateHint) && hints[2] == kNormalState)
        return;
    hints[0] |= kStateHint;
    hints[2] = kNormalState;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        uint32_t(hints.size()), hints.data());
    xcb_flush(connection);
}

} // namespace X11InitialState
