// The player as the .deb installs it (FRAGLUME_INSTALLED names it), started from a folder
// without the soundtrack: the show lights the screen of a private X server and the music plays,
// the soundtrack found where the package put it. Run by tests/release/release-test between
// installing the package and removing it; skipped without FRAGLUME_INSTALLED.
#include "tests/show/Screenshot.h"
#include "tests/window/XvfbSupport.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

using namespace lume::test;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Whether the raw 16-bit samples SDL's disk driver wrote hold anything but silence.
bool heardSound(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        int16_t sample = 0;
        std::memcpy(&sample, &bytes[i], 2);
        if (sample > 64 || sample < -64)
            return true;
    }
    return false;
}

} // namespace

TEST(InstalledShow, PlaysWithItsSoundtrackFromAnyFolder)
{
    const char *player = std::getenv("FRAGLUME_INSTALLED");
    if (!player || !*player)
        GTEST_SKIP() << "FRAGLUME_INSTALLED is not set";
    const fs::path dir = fs::temp_directory_path() / ("installed-show-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_FALSE(fs::exists(dir / "vell-short.mp3"));
    const fs::path heard = dir / "heard.raw";
    {
        XvfbServer server(640, 480);
        Process process({player},
                        {{"DISPLAY", server.display()},
                         {"SDL_AUDIODRIVER", "disk"},
                         {"SDL_DISKAUDIOFILE", heard.string()},
                         {"MESA_SHADER_CACHE_DIR", (dir / "mesa-cache").string()}},
                        dir.string(), 300);
        bool lit = false, sound = false;
        const auto deadline = Clock::now() + std::chrono::seconds(180);
        while (!(lit && sound) && Clock::now() < deadline && process.running()) {
            lit = lit || takeScreenshot(server.display()).litShare() > 0.2;
            sound = sound || (fs::exists(heard) && heardSound(heard));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        EXPECT_TRUE(lit) << "no scene on the screen\n" << process.errors();
        EXPECT_TRUE(sound) << "no music written to " << heard << "\n" << process.errors();
        process.signal(SIGTERM);
        EXPECT_EQ(process.waitFor(60), 0) << process.errors();
    }
    fs::remove_all(dir);
}
