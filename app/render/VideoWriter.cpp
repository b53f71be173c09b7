// H.264 video through FFmpeg's libx264, into a VideoFile with the soundtrack.
#include "app/render/FrameWriter.h"
#include "app/render/VideoFile.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
}

#include <memory>
#include <stdexcept>

namespace fraglume {

namespace {

// Quality against time. On a CPU renderer the cores are busy drawing, so every encoder cycle
// is a frame's cycle. x264's "ultrafast" with B-frames put back, on one thread of its own
// (beside the renderer's), measured best on samples of four of the show's scenes: at crf 16
// it takes a third to a half of the CPU time of "superfast" at crf 18, at a PSNR from 0.6 dB
// lower to 1.9 dB higher; the whole show at 640x360 grew from 161 to 206 MB. The B-frames
// carry that: in a fixed pattern they cost almost nothing to decide and make the files 40 %
// smaller than "ultrafast" alone.
constexpr const char *kPreset = "ultrafast";
constexpr const char *kX264Params = "bframes=3";
constexpr int kEncoderThreads = 1;

class VideoWriter : public FrameWriter {
  public:
    VideoWriter(const std::string &path, int width, int height, int fps, int crf, const Soundtrack &sound,
                const std::string &label)
        : mWidth(width), mHeight(height)
    {
        try {
            openEncoder(path, fps, crf);
            AVCodecParameters *video = avcodec_parameters_alloc();
            const int copied = avcodec_parameters_from_context(video, mCodec);
            if (copied >= 0) {
                try {
                    mFile = std::make_unique<VideoFile>(path, *video, fps, sound, label);
                } catch (...) {
                    avcodec_parameters_free(&video);
                    throw;
                }
            }
            avcodec_parameters_free(&video);
            checkAv(copied, "video stream");
        } catch (...) {
            close();
            throw;
        }
    }

    ~VideoWriter() override { close(); }

    // The planes are made on the render thread, where the conversion overlaps with encoding
    // instead of adding to it.
    FramePixels pixels() const override { return FramePixels::Yuv420; }

    void write(int64_t frame, const uint8_t *planes) override
    {
        if (mFirstFrame < 0)
            mFirstFrame = frame;
        checkAv(av_frame_make_writable(mFrame), "video frame");
        const int linesizes[4] = {mWidth, mWidth / 2, mWidth / 2, 0};
        uint8_t *src[4] = {};
        checkAv(av_image_fill_pointers(src, AV_PIX_FMT_YUV420P, mHeight, const_cast<uint8_t *>(planes), linesizes),
                "video frame");
        av_image_copy(mFrame->data, mFrame->linesize, const_cast<const uint8_t **>(src), linesizes, AV_PIX_FMT_YUV420P,
                      mWidth, mHeight);
        mFrame->pts = frame - mFirstFrame;
        ++mFramesWritten;
        encode(mFrame);
    }

    void finish() override
    {
        encode(nullptr);
        mFile->finish();
    }

  private:
    void openEncoder(const std::string &path, int fps, int crf)
    {
        // FFmpeg's own notes (encoder statistics) would bury the progress; its errors stay.
        av_log_set_level(AV_LOG_ERROR);
        const AVCodec *h264 = avcodec_find_encoder_by_name("libx264");
        if (!h264)
            throw std::runtime_error("this FFmpeg has no libx264 encoder");
        mCodec = avcodec_alloc_context3(h264);
        mCodec->width = mWidth;
        mCodec->height = mHeight;
        mCodec->time_base = AVRational{1, fps};
        mCodec->framerate = AVRational{fps, 1};
        mCodec->pix_fmt = AV_PIX_FMT_YUV420P;
        mCodec->color_range = AVCOL_RANGE_MPEG;
        mCodec->colorspace = AVCOL_SPC_BT709;
        mCodec->color_primaries = AVCOL_PRI_BT709;
        mCodec->color_trc = AVCOL_TRC_BT709;
        // Each chroma sample is its 2x2 block's mean.
        mCodec->chroma_sample_location = AVCHROMA_LOC_CENTER;
        if (VideoFile::wantsGlobalHeader(path))
            mCodec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        av_opt_set(mCodec->priv_data, "preset", kPreset, 0);
        av_opt_set(mCodec->priv_data, "x264-params", kX264Params, 0);
        mCodec->thread_count = kEncoderThreads;
        av_opt_set(mCodec->priv_data, "crf", std::to_string(crf).c_str(), 0);
        checkAv(avcodec_open2(mCodec, h264, nullptr), "H.264 encoder");

        mFrame = av_frame_alloc();
        mFrame->format = AV_PIX_FMT_YUV420P;
        mFrame->width = mWidth;
        mFrame->height = mHeight;
        checkAv(av_frame_get_buffer(mFrame, 0), "video frame");
        mPacket = av_packet_alloc();
    }

    // One frame into the encoder (nullptr: the end), its packets into the file.
    void encode(AVFrame *frame)
    {
        checkAv(avcodec_send_frame(mCodec, frame), "encoder");
        for (;;) {
            const int got = avcodec_receive_packet(mCodec, mPacket);
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                return;
            checkAv(got, "encoder");
            mFile->writeVideo(mPacket, mFramesWritten);
        }
    }

    void close()
    {
        av_packet_free(&mPacket);
        av_frame_free(&mFrame);
        avcodec_free_context(&mCodec);
        mFile.reset();
    }

    int mWidth, mHeight;
    AVCodecContext *mCodec = nullptr;
    AVFrame *mFrame = nullptr;
    AVPacket *mPacket = nullptr;
    std::unique_ptr<VideoFile> mFile;
    int64_t mFirstFrame = -1;
    int64_t mFramesWritten = 0;
};

} // namespace

std::unique_ptr<FrameWriter> makeVideoWriter(const std::string &path, int width, int height, int fps, int crf,
                                             const Soundtrack &sound, const std::string &label)
{
    return std::make_unique<VideoWriter>(path, width, height, fps, crf, sound, label);
}

} // namespace fraglume
