#pragma once

#include "framework/image/ImageIo.h"

#include <cstdint>
#include <memory>

namespace lume {

// The built-in decoder of the web build: JPEG and PNG through stb_image, read from the data
// source's bytes in memory, delivering the layouts of the Linux decoder
// (jpegpng/ImageSourceFileJpegPng.h), so the show's textures come out the same:
//   colour JPEG                     BGR  8-bit     grey JPEG             Y 8-bit
//   RGB PNG 8 (no tRNS)             BGR  8-bit     RGB PNG 16            RGB 16-bit
//   RGBA PNG 8, RGB PNG 8 + tRNS    BGRA 8-bit     RGBA PNG 16, RGB+tRNS RGBA 16-bit
//   grey+alpha PNG 8, grey 8 + tRNS BGRA 8-bit     grey+alpha PNG 16     RGBA 16-bit
//   grey PNG 1/2/4/8                Y    8-bit     grey PNG 16           Y 16-bit
//   palette PNG                     RGB  8-bit     palette PNG + tRNS    RGBA 8-bit
// Anything else (CMYK JPEG, corrupt data, a zero or oversized image, a frame index other than
// 0) throws ImageIoExceptionFailedLoad. JPEG pixels may differ from libjpeg's by a few steps
// (another IDCT and upsampler).
class ImageSourceFileStb : public ImageSource {
  public:
    // Largest image accepted, as for the Linux decoder.
    static constexpr uint64_t kMaxPixels = 16384ull * 16384ull;

    static ImageSourceRef createRef(const DataSourceRef &dataSource, Options options = Options());

    ImageSourceFileStb(const DataSourceRef &dataSource, Options options = Options());

    void load(const ImageTargetRef &target) override;

    const uint8_t *getData() const { return mData.get(); }
    int32_t getRowBytes() const { return mRowBytes; }

  private:
    std::shared_ptr<uint8_t[]> mData;
    int32_t mRowBytes = 0;
};

} // namespace lume
