/*
 * Reads a media file back through FFmpeg for the tests. decodeVideo demuxes every packet and feeds
 * the best video stream, and the best audio stream if there is one, to their decoders. It converts
 * each video frame to packed RGB24 with one swscale context and folds audio to mono through
 * appendMono. decodeSound does the same for an audio stream alone. Both keep their FFmpeg objects
 * in a Decoders value that frees them on return or throw, and both flush each decoder with a null
 * packet at the end so buffered frames are kept.
 */
#include "tests/render/DecodedVideo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <stdexcept>

namespace lume::test {

namespace {

// FFmpeg reports failure as a negative code. This turns such a code into the std::runtime_error
// the header promises, naming the step that failed.
void check(int code, const char *what)
{
    if (code < 0)
        throw std::runtime_error(std::string("decode: ") + what);
}

// Owns the FFmpeg objects of one decode. Its destructor runs on return and on any throw, freeing
// the scaler, packet, frame, both decoders and the demuxer.
struct Decoders {
    AVFormatContext *format = nullptr;
    AVCodecContext *video = nullptr, *audio = nullptr;
    AVFrame *frame = av_frame_alloc();
    AVPacket *packet = av_packet_alloc();
    SwsContext *scale = nullptr;
    ~Decoders()
    {
        sws_freeContext(scale);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        avformat_close_input(&format);
    }
};

// Appends the frame's channels' mean per sample frame to `out`.
void appendMono(const AVFrame *frame, std::vector<float> &out)
{
    // Accepts planar float, planar 16-bit and interleaved 16-bit; any other format throws. Planar
    // data reads sample i from plane c, while interleaved data reads index i*channels+c from plane
    // 0. 16-bit values are divided by 32768 to match float's range. Example: stereo 16-bit 16384
    // and -8192 give 0.5 and -0.25, so the mean is 0.125.
    const int channels = frame->ch_layout.nb_channels;
    const auto format = AVSampleFormat(frame->format);
    if (format != AV_SAMPLE_FMT_FLTP && format != AV_SAMPLE_FMT_S16P && format != AV_SAMPLE_FMT_S16)
        throw std::runtime_error(std::string("decode: sample format ") + av_get_sample_fmt_name(format));
    for (int i = 0; i < frame->nb_samples; ++i) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c) {
            if (format == AV_SAMPLE_FMT_FLTP)
                sum += reinterpret_cast<const float *>(frame->extended_data[c])[i];
            else if (format == AV_SAMPLE_FMT_S16P)
                sum += reinterpret_cast<const int16_t *>(frame->extended_data[c])[i] / 32768.0f;
            else
                sum += reinterpret_cast<const int16_t *>(frame->extended_data[0])[i * channels + c] / 32768.0f;
        }
        out.push_back(sum / float(channels));
    }
}

AVCodecContext *openDecoder(AVStream *stream)
{
    const AVCodec *codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        throw std::runtime_error("decode: no decoder");
    AVCodecContext *context = avcodec_alloc_context3(codec);
    // The parameters are copied in and pkt_timebase is set before opening. Frames then carry
    // timestamps in the stream's time_base, which the video duration depends on.
    check(avcodec_parameters_to_context(context, stream->codecpar), "parameters");
    context->pkt_timebase = stream->time_base;
    check(avcodec_open2(context, codec, nullptr), "open decoder");
    return context;
}

} // namespace

DecodedVideo decodeVideo(const std::string &path)
{
    av_log_set_level(AV_LOG_ERROR);
    Decoders d;
    DecodedVideo out;
    check(avformat_open_input(&d.format, path.c_str(), nullptr, nullptr), "open");
    check(avformat_find_stream_info(d.format, nullptr), "stream info");
    // A negative result means no stream of that kind. For video, check makes that fatal; missing
    // audio only leaves hasAudio false.
    const int videoIndex = av_find_best_stream(d.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int audioIndex = av_find_best_stream(d.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    check(videoIndex, "no video stream");
    AVStream *videoStream = d.format->streams[videoIndex];
    d.video = openDecoder(videoStream);
    out.videoCodec = avcodec_get_name(videoStream->codecpar->codec_id);
    out.pixelFormat = av_get_pix_fmt_name(AVPixelFormat(videoStream->codecpar->format));
    out.width = videoStream->codecpar->width;
    out.height = videoStream->codecpar->height;
    out.rateNum = videoStream->avg_frame_rate.num;
    out.rateDen = videoStream->avg_frame_rate.den;
    if (audioIndex >= 0) {
        AVStream *audioStream = d.format->streams[audioIndex];
        d.audio = openDecoder(audioStream);
        out.hasAudio = true;
        out.audioCodec = avcodec_get_name(audioStream->codecpar->codec_id);
        out.sampleRate = audioStream->codecpar->sample_rate;
    }

    // The largest end, timestamp plus duration, of any video frame, in the video stream's
    // time_base. Keeping the maximum makes it independent of the order frames come out in.
    int64_t lastEnd = 0;
    // Pulls every frame the decoder can give now. A non-zero return, meaning more input is needed
    // or the stream has ended after a flush, stops the loop.
    auto drain = [&](AVCodecContext *codec) {
        while (avcodec_receive_frame(codec, d.frame) == 0) {
            if (codec == d.audio) {
                out.audioSamples += d.frame->nb_samples;
                appendMono(d.frame, out.audio);
                continue;
            }
            // Built once, from the first decoded frame's size and pixel format, and reused for
            // every later frame. Only the format changes; the size stays the same.
            if (!d.scale) {
                d.scale = sws_getContext(
                    d.frame->width, d.frame->height, AVPixelFormat(d.frame->format), d.frame->width, d.frame->height,
                    AV_PIX_FMT_RGB24, SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr);
                // Colours as the stream is tagged, as a player shows them, rounded accurately
                // so that the decoder adds no error of its own to the comparisons.
                const int space = d.frame->colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT;
                // The source coefficients and range follow the frame's tags, full range when
                // tagged JPEG. The destination is full-range RGB with brightness 0, and contrast
                // and saturation at 1.0 in 16.16 fixed point.
                sws_setColorspaceDetails(d.scale, sws_getCoefficients(space), d.frame->color_range == AVCOL_RANGE_JPEG,
                                         sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
                out.colorSpace = av_color_space_name(d.frame->colorspace);
                out.colorRange = av_color_range_name(d.frame->color_range);
            }
            // Packed rows with no padding: a 4x2 frame takes 24 bytes with a 12-byte stride,
            // whatever the source's linesize.
            std::vector<uint8_t> rgb(size_t(d.frame->width) * size_t(d.frame->height) * 3);
            uint8_t *dst[1] = {rgb.data()};
            const int dstStride[1] = {d.frame->width * 3};
            sws_scale(d.scale, d.frame->data, d.frame->linesize, 0, d.frame->height, dst, dstStride);
            out.frames.push_back(std::move(rgb));
            // Example: with time_base 1/15360, a frame at 15104 lasting 256 ends at 15360, which
            // the final conversion turns into 1.0 s.
            lastEnd = std::max(lastEnd, d.frame->best_effort_timestamp + d.frame->pkt_duration);
        }
    };
    // Packets of any other stream are dropped. Each packet is unreferenced so the single AVPacket
    // can be reused.
    while (av_read_frame(d.format, d.packet) >= 0) {
        AVCodecContext *codec = d.packet->stream_index == videoIndex   ? d.video
                                : d.packet->stream_index == audioIndex ? d.audio
                                                                       : nullptr;
        if (codec) {
            check(avcodec_send_packet(codec, d.packet), "packet");
            drain(codec);
        }
        av_packet_unref(d.packet);
    }
    // A null packet puts the decoder into draining mode so it releases the frames it still holds;
    // the result of the send is not checked.
    for (AVCodecContext *codec : {d.video, d.audio})
        if (codec) {
            avcodec_send_packet(codec, nullptr);
            drain(codec);
        }
    out.videoDuration = double(lastEnd) * av_q2d(videoStream->time_base);
    return out;
}

DecodedSound decodeSound(const std::string &path)
{
    av_log_set_level(AV_LOG_ERROR);
    Decoders d;
    DecodedSound out;
    check(avformat_open_input(&d.format, path.c_str(), nullptr, nullptr), "open");
    check(avformat_find_stream_info(d.format, nullptr), "stream info");
    const int index = av_find_best_stream(d.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    check(index, "no audio stream");
    d.audio = openDecoder(d.format->streams[index]);
    out.sampleRate = d.audio->sample_rate;
    auto drain = [&] {
        while (avcodec_receive_frame(d.audio, d.frame) == 0)
            appendMono(d.frame, out.samples);
    };
    while (av_read_frame(d.format, d.packet) >= 0) {
        if (d.packet->stream_index == index) {
            check(avcodec_send_packet(d.audio, d.packet), "packet");
            drain();
        }
        av_packet_unref(d.packet);
    }
    // Flushes as decodeVideo does, so the last buffered samples are included.
    avcodec_send_packet(d.audio, nullptr);
    drain();
    return out;
}

} // namespace lume::test
