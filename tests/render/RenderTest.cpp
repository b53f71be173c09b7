// Whole renders through the executable, read back with FFmpeg's decoders: the right frames,
// sound and scene switch; the sound in step with the picture; the wipe on its rows; identical
// output for identical options; the PNG sequence equal to the contact sheet; a range split into
// segments and joined, also in more pieces than the process may have files open; a soundtrack
// that does not decode failing the render; and no output under the requested name whenever a
// render or a join does not complete (a damaged piece, Ctrl-C).
#include "app/ImageSlots.h"
#include "app/Playlist.h"
#include "app/render/FrameTimeline.h"
#include "app/render/Segment.h"
#include "app/render/VideoFile.h"
#include "tests/render/DecodedVideo.h"
#include "tests/support/GlContext.h"
#include "tools/contact-sheet/SceneFrames.h"

#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace fraglume;

namespace {

constexpr int kWidth = 320, kHeight = 240, kFps = 30;

struct ChildRun {
    int status = -1; // exit status; 128 + n for a signal
    std::string errors;
};

// How runFraglume starts the executable. `whileRunning` is called every 50 ms with the
// child's pid until it ends.
struct RunSetup {
    std::function<void(pid_t)> whileRunning = {};
    fs::path workdir = LUME_SOUNDTRACK_DIR; // the folder that holds the soundtrack, as the show is run
    rlim_t openFiles = 0;                   // the open-file limit; 0 leaves it
};

// The executable with `args`, started as `setup` says, with no file of this process open. A
// child that is still running after the generous limit is killed, and the test fails on its
// status.
ChildRun runFraglume(const std::vector<std::string> &args, const RunSetup &setup = {})
{
    const fs::path log = fs::temp_directory_path() / ("fraglume-render-test-" + std::to_string(::getpid()) + ".log");
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(setup.workdir.c_str()) != 0)
            ::_exit(127);
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 2);
        ::close_range(3, ~0U, 0);
        const rlimit limit{setup.openFiles, setup.openFiles};
        if (setup.openFiles && ::setrlimit(RLIMIT_NOFILE, &limit) != 0)
            ::_exit(127);
        std::vector<char *> argv{const_cast<char *>(LUME_FRAGLUME)};
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(LUME_FRAGLUME, argv.data());
        ::_exit(127);
    }
    ChildRun run;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    int status = 0;
    for (;;) {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            break;
        if (std::chrono::steady_clock::now() > limit) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        if (setup.whileRunning)
            setup.whileRunning(pid);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(log);
    std::ostringstream text;
    text << in.rdbuf();
    run.errors = text.str();
    fs::remove(log);
    return run;
}

// This process's folder for the tests' output, removed when the tests end.
fs::path processFolder()
{
    return fs::temp_directory_path() / ("fraglume-render-" + std::to_string(::getpid()));
}

struct RemoveOutput : ::testing::Environment {
    void TearDown() override { fs::remove_all(processFolder()); }
};
const auto *const sRemoveOutput = ::testing::AddGlobalTestEnvironment(new RemoveOutput);

// A fresh folder for one test's output.
fs::path outputFolder(const std::string &name)
{
    const fs::path folder = processFolder() / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::vector<std::string> folderEntries(const fs::path &folder)
{
    std::vector<std::string> names;
    if (fs::exists(folder))
        for (const auto &entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
    return names;
}

double meanOf(const uint8_t *rgb, size_t count)
{
    double sum = 0.0;
    for (size_t i = 0; i < count; ++i)
        sum += rgb[i];
    return count ? sum / double(count) : 0.0;
}

double rowMean(const std::vector<uint8_t> &frame, int y)
{
    return meanOf(&frame[size_t(y) * kWidth * 3], size_t(kWidth) * 3);
}

// A PNG of the sequence as RGB24 rows top-down; empty when it cannot be read.
std::vector<uint8_t> readRgb(const fs::path &file)
{
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
        return {};
    return rgb;
}

// A row of the black fade buffer, and a row of the first scene's mosaic (whose darkest row is far
// brighter), through the encoder's small errors.
bool isBlackRow(const std::vector<uint8_t> &frame, int y)
{
    return rowMean(frame, y) < 4.0;
}
bool isSceneRow(const std::vector<uint8_t> &frame, int y)
{
    return rowMean(frame, y) > 20.0;
}

// How late the sound of a rendered range is against the soundtrack from the instant of the
// range's first frame, in milliseconds (negative: early), found by cross-correlating one
// second of it against the soundtrack decoded by FFmpeg over lags of up to 100 ms either way.
double soundLagMs(const lume::test::DecodedVideo &video, int64_t firstFrame, int fps)
{
    static const lume::test::DecodedSound track = lume::test::decodeSound(LUME_SOUNDTRACK_DIR "/vell-short.mp3");
    const int rate = track.sampleRate;
    EXPECT_EQ(video.sampleRate, rate);
    const int64_t start = firstFrame * rate / fps;
    const int64_t window = rate, offset = rate / 2, maxLag = rate / 10;
    if (int64_t(video.audio.size()) < offset + window ||
        int64_t(track.samples.size()) < start + offset + window + maxLag || start + offset < maxLag) {
        ADD_FAILURE() << "too little sound to compare";
        return 1e9;
    }
    const float *heard = &video.audio[size_t(offset)];
    double best = -1.0;
    int64_t bestLag = 0;
    for (int64_t lag = -maxLag; lag <= maxLag; ++lag) {
        const float *track0 = &track.samples[size_t(start + offset - lag)];
        double dot = 0.0, energy = 0.0;
        for (int64_t i = 0; i < window; ++i) {
            dot += double(heard[i]) * track0[i];
            energy += double(track0[i]) * track0[i];
        }
        const double score = energy > 0.0 ? dot / std::sqrt(energy) : 0.0;
        if (score > best)
            best = score, bestLag = lag;
    }
    return 1e3 * double(bestLag) / rate;
}

// The show's frames from 40 s to 44 s, across the first switch, at 320x240 and 30 fps.
class RenderedRange : public ::testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        sFolder = outputFolder("range");
        sRun = runFraglume({"--render", (sFolder / "range.mp4").string(), "--size", "320x240", "--fps", "30", "--from",
                            "40", "--to", "44"});
        if (sRun.status == 0)
            sVideo = lume::test::decodeVideo((sFolder / "range.mp4").string());
    }
    void SetUp() override { ASSERT_EQ(sRun.status, 0) << sRun.errors; }

    static fs::path sFolder;
    static ChildRun sRun;
    static lume::test::DecodedVideo sVideo;
};
fs::path RenderedRange::sFolder;
ChildRun RenderedRange::sRun;
lume::test::DecodedVideo RenderedRange::sVideo;

} // namespace

TEST_F(RenderedRange, TheFileHoldsTheRangesFramesAtItsSizeAndRateWithSoundOfTheSameLength)
{
    EXPECT_EQ(folderEntries(sFolder), std::vector<std::string>{"range.mp4"}) << "nothing left beside it";
    EXPECT_EQ(sVideo.videoCodec, "h264");
    EXPECT_EQ(sVideo.pixelFormat, "yuv420p");
    EXPECT_EQ(sVideo.width, kWidth);
    EXPECT_EQ(sVideo.height, kHeight);
    EXPECT_EQ(sVideo.frames.size(), 120u);
    EXPECT_EQ(double(sVideo.rateNum) / sVideo.rateDen, 30.0);
    EXPECT_NEAR(sVideo.videoDuration, 4.0, 1e-6);
    ASSERT_TRUE(sVideo.hasAudio);
    EXPECT_EQ(sVideo.audioCodec, "aac");
    // Within one AAC frame of the picture's four seconds.
    EXPECT_NEAR(double(sVideo.audioSamples), 4.0 * sVideo.sampleRate, 1024.0);
}

TEST_F(RenderedRange, ItsSoundIsTheSoundtrackFromTheFirstFramesInstant)
{
    // Two frames late would be 67 ms; the AAC round trip keeps the waveform within a sample.
    EXPECT_NEAR(soundLagMs(sVideo, 1200, kFps), 0.0, 1.0);
}

TEST_F(RenderedRange, TheSceneSwitchesOnTheFrameTheTimelineSaysAndTheWipeComesDownFromTheTop)
{
    // The timeline, free of GL, says which frames fade and which one switches.
    FrameTimeline show(kFps);
    int next = 1;
    auto take = [&]() -> std::optional<int> { return next <= 15 ? std::optional<int>(next++) : std::nullopt; };
    int64_t switchFrame = -1;
    std::vector<int64_t> fades; // frames in the file
    for (int64_t n = 0; n < 1320 && show.update(n, take); ++n) {
        const FrameAction action = show.decide(n);
        if (n >= 1200 && action == FrameAction::Fade)
            fades.push_back(n - 1200);
        if (action == FrameAction::Switch) {
            if (n >= 1200)
                switchFrame = n - 1200;
            show.switched(n);
        }
    }
    ASSERT_EQ(switchFrame, 61) << "42 s + 1/30 s: one frame after the hand-over, plus 41 s hold and 1 s fade";
    ASSERT_EQ(fades.size(), 29u);
    ASSERT_EQ(fades.back(), switchFrame - 1);

    const auto &frames = sVideo.frames;
    const size_t pixels = size_t(kWidth) * kHeight * 3;
    EXPECT_LT(meanOf(frames[size_t(switchFrame)].data(), pixels), 3.0)
        << "the switch frame shows the black fade buffer";
    EXPECT_GT(meanOf(frames[size_t(switchFrame) - 2].data(), pixels), 1.0) << "the wipe still shows some scene";
    EXPECT_GT(meanOf(frames[size_t(switchFrame) + 1].data(), pixels), 10.0) << "the next scene follows at once";

    // The wipe by what the frames show, not by its formula: the frame before it is the whole
    // scene; in each of its frames the fade buffer's black is a band from the top edge down,
    // below a front of a few rows the scene is untouched, and the band only grows; halfway
    // both pictures show, and by the last wipe frame the black covers most of the picture.
    const std::vector<uint8_t> &before = frames[size_t(fades.front() - 1)];
    for (int y = 0; y < kHeight; ++y)
        ASSERT_TRUE(isSceneRow(before, y)) << "the frame before the wipe, row " << y;
    constexpr int kFront = kHeight / 8; // rows the front may blur
    int band = 0;
    for (int64_t index : fades) {
        SCOPED_TRACE("frame " + std::to_string(index));
        const std::vector<uint8_t> &frame = frames[size_t(index)];
        int black = 0;
        while (black < kHeight && isBlackRow(frame, black))
            ++black;
        for (int y = black; y < kHeight; ++y) {
            ASSERT_FALSE(isBlackRow(frame, y)) << "a black row " << y << " below the band of " << black;
            if (y >= black + kFront)
                ASSERT_TRUE(isSceneRow(frame, y)) << "row " << y << " below the front (band of " << black << ")";
        }
        EXPECT_GE(black, band) << "the band shrank";
        band = black;
        if (index == fades[fades.size() / 2]) {
            EXPECT_GT(black, 0) << "halfway nothing is wiped yet";
            EXPECT_TRUE(isSceneRow(frame, kHeight - 1)) << "halfway the bottom row is wiped already";
        }
    }
    EXPECT_GT(band, kHeight * 3 / 4) << "the last wipe frame";
}

TEST_F(RenderedRange, ItsFramesDecodeToTheColoursTheRendererDrew)
{
    // The same frames as pictures. Compared in 8x8 blocks, which 4:2:0 and the encoder keep
    // close, the video converted back as its stream is tagged must give the drawn colours;
    // a wrong matrix, range or tag moves them by several steps.
    const fs::path folder = outputFolder("colours");
    const ChildRun run = runFraglume({"--render", "--frames", (folder / "seq").string(), "--size", "320x240", "--fps",
                                      "30", "--from", "40", "--to", "40.1"});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(sVideo.colorSpace, "bt709");
    EXPECT_EQ(sVideo.colorRange, "tv");
    constexpr int kBlock = 8;
    for (int index = 0; index < 3; ++index) {
        const std::vector<uint8_t> drawn = readRgb(folder / "seq" / ("00120" + std::to_string(index) + ".png"));
        const std::vector<uint8_t> &decoded = sVideo.frames[size_t(index)];
        ASSERT_EQ(drawn.size(), decoded.size()) << "frame " << index;
        double sum = 0.0, worst = 0.0;
        int blocks = 0;
        for (int by = 0; by < kHeight; by += kBlock)
            for (int bx = 0; bx < kWidth; bx += kBlock)
                for (int c = 0; c < 3; ++c) {
                    double difference = 0.0;
                    for (int y = by; y < by + kBlock; ++y)
                        for (int x = bx; x < bx + kBlock; ++x) {
                            const size_t i = (size_t(y) * kWidth + size_t(x)) * 3 + size_t(c);
                            difference += double(decoded[i]) - double(drawn[i]);
                        }
                    difference = std::abs(difference) / (kBlock * kBlock);
                    sum += difference;
                    worst = std::max(worst, difference);
                    ++blocks;
                }
        // Measured: about 0.5 on average and 4 at worst; BT.601 read as BT.709 gives 9 at
        // worst, full range read as limited 11.
        EXPECT_LT(sum / blocks, 1.0) << "frame " << index;
        EXPECT_LT(worst, 6.0) << "frame " << index;
    }
}

TEST_F(RenderedRange, ASecondRenderWithTheSameOptionsDecodesToIdenticalFrames)
{
    const fs::path folder = outputFolder("again");
    const ChildRun again = runFraglume({"--render", (folder / "again.mp4").string(), "--size", "320x240", "--fps", "30",
                                        "--from", "40", "--to", "44"});
    ASSERT_EQ(again.status, 0) << again.errors;
    const lume::test::DecodedVideo second = lume::test::decodeVideo((folder / "again.mp4").string());
    ASSERT_EQ(second.frames.size(), sVideo.frames.size());
    for (size_t i = 0; i < second.frames.size(); ++i)
        ASSERT_TRUE(second.frames[i] == sVideo.frames[i]) << "frame " << i;
}

namespace {

// The same range rendered as four segments and joined.
class JoinedRange : public ::testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        sFolder = outputFolder("joined");
        std::vector<std::string> join{"--join", (sFolder / "joined.mp4").string()};
        for (int k = 0; k < 4; ++k) {
            const std::string segment = (sFolder / ("s" + std::to_string(k) + ".mkv")).string();
            sRun = runFraglume({"--render", segment, "--size", "320x240", "--fps", "30", "--from", "40", "--to", "44",
                                "--segment", std::to_string(k) + "/4"});
            if (sRun.status != 0)
                return;
            join.push_back(segment);
            sSegments.push_back(segment);
        }
        sRun = runFraglume(join);
        if (sRun.status == 0)
            sVideo = lume::test::decodeVideo((sFolder / "joined.mp4").string());
    }
    void SetUp() override { ASSERT_EQ(sRun.status, 0) << sRun.errors; }

    static fs::path sFolder;
    static std::vector<std::string> sSegments;
    static ChildRun sRun;
    static lume::test::DecodedVideo sVideo;
};
fs::path JoinedRange::sFolder;
std::vector<std::string> JoinedRange::sSegments;
ChildRun JoinedRange::sRun;
lume::test::DecodedVideo JoinedRange::sVideo;

} // namespace

TEST_F(JoinedRange, TheJoinHoldsTheSegmentsFramesInOrderWithTheWholeRangesSound)
{
    EXPECT_EQ(sVideo.videoCodec, "h264");
    EXPECT_EQ(sVideo.width, kWidth);
    EXPECT_EQ(sVideo.height, kHeight);
    EXPECT_EQ(double(sVideo.rateNum) / sVideo.rateDen, 30.0);
    EXPECT_NEAR(sVideo.videoDuration, 4.0, 1e-6);
    ASSERT_EQ(sVideo.frames.size(), 120u);
    size_t at = 0;
    for (const std::string &segment : sSegments) {
        const lume::test::DecodedVideo piece = lume::test::decodeVideo(segment);
        EXPECT_FALSE(piece.hasAudio) << segment;
        ASSERT_EQ(piece.frames.size(), 30u) << segment;
        for (size_t i = 0; i < piece.frames.size(); ++i, ++at)
            ASSERT_TRUE(piece.frames[i] == sVideo.frames[at]) << segment << " frame " << i;
    }
    ASSERT_TRUE(sVideo.hasAudio);
    EXPECT_EQ(sVideo.audioCodec, "aac");
    EXPECT_NEAR(double(sVideo.audioSamples), 4.0 * sVideo.sampleRate, 1024.0);
    EXPECT_NEAR(soundLagMs(sVideo, 1200, kFps), 0.0, 1.0);
}

TEST_F(JoinedRange, AJoinOfSegmentsThatDoNotMakeTheWholeRangeNamesTheFaultAndWritesNothing)
{
    const fs::path folder = outputFolder("bad-joins");
    const std::string out = (folder / "show.mp4").string();
    const std::string &s0 = sSegments[0], &s1 = sSegments[1], &s2 = sSegments[2], &s3 = sSegments[3];
    // A segment cut short, one from a render at another size, and a file that is no segment.
    const std::string cut = (folder / "cut.mkv").string(), small = (folder / "small.mkv").string(),
                      text = (folder / "text.mkv").string();
    {
        std::ifstream in(s1, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    std::ofstream(text) << "not a video";
    const ChildRun other = runFraglume(
        {"--render", small, "--size", "160x120", "--fps", "30", "--from", "40", "--to", "44", "--segment", "3/4"});
    ASSERT_EQ(other.status, 0) << other.errors;
    // An MP4 piece that ends inside its last frame: the demuxer hands that frame over short.
    const std::string mp4 = (folder / "s3.mp4").string(), cutLast = (folder / "cut-last.mp4").string();
    const ChildRun asMp4 = runFraglume(
        {"--render", mp4, "--size", "320x240", "--fps", "30", "--from", "40", "--to", "44", "--segment", "3/4"});
    ASSERT_EQ(asMp4.status, 0) << asMp4.errors;
    fs::copy_file(mp4, cutLast);
    fs::resize_file(cutLast, fs::file_size(mp4) - 16);
    struct Case {
        std::vector<std::string> segments;
        std::string message;
    };
    // clang-format off
    const Case cases[] = {
        {{s0, s1, s3},             "piece 2 of 4 is missing (before segment '" + s3 + "')"},
        {{s0, s1, s2},             "piece 3 of 4 is missing (after segment '" + s2 + "')"},
        {{s0, s2, s1, s3},         "piece 1 of 4 is missing (before segment '" + s2 + "')"},
        {{s0, s1, s1, s2, s3},     "segment '" + s1 + "' is piece 1 of 4 again"},
        {{s0, cut, s2, s3},        "segment '" + cut + "'"},
        {{s0, s1, s2, small},      "segment '" + small + "' is encoded differently"},
        {{s0, text, s2, s3},       "segment '" + text + "' cannot be read"},
        {{s0, s1, s2, cutLast},    "segment '" + cutLast + "' is damaged"},
        {{s0, s1, s2, s3 + ".no"}, "segment '" + s3 + ".no' cannot be read"},
    };
    // clang-format on
    for (const Case &c : cases) {
        std::vector<std::string> args{"--join", out};
        args.insert(args.end(), c.segments.begin(), c.segments.end());
        const ChildRun run = runFraglume(args);
        EXPECT_EQ(run.status, 1) << c.message << "\n" << run.errors;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        EXPECT_FALSE(fs::exists(out)) << c.message;
    }
    EXPECT_EQ(folderEntries(folder).size(), 5u) << "nothing beside the five files made here";

    const auto size = fs::file_size(s0);
    const ChildRun onto = runFraglume({"--join", s0, s0, s1, s2, s3});
    EXPECT_EQ(onto.status, 1) << onto.errors;
    EXPECT_NE(onto.errors.find("the output is segment '" + s0 + "' itself"), std::string::npos) << onto.errors;
    EXPECT_EQ(fs::file_size(s0), size);
}

namespace {

// Copies of `source`, a whole render in one piece (--segment 0/1), labelled as pieces 0 to
// count - 1 of a render `count` times as long, written as the join writes: many pieces of one
// render without rendering each.
std::vector<std::string> piecesOf(const std::string &source, int count, const fs::path &folder)
{
    AVFormatContext *format = nullptr;
    checkAv(avformat_open_input(&format, source.c_str(), nullptr, nullptr), source);
    const AVDictionaryEntry *tag = av_dict_get(format->metadata, kSegmentLabelKey, nullptr, 0);
    const SegmentLabel label = SegmentLabel::parse(tag ? tag->value : "").value();
    std::vector<AVPacket *> packets;
    int64_t delay = 0; // the most frames a packet comes before its place, as the join times them
    for (AVPacket *packet = av_packet_alloc(); av_read_frame(format, packet) >= 0; packet = av_packet_alloc()) {
        packet->pts = av_rescale_q(packet->pts, format->streams[0]->time_base, AVRational{1, label.fps});
        delay = std::max(delay, int64_t(packets.size()) - packet->pts);
        packets.push_back(packet);
    }
    std::vector<std::string> pieces;
    for (int k = 0; k < count; ++k) {
        SegmentLabel piece = label;
        piece.k = k, piece.n = count;
        piece.first = label.first + k * label.count;
        piece.rangeCount = count * label.count;
        pieces.push_back((folder / ("piece-" + std::to_string(k) + ".mkv")).string());
        VideoFile file(pieces.back(), *format->streams[0]->codecpar, label.fps, {}, piece.text());
        for (size_t i = 0; i < packets.size(); ++i) {
            AVPacket *copy = av_packet_clone(packets[i]);
            copy->dts = int64_t(i) - delay;
            copy->duration = 1;
            file.writeVideo(copy, int64_t(i) + 1);
            av_packet_free(&copy);
        }
        file.finish();
    }
    for (AVPacket *packet : packets)
        av_packet_free(&packet);
    avformat_close_input(&format);
    return pieces;
}

// A join of many pieces: one second each of a 16x16 render, 300 s of sound over all.
class ManyPieces : public ::testing::Test {
  protected:
    static constexpr int kPieces = 300, kFramesEach = 30;

    static void SetUpTestSuite()
    {
        const fs::path folder = outputFolder("many");
        const std::string one = (folder / "one.mkv").string();
        sRun = runFraglume(
            {"--render", one, "--size", "16x16", "--fps", "30", "--from", "40", "--to", "41", "--segment", "0/1"});
        if (sRun.status == 0)
            sPieces = piecesOf(one, kPieces, outputFolder("many-pieces"));
    }
    void SetUp() override { ASSERT_EQ(sRun.status, 0) << sRun.errors; }

    static std::vector<std::string> joinOf(const fs::path &output)
    {
        std::vector<std::string> args{"--join", output.string()};
        args.insert(args.end(), sPieces.begin(), sPieces.end());
        return args;
    }

    static ChildRun sRun;
    static std::vector<std::string> sPieces;
};
ChildRun ManyPieces::sRun;
std::vector<std::string> ManyPieces::sPieces;

} // namespace

TEST_F(ManyPieces, AJoinOfMorePiecesThanTheProcessMayHaveFilesOpenReadsThemOneAtATime)
{
    const fs::path folder = outputFolder("many-joined");
    const ChildRun run = runFraglume(joinOf(folder / "show.mp4"), {.openFiles = 64});
    ASSERT_EQ(run.status, 0) << run.errors;
    const lume::test::DecodedVideo video = lume::test::decodeVideo((folder / "show.mp4").string());
    EXPECT_EQ(video.frames.size(), size_t(kPieces * kFramesEach));
    EXPECT_NEAR(video.videoDuration, double(kPieces), 1e-6);
}

TEST_F(ManyPieces, CtrlCMidwayEndsTheJoinAtOnceAndRemovesTheUnfinishedFile)
{
    const fs::path folder = outputFolder("many-interrupted");
    bool sent = false;
    const ChildRun run = runFraglume(joinOf(folder / "show.mkv"), {.whileRunning = [&](pid_t pid) {
                                         // The file aside is there: the pieces are being copied.
                                         if (!sent && !folderEntries(folder).empty()) {
                                             ::kill(pid, SIGINT);
                                             sent = true;
                                         }
                                     }});
    ASSERT_TRUE(sent) << "the join ended before it could be interrupted\n" << run.errors;
    EXPECT_EQ(run.status, 130) << run.errors;
    EXPECT_NE(run.errors.find("--join interrupted; nothing written to"), std::string::npos) << run.errors;
    EXPECT_TRUE(folderEntries(folder).empty());
}

TEST(RenderFrames, APngOfTheSequenceEqualsTheContactSheetsPictureOfThatSceneAndInstant)
{
    // At 32 fps every instant is exact in binary: the second scene takes over at frame 1345
    // (42.03125 s), so frame 1409 shows it exactly 2 s in, as the sheet renders it.
    const fs::path folder = outputFolder("frames");
    const ChildRun run = runFraglume({"--render", "--frames", (folder / "seq").string(), "--size", "320x240", "--fps",
                                      "32", "--from", "44.03125", "--to", "44.06"});
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(folderEntries(folder / "seq"), std::vector<std::string>{"001409.png"});

    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, (folder / "seq" / "001409.png").c_str()));
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rendered(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rendered.data(), 0, nullptr));
    ASSERT_EQ(int(image.width), kWidth);
    ASSERT_EQ(int(image.height), kHeight);

    lume::test::GlContext context;
    ImageSlots images;
    for (int slot = 0; slot < kImageSlotCount; ++slot)
        images[size_t(slot)] = loadImageSlot(slot);
    const PlaylistEntry &second = kPlaylist[1];
    lume::tools::SceneFrames sheet(kWidth, kHeight, images);
    const lume::tools::Picture picture =
        sheet.render(lume::tools::buildScene(second.sceneId, ""),
                     {second.sceneId, second.position, second.timing.hold, second.timing.channelLayout}, 2.0f);
    ASSERT_EQ(picture.rgb.size(), rendered.size());
    EXPECT_TRUE(picture.rgb == rendered);
}

TEST(RenderFailures, ARenderThatCannotCompleteLeavesNothingUnderTheRequestedNameAndSaysWhy)
{
    const fs::path folder = outputFolder("failures");
    const std::string out = (folder / "show.mp4").string();
    std::ofstream(folder / "file") << "not a folder";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // A folder root may still write into: /proc refuses files whoever asks.
    const std::string unwritable = ::geteuid() == 0 ? "/proc/show.mp4" : "/show.mp4";
    // clang-format off
    const Case cases[] = {
        {{"--render", out, "--fps", "0"},                       2, "--fps"},
        {{"--render", out, "--size", "321x240"},                2, "--size"},
        {{"--render", out, "--from", "999"},                    2, "end of the show"},
        {{"--render", out, "--from", "40", "--to", "40.04", "--segment", "3/4"}, 2, "fewer than the pieces"}, // 3 frames
        {{"--render", (folder / "missing/show.mp4").string(), "--to", "0.1"}, 1, "does not exist"},
        {{"--render", (folder / "file/show.mp4").string(), "--to", "0.1"},    1, "does not exist"},
        {{"--render", unwritable, "--size", "64x64", "--to", "0.1"},          1, "/show.mp4"},
    };
    // clang-format on
    for (const Case &c : cases) {
        const ChildRun run = runFraglume(c.args);
        EXPECT_EQ(run.status, c.status) << c.args[1] << " " << c.args[2] << "\n" << run.errors;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        EXPECT_EQ(folderEntries(folder).size(), 1u) << c.args[2];
    }
    EXPECT_FALSE(fs::exists("/proc/show.mp4"));
}

TEST(RenderFailures, OnlyAMissingSoundtrackGivesASilentVideoOneThatDoesNotDecodeFailsTheRender)
{
    struct Case {
        std::string name;
        std::optional<std::string> soundtrack; // the bytes of vell-short.mp3 in the working folder
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"missing", std::nullopt, 0, "no vell-short.mp3 in the working folder"},
        {"garbage", "ID3 but no MPEG audio after it", 1, "/vell-short.mp3' cannot be decoded"},
        {"empty", "", 1, "/vell-short.mp3' cannot be decoded"},
    };
    for (const Case &c : cases) {
        const fs::path workdir = outputFolder("sound-" + c.name),
                       out = outputFolder("sound-out-" + c.name) / "show.mkv";
        if (c.soundtrack)
            std::ofstream(workdir / "vell-short.mp3", std::ios::binary) << *c.soundtrack;
        const ChildRun run =
            runFraglume({"--render", out.string(), "--size", "64x64", "--to", "0.1"}, {.workdir = workdir});
        EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.errors;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.name << "\n" << run.errors;
        ASSERT_EQ(fs::exists(out), c.status == 0) << c.name;
        if (c.status == 0) {
            EXPECT_FALSE(lume::test::decodeVideo(out.string()).hasAudio) << c.name;
        }
    }
}

TEST(RenderFailures, CtrlCMidwayEndsTheRenderAndRemovesTheUnfinishedFile)
{
    const fs::path folder = outputFolder("interrupted");
    bool sent = false;
    // The whole show at a small size: long enough to be caught half-way.
    const ChildRun run = runFraglume({"--render", (folder / "show.mkv").string(), "--size", "128x96", "--fps", "30"},
                                     {.whileRunning = [&](pid_t pid) {
                                         // Once the encoder has written into its file aside, the render is under way.
                                         for (const std::string &name : folderEntries(folder))
                                             if (!sent && name.find(".partial") != std::string::npos &&
                                                 fs::file_size(folder / name) > 64 * 1024) {
                                                 ::kill(pid, SIGINT);
                                                 sent = true;
                                             }
                                     }});
    ASSERT_TRUE(sent) << "the render ended before it could be interrupted\n" << run.errors;
    EXPECT_EQ(run.status, 130) << run.errors;
    EXPECT_NE(run.errors.find("interrupted"), std::string::npos) << run.errors;
    EXPECT_TRUE(folderEntries(folder).empty());
}
