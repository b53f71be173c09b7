// `fraglume --window`: the show in a framed window on a private X server whose screen is
// larger than the window, so a display-mode change or a window covering the screen would show.
#include "tests/show/Screenshot.h"
#include "tests/window/XvfbSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace lume::test;
using Clock = std::chrono::steady_clock;

namespace {

// A scene fills the window, its top edge included.
bool isScene(const Screenshot &shot)
{
    return shot.width > 0 && shot.litShare(0, shot.height / 10) > 0.2 && shot.litShare() > 0.2;
}

// A wipe frame: the top tenth already black, the bottom fifth still the scene.
bool isWipe(const Screenshot &shot)
{
    return shot.width > 0 && shot.litShare(0, shot.height / 10) < 0.05 &&
           shot.litShare(shot.height - shot.height / 5, shot.height) > 0.2;
}

} // namespace

// The first scene, the wipe that ends it and the scene after it appear in an 800x600 framed
// window; F covers the screen and gives the window back; the screen keeps its mode throughout
// and Escape ends the run with status 0.
TEST(WindowedShow, PlaysInAFramedWindowOfTheAskedSizeWithoutChangingTheDisplayMode)
{
    XvfbServer server(1024, 768);
    XClient x(server.display());
    // Without a window manager SDL says whether it wants decorations through the Motif hint
    // only when the hint's atom exists.
    x.internAtom("_MOTIF_WM_HINTS");
    Process player({LUME_PLAYER, "--window", "800x600"}, {{"DISPLAY", server.display()}, {"SDL_AUDIODRIVER", "dummy"}},
                   LUME_TEST_WORKDIR, 300);
    const XWindowId window = x.waitForWindow("FraglumeApp", 60, &player);
    ASSERT_NE(window, 0u) << player.errors();

    const XClient::Geometry framed = x.geometry(window);
    EXPECT_EQ(framed.width, 800);
    EXPECT_EQ(framed.height, 600);
    EXPECT_NE(x.motifDecorations(window), 0) << "a borderless window";
    EXPECT_FALSE(x.fixedSize(window));

    // Polls the window's picture until `accept` holds or `seconds` pass; the machine may be busy,
    // so the bound is generous and only a picture that never comes fails.
    const auto poll = [&](const std::function<bool(const Screenshot &)> &accept, double seconds) {
        const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < deadline && player.running()) {
            const Screenshot shot = takeScreenshot(server.display(), window);
            if (accept(shot))
                return shot;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return Screenshot{};
    };
    const Screenshot first = poll(isScene, 120);
    ASSERT_GT(first.width, 0) << "no scene appeared\n" << player.errors();
    EXPECT_EQ(x.screenSize(), std::make_pair(1024, 768));

    // Scene 1 plays 41 s, then wipes into the next scene, which the window shows after it.
    const Screenshot wipe = poll(isWipe, 180);
    ASSERT_GT(wipe.width, 0) << "no wipe appeared\n" << player.errors();
    const Screenshot next =
        poll([&](const Screenshot &shot) { return isScene(shot) && shot.differenceTo(first) > 8.0; }, 120);
    EXPECT_GT(next.width, 0) << "no scene after the wipe unlike the first\n" << player.errors();
    EXPECT_EQ(x.screenSize(), std::make_pair(1024, 768));

    // F covers the screen, the display keeping its mode; F again gives the window back. (Last:
    // the frame drawn while the window changes size may show a black band, which is no wipe.)
    const auto sizeBecomes = [&](int width, int height) {
        for (int i = 0; i < 600 && player.running(); ++i) {
            const XClient::Geometry g = x.geometry(window);
            if (g.width == width && g.height == height)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    };
    const auto press = [&](const std::string &key) {
        runCommand("DISPLAY=" + server.display() + " xdotool windowfocus --sync " + std::to_string(window) + " key " +
                   key);
    };
    press("f");
    EXPECT_TRUE(sizeBecomes(1024, 768));
    EXPECT_EQ(x.geometry(window).x, 0);
    EXPECT_GT(poll([](const Screenshot &shot) { return shot.width == 1024 && isScene(shot); }, 60).width, 0)
        << "the show does not fill the covering window";
    EXPECT_EQ(x.screenSize(), std::make_pair(1024, 768));
    press("f");
    EXPECT_TRUE(sizeBecomes(800, 600));

    press("Escape");
    EXPECT_EQ(player.waitFor(60), 0) << player.errors();
    EXPECT_EQ(x.screenSize(), std::make_pair(1024, 768));
}

// Sizes --window refuses end the run at once with one line and status 2, as --scene's do;
// nothing starts (no display is even looked for).
TEST(WindowedShow, ABadSizeEndsWithOneLineAndStatusTwo)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--window", "800"},
        {"--window", "0x600"},
        {"--window", "800x600x2"},
        {"--window", "800x600", "1024x768"},
    };
    for (const std::vector<std::string> &args : cases) {
        SCOPED_TRACE(args.back());
        std::vector<std::string> argv = {LUME_PLAYER};
        argv.insert(argv.end(), args.begin(), args.end());
        Process process(argv, {{"DISPLAY", ":nowhere"}}, LUME_TEST_WORKDIR, 60);
        EXPECT_EQ(process.waitFor(60), 2);
        const std::string errors = process.errors();
        EXPECT_EQ(errors.rfind("fraglume: ", 0), 0u) << errors;
        EXPECT_NE(errors.find(args.back()), std::string::npos) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_EQ(process.output(), "");
    }
}
