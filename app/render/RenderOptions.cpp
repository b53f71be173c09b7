/*
 * Turns the words after --render or --join into RenderOptions or JoinOptions, and rejects bad
 * input by throwing CommandLineError with a one-line message that names the option. For --render,
 * the first word may be the output. After it come option and value pairs, each option at most
 * once, read by small parsers that check formats and ranges. Checks that tie options together run
 * only after every word has been read, so the order of options never matters. The help text is
 * built from a default-constructed RenderOptions, so it shows the header's own defaults.
 */
#include "app/render/RenderOptions.h"

#include "app/CommandLineError.h"
#include "app/CommandLineValues.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>

namespace fraglume {

namespace {

// Upper bound for --fps, checked inclusively by parseInt.
constexpr int kMaxFps = 240;
constexpr int kMaxSegments = 100000;

// Every rejection goes through here; [[noreturn]] lets parseDate end with this call instead of a
// return.
[[noreturn]] void fail(const std::string &message)
{
    throw CommandLineError{message};
}

// Succeeds only when from_chars consumes the whole text: "12x" stops at 'x' and fails, an empty
// text fails, and so does a leading space or '+', which from_chars does not accept.
template <typename T>
bool parseNumber(const std::string &text, T &value)
{
    const char *end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Both bounds are inclusive: with 1 and 240, "0" and "241" fail and "240" passes.
int parseInt(const std::string &option, const std::string &text, int low, int high)
{
    int value = 0;
    if (!parseNumber(text, value) || value < low || value > high)
        fail(option + " '" + text + "': expected a whole number from " + std::to_string(low) + " to " +
             std::to_string(high));
    return value;
}

// isfinite is needed because from_chars also reads "inf" and "nan" as doubles.
double parseSeconds(const std::string &option, const std::string &text)
{
    double value = 0.0;
    if (!parseNumber(text, value) || !std::isfinite(value) || value < 0.0)
        fail(option + " '" + text + "': expected seconds of the show, 0 or more");
    return value;
}

// Rethrows parsePictureSize's CommandLineError with "--size: " in front, so the message names the
// option like all the others.
void parseSize(const std::string &text, RenderOptions &options)
{
    try {
        const lume::Vec2i size = parsePictureSize(text);
        options.width = size.x;
        options.height = size.y;
    } catch (const CommandLineError &error) {
        fail("--size: " + error.message);
    }
}

// Splits at the first '/': "2/4" gives k 2 and n 4. "4/4" fails because k must be below n, "3"
// fails for lack of a slash, and "1/2/3" fails because "2/3" is not a whole number.
RenderOptions::Segment parseSegment(const std::string &text)
{
    const size_t slash = text.find('/');
    RenderOptions::Segment segment;
    if (slash == std::string::npos || !parseNumber(text.substr(0, slash), segment.k) ||
        !parseNumber(text.substr(slash + 1), segment.n) || segment.n < 1 || segment.n > kMaxSegments || segment.k < 0 ||
        segment.k >= segment.n)
        fail("--segment '" + text + "': expected K/N, N segments from 1 to " + std::to_string(kMaxSegments) +
             " and K from 0 to N-1");
    return segment;
}

// Fields are read with stoi only after every character matches the pattern, so stoi never sees a
// non-digit and cannot throw. Ranges are checked next; a month of 13, or a day past the end of its
// month, fails day.ok().
long long parseDate(const std::string &text)
{
    using namespace std::chrono;
    // YYYY-MM-DDTHH:MM:SS, every field its full width, in UTC.
    static const char kPattern[] = "dddd-dd-ddTdd:dd:dd";
    // sizeof counts the pattern's terminating zero, hence the minus one.
    bool shaped = text.size() == sizeof(kPattern) - 1;
    for (size_t i = 0; shaped && i < text.size(); ++i)
        shaped = kPattern[i] == 'd' ? std::isdigit(static_cast<unsigned char>(text[i])) != 0 : text[i] == kPattern[i];
    if (shaped) {
        auto field = [&](size_t at, size_t width) { return std::stoi(text.substr(at, width)); };
        const year_month_day day{year{field(0, 4)}, month{unsigned(field(5, 2))},
                                 std::chrono::day{unsigned(field(8, 2))}};
        const int hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
        // A second of 60 (a leap second) is rejected like any out-of-range field.
        if (day.ok() && hour < 24 && minute < 60 && second < 60)
            return (sys_days{day}.time_since_epoch() + hours{hour} + minutes{minute} + seconds{second}) / 1s;
    }
    // Reached both when the shape is wrong and when a field is out of range.
    fail("--date '" + text + "': expected a UTC date and time as YYYY-MM-DDTHH:MM:SS");
}

// The inverse of parseDate.
std::string formatDate(long long seconds)
{
    using namespace std::chrono;
    // floor rather than truncation keeps a time before the epoch on the earlier day, so the time
    // of day taken from it stays between 0 and 24 hours.
    const sys_seconds time{std::chrono::seconds{seconds}};
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), int(clock.hours().count()), int(clock.minutes().count()),
                  int(clock.seconds().count()));
    return text;
}

// The last dot must lie in the last path component: "a.b/out" is false because a '/' follows the
// dot. The test ignores case, so "SHOW.MKV" is true; "show." gives an empty extension and is
// false.
bool hasVideoExtension(const std::string &path)
{
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return false;
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == "mp4" || ext == "mkv";
}

} // namespace

RenderOptions parseRenderOptions(const std::vector<std::string> &args)
{
    RenderOptions options;
    // Holds the options seen so far, so a repeat is rejected instead of silently overriding the
    // first.
    std::set<std::string> seen;
    // crf always has a default, so only this flag shows whether the user gave it.
    bool crfGiven = false;
    static const std::set<std::string> kOptions = {"--size", "--fps", "--from",   "--to",
                                                   "--date", "--crf", "--frames", "--segment"};
    size_t i = 0;
    // A video's name may start with '-' too ("-take 2.mp4"): the extension tells it from a
    // mistyped option.
    if (i < args.size() && (args[i].rfind("-", 0) != 0 || hasVideoExtension(args[i])))
        options.output = args[i++];
    for (; i < args.size(); ++i) {
        const std::string &option = args[i];
        // Any word outside kOptions ends the parse; a leading '-' decides between the two
        // messages.
        if (!kOptions.count(option)) {
            if (option.rfind("-", 0) == 0)
                fail("unknown render option '" + option + "' (try --help)");
            fail("unexpected argument '" + option + "': the output comes right after --render");
        }
        if (!seen.insert(option).second)
            fail(option + " is given twice");
        if (i + 1 >= args.size())
            fail(option + " needs a value");
        // Pre-incrementing i steps over the value, so the loop resumes at the next option. A value
        // that looks like an option, as in "--from --to", is still taken as the value and then
        // fails its own parser.
        const std::string &value = args[++i];
        if (option == "--size")
            parseSize(value, options);
        else if (option == "--fps")
            options.fps = parseInt(option, value, 1, kMaxFps);
        else if (option == "--from")
            options.from = parseSeconds(option, value);
        else if (option == "--to")
            options.to = parseSeconds(option, value);
        else if (option == "--date")
            options.date = parseDate(value);
        else if (option == "--crf")
            options.crf = parseInt(option, value, 0, 51), crfGiven = true;
        else if (option == "--frames")
            options.framesDir = value;
        else if (option == "--segment")
            options.segment = parseSegment(value);
    }

    // These checks need the whole command, so they run only after the loop.
    if (!options.framesDir.empty() && !options.output.empty())
        fail("--frames writes PNG files instead of a video: give either '" + options.output + "' or --frames");
    // With --frames the size may be odd: "--size 1281x720 --frames out" passes, while the same
    // size with show.mp4 fails below.
    if (options.framesDir.empty() && options.output.empty())
        fail("--render needs an output file (show.mp4, show.mkv) or --frames DIR");
    if (!options.output.empty() && !hasVideoExtension(options.output))
        fail("output '" + options.output + "': the name must end in .mp4 or .mkv");
    if (crfGiven && !options.framesDir.empty())
        fail("--crf sets the video quality and means nothing with --frames");
    // H.264 in 4:2:0 halves both sides for colour, so a video needs even ones.
    if (options.framesDir.empty() && (options.width % 2 || options.height % 2))
        fail("--size " + std::to_string(options.width) + "x" + std::to_string(options.height) +
             ": a video needs an even width and height");
    // to is optional and from defaults to 0, so "--to 0" alone fails; an empty range with --to
    // equal to --from fails too.
    if (options.to && *options.to <= options.from)
        fail("--to must be later than --from");
    return options;
}

// Any word starting with '-' is rejected, even in the segment list. The first word is the output,
// and the rest are the segments, kept in the order given.
JoinOptions parseJoinOptions(const std::vector<std::string> &args)
{
    JoinOptions options;
    for (const std::string &arg : args)
        if (arg.rfind("-", 0) == 0)
            fail("--join takes no options, got '" + arg + "' (try --help)");
    if (args.empty())
        fail("--join needs an output file (show.mp4, show.mkv) and the segments to join");
    options.output = args[0];
    if (!hasVideoExtension(options.output))
        fail("output '" + options.output + "': the name must end in .mp4 or .mkv");
    options.segments.assign(args.begin() + 1, args.end());
    if (options.segments.empty())
        fail("--join " + options.output + ": no segments given");
    return options;
}

// Default values come from a default-constructed RenderOptions, and the date is printed through
// formatDate.
std::string renderHelpText()
{
    const RenderOptions defaults;
    return "--render writes the show (or the range --from to --to, in seconds) without a window:\n"
           "OUT is an H.264 video with the soundtrack (.mp4, or Matroska for .mkv; --crf 0-51\n"
           "sets the quality), --frames DIR a numbered PNG sequence instead; --date sets iDate.\n"
           "--segment K/N renders only the K-th (from 0) of N even pieces of the range: with a video\n"
           "OUT, the picture alone, which --join puts together with the soundtrack, unchanged.\n"
           "Defaults (--render): --size " +
           std::to_string(defaults.width) + "x" + std::to_string(defaults.height) + " --fps " +
           std::to_string(defaults.fps) + " --crf " + std::to_string(defaults.crf) + " --date " +
           formatDate(defaults.date) + "\n";
}

std::string renderUsageText()
{
    return "       fraglume --render OUT [--size WxH] [--fps N] [--from S] [--to S]\n"
           "                [--date YYYY-MM-DDTHH:MM:SS] [--crf N] [--segment K/N]\n"
           "       fraglume --render --frames DIR [--size WxH] [--fps N] [--from S] [--to S] [--date ...]\n"
           "       fraglume --join OUT SEGMENT...\n";
}

} // namespace fraglume
