#pragma once

#include "framework/Vector.h"
#include "framework/app/AppBasic.h"
#include "framework/app/Event.h"

namespace fraglume {

// A player window among the user's others, as `--scene` and `--window` open it: the desktop
// keeps its mode and the cursor stays; F turns the window into a borderless one covering the
// screen (the display keeping its mode) and back.
class DesktopWindow {
  public:
    // A framed, resizable window of `size` at 60 frames a second.
    static void prepare(lume::app::AppBasic::Settings *settings, lume::Vec2i size);

    // Takes F (covers the screen or gives the window back its place and size); true when it
    // was F, so the caller handles every other key itself.
    bool keyDown(const lume::app::KeyEvent &event, lume::app::Window &window);

  private:
    bool mCovering = false;
};

} // namespace fraglume
