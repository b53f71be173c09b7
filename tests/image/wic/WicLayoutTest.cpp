// What the Windows decoder delivers for each kind of file: the same table the Linux decoder
// meets, on committed copies of the files the Linux encoders write, and how it refuses bad
// bytes.

#include "framework/image/wic/ImageSourceFileWic.h"
#include "tests/image/ImageFixtures.h"
#include "tests/image/LayoutTable.h"

#include <gtest/gtest.h>

#include <string>

using namespace lume;
using namespace lume::test;
using Order = ImageIo::ChannelOrder;
using Model = ImageIo::ColorModel;

namespace {

// Where this decoder's layout differs from the table. A grey PNG with a transparent key comes
// out of Wine's PNG decoder as a palette image, which delivers RGBA (same pixels, other
// order; the texture upload gets the same values).
LayoutCase forWic(LayoutCase c)
{
    if (std::string(c.name) == "png_grey8_key")
        c.order = Order::RGBA;
    return c;
}

class WicLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(WicLayout, DeliversTheTableLayoutTopRowFirst)
{
    const LayoutCase c = forWic(GetParam());
    Bytes file = committedLayoutFile(c.file);
    ASSERT_FALSE(file.empty()) << c.file;
    ImageSourceFileWic source(sourceOf(file));
    expectDecodedAs(source, source.getData(), source.getRowBytes(), c, otherDecoderTolerance(c));
}

// Through the registry into what a texture upload asks for, twice.
TEST_P(WicLayout, LoadsIntoAnUploadTargetRepeatedly)
{
    const LayoutCase &c = GetParam();
    ImageSourceRef source = loadImage(sourceOf(committedLayoutFile(c.file)));
    bool grey = source->getColorModel() == Model::Gray;
    Order order = grey ? (source->hasAlpha() ? Order::YA : Order::Y) : (source->hasAlpha() ? Order::RGBA : Order::RGB);
    const std::string &letters = orderLetters(order);
    for (int round = 0; round < 2; ++round) {
        auto target = std::make_shared<CpuTarget>(c.width, c.height, order, c.type, source->getColorModel());
        source->load(target);
        EXPECT_EQ(target->mFinalized, 1);
        for (int y : {0, c.height - 1})
            for (int x : {0, c.width - 1})
                for (size_t i = 0; i < letters.size(); ++i)
                    EXPECT_NEAR(target->component(x, y, int(i)), pick(c.expect(x, y), letters[i]),
                                otherDecoderTolerance(c))
                        << c.name << " pixel " << x << "," << y << " component " << letters[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Files, WicLayout, testing::ValuesIn(layoutCases()),
                         [](const auto &info) { return std::string(info.param.name); });

Bytes cut(Bytes bytes, size_t keep)
{
    bytes.resize(keep);
    return bytes;
}

TEST(WicDecoder, RefusesBytesThatAreNoImageAndFramesTheFileDoesNotHave)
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
        {"jpeg start marker only", {0xFF, 0xD8, 0xFF}},
    };
    for (const auto &c : bad) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(ImageSourceFileWic{sourceOf(c.bytes)}, ImageIoExceptionFailedLoad);
        EXPECT_THROW(loadImage(sourceOf(c.bytes)), ImageIoExceptionFailedLoad);
    }
    EXPECT_NO_THROW(ImageSourceFileWic(sourceOf(png), ImageSource::Options().index(0)));
    EXPECT_THROW(ImageSourceFileWic(sourceOf(png), ImageSource::Options().index(1)), ImageIoExceptionFailedLoad);
    EXPECT_THROW(ImageSourceFileWic(sourceOf(png), ImageSource::Options().index(-1)), ImageIoExceptionFailedLoad);
    EXPECT_THROW(loadImage(nullptr), ImageIoExceptionFailedLoad);
    EXPECT_THROW(ImageSourceFileWic(sourceOf(jpeg)).load(nullptr), ImageIoExceptionFailedLoad);
}

} // namespace
