// What splitting a render costs: the CPU time of a range rendered as N = 1, 2 and 4 segments
// plus their join, against one plain render of the same range, all through the executable in
// one run. A segment pays for its own start-up and for stepping the show up to its first
// frame (building the scenes before it); the join copies the picture and encodes the sound
// once. CPU time of the child processes (every thread: GL driver, encoder, loader), so other
// work on a shared machine does not count; rounds alternate, and the best of each is kept.
//
// Usage: bench_farm [from-seconds] [to-seconds] [WxH] [fps]   (default 40 50 640x360 30);
// run from the folder that holds vell-short.mp3, as the renders need their sound.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 2;

// Runs fraglume with `args` (its messages dropped) and returns its CPU seconds; exits the
// benchmark when it fails.
double runFraglume(const std::vector<std::string> &args)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stderr);
        std::vector<char *> argv{const_cast<char *>(LUME_FRAGLUME)};
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(LUME_FRAGLUME, argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_farm: fraglume %s ... failed\n", args.empty() ? "" : args[0].c_str());
        std::exit(1);
    }
    auto seconds = [](const timeval &t) { return double(t.tv_sec) + 1e-6 * double(t.tv_usec); };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int main(int argc, char **argv)
{
    const std::string from = argc > 1 ? argv[1] : "40", to = argc > 2 ? argv[2] : "50";
    const std::string size = argc > 3 ? argv[3] : "640x360", fps = argc > 4 ? argv[4] : "30";
    const std::vector<std::string> range{"--size", size, "--fps", fps, "--from", from, "--to", to};
    const fs::path folder = fs::temp_directory_path() / ("bench-farm-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    auto render = [&](std::vector<std::string> args) {
        args.insert(args.end(), range.begin(), range.end());
        return runFraglume(args);
    };

    const int counts[] = {1, 2, 4};
    double plain = 1e30, split[3] = {1e30, 1e30, 1e30}, joins[3] = {1e30, 1e30, 1e30};
    for (int round = 0; round < kRounds; ++round) {
        plain = std::min(plain, render({"--render", (folder / "plain.mp4").string()}));
        for (int i = 0; i < 3; ++i) {
            const int n = counts[i];
            double cpu = 0.0;
            std::vector<std::string> join{"--join", (folder / "joined.mp4").string()};
            for (int k = 0; k < n; ++k) {
                const std::string piece = (folder / (std::to_string(k) + ".mkv")).string();
                cpu += render({"--render", piece, "--segment", std::to_string(k) + "/" + std::to_string(n)});
                join.push_back(piece);
            }
            const double joinCpu = runFraglume(join);
            split[i] = std::min(split[i], cpu + joinCpu);
            joins[i] = std::min(joins[i], joinCpu);
            fs::remove(folder / "joined.mp4");
        }
    }
    fs::remove_all(folder);

    std::printf("range %s s to %s s at %s, %s fps; CPU seconds, best of %d rounds\n", from.c_str(), to.c_str(),
                size.c_str(), fps.c_str(), kRounds);
    std::printf("plain render:           %7.2f s\n", plain);
    for (int i = 0; i < 3; ++i)
        std::printf("N = %d segments + join: %7.2f s (join %.2f s)  %.3fx the plain render (goal at most 1.05x)\n",
                    counts[i], split[i], joins[i], split[i] / plain);
    // Each piece beyond the first pays a start-up of its own; the rest scales with the frames.
    const double perPiece = (split[2] - split[0]) / 3.0;
    const double frames = (std::atof(to.c_str()) - std::atof(from.c_str())) * std::atof(fps.c_str());
    std::printf("each piece beyond the first: %+.2f s; the split stays within 5 %% of a plain render once a\n"
                "piece holds %.0f s of render CPU time (%.0f frames like these, %.1f ms each)\n",
                perPiece, perPiece / 0.05, perPiece / 0.05 / (plain / frames), 1e3 * plain / frames);
    return 0;
}
