// The web build's decoder (stb_image) against the table the Linux decoder meets, on the
// committed copies of the files the Linux encoders write: the same layouts, PNG pixels exact,
// JPEG pixels within a few steps (another IDCT and chroma upsampler, as for WIC). And how it
// refuses bad bytes.

#include "framework/image/stb/ImageSourceFileStb.h"
#include "tests/image/ImageFixtures.h"
#include "tests/image/LayoutTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

using namespace lume;
using namespace lume::test;
using Order = ImageIo::ChannelOrder;
using Type = ImageIo::DataType;
using Model = ImageIo::ColorModel;

namespace {

constexpr double kJpegTolerance = 8;

Bytes committed(const std::string &file)
{
    std::ifstream in(std::string(LUME_IMAGE_FIXTURES) + "/layout/" + file, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

double toleranceOf(const LayoutCase &c)
{
    return std::string(c.file).ends_with(".jpg") ? kJpegTolerance : c.tolerance;
}

class StbLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(StbLayout, DeliversTheTableLayoutTopRowFirst)
{
    const LayoutCase c = GetParam();
    Bytes file = committed(c.file);
    ASSERT_FALSE(file.empty()) << c.file;
    ImageSourceFileStb source(sourceOf(file));
    ASSERT_EQ(source.getChannelOrder(), c.order);
    ASSERT_EQ(source.getDataType(), c.type);
    EXPECT_EQ(source.getColorModel(), c.order == Order::Y ? Model::Gray : Model::RGB);
    ASSERT_EQ(source.getWidth(), c.width);
    ASSERT_EQ(source.getHeight(), c.height);
    const std::string &letters = orderLetters(c.order);
    const int bytes = c.type == Type::UInt16 ? 2 : 1;
    ASSERT_EQ(source.getRowBytes(), c.width * int(letters.size()) * bytes);

    const uint8_t *data = source.getData();
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            for (size_t i = 0; i < letters.size(); ++i) {
                const uint8_t *p =
                    data + size_t(y) * size_t(source.getRowBytes()) + (size_t(x) * letters.size() + i) * bytes;
                double value = p[0];
                if (bytes == 2) {
                    uint16_t v;
                    std::memcpy(&v, p, 2);
                    value = v;
                }
                ASSERT_NEAR(value, pick(c.expect(x, y), letters[i]), toleranceOf(c))
                    << c.name << " pixel " << x << "," << y << " component " << letters[i];
            }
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
    Bytes png = committed("rgba8.png");
    Bytes jpeg = committed("colour.jpg");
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
