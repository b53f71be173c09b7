/*
 * Writes and reads the one-line label each segment file carries, and checks that a list of labels
 * covers one render's frame range piece by piece. text() and parse() use the same field order, so
 * a written label parses back to the same values. checkSegmentSequence takes the first segment's
 * label as the reference for the whole render and walks the rest in order.
 */
#include "app/render/Segment.h"

#include <cinttypes>
#include <cstdio>

namespace fraglume {

namespace {

// Last frame is inclusive: first 100 and count 50 give "frames 100 to 149".
std::string frames(int64_t first, int64_t count)
{
    return "frames " + std::to_string(first) + " to " + std::to_string(first + count - 1);
}

} // namespace

std::string SegmentLabel::text() const
{
    char text[256];
    std::snprintf(text, sizeof text,
                  "segment %d/%d frames %" PRId64 "+%" PRId64 " of %" PRId64 "+%" PRId64 " fps %d date %lld crf %d", k,
                  n, first, count, rangeFirst, rangeCount, fps, date, crf);
    return text;
}

std::optional<SegmentLabel> SegmentLabel::parse(const std::string &text)
{
    SegmentLabel label;
    // %n stores how many characters were consumed and is not counted in sscanf's result, so
    // success means exactly 9 fields plus used equal to the text length; trailing text makes it
    // fail.
    int used = 0;
    const int fields =
        std::sscanf(text.c_str(),
                    "segment %d/%d frames %" SCNd64 "+%" SCNd64 " of %" SCNd64 "+%" SCNd64 " fps %d date %lld crf %d%n",
                    &label.k, &label.n, &label.first, &label.count, &label.rangeFirst, &label.rangeCount, &label.fps,
                    &label.date, &label.crf, &used);
    // The piece must lie inside the range: with rangeFirst 0 and rangeCount 600, first 450 with
    // count 150 passes, while count 151 fails.
    if (fields != 9 || size_t(used) != text.size() || label.n < 1 || label.k < 0 || label.k >= label.n ||
        label.count < 1 || label.first < label.rangeFirst || label.fps < 1 ||
        label.first + label.count > label.rangeFirst + label.rangeCount)
        return std::nullopt;
    return label;
}

std::string checkSegmentSequence(const std::vector<LabelledSegment> &segments)
{
    if (segments.empty())
        return "no segments given";
    // Every segment is compared with the first, so if the first is the odd one, all the others are
    // reported as being from another render.
    const SegmentLabel &whole = segments.front().label;
    int64_t next = whole.rangeFirst; // the frame the next piece must start with
    for (size_t i = 0; i < segments.size(); ++i) {
        const SegmentLabel &label = segments[i].label;
        const std::string name = "segment '" + segments[i].name + "'";
        if (label.n != whole.n || label.rangeFirst != whole.rangeFirst || label.rangeCount != whole.rangeCount ||
            label.fps != whole.fps || label.date != whole.date || label.crf != whole.crf)
            return name + " is from another render than '" + segments.front().name + "' (" + label.text() +
                   ", against " + whole.text() + ")";
        // Piece i must have k equal to i, so pieces must come in order 0 to n-1: for ks 0 and 2,
        // the second fails at i 1 with piece 1 missing.
        if (label.k < int(i))
            return name + " is piece " + std::to_string(label.k) + " of " + std::to_string(whole.n) +
                   " again, or out of order";
        if (label.k > int(i))
            return "piece " + std::to_string(i) + " of " + std::to_string(whole.n) + " is missing (before " + name +
                   ")";
        // next - 1 is the last frame of the piece before. A gap or an overlap both fail here, with
        // the message telling which.
        if (label.first != next)
            return name + " holds " + frames(label.first, label.count) + ", but the piece before it ends " +
                   (label.first > next ? "before frame " : "after frame ") + std::to_string(next - 1) +
                   (label.first > next ? ": frames are missing" : ": frames are doubled");
        next = label.first + label.count;
    }
    // Reached when every piece given fits but there are fewer than n of them.
    if (segments.size() < size_t(whole.n))
        return "piece " + std::to_string(segments.size()) + " of " + std::to_string(whole.n) + " is missing (after " +
               "segment '" + segments.back().name + "')";
    // All pieces are present and contiguous, yet the last one stops short of the range's end, or
    // runs past it.
    if (next != whole.rangeFirst + whole.rangeCount)
        return "the segments end before frame " + std::to_string(next) + ", the render's range before frame " +
               std::to_string(whole.rangeFirst + whole.rangeCount);
    // An empty string means the segments make the whole range.
    return {};
}

} // namespace fraglume
