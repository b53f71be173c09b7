// The show in a web page: the page's driver of the show engine. The page builds and warms up
// every program behind its loading screen (there is no second thread to do it during the
// show), offers the start, and then draws one frame of the show per animation frame at the
// page's show clock, which the music keeps (index.html). A lost GL context takes the engine
// with it: the page waits for the context, builds everything again and returns to where it
// was (the start screen, or the show at the clock's time); Escape, leaving full screen or the
// show's end end it.
#include "app/Playlist.h"
#include "app/ScenePass.h"
#include "app/ShowEngine.h"
#include "app/Uniforms.h"
#include "framework/app/Event.h"
#include "framework/app/web/ConsoleWeb.h"
#include "framework/app/web/WebPage.h"
#include "framework/gl/Draw.h"

#include <emscripten/emscripten.h>

#include <exception>
#include <memory>

namespace fraglume {

using namespace lume;

namespace {

// The step at which a rebuilt engine is walked up to the show's time: a frame at 120 Hz, so a
// scene switch lands within half a display frame of where the show made it.
constexpr double kCatchUpStep = 1.0 / 120.0;

class WebPlayer : public app::WebPage::Handler {
  public:
    WebPlayer(app::WebPage &page) : mPage(page), mConsole(app::makeBrowserConsoleStream()) {}

    // Loads the images and the wipe, and queues every scene for the loading screen. `resume`:
    // the show is running (its clock and music go on) and takes over again once built.
    void beginLoading(bool resume)
    {
        mEngine.reset();
        mResume = resume;
        mBuilt = 0;
        mTotal = 0;
        mPhase = Phase::Loading;
        if (mPage.contextLost()) {
            // Nothing made now would survive: the restore begins the load.
            mRebuild = true;
            report();
            return;
        }
        mEngine = std::make_unique<ShowEngine>(mConsole);
        try {
            mEngine->loadImages();
            mEngine->loadTransition();
            mEngine->imagesLoaded();
            mEngine->queuePlaylist();
            mEngine->makeBuffers(mPage.size());
        } catch (const std::exception &exc) {
            fail(std::string("Failed to load the show:\n") + exc.what());
            return;
        }
        mTotal = mEngine->pendingJobs();
        report();
    }

    void frame() override
    {
        switch (mPhase) {
        case Phase::Loading: loadStep(); break;
        case Phase::Playing: showFrame(); break;
        default: break;
        }
    }

    // The show from `from` seconds on (0: the beginning).
    void start(double from)
    {
        if (mPhase != Phase::Ready || !mEngine)
            return;
        catchUp(from);
        mPhase = Phase::Playing;
        report();
    }

    void playAgain()
    {
        if (mPhase == Phase::Ended)
            beginLoading(false);
    }

    void keyDown(int code) override
    {
        if (code == app::KeyEvent::KEY_ESCAPE)
            end();
    }
    void fullScreenLeft() override { end(); }
    void mouseDown(Vec2i pos) override
    {
        mMouse = {float(pos.x), float(pos.y), float(pos.x), float(pos.y)};
        mMousePressed = true;
    }
    void mouseDrag(Vec2i pos) override
    {
        mMouse.x = float(pos.x);
        mMouse.y = float(pos.y);
    }
    void resized(Vec2i size) override
    {
        if (!mEngine || mPage.contextLost())
            return;
        try {
            mEngine->makeBuffers(size);
        } catch (const std::exception &exc) {
            fail(std::string("Failed to create the off-screen buffers:\n") + exc.what());
        }
    }
    void contextLost() override
    {
        mConsole.line() << "The browser took the graphics context away; the show goes on when it comes back."
                        << std::endl;
        // Its objects died with the context. Let go of them now, while GL calls on the lost
        // context are silently ignored; the restored one would refuse the stale names.
        mEngine.reset();
        mBuilt = 0;
        // The start screen and the running show have nothing to draw with until everything is
        // built again: both go back to loading, the start offered again only once it is done,
        // the show taken up at its clock. The end screen needs nothing until "Play again".
        if (mPhase == Phase::Ready)
            mResume = false;
        else if (mPhase == Phase::Playing)
            mResume = true;
        if (mPhase == Phase::Ready || mPhase == Phase::Playing || mPhase == Phase::Loading) {
            mPhase = Phase::Loading;
            mRebuild = true;
        }
        report();
    }
    void contextRestored() override
    {
        if (mPhase == Phase::Loading) {
            mConsole.line() << "The graphics context is back: rebuilding the show's programs." << std::endl;
            beginLoading(mResume);
        } else {
            report();
        }
    }

  private:
    enum class Phase { Loading, Ready, Playing, Ended, Failed };

    void loadStep()
    {
        if (!mEngine)
            return;
        // One program a frame, so the progress bar moves between compiles.
        if (mEngine->buildNextScene()) {
            ++mBuilt;
            report();
            return;
        }
        mRebuild = false;
        if (mResume) {
            catchUp(showTime());
            mPhase = Phase::Playing;
        } else {
            mPhase = Phase::Ready;
        }
        report();
    }

    // Walks the fresh engine's timeline to `now` without drawing, so the scene playing, its
    // start and the waiting one are where the show had them.
    void catchUp(double now)
    {
        if (!mEngine)
            return;
        ShowEngine::FrameInputs inputs;
        inputs.resolution = mPage.size();
        for (double t = 0.0; t < now && !mEngine->over(); t += kCatchUpStep) {
            mEngine->update(t, false);
            const FrameAction action = mEngine->renderFrame(t, inputs, false);
            mEngine->finishFrame(action, t);
        }
    }

    void showFrame()
    {
        if (!mEngine)
            return;
        const double now = showTime();
        mEngine->update(now, false);
        if (mEngine->over()) {
            end();
            return;
        }
        const Vec2i size = mPage.size();
        ShowEngine::FrameInputs inputs;
        inputs.resolution = size;
        inputs.mouse = mouseUniform(mMouse, mMousePressed, size.y);
        const FrameAction action = mEngine->renderFrame(now, inputs);
        setWindowMatrices(size.x, size.y);
        mEngine->compose(action, now, Rectf{0.0f, 0.0f, float(size.x), float(size.y)});
        mEngine->finishFrame(action, now);
        report();
    }

    // A show being rebuilt after a lost context is still running: it can be ended too.
    void end()
    {
        const bool running = mPhase == Phase::Playing || (mPhase == Phase::Loading && mResume);
        if (!running && mPhase != Phase::Ready)
            return;
        mPhase = Phase::Ended;
        mResume = false;
        mRebuild = false;
        if (!mPage.contextLost()) {
            setWindowMatrices(mPage.size().x, mPage.size().y);
            gl::clear(ColorA{0, 0, 0, 1});
        }
        report();
    }

    void fail(const std::string &text)
    {
        mPhase = Phase::Failed;
        mRebuild = false;
        app::WebPage::showError("Fatal Error", text);
    }

    static double showTime()
    {
        return EM_ASM_DOUBLE({ return window.fraglumePage.showTime(); });
    }

    // The state the page shows (and tests read): phase, progress, clock and playing scene,
    // whether a load resumes the running show, and what the notice says about the context
    // (0 nothing, 1 lost, 2 rebuilding).
    void report()
    {
        static const char *const kNames[] = {"loading", "ready", "playing", "ended", "failed"};
        const int position = mPhase == Phase::Playing && mEngine ? mEngine->timeline().scenePosition() : 0;
        int sceneId = 0;
        for (const PlaylistEntry &entry : kPlaylist)
            if (entry.position == position)
                sceneId = entry.sceneId;
        const int notice = mPhase != Phase::Loading || !mRebuild ? 0 : mPage.contextLost() ? 1 : 2;
        EM_ASM({ window.fraglumePage.report(UTF8ToString($0), $1, $2, $3, $4, !!$5, $6); }, kNames[int(mPhase)], mBuilt,
               mTotal, position, mEngine && mEngine->playing() ? sceneId : 0, mPhase == Phase::Loading && mResume,
               notice);
    }

    app::WebPage &mPage;
    app::Console mConsole;
    std::unique_ptr<ShowEngine> mEngine;
    Phase mPhase = Phase::Loading;
    bool mResume = false;
    // The load stands in for what a lost context took: the page says so until it is done.
    bool mRebuild = false;
    int mBuilt = 0;
    int mTotal = 0;
    Vec4f mMouse;
    bool mMousePressed = false;
};

WebPlayer *sPlayer = nullptr;

} // namespace

} // namespace fraglume

extern "C" {

// The page's start click (after it asked for full screen and started the music); the page
// offers it only while the state says "ready".
EMSCRIPTEN_KEEPALIVE void fraglume_start(double from)
{
    if (fraglume::sPlayer)
        fraglume::sPlayer->start(from);
}

// The end screen's "Play again".
EMSCRIPTEN_KEEPALIVE void fraglume_play_again()
{
    if (fraglume::sPlayer)
        fraglume::sPlayer->playAgain();
}
}

int main()
{
    using namespace fraglume;
    static std::unique_ptr<lume::app::WebPage> page;
    try {
        page = std::make_unique<lume::app::WebPage>();
    } catch (const std::exception &exc) {
        lume::app::WebPage::showError("Fatal Error", exc.what());
        return 1;
    }
    static WebPlayer player(*page);
    sPlayer = &player;
    player.beginLoading(false);
    page->run(player);
    return 0;
}
