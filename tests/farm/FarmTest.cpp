// scripts/render-farm on a private one-node Slurm cluster: a 4-way video render joins to the
// pieces' frames with the whole range's sound; a 4-way PNG render is byte for byte the one
// machine's; a failed task is named with its frames, leaves no final file, and is re-run
// alone; and no daemon of the cluster outlives the test.
#include "tests/render/DecodedVideo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status = -1;
    std::string output; // standard output and error together
};

std::string quoted(const std::string &word)
{
    std::string text = "'";
    for (char c : word)
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

// A command, its output captured. With `watchFor`, `onSeen` is called with the command's
// process group once that text has appeared in the output (and the command goes on).
Outcome run(const std::vector<std::string> &words, const std::string &watchFor = {},
            const std::function<void(pid_t)> &onSeen = {})
{
    Outcome result;
    int out[2];
    if (::pipe(out) != 0)
        return result;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0); // its own group, as a terminal's Ctrl-C reaches a command
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::close(out[0]);
        ::close(out[1]);
        std::vector<char *> argv;
        for (const std::string &word : words)
            argv.push_back(const_cast<char *>(word.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    bool seen = watchFor.empty();
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(out[0], buffer, sizeof buffer)) != 0) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        result.output.append(buffer, size_t(got));
        if (!seen && result.output.find(watchFor) != std::string::npos) {
            seen = true;
            onSeen(pid);
        }
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

const fs::path &scratch()
{
    static const fs::path folder = fs::temp_directory_path() / ("fraglume-farm-" + std::to_string(::getpid()));
    return folder;
}

const std::string kCluster = LUME_SOURCE_DIR "/tests/farm/one-node-cluster";
const std::string kFarm = LUME_SOURCE_DIR "/scripts/render-farm";
const std::vector<std::string> kRange = {"--size", "320x240", "--fps", "30", "--from", "40", "--to", "44"};

// The cluster for the whole program: started before the first test, ended after the last,
// and every daemon it started gone by then.
class Cluster : public ::testing::Environment {
  public:
    void SetUp() override
    {
        fs::remove_all(scratch());
        fs::create_directories(scratch());
        const Outcome started = run({kCluster, "start", (scratch() / "cluster").string(), std::to_string(::getpid())});
        ASSERT_EQ(started.status, 0) << started.output;
        ::setenv("SLURM_CONF", (scratch() / "cluster" / "slurm.conf").c_str(), 1);
        for (const char *daemon : {"munged", "slurmctld", "slurmd"}) {
            std::ifstream in(scratch() / "cluster" / (std::string(daemon) + ".pid"));
            pid_t pid = 0;
            ASSERT_TRUE(in >> pid) << daemon;
            mDaemons.push_back({daemon, pid});
        }
    }
    void TearDown() override
    {
        const Outcome stopped = run({kCluster, "stop", (scratch() / "cluster").string()});
        EXPECT_EQ(stopped.status, 0) << stopped.output;
        for (const auto &[name, pid] : mDaemons)
            EXPECT_TRUE(::kill(pid, 0) != 0 && errno == ESRCH) << name << " (" << pid << ") is still running";
        if (!::testing::Test::HasFailure())
            fs::remove_all(scratch());
    }

  private:
    std::vector<std::pair<std::string, pid_t>> mDaemons;
};

// Only root may start the daemons as this test configures them; CI runs as root.
bool isRoot()
{
    return ::geteuid() == 0;
}

const auto *const sCluster = isRoot() ? ::testing::AddGlobalTestEnvironment(new Cluster) : nullptr;

fs::path sharedFolder(const std::string &name)
{
    const fs::path folder = scratch() / name;
    fs::create_directories(folder);
    return folder;
}

Outcome renderFarm(std::vector<std::string> args, const std::string &watchFor = {},
                   const std::function<void(pid_t)> &onSeen = {})
{
    args.insert(args.begin(), kFarm);
    return run(args, watchFor, onSeen);
}

std::vector<std::string> entries(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string bytesOf(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class FarmRender : public ::testing::Test {
  protected:
    void SetUp() override
    {
        if (!isRoot())
            GTEST_SKIP() << "the cluster's daemons need root";
    }
};

} // namespace

TEST_F(FarmRender, AVideoInFourPiecesJoinsToThePiecesFramesInOrderWithTheWholeRangesSound)
{
    const fs::path shared = sharedFolder("video");
    std::vector<std::string> args{"--cpus", "1", "--fraglume", LUME_FRAGLUME, shared.string(), "show.mp4"};
    args.insert(args.end(), kRange.begin(), kRange.end());
    const Outcome farm = renderFarm(args);
    ASSERT_EQ(farm.status, 0) << farm.output;
    EXPECT_NE(farm.output.find("render job "), std::string::npos) << farm.output;
    EXPECT_NE(farm.output.find("join job "), std::string::npos) << farm.output;
    EXPECT_NE(farm.output.find("segments done: 4 of 4"), std::string::npos) << farm.output;

    const lume::test::DecodedVideo video = lume::test::decodeVideo((shared / "show.mp4").string());
    EXPECT_EQ(video.width, 320);
    EXPECT_EQ(video.height, 240);
    EXPECT_EQ(double(video.rateNum) / video.rateDen, 30.0);
    EXPECT_NEAR(video.videoDuration, 4.0, 1e-6);
    ASSERT_EQ(video.frames.size(), 120u);
    ASSERT_TRUE(video.hasAudio);
    // Within one AAC frame of the picture's four seconds.
    EXPECT_NEAR(double(video.audioSamples), 4.0 * video.sampleRate, 1024.0);
    size_t at = 0;
    for (int k = 0; k < 4; ++k) {
        const lume::test::DecodedVideo piece =
            lume::test::decodeVideo((shared / ".farm" / "pieces" / (std::to_string(k) + ".mkv")).string());
        ASSERT_EQ(piece.frames.size(), 30u) << "piece " << k;
        for (size_t i = 0; i < piece.frames.size(); ++i, ++at)
            ASSERT_TRUE(piece.frames[i] == video.frames[at]) << "piece " << k << " frame " << i;
    }
}

TEST_F(FarmRender, APngSequenceInFourPiecesIsByteForByteOneMachinesRender)
{
    const fs::path shared = sharedFolder("frames");
    std::vector<std::string> args{"--cpus", "1", "--fraglume", LUME_FRAGLUME, shared.string(), "--frames", "seq"};
    args.insert(args.end(), kRange.begin(), kRange.end());
    const Outcome farm = renderFarm(args);
    ASSERT_EQ(farm.status, 0) << farm.output;

    const fs::path alone = scratch() / "alone";
    std::vector<std::string> one{
        "sh",       "-c",          "cd \"$0\" && exec \"$@\"", LUME_SOURCE_DIR "/resources", LUME_FRAGLUME, "--render",
        "--frames", alone.string()};
    one.insert(one.end(), kRange.begin(), kRange.end());
    const Outcome single = run(one);
    ASSERT_EQ(single.status, 0) << single.output;

    const std::vector<std::string> names = entries(alone);
    ASSERT_EQ(names.size(), 120u);
    EXPECT_EQ(names.front(), "001200.png");
    ASSERT_EQ(entries(shared / "seq"), names);
    for (const std::string &name : names)
        ASSERT_TRUE(bytesOf(shared / "seq" / name) == bytesOf(alone / name)) << name;
}

TEST_F(FarmRender, AFailedTaskIsNamedWithItsFramesLeavesNoFinalFileAndIsRerunAlone)
{
    const fs::path shared = sharedFolder("failing");
    // A fraglume that, while the flag is there, gives piece 2 an output folder that does not
    // exist: the render itself fails, as it would on a node that cannot write.
    const fs::path flag = scratch() / "fail-piece-2", wrapper = scratch() / "fraglume-failing";
    std::ofstream(flag) << "";
    std::ofstream(wrapper) << "#!/bin/sh\n"
                              "case \"$*\" in *'--segment 2/4'*)\n"
                              "  if [ -e "
                           << quoted(flag.string()) << " ]; then shift 2; exec " << quoted(LUME_FRAGLUME)
                           << " --render /nonexistent/2.mkv \"$@\"; fi ;;\n"
                              "esac\n"
                              "exec "
                           << quoted(LUME_FRAGLUME) << " \"$@\"\n";
    fs::permissions(wrapper, fs::perms::owner_all);

    std::vector<std::string> args{"--cpus", "1", "--fraglume", wrapper.string(), shared.string(), "show.mkv"};
    args.insert(args.end(), kRange.begin(), kRange.end());
    const Outcome failed = renderFarm(args);
    EXPECT_EQ(failed.status, 1) << failed.output;
    EXPECT_NE(failed.output.find("segment 2 of 4 (frames 1260 to 1289) failed"), std::string::npos) << failed.output;
    EXPECT_NE(failed.output.find("/nonexistent"), std::string::npos) << "the task's own reason\n" << failed.output;
    EXPECT_EQ(entries(shared), std::vector<std::string>{".farm"}) << failed.output;

    fs::remove(flag);
    const Outcome resumed = renderFarm({"--resume", shared.string()});
    ASSERT_EQ(resumed.status, 0) << resumed.output;
    EXPECT_NE(resumed.output.find("(segments 2 of 0 to 3)"), std::string::npos) << "only the failed piece again\n"
                                                                                << resumed.output;
    const lume::test::DecodedVideo video = lume::test::decodeVideo((shared / "show.mkv").string());
    EXPECT_EQ(video.frames.size(), 120u);
}

namespace {

// What the controller holds of the jobs whose script is `script`: one "name state comment"
// line for each (an array's tasks one by one), jobs that have ended included.
std::vector<std::string> jobsRunning(const fs::path &script)
{
    const Outcome queue = run({"squeue", "-h", "-r", "-t", "all", "-o", "%j %T %k|%o"});
    std::vector<std::string> jobs;
    std::istringstream lines(queue.output);
    for (std::string line; std::getline(lines, line);) {
        const size_t bar = line.rfind('|' + script.string());
        if (bar != std::string::npos && bar + 1 + script.string().size() == line.size())
            jobs.push_back(line.substr(0, bar));
    }
    return jobs;
}

// Names that are valid file names but shell text: quotes of both kinds, a command
// substitution, a pattern, a leading dash, the characters sbatch reads in its file patterns.
const std::string kHostile = "it's $(touch PWNED) \"x\" * %a \\b";

// No command hidden in a name ran anywhere the render's shells run.
void expectNothingRan(const std::vector<fs::path> &folders)
{
    for (const fs::path &folder : folders)
        for (const auto &entry : fs::recursive_directory_iterator(folder))
            EXPECT_NE(entry.path().filename(), "PWNED") << entry.path();
    EXPECT_FALSE(fs::exists("PWNED")) << fs::current_path();
}

} // namespace

TEST_F(FarmRender, AnyFileNameAndSbatchValuesWithSpacesReachTheClusterAsGiven)
{
    const fs::path shared = sharedFolder("names " + kHostile);
    const fs::path workdir = sharedFolder("work " + kHostile), fraglume = scratch() / ("fraglume " + kHostile);
    fs::create_symlink(LUME_SOURCE_DIR "/resources/vell-short.mp3", workdir / "vell-short.mp3");
    fs::create_symlink(LUME_FRAGLUME, fraglume);
    const std::string out = "-" + kHostile + ".mkv";
    const Outcome farm = renderFarm({"--segments",    "2",
                                     "--cpus",        "1",
                                     "--fraglume",    fraglume.string(),
                                     "--workdir",     workdir.string(),
                                     "--sbatch",      "--comment=night run *",
                                     shared.string(), out,
                                     "--size",        "320x240",
                                     "--fps",         "30",
                                     "--from",        "40",
                                     "--to",          "42"});
    ASSERT_EQ(farm.status, 0) << farm.output;
    const lume::test::DecodedVideo video = lume::test::decodeVideo((shared / out).string());
    EXPECT_EQ(video.frames.size(), 60u);
    EXPECT_TRUE(video.hasAudio);
    const std::vector<std::string> tasks = jobsRunning(shared / ".farm" / "task.sh");
    EXPECT_EQ(tasks, std::vector<std::string>(2, "fraglume-render COMPLETED night run *"));
    EXPECT_EQ(jobsRunning(shared / ".farm" / "join.sh"),
              std::vector<std::string>{"fraglume-join COMPLETED night run *"});
    expectNothingRan({scratch()});
}

TEST_F(FarmRender, AResumeWhileTheJobsStillRunSubmitsNothingAgainAndFollowsThemToTheEnd)
{
    const fs::path shared = sharedFolder("resume " + kHostile);
    // A fraglume that waits while the hold is there: the tasks stay queued or running.
    const fs::path hold = scratch() / "hold", wrapper = scratch() / "fraglume-held";
    std::ofstream(hold) << "";
    std::ofstream(wrapper) << "#!/bin/sh\nwhile [ -e " << quoted(hold.string()) << " ]; do sleep 0.2; done\nexec "
                           << quoted(LUME_FRAGLUME) << " \"$@\"\n";
    fs::permissions(wrapper, fs::perms::owner_all);

    // Ctrl-C once the jobs are submitted: the following stops, the jobs go on.
    const std::string out = "seq " + kHostile;
    std::vector<std::string> args{"--cpus", "1", "--fraglume", wrapper.string(), shared.string(), "--frames", out};
    args.insert(args.end(), kRange.begin(), kRange.end());
    const Outcome stopped = renderFarm(args, "join job ", [](pid_t group) { ::kill(-group, SIGINT); });
    ASSERT_NE(stopped.status, 0) << stopped.output;

    // The resume finds every piece and the join alive; once it has said so, the hold goes.
    const Outcome resumed =
        renderFarm({"--resume", shared.string()}, "segments done:", [&](pid_t) { fs::remove(hold); });
    ASSERT_EQ(resumed.status, 0) << resumed.output;
    EXPECT_NE(resumed.output.find("still queued or running: segments 0-3"), std::string::npos) << resumed.output;
    EXPECT_EQ(resumed.output.find("render job "), std::string::npos) << resumed.output;
    EXPECT_EQ(jobsRunning(shared / ".farm" / "task.sh").size(), 4u) << resumed.output;
    EXPECT_EQ(jobsRunning(shared / ".farm" / "join.sh").size(), 1u) << resumed.output;
    EXPECT_EQ(entries(shared / out).size(), 120u);
    expectNothingRan({scratch()});
}

TEST(FarmRefusals, MorePiecesThanTheJoinsCommandLineCanNameAreRefusedBeforeAnythingIsSubmitted)
{
    const fs::path shared = sharedFolder("too-many");
    const Outcome farm =
        renderFarm({"--segments", "100000", "--fraglume", LUME_FRAGLUME, shared.string(), "show.mkv", "--fps", "30"});
    EXPECT_EQ(farm.status, 1) << farm.output;
    EXPECT_NE(farm.output.find("--segments 100000: the join's command line would exceed the system's limit"),
              std::string::npos)
        << farm.output;
    EXPECT_TRUE(entries(shared).empty()) << farm.output;
}
