/*
 * Reads values shared by several modes' parsers: wholeNumber returns nothing rather than throwing,
 * and parsePictureSize turns any failure into one CommandLineError wording.
 */
#include "app/CommandLineValues.h"

#include "app/CommandLineError.h"
#include "app/ScenePass.h"

#include <charconv>

namespace fraglume {

std::optional<int> wholeNumber(const std::string &text)
{
    int value = 0;
    const char *end = text.data() + text.size();
    // from_chars accepts a leading '-' for int, so both signs are refused here; '-5' and '+5' give
    // nothing.
    if (text.empty() || text[0] == '+' || text[0] == '-')
        return std::nullopt;
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Out-of-range text sets ec, and trailing characters leave ptr short of end, so '12a' gives
    // nothing.
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

lume::Vec2i parsePictureSize(const std::string &text)
{
    const size_t x = text.find('x');
    const std::optional<int> w = x == std::string::npos ? std::nullopt : wholeNumber(text.substr(0, x));
    const std::optional<int> h = x == std::string::npos ? std::nullopt : wholeNumber(text.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > kMaxPictureSide || *h > kMaxPictureSide)
        throw CommandLineError{"bad size '" + text + "' (WxH, each side 1 to " + std::to_string(kMaxPictureSide) + ")"};
    return lume::Vec2i{*w, *h};
}

} // namespace fraglume
