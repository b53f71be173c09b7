/*
 * Owns the WebGL 2 context on the page's canvas and turns browser callbacks into Handler calls.
 * The constructor makes the context current and binds the GL entry points. run registers the
 * input, resize, full-screen and context callbacks and starts the frame loop; after that,
 * everything arrives through onFrame and those callbacks. mLost, set by the loss callback and
 * cleared by the restore callback, keeps onFrame from calling the handler while there is no
 * context, and mButtonDown ties mouse moves and releases to a press on the canvas.
 */
#include "framework/app/web/WebPage.h"

#include "framework/gl/Draw.h"
#include "framework/gl/EntryPoints.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <stdexcept>

extern "C" void *emscripten_GetProcAddress(const char *name);

namespace lume::app {

namespace {

constexpr const char *kCanvas = "#canvas";

WebPage *sPage = nullptr;

// Entry points are looked up through Emscripten's own GL proc lookup, the same one getProcAddress
// uses.
GLADapiproc loadCurrent(const char *name)
{
    return reinterpret_cast<GLADapiproc>(emscripten_GetProcAddress(name));
}

} // namespace

WebPage::WebPage()
{
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = true;
    attributes.stencil = false;
    attributes.antialias = false;
    // Only an explicit request gives a lost context back (handled below).
    attributes.failIfMajorPerformanceCaveat = false;
    mContext = emscripten_webgl_create_context(kCanvas, &attributes);
    // Emscripten returns a positive handle on success and zero or a negative error code on
    // failure.
    if (mContext <= 0)
        throw std::runtime_error("This browser offers no WebGL 2, which the show needs to draw its scenes. "
                                 "A current Chrome, Edge, Firefox or Safari with hardware acceleration on has it.");
    // The context must be current before the entry points are bound, since they are loaded through
    // it.
    emscripten_webgl_make_context_current(mContext);
    gl::makeContextCurrent(this);
    gl::bindEntryPoints(loadCurrent);
    // Sizes the drawing buffer to the canvas' CSS size before the first frame.
    fitCanvas();
    sPage = this;
}

WebPage::~WebPage()
{
    // Stopping the loop first keeps onFrame from running with a pointer to a destroyed page.
    emscripten_cancel_main_loop();
    gl::makeContextCurrent(nullptr);
    if (mContext > 0)
        emscripten_webgl_destroy_context(mContext);
    sPage = nullptr;
}

gl::Context::Proc WebPage::getProcAddress(const char *name) const
{
    return reinterpret_cast<Proc>(emscripten_GetProcAddress(name));
}

void WebPage::fitCanvas()
{
    double width = 0, height = 0;
    emscripten_get_element_css_size(kCanvas, &width, &height);
    // A canvas with no CSS size (hidden, or 0 x 0) still gets a 1 x 1 buffer, which is why resized
    // never reports 0 x 0; fractions are cut, so 640.7 becomes 640.
    const Vec2i size{width >= 1 ? int(width) : 1, height >= 1 ? int(height) : 1};
    if (size.x != mSize.x || size.y != mSize.y) {
        emscripten_set_canvas_element_size(kCanvas, size.x, size.y);
        mSize = size;
    } else {
        // The CSS size is unchanged, but the element's own size may still differ from mSize; it is
        // set again only then.
        int w = 0, h = 0;
        emscripten_get_canvas_element_size(kCanvas, &w, &h);
        if (w != size.x || h != size.y)
            emscripten_set_canvas_element_size(kCanvas, size.x, size.y);
    }
}

void WebPage::onFrame(void *self)
{
    auto *page = static_cast<WebPage *>(self);
    // The loss event comes after the context is already gone: a frame in between would only
    // see GL calls fail.
    if (!page->mHandler || page->mLost || emscripten_is_webgl_context_lost(page->mContext))
        return;
    try {
        page->mHandler->frame();
    } catch (const std::exception &exc) {
        // Failed because the context went away mid-frame: the restore rebuilds everything.
        if (emscripten_is_webgl_context_lost(page->mContext))
            return;
        // Anything else would escape into the browser and silently stop the loop.
        emscripten_cancel_main_loop();
        showError("Fatal Error", exc.what());
    }
}

void WebPage::run(Handler &handler)
{
    // Set before any callback is registered, since each one calls through it.
    mHandler = &handler;

    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, true,
                                    [](int, const EmscriptenKeyboardEvent *e, void *data) -> EM_BOOL {
                                        // The legacy key code is the Windows virtual-key code for the keys a show uses.
                                        static_cast<WebPage *>(data)->mHandler->keyDown(int(e->keyCode));
                                        // Returning false leaves the browser's default handling of
                                        // the event in place; the same holds for the other input
                                        // callbacks.
                                        return false;
                                    });
    emscripten_set_mousedown_callback(kCanvas, this, true,
                                      [](int, const EmscriptenMouseEvent *e, void *data) -> EM_BOOL {
                                          auto *self = static_cast<WebPage *>(data);
                                          self->mButtonDown = true;
                                          self->mHandler->mouseDown({int(e->targetX), int(e->targetY)});
                                          return false;
                                      });
    emscripten_set_mousemove_callback(kCanvas, this, true,
                                      [](int, const EmscriptenMouseEvent *e, void *data) -> EM_BOOL {
                                          auto *self = static_cast<WebPage *>(data);
                                          if (self->mButtonDown)
                                              self->mHandler->mouseDrag({int(e->targetX), int(e->targetY)});
                                          return false;
                                      });
    // Release is watched on the whole document, so letting go outside the canvas still ends a drag
    // begun on it.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, true,
                                    [](int, const EmscriptenMouseEvent *e, void *data) -> EM_BOOL {
                                        auto *self = static_cast<WebPage *>(data);
                                        if (self->mButtonDown) {
                                            self->mButtonDown = false;
                                            self->mHandler->mouseUp({int(e->targetX), int(e->targetY)});
                                        }
                                        return false;
                                    });
    emscripten_set_wheel_callback(kCanvas, this, true, [](int, const EmscriptenWheelEvent *e, void *data) -> EM_BOOL {
        // deltaY is positive when scrolling down, so the sign flip makes scrolling up a positive
        // delta.
        static_cast<WebPage *>(data)->mHandler->mouseWheel(float(-e->deltaY));
        return false;
    });
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true,
                                   [](int, const EmscriptenUiEvent *, void *data) -> EM_BOOL {
                                       auto *self = static_cast<WebPage *>(data);
                                       const Vec2i before = self->mSize;
                                       self->fitCanvas();
                                       // Only a real change of the drawing buffer's size reaches
                                       // the handler.
                                       if (before.x != self->mSize.x || before.y != self->mSize.y)
                                           self->mHandler->resized(self->mSize);
                                       return false;
                                   });
    emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, true,
                                             [](int, const EmscriptenFullscreenChangeEvent *e, void *data) -> EM_BOOL {
                                                 auto *self = static_cast<WebPage *>(data);
                                                 // mWasFullScreen makes the handler hear only of
                                                 // leaving a full screen the page had entered.
                                                 if (e->isFullscreen) {
                                                     self->mWasFullScreen = true;
                                                 } else if (self->mWasFullScreen) {
                                                     self->mWasFullScreen = false;
                                                     self->mHandler->fullScreenLeft();
                                                 }
                                                 return false;
                                             });
    emscripten_set_webglcontextlost_callback(kCanvas, this, true, [](int, const void *, void *data) -> EM_BOOL {
        auto *self = static_cast<WebPage *>(data);
        // mLost stops onFrame from calling the handler until the restore; the helpers' buffer and
        // program are dropped so their names do not carry over into the new context.
        self->mLost = true;
        self->mHandler->contextLost();
        gl::releaseDrawObjects();
        // Handled: without this the browser never gives the context back.
        return true;
    });
    emscripten_set_webglcontextrestored_callback(kCanvas, this, true, [](int, const void *, void *data) -> EM_BOOL {
        auto *self = static_cast<WebPage *>(data);
        self->mLost = false;
        // The restored context is made current again before the handler rebuilds its GL objects.
        emscripten_webgl_make_context_current(self->mContext);
        self->mHandler->contextRestored();
        return true;
    });
    // A frame rate of 0 runs onFrame on requestAnimationFrame; false makes this call return at
    // once instead of never returning.
    emscripten_set_main_loop_arg(&WebPage::onFrame, this, 0, false);
}

void WebPage::showError(const std::string &title, const std::string &text)
{
    // $0 and $1 are the two C string pointers, read as UTF-8; the overlay appears only if the page
    // defines window.lumePage.showError.
    EM_ASM(
        {
            const title = UTF8ToString($0);
            const text = UTF8ToString($1);
            console.error(title + ': ' + text);
            if (window.lumePage && window.lumePage.showError)
                window.lumePage.showError(title, text);
        },
        title.c_str(), text.c_str());
}

} // namespace lume::app
