/*
 * Sets up the framed, resizable desktop window. Pressing F toggles it between its framed place and
 * a borderless one covering the screen, with the state kept in mCovering.
 */
#include "app/DesktopWindow.h"

#include "framework/app/Platform.h"
#include "framework/app/Window.h"

namespace fraglume {

namespace {

// The key table's code for F (letters report lower case).
constexpr int32_t kKeyF = 'f';

} // namespace

void DesktopWindow::prepare(lume::app::AppBasic::Settings *settings, lume::Vec2i size)
{
    settings->setFrameRate(60.0f);
    lume::app::WindowFormat &format = settings->defaultWindowFormat;
    format.size = size;
    format.resizable = true;
    format.borderless = false;
}

bool DesktopWindow::keyDown(const lume::app::KeyEvent &event, lume::app::Window &window)
{
    if (event.getCode() != kKeyF)
        return false;
    // Flipped before the call, so each press alternates between covering the screen and giving the
    // window back.
    mCovering = !mCovering;
    lume::app::platform().coverDisplay(window.getNative(), mCovering);
    return true;
}

} // namespace fraglume
