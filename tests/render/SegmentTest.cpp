// The join's decision whether a set of segments makes one whole render, from their labels.
#include "app/render/Segment.h"

#include <gtest/gtest.h>

using namespace fraglume;

namespace {

// Piece k of a 4-way split of frames 1200 to 1319 at 30 fps.
SegmentLabel piece(int k)
{
    // Piece k starts at frame 1200 + 30k and holds 30 frames, so piece 2 holds 1260 to 1289 and
    // the four pieces cover 1200 to 1319 with no gap or overlap.
    return {k, 4, 1200 + 30 * k, 30, 1200, 120, 30, 946684800, 16};
}

} // namespace

TEST(SegmentLabel, ItsTextReadsBackAndAnythingElseIsNoLabel)
{
    // The values differ from piece()'s, and the date is negative, so the round trip shows that
    // parse reads each field, a minus sign included.
    const SegmentLabel label{2, 4, 1261, 29, 1200, 120, 60, -5, 51};
    const std::optional<SegmentLabel> read = SegmentLabel::parse(label.text());
    ASSERT_TRUE(read.has_value()) << label.text();
    EXPECT_EQ(read->text(), label.text());
    EXPECT_EQ(read->first, 1261);
    EXPECT_EQ(read->date, -5);
    // Each text must be refused: an empty text, a cut-off label, a label with text after it, piece
    // 4 of a 4-way split (valid pieces run 0 to 3), and a piece of 2 frames inside a range of 1.
    for (const std::string &text :
         std::vector<std::string>{"", "segment 2/4", label.text() + " and more",
                                  std::string("segment 4/4 frames 0+1 of 0+1 fps 30 date 0 crf 16"),
                                  std::string("segment 0/1 frames 0+2 of 0+1 fps 30 date 0 crf 16")})
        EXPECT_FALSE(SegmentLabel::parse(text).has_value()) << text;
}

TEST(SegmentSequence, TheWholeRenderInOrderPassesAndEachFaultIsNamed)
{
    // Each segment is named "s<k>.mkv", so a fault message names the piece it concerns, and a
    // repeated piece(1) gives two segments called 's1.mkv'.
    auto named = [](std::vector<SegmentLabel> labels) {
        std::vector<LabelledSegment> segments;
        for (const SegmentLabel &label : labels)
            segments.push_back({"s" + std::to_string(label.k) + ".mkv", label});
        return segments;
    };
    // Each variant starts as a correct piece and has one field changed, so each case tests a
    // single fault.
    SegmentLabel otherDate = piece(1), otherCrf = piece(2), shorter = piece(1), longer = piece(1);
    otherDate.date += 1;
    otherCrf.crf = 20;
    shorter.count = 29; // piece 2 then starts a frame late
    longer.count = 31;  // piece 2 then starts on its last frame
    struct Case {
        std::vector<SegmentLabel> labels;
        std::string fault; // empty: the whole render
    };
    // clang-format off
    const Case cases[] = {
        {{piece(0), piece(1), piece(2), piece(3)},          ""},
        {{piece(0), piece(1), piece(3)},                    "piece 2 of 4 is missing (before segment 's3.mkv')"},
        {{piece(0), piece(1), piece(2)},                    "piece 3 of 4 is missing (after segment 's2.mkv')"},
        {{piece(1), piece(2), piece(3)},                    "piece 0 of 4 is missing"},
        {{piece(0), piece(2), piece(1), piece(3)},          "piece 1 of 4 is missing (before segment 's2.mkv')"},
        {{piece(0), piece(1), piece(1), piece(2), piece(3)}, "segment 's1.mkv' is piece 1 of 4 again"},
        {{piece(0), piece(1), piece(2), piece(3), piece(3)}, "segment 's3.mkv' is piece 3 of 4 again"},
        {{piece(0), otherDate, piece(2), piece(3)},         "segment 's1.mkv' is from another render"},
        {{piece(0), piece(1), otherCrf, piece(3)},          "segment 's2.mkv' is from another render"},
        {{piece(0), shorter, piece(2), piece(3)},           "segment 's2.mkv' holds frames 1260 to 1289, but the piece before it ends before frame 1258: frames are missing"},
        {{piece(0), longer, piece(2), piece(3)},            "segment 's2.mkv' holds frames 1260 to 1289, but the piece before it ends after frame 1260: frames are doubled"},
    };
    // clang-format on
    for (const Case &c : cases) {
        // A whole render must give exactly the empty string; for a fault, the expected text only
        // has to appear somewhere in the message.
        const std::string fault = checkSegmentSequence(named(c.labels));
        if (c.fault.empty())
            EXPECT_EQ(fault, "");
        else
            EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    }
}
