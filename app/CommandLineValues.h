#pragma once

#include "framework/Vector.h"

#include <optional>
#include <string>

namespace fraglume {

// Values that the options of more than one mode take, read the same way everywhere so that a
// size refused by one mode is refused, with the same words, by every other.

// A whole decimal number and nothing else (no sign, no spaces), or nothing.
std::optional<int> wholeNumber(const std::string &text);

// A picture or window size "WxH" with both sides from 1 to kMaxPictureSide. Anything else
// throws CommandLineError naming `text`.
lume::Vec2i parsePictureSize(const std::string &text);

} // namespace fraglume
