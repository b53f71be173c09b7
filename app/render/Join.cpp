#include "app/render/Join.h"

#include "app/render/FrameWriter.h"
#include "app/render/Render.h"
#include "app/render/Segment.h"
#include "app/render/VideoFile.h"
#include "framework/app/Platform.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace fraglume {

namespace {

// One segment file opened for reading.
class SegmentFile {
  public:
    explicit SegmentFile(const std::string &path) : mPath(path)
    {
        av_log_set_level(AV_LOG_QUIET);
        const int opened = avformat_open_input(&mFormat, path.c_str(), nullptr, nullptr);
        if (opened < 0)
            fail("cannot be read", opened);
        if (mFormat->nb_streams != 1 || mFormat->streams[0]->codecpar->codec_type != AVMEDIA_TYPE_VIDEO)
            fail("is not a segment (a segment holds one video stream and nothing else)");
        const AVDictionaryEntry *tag = av_dict_get(mFormat->metadata, kSegmentLabelKey, nullptr, 0);
        const std::optional<SegmentLabel> label = tag ? SegmentLabel::parse(tag->value) : std::nullopt;
        if (!label)
            fail("is not a segment of a render (no segment label; make one with --render ... --segment K/N)");
        mLabel = *label;
        mPacket = av_packet_alloc();
    }
    ~SegmentFile()
    {
        av_packet_free(&mPacket);
        avformat_close_input(&mFormat);
    }
    SegmentFile(const SegmentFile &) = delete;
    SegmentFile &operator=(const SegmentFile &) = delete;

    const std::string &path() const { return mPath; }
    const SegmentLabel &label() const { return mLabel; }
    const AVCodecParameters &video() const { return *mFormat->streams[0]->codecpar; }

    // The next picture packet in decoding order, its presentation time counted in frames from
    // the segment's first; nullptr at the end. Throws for a file that cannot be read further.
    AVPacket *next()
    {
        av_packet_unref(mPacket);
        const int got = av_read_frame(mFormat, mPacket);
        if (got == AVERROR_EOF)
            return nullptr;
        if (got < 0)
            fail("is damaged", got);
        if (mPacket->pts == AV_NOPTS_VALUE)
            fail("is damaged: a frame without a time");
        // A file that ends inside a frame hands that frame over short, flagged.
        if (mPacket->flags & AV_PKT_FLAG_CORRUPT)
            fail("is damaged: a frame is incomplete (the file is cut short)");
        mPacket->pts = av_rescale_q(mPacket->pts, mFormat->streams[0]->time_base, AVRational{1, mLabel.fps});
        return mPacket;
    }

    [[noreturn]] void fail(const std::string &what, int code = 0) const
    {
        std::string message = "segment '" + mPath + "' " + what;
        if (code < 0) {
            char text[AV_ERROR_MAX_STRING_SIZE] = {};
            av_strerror(code, text, sizeof text);
            message += std::string(": ") + text;
        }
        throw std::runtime_error(message);
    }

  private:
    std::string mPath;
    AVFormatContext *mFormat = nullptr;
    AVPacket *mPacket = nullptr;
    SegmentLabel mLabel;
};

// What the join keeps of a segment between its passes, so that only one is open at a time
// (a render may have more pieces than a process may have files open).
struct SegmentInfo {
    std::string path;
    SegmentLabel label;
    std::unique_ptr<AVCodecParameters, void (*)(AVCodecParameters *)> video{
        nullptr, [](AVCodecParameters *p) { avcodec_parameters_free(&p); }};
};

bool sameEncoding(const AVCodecParameters &a, const AVCodecParameters &b)
{
    return a.codec_id == b.codec_id && a.width == b.width && a.height == b.height && a.format == b.format &&
           a.profile == b.profile && a.level == b.level && a.extradata_size == b.extradata_size &&
           std::equal(a.extradata, a.extradata + a.extradata_size, b.extradata);
}

// Reads a segment through, checking it holds exactly the frames its label says, each once,
// and starts on a key frame. Returns its reordering delay: the most frames by which a packet
// comes before its presentation time's place in decoding order.
int64_t scanSegment(SegmentFile &segment, const std::function<void()> &checkQuit)
{
    const int64_t count = segment.label().count;
    std::vector<bool> seen(size_t(count), false);
    int64_t packets = 0, delay = 0;
    while (AVPacket *packet = segment.next()) {
        checkQuit();
        if (packets == 0 && !(packet->flags & AV_PKT_FLAG_KEY))
            segment.fail("does not start on a key frame");
        if (packet->pts < 0 || packet->pts >= count || seen[size_t(packet->pts)])
            segment.fail("is damaged: frame " + std::to_string(packet->pts) + " is outside its " +
                         std::to_string(count) + " frames or comes twice");
        seen[size_t(packet->pts)] = true;
        delay = std::max(delay, packets - packet->pts);
        ++packets;
    }
    if (packets != count)
        segment.fail("is cut short: it holds " + std::to_string(packets) + " of its " + std::to_string(count) +
                     " frames");
    return delay;
}

void join(const JoinOptions &options)
{
    // From here on Ctrl-C and SIGTERM only ask the platform to quit; every loop below asks it.
    lume::app::Platform &platform = lume::app::platform();
    const std::function<bool()> quit = [&platform] { return platform.quitRequested(); };
    const std::function<void()> checkQuit = [&quit] {
        if (quit())
            throw Interrupted();
    };

    std::vector<SegmentInfo> segments;
    std::vector<LabelledSegment> labels;
    for (const std::string &path : options.segments) {
        checkQuit();
        // The join's rename would replace that piece with the whole.
        std::error_code error;
        if (std::filesystem::equivalent(options.output, path, error))
            throw std::runtime_error("the output is segment '" + path + "' itself");
        const SegmentFile file(path);
        SegmentInfo &info = segments.emplace_back();
        info.path = path;
        info.label = file.label();
        info.video.reset(avcodec_parameters_alloc());
        if (!info.video)
            throw std::bad_alloc();
        checkAv(avcodec_parameters_copy(info.video.get(), &file.video()), "segment '" + path + "'");
        labels.push_back({path, info.label});
    }
    if (const std::string fault = checkSegmentSequence(labels); !fault.empty())
        throw std::runtime_error(fault);
    const SegmentInfo &first = segments.front();
    for (const SegmentInfo &segment : segments)
        if (!sameEncoding(*segment.video, *first.video))
            throw std::runtime_error("segment '" + segment.path + "' is encoded differently from '" + first.path +
                                     "' (size, pixel format or encoder settings)");
    // Decoding times must grow across the seams, so every segment's packets are timed with the
    // largest reordering delay of them all.
    int64_t delay = 0;
    for (const SegmentInfo &segment : segments) {
        SegmentFile file(segment.path);
        delay = std::max(delay, scanSegment(file, checkQuit));
    }

    const SegmentLabel &whole = first.label;
    VideoFile file(options.output, *first.video, whole.fps,
                   loadSoundtrack(whole.rangeFirst, whole.rangeCount, whole.fps, quit), {});
    int64_t written = 0;
    for (const SegmentInfo &segment : segments) {
        SegmentFile piece(segment.path);
        const int64_t offset = segment.label.first - whole.rangeFirst;
        int64_t index = 0;
        while (AVPacket *packet = piece.next()) {
            checkQuit();
            packet->pts += offset;
            packet->dts = offset + index - delay;
            packet->duration = 1;
            packet->pos = -1;
            ++index;
            file.writeVideo(packet, ++written);
        }
        if (index != segment.label.count)
            piece.fail("changed while it was being joined");
    }
    checkQuit();
    file.finish();
}

} // namespace

int runJoin(const JoinOptions &options)
{
    try {
        join(options);
        return 0;
    } catch (const Interrupted &) {
        std::fprintf(stderr, "fraglume: --join interrupted; nothing written to '%s'\n", options.output.c_str());
        return kInterruptedStatus;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "fraglume: --join: %s; nothing written to '%s'\n", error.what(), options.output.c_str());
        return 1;
    }
}

} // namespace fraglume
