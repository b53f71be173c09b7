// What the built-in decoder delivers for each kind of file, and how it refuses bad files.

#include "framework/image/jpegpng/ImageSourceFileJpegPng.h"
#include "tests/image/ImageFixtures.h"
#include "tests/image/LayoutTable.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <thread>

using namespace lume;
using namespace lume::test;
using Order = ImageIo::ChannelOrder;
using Model = ImageIo::ColorModel;

namespace {

using namespace lume::test::content;

// Appends one 16-bit sample high byte first, the byte order PNG stores; for example 2561 (0x0A01)
// adds 0x0A and then 0x01.
void put16(Bytes &row, int v)
{
    row.push_back(uint8_t(v >> 8));
    row.push_back(uint8_t(v));
}

// Colour or grey rows (optionally with alpha) in PNG's big-endian packing.
PngSpec pngOf(int colorType, int bitDepth, int w = 3, int h = 2)
{
    PngSpec spec;
    spec.width = w;
    spec.height = h;
    spec.bitDepth = bitDepth;
    spec.colorType = colorType;
    // Each row holds w pixels of one to four samples, chosen by the colour-type bits; for example
    // RGBA at 16 bits and w = 3 gives 3 × 4 × 2 = 24 bytes per row.
    for (int y = 0; y < h; ++y) {
        Bytes row;
        for (int x = 0; x < w; ++x) {
            std::vector<int> values;
            if (colorType & PNG_COLOR_MASK_COLOR)
                values = {R(x, y), G(x, y), B(x, y)};
            else
                values = {Y(x, y)};
            if (colorType & PNG_COLOR_MASK_ALPHA)
                values.push_back(A(x, y));
            for (int v : values) {
                // At 16 bits each 8-bit fixture value is widened with wide(v, x), so its high and
                // low bytes differ; at the 8-bit depth used otherwise the value goes in as one
                // byte.
                if (bitDepth == 16)
                    put16(row, wide(v, x));
                else
                    row.push_back(uint8_t(v));
            }
        }
        spec.rows.push_back(row);
    }
    return spec;
}

// Grey samples of 1, 2 or 4 bits packed into bytes, most significant first.
PngSpec lowGrayPng(int depth, int w = 5, int h = 3)
{
    PngSpec spec;
    spec.width = w;
    spec.height = h;
    spec.bitDepth = depth;
    spec.colorType = PNG_COLOR_TYPE_GRAY;
    for (int y = 0; y < h; ++y) {
        // Row length is the bit count rounded up to whole bytes: w = 5 at depth 2 is 10 bits, so 2
        // bytes.
        Bytes row((size_t(w) * size_t(depth) + 7) / 8, 0);
        for (int x = 0; x < w; ++x) {
            int bit = x * depth;
            // Sample x starts at bit x × depth, counted from the byte's most significant bit; at
            // depth 2, x = 3 lands in byte 0 with shift 8 − 2 − 6 = 0, and x = 4 lands in byte 1
            // with shift 6.
            row[size_t(bit / 8)] |= uint8_t(lowGray(x, y, depth) << (8 - depth - bit % 8));
        }
        spec.rows.push_back(row);
    }
    return spec;
}

// A 3×2 image of 8-bit palette indices, where pixel (x, y) holds index (x + y) % 3, the same rule
// paletteAt in the table expects.
PngSpec palettePng(bool withAlpha)
{
    PngSpec spec;
    spec.width = 3;
    spec.height = 2;
    spec.bitDepth = 8;
    spec.colorType = PNG_COLOR_TYPE_PALETTE;
    spec.palette.assign(std::begin(kPalette), std::end(kPalette));
    // The per-entry alpha table is written only for the alpha case; without it the table expects
    // every entry opaque.
    if (withAlpha)
        spec.paletteAlpha.assign(std::begin(kPaletteAlpha), std::end(kPaletteAlpha));
    for (int y = 0; y < 2; ++y)
        spec.rows.push_back({uint8_t((0 + y) % 3), uint8_t((1 + y) % 3), uint8_t((2 + y) % 3)});
    return spec;
}

// Packs the RGB bytes of jpegColorAt row by row, top row first, into a kJpegW × kJpegH image for
// the encoder; baseline or progressive is the only difference between the two colour cases.
Bytes colorJpeg(bool progressive)
{
    Bytes pixels;
    for (int y = 0; y < kJpegH; ++y)
        for (int x = 0; x < kJpegW; ++x) {
            Px p = jpegColorAt(x, y);
            pixels.insert(pixels.end(), {uint8_t(p.r), uint8_t(p.g), uint8_t(p.b)});
        }
    return encodeJpeg(kJpegW, kJpegH, JpegKind::Color, pixels, progressive);
}

// The grey image takes one byte per pixel, in the same top-down order.
Bytes grayJpeg()
{
    Bytes pixels;
    for (int y = 0; y < kJpegH; ++y)
        for (int x = 0; x < kJpegW; ++x)
            pixels.push_back(uint8_t(jpegGrayAt(x, y)));
    return encodeJpeg(kJpegW, kJpegH, JpegKind::Gray, pixels);
}

// Marks the colour of pixel (0, 0) as the transparent key; no other pixel of the 3×2 fixture has
// that value, so the table expects alpha 0 only at (0, 0).
PngSpec withKey(PngSpec spec)
{
    if (spec.colorType == PNG_COLOR_TYPE_GRAY)
        spec.transparentGray = uint16_t(Y(0, 0));
    else
        spec.transparentRgb = std::array<uint16_t, 3>{uint16_t(R(0, 0)), uint16_t(G(0, 0)), uint16_t(B(0, 0))};
    return spec;
}

// The interlaced case must decode to the same rows as plain rgb8, which is what its table entry
// expects.
PngSpec interlaced(PngSpec spec)
{
    spec.interlaced = true;
    return spec;
}

// The file each case of the shared table stands for, encoded here with libpng and libjpeg.
Bytes makeFile(const LayoutCase &c)
{
    // Built once and keyed by table case name, so every row of layoutCases() needs a maker here.
    static const std::map<std::string, std::function<Bytes()>> makers = {
        {"jpeg_colour", [] { return colorJpeg(false); }},
        {"jpeg_progressive", [] { return colorJpeg(true); }},
        {"jpeg_grey", grayJpeg},
        {"png_rgb8", [] { return encodePng(pngOf(PNG_COLOR_TYPE_RGB, 8)); }},
        {"png_rgba8", [] { return encodePng(pngOf(PNG_COLOR_TYPE_RGBA, 8)); }},
        {"png_rgb8_key", [] { return encodePng(withKey(pngOf(PNG_COLOR_TYPE_RGB, 8))); }},
        {"png_rgb16", [] { return encodePng(pngOf(PNG_COLOR_TYPE_RGB, 16)); }},
        {"png_rgba16", [] { return encodePng(pngOf(PNG_COLOR_TYPE_RGBA, 16)); }},
        {"png_palette", [] { return encodePng(palettePng(false)); }},
        {"png_palette_alpha", [] { return encodePng(palettePng(true)); }},
        {"png_grey8", [] { return encodePng(pngOf(PNG_COLOR_TYPE_GRAY, 8)); }},
        {"png_grey16", [] { return encodePng(pngOf(PNG_COLOR_TYPE_GRAY, 16)); }},
        {"png_grey1", [] { return encodePng(lowGrayPng(1)); }},
        {"png_grey2", [] { return encodePng(lowGrayPng(2)); }},
        {"png_grey4", [] { return encodePng(lowGrayPng(4)); }},
        {"png_grey8_key", [] { return encodePng(withKey(pngOf(PNG_COLOR_TYPE_GRAY, 8))); }},
        {"png_grey_alpha8", [] { return encodePng(pngOf(PNG_COLOR_TYPE_GRAY_ALPHA, 8)); }},
        {"png_grey_alpha16", [] { return encodePng(pngOf(PNG_COLOR_TYPE_GRAY_ALPHA, 16)); }},
        {"png_rgb8_interlaced", [] { return encodePng(interlaced(pngOf(PNG_COLOR_TYPE_RGB, 8))); }},
    };
    // at() throws std::out_of_range for a name with no maker, so a table row added without an
    // entry here fails loudly.
    return makers.at(c.name)();
}

// Runs once for each row of layoutCases().
class DecoderLayout : public testing::TestWithParam<LayoutCase> {};

// The decoded description and the decoded bytes themselves, pixel by pixel, in the order the
// channel order names.
TEST_P(DecoderLayout, DeliversTheTableLayoutTopRowFirst)
{
    const LayoutCase &c = GetParam();
    // Decodes with the constructor directly and checks the bytes it holds, against the case's own
    // tolerance: 0 for PNGs, 3 or 2 for the JPEGs.
    ImageSourceFileJpegPng source(sourceOf(makeFile(c)));
    expectDecodedAs(source, source.getData(), source.getRowBytes(), c, c.tolerance);
}

// What a texture upload asks for: the same component type, RGB/RGBA or Y/YA by the source's
// model and alpha. The source reorders into it, every time it is asked.
TEST_P(DecoderLayout, LoadsIntoAnUploadTargetRepeatedly)
{
    const LayoutCase &c = GetParam();
    ImageSourceRef source = loadImage(sourceOf(makeFile(c)));
    bool grey = source->getColorModel() == Model::Gray;
    // For example png_grey8_key decodes as BGRA with the RGB model, so its target here is RGBA.
    Order order = grey ? (source->hasAlpha() ? Order::YA : Order::Y) : (source->hasAlpha() ? Order::RGBA : Order::RGB);
    const std::string &letters = orderLetters(order);
    // Two rounds, each with a fresh target, check that a second load of the same source delivers
    // the same pixels.
    for (int round = 0; round < 2; ++round) {
        auto target = std::make_shared<CpuTarget>(c.width, c.height, order, c.type, source->getColorModel());
        source->load(target);
        // Each load must finalize its target exactly once.
        EXPECT_EQ(target->mFinalized, 1);
        // Only the four corner pixels are compared; every component differs across x and y, so a
        // flip or shift still shows there.
        for (int y : {0, c.height - 1})
            for (int x : {0, c.width - 1})
                for (size_t i = 0; i < letters.size(); ++i)
                    EXPECT_NEAR(target->component(x, y, int(i)), pick(c.expect(x, y), letters[i]), c.tolerance)
                        << c.name << " pixel " << x << "," << y << " component " << letters[i];
    }
}

// Case names become test names, so they must stay valid identifiers.
INSTANTIATE_TEST_SUITE_P(Files, DecoderLayout, testing::ValuesIn(layoutCases()),
                         [](const auto &info) { return std::string(info.param.name); });

// The Windows decoder is tested on committed copies of these files (it has no encoder to make
// them). They must still decode to what the encoders here write today; with
// LUME_WRITE_LAYOUT_FIXTURES set the copies are written afresh first.
TEST(LayoutFixtures, CommittedCopiesDecodeLikeFreshlyEncodedFiles)
{
    const std::string dir = std::string(LUME_IMAGE_FIXTURES) + "/layout/";
    // Setting the variable overwrites the committed copies before they are compared, so in that
    // run each comparison is against a file just written.
    bool rewrite = std::getenv("LUME_WRITE_LAYOUT_FIXTURES") != nullptr;
    // Compares decoded pixels, not file bytes, so an encoder whose output bytes change but decode
    // alike still passes.
    auto rows = [](const Bytes &file) {
        ImageSourceFileJpegPng source(sourceOf(file));
        return Bytes(source.getData(), source.getData() + size_t(source.getRowBytes()) * size_t(source.getHeight()));
    };
    for (const LayoutCase &c : layoutCases()) {
        SCOPED_TRACE(c.name);
        Bytes fresh = makeFile(c);
        if (rewrite)
            std::ofstream(dir + c.file, std::ios::binary)
                .write(reinterpret_cast<const char *>(fresh.data()), std::streamsize(fresh.size()));
        std::ifstream in(dir + c.file, std::ios::binary);
        // A missing copy stops the test here rather than comparing against empty input.
        ASSERT_TRUE(in) << dir + c.file;
        Bytes committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(rows(committed), rows(fresh));
    }
}

// Byte offset of the first chunk of the given type in a PNG file.
size_t chunkOffset(const Bytes &png, const char *type)
{
    // Skips the 8-byte signature; each chunk is a 4-byte big-endian length, a 4-byte type, the
    // data and a 4-byte CRC, hence the step of 12 + length.
    for (size_t at = 8; at + 8 <= png.size();) {
        uint32_t length =
            uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 | png[at + 3];
        if (std::memcmp(&png[at + 4], type, 4) == 0)
            return at;
        at += 12 + length;
    }
    // Returns 0 when the type is not found; that offset is the signature's, never a chunk's.
    return 0;
}

// Byte offset of a JPEG marker (0xFF, code).
size_t markerOffset(const Bytes &jpeg, uint8_t code)
{
    // Returns the first occurrence of the byte pair, or 0 when there is none.
    for (size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == code)
            return i;
    return 0;
}

Bytes withJpegSize(Bytes jpeg, uint16_t width, uint16_t height)
{
    // The 0xFF 0xC0 marker and the 2-byte length come first, then 1 byte of precision, so the
    // big-endian height sits at +5 and +6 and the width at +7 and +8.
    size_t sof = markerOffset(jpeg, 0xC0); // baseline frame header: FF C0, length, precision, height, width
    jpeg[sof + 5] = uint8_t(height >> 8);
    jpeg[sof + 6] = uint8_t(height);
    jpeg[sof + 7] = uint8_t(width >> 8);
    jpeg[sof + 8] = uint8_t(width);
    return jpeg;
}

Bytes cut(Bytes bytes, size_t keep)
{
    bytes.resize(keep);
    return bytes;
}

// A bad file's name, which is used as the test name, and the function that builds its bytes.
struct BadCase {
    const char *name;
    std::function<Bytes()> make;
};

std::vector<BadCase> badCases()
{
    // A 40×30 RGBA image; each case starts from a fresh encoding and damages or truncates it.
    auto png = [] { return encodePng(pngOf(PNG_COLOR_TYPE_RGBA, 8, 40, 30)); };
    auto jpeg = [] { return colorJpeg(false); };
    return {
        {"empty", [] { return Bytes{}; }},
        {"text", [] { return Bytes{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}; }},
        {"png_signature_only", [png] { return cut(png(), 8); }},
        {"png_cut_in_header", [png] { return cut(png(), 20); }},
        {"png_cut_in_data",
         [png] {
             Bytes b = png();
             // Keeps the IDAT chunk's 8-byte length and type and then 12 bytes of its compressed
             // data.
             return cut(b, chunkOffset(b, "IDAT") + 20);
         }},
        {"png_without_end_chunk",
         [png] {
             Bytes b = png();
             // Cutting at the IEND offset drops the whole closing chunk.
             return cut(b, chunkOffset(b, "IEND"));
         }},
        {"png_bad_data_checksum",
         [png] {
             Bytes b = png();
             // Flips bits 2 bytes into the IDAT data, so the stored CRC no longer matches.
             b[chunkOffset(b, "IDAT") + 10] ^= 0x55;
             return b;
         }},
        {"png_zero_width", [png] { return withPngSize(png(), 0, 30); }},
        {"png_zero_height", [png] { return withPngSize(png(), 40, 0); }},
        // Claims far more pixels than the file holds or the decoder accepts.
        {"png_too_large", [png] { return withPngSize(png(), 20000, 20000); }},
        {"png_too_wide", [png] { return withPngSize(png(), 70000, 1); }},
        {"png_size_overflow", [png] { return withPngSize(png(), 0x7fffffff, 0x7fffffff); }},
        // Complete and well formed, one row more than the pixel limit allows.
        {"png_complete_over_pixel_limit",
         [] {
             PngSpec spec;
             spec.width = 16384;
             spec.height = 16385;
             spec.bitDepth = 1;
             spec.colorType = PNG_COLOR_TYPE_GRAY;
             // One bit per pixel and all-zero rows of 2048 bytes keep the file small, while the
             // header claims 16384 × 16385 = 268,451,840 pixels.
             spec.rows.assign(size_t(spec.height), Bytes(16384 / 8, 0));
             return encodePng(spec);
         }},
        // Within the limits but without the data: fails on the missing rows.
        {"png_claims_more_rows", [png] { return withPngSize(png(), 40, 3000); }},
        {"jpeg_soi_only",
         [] {
             // The start-of-image marker and a lone 0xFF, with nothing after them.
             return Bytes{0xFF, 0xD8, 0xFF};
         }},
        {"jpeg_cut_in_data",
         [jpeg] {
             Bytes b = jpeg();
             size_t scan = markerOffset(b, 0xDA);
             // Cuts halfway between the start-of-scan marker and the end of the file.
             return cut(b, scan + (b.size() - scan) / 2);
         }},
        {"jpeg_without_end_marker",
         [jpeg] {
             Bytes b = jpeg();
             // Drops the last 2 bytes, where the encoder writes the end-of-image marker.
             return cut(b, b.size() - 2);
         }},
        {"jpeg_zero_height", [jpeg] { return withJpegSize(jpeg(), kJpegW, 0); }},
        {"jpeg_too_large", [jpeg] { return withJpegSize(jpeg(), 65000, 65000); }},
        {"jpeg_claims_more_rows", [jpeg] { return withJpegSize(jpeg(), kJpegW, 4000); }},
        {"jpeg_cmyk", [] { return encodeJpeg(8, 8, JpegKind::Cmyk, Bytes(8 * 8 * 4, 100)); }},
    };
}

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const BadCase &c, std::ostream *os)
{
    *os << c.name;
}

class DecoderRefuses : public testing::TestWithParam<BadCase> {};

TEST_P(DecoderRefuses, WithFailedLoad)
{
    Bytes bytes = GetParam().make();
    // Both ways into the decoder must refuse, the constructor and loadImage, and with the same
    // exception type.
    EXPECT_THROW(ImageSourceFileJpegPng{sourceOf(bytes)}, ImageIoExceptionFailedLoad);
    EXPECT_THROW(loadImage(sourceOf(bytes)), ImageIoExceptionFailedLoad);
}

INSTANTIATE_TEST_SUITE_P(Files, DecoderRefuses, testing::ValuesIn(badCases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Decoder, RefusesFramesOtherThanTheFirstAndMissingInput)
{
    Bytes png = encodePng(pngOf(PNG_COLOR_TYPE_RGB, 8));
    // A PNG holds a single frame, so only index 0 is accepted; 1 and −1 are refused, and so are a
    // null source and a null load target.
    EXPECT_NO_THROW(ImageSourceFileJpegPng(sourceOf(png), ImageSource::Options().index(0)));
    EXPECT_THROW(ImageSourceFileJpegPng(sourceOf(png), ImageSource::Options().index(1)), ImageIoExceptionFailedLoad);
    EXPECT_THROW(loadImage(sourceOf(png), ImageSource::Options().index(-1)), ImageIoExceptionFailedLoad);
    EXPECT_THROW(loadImage(nullptr), ImageIoExceptionFailedLoad);
    EXPECT_THROW(ImageSourceFileJpegPng(sourceOf(png)).load(nullptr), ImageIoExceptionFailedLoad);
}

// Each decode keeps its state to itself, so decoders on two threads do not disturb each other.
TEST(Decoder, DecodesOnTwoThreadsAtOnce)
{
    const Bytes png = encodePng(pngOf(PNG_COLOR_TYPE_RGBA, 16, 64, 64));
    const Bytes jpeg = colorJpeg(true);
    auto digest = [](const Bytes &file) {
        // Every digest builds its own decoder, so the two threads share only the input bytes and
        // the expected results.
        auto source = std::make_shared<ImageSourceFileJpegPng>(sourceOf(file));
        return Bytes(source->getData(),
                     source->getData() + size_t(source->getRowBytes()) * size_t(source->getHeight()));
    };
    // The reference results are decoded on this thread before either worker starts.
    const Bytes expectPng = digest(png), expectJpeg = digest(jpeg);
    bool okPng = true, okJpeg = true;
    std::thread a([&] {
        // Each flag is written by its own thread only and is read after join(), so no lock is
        // needed.
        for (int i = 0; i < 30; ++i)
            okPng = okPng && digest(png) == expectPng;
    });
    std::thread b([&] {
        for (int i = 0; i < 30; ++i)
            okJpeg = okJpeg && digest(jpeg) == expectJpeg;
    });
    a.join();
    b.join();
    EXPECT_TRUE(okPng);
    EXPECT_TRUE(okJpeg);
}

TEST(ImageIoException, SaysUnknownException)
{
    try {
        // Three bytes are neither a PNG nor a JPEG, so the load throws, and its message is fixed
        // text.
        loadImage(sourceOf(Bytes{1, 2, 3}));
        FAIL() << "no exception";
    } catch (const lume::Exception &e) {
        EXPECT_STREQ(e.what(), "Unknown exception");
    }
    EXPECT_STREQ(ImageIoExceptionIllegalChannelOrder().what(), "Unknown exception");
}

} // namespace
