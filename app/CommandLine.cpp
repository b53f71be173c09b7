/*
 * Turns the argument list into a CommandLine by its first word. --scene hands every later word to
 * its own parser, and so do --render and --join in builds with the renderer. --window takes at
 * most one size, while --help, -h and --version must stand alone. Any other first word throws
 * CommandLineError: an unknown option when it starts with '-', an unexpected argument otherwise.
 * usageText joins the modes' usage and help texts and quotes the window default from a
 * default-built CommandLine.
 */
#include "app/CommandLine.h"

#include "app/CommandLineValues.h"

namespace fraglume {

namespace {

constexpr const char *kVersion = "1.0.0";

} // namespace

CommandLine parseCommandLine(const std::vector<std::string> &args)
{
    CommandLine result;
    // No arguments keep the default mode, Mode::Show.
    if (args.empty())
        return result;
    const std::string &first = args.front();
    // Every word after the mode word; it is empty when the mode word came alone.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (first == "--scene") {
        result.mode = CommandLine::Mode::Scene;
        result.scene = parseAuthoringOptions(rest);
        return result;
    }
    if (first == "--window") {
        result.mode = CommandLine::Mode::Window;
        // For example, '--window 800x600 extra' throws naming 'extra', while '--window' alone
        // keeps the default 1280x720.
        if (rest.size() > 1)
            throw CommandLineError{"'--window' takes one size at most, got '" + rest[1] + "'"};
        if (!rest.empty())
            result.windowSize = parsePictureSize(rest[0]);
        return result;
    }
#if FRAGLUME_WITH_RENDER
    if (first == "--render") {
        result.mode = CommandLine::Mode::Render;
        result.render = parseRenderOptions(rest);
        return result;
    }
    if (first == "--join") {
        result.mode = CommandLine::Mode::Join;
        result.join = parseJoinOptions(rest);
        return result;
    }
#endif
    // --help and --version stand alone: anything beside them is more likely a typo than a
    // request, and answering it silently would hide that.
    if (first == "--help" || first == "-h")
        result.mode = CommandLine::Mode::Help;
    else if (first == "--version")
        result.mode = CommandLine::Mode::Version;
    else if (first.rfind("-", 0) == 0)
        throw CommandLineError{"unknown option '" + first + "' (try --help)"};
    else
        throw CommandLineError{"unexpected argument '" + first + "' (try --help)"};
    // Only Help and Version reach this point, since every other first word has already returned or
    // thrown; '--version x' throws naming 'x'.
    if (args.size() > 1)
        throw CommandLineError{"'" + first + "' takes no further arguments, got '" + args[1] + "'"};
    return result;
}

std::string usageText()
{
    // The default quoted for --window comes from this default-built value, so the help text
    // follows the struct's initialiser.
    const CommandLine defaults;
    std::string text = "Usage: fraglume [--help | --version]\n"
                       "       fraglume --window [WxH]\n";
    text += authoringUsageText();
#if FRAGLUME_WITH_RENDER
    text += renderUsageText();
#endif
    text += "\n"
            "Without arguments, switches the primary display to 1920x1080 (else 1280x768, else\n"
            "640x480), covers it with a borderless window and plays the show. Escape, closing the\n"
            "window, Ctrl-C or SIGTERM end it early; the desktop mode is put back however it ends.\n"
            "\n"
            "  --window   play the show in a framed window of WxH instead (default " +
            std::to_string(defaults.windowSize.x) + "x" + std::to_string(defaults.windowSize.y) +
            "), the\n"
            "             display's mode and the cursor left alone; F covers the screen and back\n"
            "  --help     print this text and end\n"
            "  --version  print the player's version and end\n";
    text += "\n" + authoringHelpText();
#if !FRAGLUME_WITH_RENDER
    // The Windows build: authoring and the offline renderer stand on Linux libraries (inotify,
    // SDL2, FFmpeg) for now.
    text += "\n"
            "--scene and --render are in the Linux build only; this build plays the show.\n";
#endif
#if FRAGLUME_WITH_RENDER
    text += "\n" + renderHelpText();
#endif
    return text;
}

std::string versionText()
{
    return std::string("fraglume ") + kVersion + "\n";
}

} // namespace fraglume
