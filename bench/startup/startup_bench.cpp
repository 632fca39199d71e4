// How long the program takes to reach the screen, and how much memory it holds then, against a
// bare Qt window of the same size showing one label. Each probe is started in turn, as a new
// process, many times; the time runs from just before the process is started to the moment it
// reports its first frame. Prints the medians and their ratios, and whether they are within the
// targets (1.15 x the time, 1.1 x the memory).
//
//   quiravel_startup_bench [rounds]        (default 30; QT_QPA_PLATFORM defaults to offscreen)

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kTimeTarget = 1.15;
constexpr double kMemoryTarget = 1.1;

struct Start {
    double milliseconds = 0;
    long residentKiB = 0;
};

struct Probe {
    const char* name;
    std::string path;
    std::vector<double> milliseconds;
    std::vector<double> residentKiB;
};

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "quiravel_startup_bench: %s\n", what.c_str());
    std::exit(1);
}

// Starts the probe, reads its one line, and waits for it to end.
Start StartOnce(const std::string& path) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        Fail("no pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};

    const auto before = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        Fail("cannot start " + path + ": " + std::strerror(spawned));
    }
    std::string output;
    char buffer[256];
    for (ssize_t n; output.find('\n') == std::string::npos &&
                    (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(n));
    }
    const auto reported = std::chrono::steady_clock::now();
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);

    Start start;
    if (std::sscanf(output.c_str(), "first_frame rss_kib=%ld", &start.residentKiB) != 1) {
        Fail(path + " did not report its first frame");
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Fail(path + " did not exit with status 0");
    }
    start.milliseconds = std::chrono::duration<double, std::milli>(reported - before).count();
    return start;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Beside(const char* self, const char* name) {
    std::string path(self);
    const std::size_t slash = path.rfind('/');
    return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + name;
}

} // namespace

int main(int argc, char* argv[]) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 30;
    if (rounds < 1) {
        Fail("rounds must be a positive number");
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Probe bare{"bare Qt window", Beside(argv[0], "quiravel_bare_window"), {}, {}};
    Probe program{"quiravel", Beside(argv[0], "quiravel_program_probe"), {}, {}};

    // Warm the page cache and fontconfig's cache, then alternate so that both meet the same
    // machine.
    StartOnce(bare.path);
    StartOnce(program.path);
    for (int round = 0; round < rounds; ++round) {
        for (Probe* probe : {&bare, &program}) {
            const Start start = StartOnce(probe->path);
            probe->milliseconds.push_back(start.milliseconds);
            probe->residentKiB.push_back(static_cast<double>(start.residentKiB));
        }
    }

    std::printf("Start-up on QT_QPA_PLATFORM=%s, median of %d starts each:\n",
                std::getenv("QT_QPA_PLATFORM"), rounds);
    std::printf("%-16s %14s %16s\n", "", "to first frame", "resident memory");
    for (const Probe* probe : {&bare, &program}) {
        std::printf("%-16s %11.1f ms %12.0f KiB\n", probe->name, Median(probe->milliseconds),
                    Median(probe->residentKiB));
    }
    const double timeRatio = Median(program.milliseconds) / Median(bare.milliseconds);
    const double memoryRatio = Median(program.residentKiB) / Median(bare.residentKiB);
    std::printf("%-16s %12.2f x %14.2f x\n", "ratio", timeRatio, memoryRatio);
    std::printf("%-16s %12.2f x %14.2f x  %s\n", "target", kTimeTarget, kMemoryTarget,
                timeRatio <= kTimeTarget && memoryRatio <= kMemoryTarget ? "met" : "NOT MET");
    return 0;
}
