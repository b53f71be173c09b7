#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace lume::app::xrandr {

// True if the server speaks XRandR 1.2 or later (outputs, CRTCs and modes of their own).
bool hasRandr12(::Display *display);

// The screen's resources with the primary output (else the first connected output driving a
// CRTC) and that CRTC, read together and released together. `output` is null when there is
// no such output, `crtc` when it drives nothing.
struct PrimaryOutput {
    XRRScreenResources *res = nullptr;
    XRROutputInfo *output = nullptr;
    XRRCrtcInfo *crtc = nullptr;

    PrimaryOutput(::Display *display, ::Window root);
    ~PrimaryOutput();
    PrimaryOutput(const PrimaryOutput &) = delete;
    PrimaryOutput &operator=(const PrimaryOutput &) = delete;

    // True if the output lists a mode of this size.
    bool lists(int width, int height) const;
};

} // namespace lume::app::xrandr
