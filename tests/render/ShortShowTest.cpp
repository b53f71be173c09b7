// The renderer with a show that is over after its first scene (its resources hold no other
// scene, as on a node that could build none of them): a render whose range the show no longer
// reaches fails, says so, and leaves nothing under the requested name, a piece included.
#include "app/render/Render.h"
#include "app/render/RenderOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace fraglume;

TEST(ShortShow, ARenderTheShowEndsInsideOfFailsAndLeavesNothing)
{
    const fs::path folder = fs::temp_directory_path() / ("fraglume-short-show-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    struct Case {
        std::optional<RenderOptions::Segment> segment;
        std::string message;
    };
    // The first scene holds for 41 s and fades for 1 s; the range runs on to 44 s.
    const Case cases[] = {
        {std::nullopt, "short of the range's last frame 1319"},
        {RenderOptions::Segment{1, 2}, "segment 1/2 (frames 1260 to 1319): the show is over at frame 12"},
    };
    for (const Case &c : cases) {
        RenderOptions options;
        options.output = (folder / "show.mkv").string();
        options.width = 64;
        options.height = 64;
        options.fps = 30;
        options.from = 40.0;
        options.to = 44.0;
        options.segment = c.segment;
        ::testing::internal::CaptureStderr();
        const int status = runRender(options);
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 1) << errors;
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
        EXPECT_TRUE(fs::is_empty(folder)) << errors;
    }
    fs::remove_all(folder);
}
