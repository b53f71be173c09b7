// stb_image decodes to RGB(A) or grey(+alpha) in file order; this file rearranges its output
// into the Linux decoder's layouts (blue first for 8-bit colour, grey with alpha as colour).
#include "framework/image/stb/ImageSourceFileStb.h"

#include <cstdlib>
#include <cstring>

#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_FAILURE_STRINGS
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace lume {

namespace {

bool isJpeg(const uint8_t *data, size_t size)
{
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// PNG colour type from the header chunk, which must come first; -1 when there is none.
int pngColorType(const uint8_t *data, size_t size)
{
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (size < 33 || std::memcmp(data, kSignature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return -1;
    return data[25];
}

struct StbPixels {
    void operator()(void *p) const { stbi_image_free(p); }
};

} // namespace

ImageSourceRef ImageSourceFileStb::createRef(const DataSourceRef &dataSource, Options options)
{
    return std::make_shared<ImageSourceFileStb>(dataSource, options);
}

ImageSourceFileStb::ImageSourceFileStb(const DataSourceRef &dataSource, Options options)
{
    using Order = ImageIo::ChannelOrder;
    if (!dataSource || options.mFrameIndex != 0)
        throw ImageIoExceptionFailedLoad();
    const Buffer &buffer = dataSource->getBuffer();
    const auto *bytes = static_cast<const uint8_t *>(buffer.getData());
    const size_t size = buffer.getDataSize();
    if (!bytes || size == 0 || size > 0x7fffffff)
        throw ImageIoExceptionFailedLoad();
    const int colorType = isJpeg(bytes, size) ? -2 : pngColorType(bytes, size);
    if (colorType == -1)
        throw ImageIoExceptionFailedLoad();

    int width = 0, height = 0, components = 0;
    if (!stbi_info_from_memory(bytes, int(size), &width, &height, &components) || width <= 0 || height <= 0 ||
        uint64_t(width) * uint64_t(height) > kMaxPixels)
        throw ImageIoExceptionFailedLoad();

    const bool sixteen = colorType >= 0 && stbi_is_16_bit_from_memory(bytes, int(size));
    const bool palette = colorType == 3;
    // Asked for no particular count, stb gives the file's channels plus an alpha channel for a
    // transparent colour key.
    std::unique_ptr<void, StbPixels> pixels(
        sixteen ? static_cast<void *>(stbi_load_16_from_memory(bytes, int(size), &width, &height, &components, 0))
                : static_cast<void *>(stbi_load_from_memory(bytes, int(size), &width, &height, &components, 0)));
    if (!pixels)
        throw ImageIoExceptionFailedLoad();
    // Grey with alpha travels as colour with alpha, as the Linux decoder delivers it.
    const int delivered = components == 2 ? 4 : components;

    Order order;
    switch (delivered) {
    case 1: order = Order::Y; break;
    case 3: order = sixteen || palette ? Order::RGB : Order::BGR; break;
    case 4: order = sixteen || palette ? Order::RGBA : Order::BGRA; break;
    default: throw ImageIoExceptionFailedLoad();
    }
    const size_t componentBytes = sixteen ? 2 : 1;
    const size_t count = size_t(width) * size_t(height);
    mRowBytes = int32_t(size_t(width) * size_t(delivered) * componentBytes);
    mData = std::shared_ptr<uint8_t[]>(new uint8_t[size_t(mRowBytes) * size_t(height)]);
    uint8_t *out = mData.get();
    const auto *in = static_cast<const uint8_t *>(pixels.get());
    if (components == 2) {
        // Each grey sample three times, then the alpha.
        for (size_t i = 0; i < count; ++i)
            for (int c = 0; c < 4; ++c)
                std::memcpy(out + (i * 4 + size_t(c)) * componentBytes, in + (i * 2 + (c == 3)) * componentBytes,
                            componentBytes);
    } else {
        std::memcpy(out, in, count * size_t(delivered) * componentBytes);
    }
    if (order == Order::BGR || order == Order::BGRA)
        for (size_t i = 0; i < count; ++i)
            std::swap(out[i * size_t(delivered)], out[i * size_t(delivered) + 2]);

    setSize(width, height);
    setColorModel(order == Order::Y ? ImageIo::ColorModel::Gray : ImageIo::ColorModel::RGB);
    setDataType(sixteen ? ImageIo::DataType::UInt16 : ImageIo::DataType::UInt8);
    setChannelOrder(order);
}

void ImageSourceFileStb::load(const ImageTargetRef &target)
{
    if (!target)
        throw ImageIoExceptionFailedLoad();
    writeRows(*target, mData.get(), size_t(mRowBytes));
}

} // namespace lume
