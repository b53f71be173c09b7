/*
 * Parses the arguments after --scene and builds the usage and help text for that mode. The first
 * argument is the scene, given either as a show id or as a file. Each argument after it is an
 * option followed by its value. Any bad input throws CommandLineError.
 */
#include "app/authoring/AuthoringOptions.h"

#include "app/CommandLineError.h"
#include "app/CommandLineValues.h"
#include "app/Playlist.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

namespace fraglume {

namespace {

// The highest layout that --layout accepts. The help text prints this value, but the --layout
// error message spells out "0 to 10" on its own.
constexpr int kLastLayout = 10;

std::optional<double> parseSeconds(const std::string &text)
{
    double value = 0.0;
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole string must be a finite number of 0 or more. For example, "2.5" gives 2.5, while
    // "2.5s" fails because ptr stops at 's', and "-1", "inf" and "" also fail.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0.0)
        return std::nullopt;
    return value;
}

} // namespace

std::string authoringUsageText()
{
    return "       fraglume --scene FILE|ID [--layout N] [--size WxH] [--time S]\n";
}

std::string authoringHelpText()
{
    // The defaults shown in the help come from a default-constructed AuthoringOptions, so the text
    // follows any change to them.
    const AuthoringOptions defaults;
    char time[32];
    std::snprintf(time, sizeof time, "%g", defaults.time);
    return "--scene plays one scene file in a window, rebuilt on every save (or a show scene by\n"
           "id); --layout picks the channel images (0-" +
           std::to_string(kLastLayout) +
           ", by default the show's layout for the\n"
           "scene's id), --size the window, --time the scene time to start at, in seconds.\n"
           "Defaults (--scene): --size " +
           std::to_string(defaults.size.x) + "x" + std::to_string(defaults.size.y) + " --time " + time + "\n";
}

AuthoringOptions parseAuthoringOptions(const std::vector<std::string> &args)
{
    // If the first argument is missing, empty or looks like an option, the scene was not given.
    if (args.empty() || args[0].empty() || args[0].rfind("--", 0) == 0)
        throw CommandLineError{"--scene needs a scene file or a show scene id"};
    AuthoringOptions options;
    const std::string &scene = args[0];
    // A show id names the embedded scene; a file of that name in the working folder would
    // have to be given as ./73.
    const std::optional<int> id = wholeNumber(scene);
    // A whole number that is not a show scene id falls through and is looked up as a file name.
    if (id && isShowSceneId(*id)) {
        options.sceneId = *id;
        options.layout = showLayoutOf(*id);
    } else {
        std::error_code error;
        if (!std::filesystem::is_regular_file(scene, error))
            throw CommandLineError{"no scene file '" + scene + "'"};
        if (!std::ifstream(scene, std::ios::binary))
            throw CommandLineError{"cannot read the scene file '" + scene + "'"};
        options.file = scene;
        // A copy of a show scene (73.frag) plays with the images that scene sees in the show.
        const std::optional<int> stemId = wholeNumber(std::filesystem::path(scene).stem().string());
        if (stemId && isShowSceneId(*stemId))
            options.layout = showLayoutOf(*stemId);
    }
    bool layoutGiven = false, sizeGiven = false, timeGiven = false;
    // Options come in pairs, so i steps over each value.
    for (size_t i = 1; i < args.size(); i += 2) {
        const std::string &option = args[i];
        bool *given = option == "--layout" ? &layoutGiven
                      : option == "--size" ? &sizeGiven
                      : option == "--time" ? &timeGiven
                                           : nullptr;
        if (!given)
            throw CommandLineError{"unknown option '" + option + "' for --scene (try --help)"};
        // The flag is set before the value is checked, so a repeat is reported even after a
        // missing value.
        if (*given)
            throw CommandLineError{"'" + option + "' given twice"};
        *given = true;
        if (i + 1 >= args.size())
            throw CommandLineError{"'" + option + "' needs a value"};
        const std::string &value = args[i + 1];
        if (option == "--layout") {
            const std::optional<int> layout = wholeNumber(value);
            if (!layout || *layout > kLastLayout)
                throw CommandLineError{"unknown layout '" + value + "' (layouts are 0 to 10)"};
            // A --layout given here replaces the layout taken from the id or the file stem above.
            options.layout = *layout;
        } else if (option == "--size") {
            options.size = parsePictureSize(value);
        } else {
            const std::optional<double> time = parseSeconds(value);
            if (!time)
                throw CommandLineError{"bad time '" + value + "' (seconds, 0 or more)"};
            options.time = *time;
        }
    }
    return options;
}

} // namespace fraglume
