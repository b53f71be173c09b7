// The web build's decoder (stb_image) against the table the Linux decoder meets, on the
// committed copies of the files the Linux encoders write: the same layouts, PNG pixels exact,
// JPEG pixels within a few steps (another IDCT and chroma upsampler, as for WIC). And how it
// refuses bad bytes.

#include "framework/image/stb/ImageSourceFileStb.h"
#include "tests/image/ImageFixtures.h"
#include "tests/image/LayoutTable.h"

#include <gtest/gtest.h>

#include <string>

using namespace lume;
using namespace lume::test;

namespace {

class StbLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(StbLayout, DeliversTheTableLayoutTopRowFirst)
{
    const LayoutCase c = GetParam();
    Bytes file = committedLayoutFile(c.file);
    ASSERT_FALSE(file.empty()) << c.file;
    ImageSourceFileStb source(sourceOf(file));
    expectDecodedAs(source, source.getData(), source.getRowBytes(), c, otherDecoderTolerance(c));
}

INSTANTIATE_TEST_SUITE_P(Files, StbLayout, testing::ValuesIn(layoutCases()),
                         [](const auto &info) { return std::string(info.param.name); });

Bytes cut(Bytes bytes, size_t keep)
{
    bytes.resize(keep);
    return bytes;
}

TEST(StbDecoder, RefusesBytesThatAreNoImageAndFramesTheFileDoesNotHave)
{
    Bytes png = committedLayoutFile("rgba8.png");
    Bytes jpeg = committedLayoutFile("colour.jpg");
    const struct {
        const char *what;
        Bytes bytes;
    } bad[] = {
        {"empty", {}},
        {"text", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}},
        {"png signature only", cut(png, 8)},
        {"png cut in its header", cut(png, 20)},
        {"png cut in its pixels", cut(png, png.size() / 2)},
        {"jpeg start marker only", {0xFF, 0xD8, 0xFF}},
    };
    for (const auto &c : bad) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(ImageSourceFileStb{sourceOf(c.bytes)}, ImageIoExceptionFailedLoad);
    }
    EXPECT_NO_THROW(ImageSourceFileStb(sourceOf(png), ImageSource::Options().index(0)));
    EXPECT_THROW(ImageSourceFileStb(sourceOf(png), ImageSource::Options().index(1)), ImageIoExceptionFailedLoad);
    EXPECT_THROW(ImageSourceFileStb(sourceOf(jpeg)).load(nullptr), ImageIoExceptionFailedLoad);
}

} // namespace
