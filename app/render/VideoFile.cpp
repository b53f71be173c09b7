/*
 * Writes an MP4 or Matroska file through FFmpeg under a temporary name, taking picture packets
 * that are already encoded and encoding the soundtrack to AAC itself. The constructor opens the
 * container and writes the header. Each writeVideo call then adds a picture packet and the sound
 * up to that point, so the two streams interleave. finish flushes the rest and renames the file.
 * close frees every FFmpeg object and deletes the temporary file unless finish has renamed it, so
 * a file dropped midway leaves nothing under the requested name.
 */
#include "app/render/VideoFile.h"

extern "C" {
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

namespace fraglume {

namespace {

// AAC bit rate in bits per second.
constexpr int kAudioBitRate = 192000;

// Compares the extension without regard to case; anything other than .mkv is written as MP4.
bool isMatroska(const std::string &path)
{
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".mkv";
}

const char *containerOf(const std::string &path)
{
    return isMatroska(path) ? "matroska" : "mp4";
}

} // namespace

// FFmpeg reports errors as negative codes; av_strerror turns the code into the reason shown after
// `what`.
void checkAv(int code, const std::string &what)
{
    if (code < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(code, text, sizeof text);
        throw std::runtime_error(what + ": " + text);
    }
}

bool VideoFile::wantsGlobalHeader(const std::string &path)
{
    const AVOutputFormat *format = av_guess_format(containerOf(path), nullptr, nullptr);
    return format && (format->flags & AVFMT_GLOBALHEADER);
}

VideoFile::VideoFile(const std::string &path, const AVCodecParameters &video, int fps, const Soundtrack &sound,
                     const std::string &label)
    : mPath(path), mFps(fps), mSound(sound)
{
    const std::filesystem::path target(path);
    // A bare file name has an empty parent path, so "." stands for the current folder.
    checkOutputFolder(target.parent_path().empty() ? "." : target.parent_path().string());
    // "out/show.mp4" becomes "out/.show.mp4.<pid>.partial", in the same folder so the final rename
    // stays within one file system; the pid keeps two processes writing the same name apart.
    mTemp = (target.parent_path() / ("." + target.filename().string() + "." + std::to_string(::getpid()) + ".partial"))
                .string();
    try {
        checkAv(avformat_alloc_output_context2(&mFormat, nullptr, containerOf(path), mTemp.c_str()), "container");
        mVideoStream = avformat_new_stream(mFormat, nullptr);
        checkAv(avcodec_parameters_copy(mVideoStream->codecpar, &video), "video stream");
        // A zero tag leaves the muxer to choose the codec tag that suits its container.
        mVideoStream->codecpar->codec_tag = 0;
        mVideoStream->time_base = AVRational{1, fps};
        mVideoStream->avg_frame_rate = AVRational{fps, 1};
        // A sound stream is made only when both a rate and samples exist.
        if (mSound.sampleRate > 0 && !mSound.samples.empty())
            openAudio();
        if (!label.empty())
            av_dict_set(&mFormat->metadata, kSegmentLabelKey, label.c_str(), 0);

        checkAv(avio_open(&mFormat->pb, mTemp.c_str(), AVIO_FLAG_WRITE), "cannot write '" + mPath + "'");
        AVDictionary *options = nullptr;
        // The index at the front, so players can start before the whole file has arrived; MP4
        // keeps a label of its own naming only when asked.
        if (!isMatroska(mPath))
            av_dict_set(&options, "movflags", label.empty() ? "+faststart" : "+faststart+use_metadata_tags", 0);
        // The options are freed before the result is checked, so a failed header does not leak
        // them.
        const int written = avformat_write_header(mFormat, &options);
        av_dict_free(&options);
        checkAv(written, "cannot write '" + mPath + "'");
    } catch (...) {
        close();
        throw;
    }
}

VideoFile::~VideoFile()
{
    close();
}

void VideoFile::openAudio()
{
    const AVCodec *aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!aac)
        throw std::runtime_error("this FFmpeg has no AAC encoder");
    mAudioCodec = avcodec_alloc_context3(aac);
    mAudioCodec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    mAudioCodec->sample_rate = mSound.sampleRate;
    // Stereo is assumed throughout: samples are read two per sample frame.
    av_channel_layout_default(&mAudioCodec->ch_layout, 2);
    mAudioCodec->bit_rate = kAudioBitRate;
    mAudioCodec->time_base = AVRational{1, mSound.sampleRate};
    // The default "twoloop" search takes twice the time for no difference one hears at
    // this bit rate.
    av_opt_set(mAudioCodec->priv_data, "aac_coder", "fast", 0);
    // Must be set before avcodec_open2, since the encoder decides where its headers go when it
    // opens.
    if (mFormat->oformat->flags & AVFMT_GLOBALHEADER)
        mAudioCodec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    checkAv(avcodec_open2(mAudioCodec, aac, nullptr), "AAC encoder");
    mAudioStream = avformat_new_stream(mFormat, nullptr);
    mAudioStream->time_base = mAudioCodec->time_base;
    checkAv(avcodec_parameters_from_context(mAudioStream->codecpar, mAudioCodec), "audio stream");

    // Rate and layout are the same on both sides; only interleaved 16-bit input is converted to
    // the planar float the AAC encoder takes.
    checkAv(swr_alloc_set_opts2(&mResample, &mAudioCodec->ch_layout, AV_SAMPLE_FMT_FLTP, mSound.sampleRate,
                                &mAudioCodec->ch_layout, AV_SAMPLE_FMT_S16, mSound.sampleRate, 0, nullptr),
            "audio conversion");
    checkAv(swr_init(mResample), "audio conversion");
    mAudioFrame = av_frame_alloc();
    mAudioFrame->format = AV_SAMPLE_FMT_FLTP;
    mAudioFrame->sample_rate = mSound.sampleRate;
    av_channel_layout_copy(&mAudioFrame->ch_layout, &mAudioCodec->ch_layout);
    // The encoder's frame_size sets the buffer's capacity; writeAudio may lower nb_samples for the
    // last frame.
    mAudioFrame->nb_samples = mAudioCodec->frame_size;
    checkAv(av_frame_get_buffer(mAudioFrame, 0), "audio frame");
    mAudioPacket = av_packet_alloc();
}

void VideoFile::writeVideo(AVPacket *packet, int64_t framesSoFar)
{
    // Packets arrive counted in frames. avformat_write_header may have changed the stream's time
    // base, so they are rescaled to whatever it now is.
    av_packet_rescale_ts(packet, AVRational{1, mFps}, mVideoStream->time_base);
    packet->stream_index = mVideoStream->index;
    checkAv(av_interleaved_write_frame(mFormat, packet), "cannot write '" + mPath + "'");
    // The sound up to the end of these frames, so the file interleaves as it grows.
    writeAudio(framesSoFar * int64_t(mSound.sampleRate) / mFps);
}

// Encodes the soundtrack up to sample frame `until` in the encoder's frame size; the last,
// shorter frame only at the end.
void VideoFile::writeAudio(int64_t until)
{
    if (!mAudioCodec)
        return;
    // Two samples per sample frame, one for each channel.
    const int64_t total = int64_t(mSound.samples.size() / 2);
    until = std::min(until, total);
    const int64_t size = mAudioCodec->frame_size;
    // Sends only full encoder frames unless `until` is the end. With size 1024 and until 1500
    // short of the end, one frame of 1024 goes out and 476 wait for the next call.
    while (mAudioDone < until && (until - mAudioDone >= size || until == total)) {
        const int count = int(std::min(size, until - mAudioDone));
        checkAv(av_frame_make_writable(mAudioFrame), "audio frame");
        mAudioFrame->nb_samples = count;
        // Interleaved S16 is a single plane; the index is doubled to skip both channels of every
        // earlier sample frame.
        const uint8_t *src[1] = {reinterpret_cast<const uint8_t *>(&mSound.samples[size_t(mAudioDone) * 2])};
        checkAv(swr_convert(mResample, mAudioFrame->data, count, src, count), "audio conversion");
        // pts counts samples, matching the codec's 1/sampleRate time base.
        mAudioFrame->pts = mAudioDone;
        encodeAudio(mAudioFrame);
        mAudioDone += count;
    }
}

// One frame of sound into the encoder (nullptr: the end), its packets into the file.
void VideoFile::encodeAudio(AVFrame *frame)
{
    checkAv(avcodec_send_frame(mAudioCodec, frame), "encoder");
    for (;;) {
        const int got = avcodec_receive_packet(mAudioCodec, mAudioPacket);
        // EAGAIN means the encoder wants more input; EOF comes after the nullptr flush.
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
            return;
        checkAv(got, "encoder");
        av_packet_rescale_ts(mAudioPacket, mAudioCodec->time_base, mAudioStream->time_base);
        mAudioPacket->stream_index = mAudioStream->index;
        checkAv(av_interleaved_write_frame(mFormat, mAudioPacket), "cannot write '" + mPath + "'");
    }
}

void VideoFile::finish()
{
    // Passing the total sends the remaining sound, including a final shorter frame, before the
    // encoder is flushed.
    writeAudio(int64_t(mSound.samples.size() / 2));
    if (mAudioCodec)
        encodeAudio(nullptr);
    checkAv(av_write_trailer(mFormat), "cannot finish '" + mPath + "'");
    // The file is closed before the rename so every byte is on disk under the temporary name.
    checkAv(avio_closep(&mFormat->pb), "cannot write '" + mPath + "'");
    std::error_code error;
    std::filesystem::rename(mTemp, mPath, error);
    if (error)
        throw std::runtime_error("cannot write '" + mPath + "': " + error.message());
    // With mTemp empty, the close() in the destructor skips the removal and the renamed file
    // stays.
    mTemp.clear();
}

// Each FFmpeg free call sets its pointer to null, so a later call of close frees nothing twice.
void VideoFile::close()
{
    av_packet_free(&mAudioPacket);
    av_frame_free(&mAudioFrame);
    swr_free(&mResample);
    avcodec_free_context(&mAudioCodec);
    if (mFormat) {
        // pb is still open when header writing or finish failed partway; after a finish that
        // succeeded, avio_closep has already nulled it.
        if (mFormat->pb)
            avio_closep(&mFormat->pb);
        avformat_free_context(mFormat);
        mFormat = nullptr;
    }
    // Unfinished: what was written goes, the requested name never appears.
    if (!mTemp.empty()) {
        std::error_code ignored;
        std::filesystem::remove(mTemp, ignored);
    }
}

} // namespace fraglume
