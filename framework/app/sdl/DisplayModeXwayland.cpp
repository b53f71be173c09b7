/*
 * Under an X server whose primary output is named XWAYLAND, a mode change is only recorded, never
 * applied. acceptMode checks that the primary output lists the size and keeps it, and acceptedMode
 * hands the kept size back. isXwayland tells which case holds, probing once per DISPLAY value. The
 * kept size sits behind one mutex shared by both.
 */
#include "framework/app/sdl/DisplayModeXwayland.h"

#include "framework/app/sdl/X11Util.h"
#include "framework/app/sdl/XrandrOutput.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

namespace lume::app::xwayland {

namespace {

std::mutex sMutex;
// Written by acceptMode and read by acceptedMode, both under sMutex.
std::optional<Vec2i> sAccepted;

} // namespace

bool isXwayland()
{
    static std::mutex sCacheMutex;
    static std::map<std::string, bool> sCache;
    const char *env = std::getenv("DISPLAY");
    const std::string name = env ? env : "";
    std::lock_guard lock(sCacheMutex);
    // Results are keyed by the DISPLAY value, so a different DISPLAY is probed afresh.
    if (const auto it = sCache.find(name); it != sCache.end())
        return it->second;
    x11::Connection connection;
    ::Display *display = connection.display;
    if (!display)
        return false; // not cached: the server may still be coming up
    bool xwayland = false;
    if (xrandr::hasRandr12(display)) {
        x11::ErrorTrap trap(display);
        const xrandr::PrimaryOutput primary(display, DefaultRootWindow(display));
        // rfind at position 0 is a prefix test on the output's name.
        xwayland = primary.output && std::string(primary.output->name).rfind("XWAYLAND", 0) == 0;
    }
    sCache[name] = xwayland;
    return xwayland;
}

DisplayChange acceptMode(int32_t width, int32_t height)
{
    std::lock_guard lock(sMutex);
    x11::Connection connection;
    ::Display *display = connection.display;
    if (!display || !xrandr::hasRandr12(display))
        return kDisplayChangeFailed;
    x11::ErrorTrap trap(display);
    const xrandr::PrimaryOutput primary(display, DefaultRootWindow(display));
    if (!primary.output || trap.failed())
        return kDisplayChangeFailed;
    // An unlisted size returns before sAccepted is touched, so the earlier kept size stays.
    if (!primary.lists(width, height))
        return kDisplayChangeBadMode;
    const bool desktopSize = primary.crtc && static_cast<int>(primary.crtc->width) == width &&
                             static_cast<int>(primary.crtc->height) == height;
    // Asking for the CRTC's own size clears a kept size: with 1280x720 kept on a 1920x1080 output,
    // asking for 1920x1080 leaves it empty.
    if (desktopSize && sAccepted)
        sAccepted.reset(); // back to the desktop's size: no emulation wanted any more
    else
        sAccepted = Vec2i{width, height};
    return kDisplayChangeSuccessful;
}

std::optional<Vec2i> acceptedMode()
{
    std::lock_guard lock(sMutex);
    return sAccepted;
}

} // namespace lume::app::xwayland
