/*
 * Reads XRandR 1.2 screen state for the primary output. hasRandr12 checks the server first.
 * PrimaryOutput then gathers the screen resources, the chosen output and that output's CRTC in its
 * constructor, and frees them in reverse order in its destructor. Each query is skipped when the
 * one before it yields nothing, so the pointers fill in the order res, output, crtc and stop at
 * the first null.
 */
#include "framework/app/sdl/XrandrOutput.h"

namespace lume::app::xrandr {

namespace {

// The primary output, or the first connected output with an active CRTC when no output is
// marked primary.
RROutput findPrimaryOutput(::Display *display, ::Window root, XRRScreenResources *res)
{
    const RROutput primary = XRRGetOutputPrimary(display, root);
    RROutput fallback = None;
    for (int i = 0; i < res->noutput; ++i) {
        XRROutputInfo *info = XRRGetOutputInfo(display, res, res->outputs[i]);
        if (!info)
            continue;
        // The info is freed before the checks, so every path out of the loop body has already
        // released it.
        const bool usable = info->connection == RR_Connected && info->crtc != None;
        XRRFreeOutputInfo(info);
        if (!usable)
            continue;
        // A usable primary output is returned at once; otherwise the first usable output seen
        // stays the fallback.
        if (res->outputs[i] == primary)
            return primary;
        if (fallback == None)
            fallback = res->outputs[i];
    }
    return fallback;
}

} // namespace

bool hasRandr12(::Display *display)
{
    int eventBase, errorBase, major = 0, minor = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor))
        return false;
    // E.g. 1.1 gives false, while 1.2 and 2.0 give true.
    return major > 1 || (major == 1 && minor >= 2);
}

PrimaryOutput::PrimaryOutput(::Display *display, ::Window root)
{
    res = XRRGetScreenResourcesCurrent(display, root);
    const RROutput id = res ? findPrimaryOutput(display, root, res) : None;
    output = id != None ? XRRGetOutputInfo(display, res, id) : nullptr;
    crtc = output ? XRRGetCrtcInfo(display, res, output->crtc) : nullptr;
}

PrimaryOutput::~PrimaryOutput()
{
    if (crtc)
        XRRFreeCrtcInfo(crtc);
    if (output)
        XRRFreeOutputInfo(output);
    if (res)
        XRRFreeScreenResources(res);
}

bool PrimaryOutput::lists(int width, int height) const
{
    // The output's modes are ids into the screen's mode table, so each id is looked up there to
    // compare its size; with no output nothing is listed.
    for (int i = 0; output && i < output->nmode; ++i)
        for (int j = 0; j < res->nmode; ++j)
            if (res->modes[j].id == output->modes[i] && static_cast<int>(res->modes[j].width) == width &&
                static_cast<int>(res->modes[j].height) == height)
                return true;
    return false;
}

} // namespace lume::app::xrandr
