// The executable's command line: without arguments the show, --help and --version alone, and
// anything else a one-line error that names what was wrong.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using fraglume::CommandLine;
using fraglume::CommandLineError;
using fraglume::parseCommandLine;

// Each argument list is paired with the mode it must select: none plays the show, and --help, -h,
// --version and a bare --window each select a mode of their own.
TEST(CommandLine, NoArgumentsPlayTheShowAndHelpOrVersionStandAlone)
{
    struct Case {
        std::vector<std::string> args;
        CommandLine::Mode mode;
    };
    const Case cases[] = {
        {{}, CommandLine::Mode::Show},
        {{"--help"}, CommandLine::Mode::Help},
        {{"-h"}, CommandLine::Mode::Help},
        {{"--version"}, CommandLine::Mode::Version},
        {{"--window"}, CommandLine::Mode::Window},
    };
    // The failure names the first argument, or nothing for the empty list, where args[0] would be
    // out of range.
    for (const Case &c : cases)
        EXPECT_EQ(parseCommandLine(c.args).mode, c.mode) << (c.args.empty() ? "" : c.args[0]);
}

// A bare --window gives 1280x720, and a given size is read as width x height. The bad cases below
// refuse 0x600 and 800x8193, so together these cases fix the sides at 1 to 8192.
TEST(CommandLine, WindowTakesAnOptionalSize)
{
    EXPECT_EQ(parseCommandLine({"--window"}).windowSize, (lume::Vec2i{1280, 720}));
    EXPECT_EQ(parseCommandLine({"--window", "800x600"}).windowSize, (lume::Vec2i{800, 600}));
    EXPECT_EQ(parseCommandLine({"--window", "1x8192"}).windowSize, (lume::Vec2i{1, 8192}));
}

// Words after --help or --version are refused too, as is a file name given in place of an option,
// and a second mode after --window's size.
TEST(CommandLine, ABadCommandLineIsRefusedWithTheOffendingWordInTheMessage)
{
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    const Case cases[] = {
        {{"--renderr"}, "--renderr"},
        {{"--render-to", "x.mp4"}, "--render-to"},
        {{"-x"}, "-x"},
        {{"show.mp4"}, "show.mp4"},
        {{"--help", "--version"}, "--version"},
        {{"--version", "extra"}, "extra"},
        // clang-format off
        {{"--window", "800"}, "800"}, {{"--window", "0x600"}, "0x600"}, {{"--window", "800x8193"}, "800x8193"},
        {{"--window", "-800x600"}, "-800x600"}, {{"--window", "800x600", "--scene"}, "--scene"},
        // clang-format on
    };
    for (const Case &c : cases) {
        try {
            parseCommandLine(c.args);
            // Reached only if the parser accepted the line. ADD_FAILURE records that without
            // stopping, so the other cases still run, and every case has at least one argument, so
            // args[0] exists.
            ADD_FAILURE() << "accepted " << c.args[0];
        } catch (const CommandLineError &error) {
            EXPECT_NE(error.message.find(c.named), std::string::npos) << error.message;
            EXPECT_EQ(error.message.find('\n'), std::string::npos) << error.message;
        }
    }
}

namespace {

// The option-value pairs of the help's "Defaults (<mode>):" line.
std::vector<std::string> helpDefaults(const std::string &mode)
{
    const std::string help = fraglume::usageText();
    const std::string label = "Defaults (" + mode + "):";
    const size_t at = help.find(label);
    if (at == std::string::npos)
        return {};
    // Takes the rest of the label's line up to the next newline and splits it on whitespace. If no
    // newline follows, substr clamps the over-long count to the end of the text. Two option-value
    // pairs give four words, and a missing label gives an empty list, which the callers' size
    // checks then report.
    std::istringstream line(help.substr(at + label.size(), help.find('\n', at) - at - label.size()));
    std::vector<std::string> words;
    for (std::string word; line >> word;)
        words.push_back(word);
    return words;
}

} // namespace

// The help states each mode's defaults as its options hold them: read back through the mode's
// own parser, the values the help names are the defaults.
TEST(CommandLine, HelpStatesTheDefaultsTheOptionsReallyHave)
{
    std::vector<std::string> scene = helpDefaults("--scene");
    ASSERT_EQ(scene.size(), 4u) << fraglume::usageText();
    // Putting the mode word and its required argument in front turns the help's words into a
    // command line the scene parser must accept. The values it parses are then compared with a
    // default-constructed AuthoringOptions, declared on the same line.
    scene.insert(scene.begin(), {"--scene", "64"});
    const fraglume::AuthoringOptions authoring = parseCommandLine(scene).scene, authoringDefaults;
    EXPECT_EQ(authoring.size, authoringDefaults.size);
    EXPECT_EQ(authoring.time, authoringDefaults.time);
#if FRAGLUME_WITH_RENDER
    std::vector<std::string> render = helpDefaults("--render");
    ASSERT_EQ(render.size(), 8u) << fraglume::usageText();
    render.insert(render.begin(), {"--render", "show.mp4"});
    const fraglume::RenderOptions video = parseCommandLine(render).render, renderDefaults;
    EXPECT_EQ(video.width, renderDefaults.width);
    EXPECT_EQ(video.height, renderDefaults.height);
    EXPECT_EQ(video.fps, renderDefaults.fps);
    EXPECT_EQ(video.crf, renderDefaults.crf);
    EXPECT_EQ(video.date, renderDefaults.date);
#endif
}
