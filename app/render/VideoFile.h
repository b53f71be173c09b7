#pragma once

#include "app/render/FrameWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <string>

namespace fraglume {

// A video file as the render writes it, whether its picture comes from the encoder (a render)
// or from segments already encoded (a join): MP4, or Matroska for a .mkv name, written under
// a temporary name beside the target; the H.264 stream; the soundtrack as AAC, interleaved
// with the picture as it grows; and the rename when complete. Destroyed before finish(), it
// removes what it wrote. Throws std::runtime_error with a one-line message.
class VideoFile {
  public:
    // Whether the container keeps the codec's headers once, out of the stream (the encoder
    // has to know before it opens).
    static bool wantsGlobalHeader(const std::string &path);

    // `video` describes the picture stream, `fps` its rate; frames' timestamps are counted in
    // frames. The soundtrack has no stream when empty. A non-empty `label` is stored in the
    // container's metadata (see segmentLabel()).
    VideoFile(const std::string &path, const AVCodecParameters &video, int fps, const Soundtrack &sound,
              const std::string &label);
    ~VideoFile();
    VideoFile(const VideoFile &) = delete;
    VideoFile &operator=(const VideoFile &) = delete;

    // A picture packet, its timestamps in frames (it is taken over and left blank); then the
    // sound up to the end of `framesSoFar` frames.
    void writeVideo(AVPacket *packet, int64_t framesSoFar);
    // The rest of the sound, the trailer, and the rename.
    void finish();

    const std::string &path() const { return mPath; }

  private:
    void openAudio();
    void writeAudio(int64_t until);
    void encodeAudio(AVFrame *frame);
    void close();

    std::string mPath, mTemp;
    int mFps;
    Soundtrack mSound;
    AVFormatContext *mFormat = nullptr;
    AVStream *mVideoStream = nullptr;
    AVCodecContext *mAudioCodec = nullptr;
    AVStream *mAudioStream = nullptr;
    AVFrame *mAudioFrame = nullptr;
    AVPacket *mAudioPacket = nullptr;
    SwrContext *mResample = nullptr;
    int64_t mAudioDone = 0;
};

// The label of a segment file as stored by VideoFile, under this key.
constexpr const char *kSegmentLabelKey = "fraglume_segment";

// Throws std::runtime_error for an FFmpeg error code, with `what` and FFmpeg's reason.
void checkAv(int code, const std::string &what);

} // namespace fraglume
