#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fraglume {

// What a video segment says about itself, written into its container so the join can tell
// whether a set of segments makes one whole render: which piece of how many, its frames, the
// whole range's frames, and the options that must agree across pieces. Free of FFmpeg.
struct SegmentLabel {
    int k = 0, n = 1;
    int64_t first = 0, count = 0;           // this piece's frames
    int64_t rangeFirst = 0, rangeCount = 0; // the whole render's frames
    int fps = 0;
    long long date = 0;
    int crf = 0;

    std::string text() const;
    // The inverse of text(); nothing when `text` is not a label.
    static std::optional<SegmentLabel> parse(const std::string &text);
};

// A segment as the join found it: its file name and its label.
struct LabelledSegment {
    std::string name;
    SegmentLabel label;
};

// Whether `segments`, in the order given, are every piece of one render: same render (range,
// piece count, rate, date, quality), pieces 0 to n-1 each once, each starting on the frame
// after the last one's. Returns the first fault found as a one-line message naming the
// segment (or the piece that is missing); empty when they make the whole range.
std::string checkSegmentSequence(const std::vector<LabelledSegment> &segments);

} // namespace fraglume
