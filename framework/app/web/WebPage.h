#pragma once

#include "framework/Vector.h"
#include "framework/gl/Context.h"

#include <string>

namespace lume::app {

// The page as the application's one window (see BACKENDS.md, "The web"): the canvas with id
// "canvas" filling the page, its WebGL 2 context, the requestAnimationFrame loop and the
// page's input. Everything runs on the page's one thread, in callbacks: nothing here ever
// blocks, since a page that blocks shows nothing.
class WebPage : private gl::Context {
  public:
    // What the page reports; every call comes from the browser's event loop with the context
    // current.
    class Handler {
      public:
        virtual ~Handler() = default;
        // Once per animation frame, after the input that came before it.
        virtual void frame() = 0;
        // Key codes are Windows virtual-key codes, as everywhere in the framework.
        virtual void keyDown(int /*code*/) {}
        // Client pixels, y growing downwards.
        virtual void mouseDown(Vec2i /*pos*/) {}
        virtual void mouseDrag(Vec2i /*pos*/) {}
        virtual void mouseUp(Vec2i /*pos*/) {}
        virtual void mouseWheel(float /*delta*/) {}
        // The canvas' drawing buffer has a new size (never 0 x 0).
        virtual void resized(Vec2i /*size*/) {}
        // The browser left full screen (Escape or its own controls) after the page had it.
        virtual void fullScreenLeft() {}
        // The browser took the GL context away; nothing GL works until it is restored.
        virtual void contextLost() {}
        // A new context stands where the lost one was: every GL object must be made again.
        virtual void contextRestored() {}
    };

    // Makes the WebGL 2 context on the canvas, current, with every GL entry point bound
    // through it. Throws std::runtime_error saying the browser offers no WebGL 2 when it
    // cannot be made.
    WebPage();
    ~WebPage() override;
    WebPage(const WebPage &) = delete;
    WebPage &operator=(const WebPage &) = delete;

    // Registers the handler's input and starts the animation-frame loop. Returns at once: the
    // loop runs after main has returned (the runtime is kept alive).
    void run(Handler &handler);

    // The drawing buffer's size in pixels.
    Vec2i size() const { return mSize; }
    bool contextLost() const { return mLost; }

    // The fatal-error box of the desktop, as an overlay over the page: title and text, and
    // the text on the browser's console too.
    static void showError(const std::string &title, const std::string &text);

  private:
    Proc getProcAddress(const char *name) const override;
    void setSwapInterval(int) override {}
    int getSwapInterval() const override { return 1; }

    void fitCanvas();
    static void onFrame(void *self);

    int mContext = 0;
    Vec2i mSize{1, 1};
    bool mLost = false;
    bool mWasFullScreen = false;
    bool mButtonDown = false;
    Handler *mHandler = nullptr;
};

} // namespace lume::app
