/*
 * Holds the expected result for every fixture file and the helpers that check a decoder's output
 * against it. layoutCases gives, for each case name, the committed file name, the channel order
 * and data type the decoder must report, the size, and a function giving each pixel's expected Px.
 * expectDecodedAs first checks the source's description and then walks every pixel and component
 * in the order that orderLetters names, using pick to choose the Px field for each letter.
 * otherDecoderTolerance and committedLayoutFile serve decoders that read the committed copies.
 */
#include "tests/image/LayoutTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

namespace lume::test {

using Order = ImageIo::ChannelOrder;
using Type = ImageIo::DataType;
using Model = ImageIo::ColorModel;
using namespace content;

namespace content {
// Entry i is the three bytes starting at 3i.
const uint8_t kPalette[9] = {255, 0, 0, 0, 255, 0, 0, 0, 255};
// One alpha per palette entry, used only by the alpha case.
const uint8_t kPaletteAlpha[3] = {0, 128, 255};

Px paletteAt(int x, int y, bool withAlpha)
{
    // Matches palettePng's index rule; for example (2, 1) gives i = 0, so 255, 0, 0 with alpha 0
    // in the alpha case.
    int i = (x + y) % 3;
    // y stays 0 because palette cases are delivered as RGB or RGBA, whose letters never read it.
    return {double(kPalette[3 * i]), double(kPalette[3 * i + 1]), double(kPalette[3 * i + 2]),
            withAlpha ? double(kPaletteAlpha[i]) : 255.0, 0};
}

Px jpegColorAt(int, int y)
{
    // The switch at row 8 puts each solid band in its own row of 8×8 blocks; alpha is 255 because
    // the JPEG cases carry none.
    return y < 8 ? Px{200, 40, 90, 255, 0} : Px{20, 120, 240, 255, 0};
}
double jpegGrayAt(int, int y)
{
    return y < 8 ? 77 : 180;
}
} // namespace content

namespace {

Px rgb8(int x, int y)
{
    return {double(R(x, y)), double(G(x, y)), double(B(x, y)), 255, 0};
}
Px rgba8(int x, int y)
{
    return {double(R(x, y)), double(G(x, y)), double(B(x, y)), double(A(x, y)), 0};
}
Px rgb16(int x, int y)
{
    // 65535 is fully opaque at 16 bits, the value a 16-bit RGB source delivers for alpha.
    return {double(wide(R(x, y), x)), double(wide(G(x, y), x)), double(wide(B(x, y), x)), 65535, 0};
}
Px rgba16(int x, int y)
{
    return {double(wide(R(x, y), x)), double(wide(G(x, y), x)), double(wide(B(x, y), x)), double(wide(A(x, y), x)), 0};
}
Px gray(double v, double a = 255)
{
    // Sets r, g, b and y to the same value, so grey delivered as Y, BGRA or RGBA compares every
    // colour letter to it.
    return {v, v, v, a, v};
}

} // namespace

// clang-format off
std::vector<LayoutCase> layoutCases()
{
    // 8-bit colour is expected blue first and 16-bit red first; keyed grey and 8-bit grey with
    // alpha widen to BGRA, while 16-bit grey with alpha widens to RGBA. Low-bit greys are scaled
    // to 8 bits by 255, 85 or 17, so each depth's maximum (1, 3 or 15) maps to 255.
    return {
        {"jpeg_colour", "colour.jpg", Order::BGR, Type::UInt8, kJpegW, kJpegH, jpegColorAt, 3},
        {"jpeg_progressive", "progressive.jpg", Order::BGR, Type::UInt8, kJpegW, kJpegH, jpegColorAt, 3},
        {"jpeg_grey", "grey.jpg", Order::Y, Type::UInt8, kJpegW, kJpegH, [](int x, int y) { return gray(jpegGrayAt(x, y)); }, 2},
        {"png_rgb8", "rgb8.png", Order::BGR, Type::UInt8, 3, 2, rgb8},
        {"png_rgba8", "rgba8.png", Order::BGRA, Type::UInt8, 3, 2, rgba8},
        {"png_rgb8_key", "rgb8-key.png", Order::BGRA, Type::UInt8, 3, 2,
         [](int x, int y) {
             Px p = rgb8(x, y);
             // Only the keyed pixel (0, 0) turns transparent.
             p.a = (x == 0 && y == 0) ? 0 : 255;
             return p;
         }},
        {"png_rgb16", "rgb16.png", Order::RGB, Type::UInt16, 3, 2, rgb16},
        {"png_rgba16", "rgba16.png", Order::RGBA, Type::UInt16, 3, 2, rgba16},
        {"png_palette", "palette.png", Order::RGB, Type::UInt8, 3, 2, [](int x, int y) { return paletteAt(x, y, false); }},
        {"png_palette_alpha", "palette-alpha.png", Order::RGBA, Type::UInt8, 3, 2, [](int x, int y) { return paletteAt(x, y, true); }},
        {"png_grey8", "grey8.png", Order::Y, Type::UInt8, 3, 2, [](int x, int y) { return gray(Y(x, y)); }},
        {"png_grey16", "grey16.png", Order::Y, Type::UInt16, 3, 2, [](int x, int y) { return gray(wide(Y(x, y), x), 65535); }},
        {"png_grey1", "grey1.png", Order::Y, Type::UInt8, 5, 3, [](int x, int y) { return gray(lowGray(x, y, 1) * 255); }},
        {"png_grey2", "grey2.png", Order::Y, Type::UInt8, 5, 3, [](int x, int y) { return gray(lowGray(x, y, 2) * 85); }},
        {"png_grey4", "grey4.png", Order::Y, Type::UInt8, 5, 3, [](int x, int y) { return gray(lowGray(x, y, 4) * 17); }},
        {"png_grey8_key", "grey8-key.png", Order::BGRA, Type::UInt8, 3, 2,
         [](int x, int y) { return gray(Y(x, y), (x == 0 && y == 0) ? 0 : 255); }},
        {"png_grey_alpha8", "grey-alpha8.png", Order::BGRA, Type::UInt8, 3, 2, [](int x, int y) { return gray(Y(x, y), A(x, y)); }},
        {"png_grey_alpha16", "grey-alpha16.png", Order::RGBA, Type::UInt16, 3, 2,
         [](int x, int y) { return gray(wide(Y(x, y), x), wide(A(x, y), x)); }},
        {"png_rgb8_interlaced", "rgb8-interlaced.png", Order::BGR, Type::UInt8, 3, 2, rgb8},
    };
}
// clang-format on

const std::string &orderLetters(Order order)
{
    // Only the six orders a decoder delivers are listed; at() throws for any other.
    static const std::map<Order, std::string> letters = {
        {Order::RGBA, "RGBA"}, {Order::BGRA, "BGRA"}, {Order::RGB, "RGB"},
        {Order::BGR, "BGR"},   {Order::Y, "Y"},       {Order::YA, "YA"},
    };
    return letters.at(order);
}

double pick(const Px &p, char letter)
{
    switch (letter) {
    case 'R': return p.r;
    case 'G': return p.g;
    case 'B': return p.b;
    case 'A': return p.a;
    // Every letter other than R, G, B and A, that is Y, reads the grey value.
    default: return p.y;
    }
}

void expectDecodedAs(const ImageSource &source, const uint8_t *data, int32_t rowBytes, const LayoutCase &c,
                     double tolerance)
{
    // These checks stop the test on a wrong layout, before any bytes are read with it.
    ASSERT_EQ(source.getChannelOrder(), c.order);
    ASSERT_EQ(source.getDataType(), c.type);
    // The Gray model is expected only for order Y; grey widened to BGRA or RGBA reports RGB.
    EXPECT_EQ(source.getColorModel(), c.order == Order::Y ? Model::Gray : Model::RGB);
    ASSERT_EQ(source.getWidth(), c.width);
    ASSERT_EQ(source.getHeight(), c.height);
    const std::string &letters = orderLetters(c.order);
    const int bytes = c.type == Type::UInt16 ? 2 : 1;
    // Rows must be tightly packed; for example png_rgba16 at width 3 gives 3 × 4 × 2 = 24 bytes.
    ASSERT_EQ(rowBytes, c.width * int(letters.size()) * bytes);
    EXPECT_FALSE(source.isPremultiplied());
    EXPECT_EQ(source.getPixelAspectRatio(), 1.0f);

    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            for (size_t i = 0; i < letters.size(); ++i) {
                // The offset is row start plus (pixel × components + component) × sample size.
                const uint8_t *p = data + size_t(y) * size_t(rowBytes) + (size_t(x) * letters.size() + i) * bytes;
                double value = p[0];
                if (bytes == 2) {
                    uint16_t v;
                    // The wide() values have distinct bytes, so a swap shows: 2561 read swapped
                    // becomes 266.
                    std::memcpy(&v, p, 2); // machine byte order
                    value = v;
                }
                EXPECT_NEAR(value, pick(c.expect(x, y), letters[i]), tolerance)
                    << c.name << " pixel " << x << "," << y << " component " << letters[i];
            }
}

double otherDecoderTolerance(const LayoutCase &c)
{
    constexpr double kJpegTolerance = 8;
    // The file extension alone decides whether a case is a JPEG.
    return std::string(c.file).ends_with(".jpg") ? kJpegTolerance : c.tolerance;
}

std::vector<uint8_t> committedLayoutFile(const std::string &file)
{
    std::ifstream in(std::string(LUME_IMAGE_FIXTURES) + "/layout/" + file, std::ios::binary);
    // A missing file leaves the stream failed, and the iterators then yield an empty vector.
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace lume::test
