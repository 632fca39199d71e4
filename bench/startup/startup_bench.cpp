// How long the program takes to reach the screen, how much memory it holds then and how many
// instructions it ran to get there, against a bare Qt window of the same size showing one label.
// Each probe is started in turn, as a new process, many times; the time runs from just before the
// process is started to the moment it reports its first frame. The instructions are counted by
// callgrind, up to that report, when valgrind is installed. Prints the medians and their ratios,
// and on X (xcb), the platform the program runs on, whether they are within the targets: 1.15 x
// the time, 1.1 x the memory, 1.10 x the instructions. On another platform (offscreen, that of the
// tests) the figures are for information. Beside them, also for information, a window of the
// main form's controls as Qt makes them, without the program (controls_window.cpp): what the
// controls shown at the start cost by themselves.
//
//   quiravel_startup_bench [rounds [counted]]
//
// rounds: starts of each probe timed (30); counted: starts of each under callgrind (3, 0 for
// none). QT_QPA_PLATFORM defaults to offscreen.

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kTimeTarget = 1.15;
constexpr double kMemoryTarget = 1.1;
constexpr double kInstructionTarget = 1.10;
// The platform the targets hold on.
constexpr const char* kTargetPlatform = "xcb";

struct Start {
    double milliseconds = 0;
    long residentKiB = 0;
};

struct Probe {
    const char* name;
    std::string path;
    std::vector<double> milliseconds;
    std::vector<double> residentKiB;
    std::vector<double> instructions;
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

// The path of the program of that name in PATH, if there is one.
std::optional<std::string> OnPath(const char* name) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        end = end == std::string::npos ? folders.size() : end;
        const std::string candidate = folders.substr(start, end - start) + "/" + name;
        if (end > start && access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        start = end + 1;
    }
    return std::nullopt;
}

// Runs the probe under callgrind and returns the instructions it ran up to the report of its
// first frame: callgrind writes what it counted so far to a file of its own when the report is
// called (--dump-before), and the rest at the end.
double CountInstructions(const std::string& valgrind, const std::string& path) {
    char folder[] = "/tmp/quiravel_startup_XXXXXX";
    if (!mkdtemp(folder)) {
        Fail("no temporary folder");
    }
    const std::string out = std::string(folder) + "/callgrind.out";
    const std::string outFile = "--callgrind-out-file=" + out;
    const char* dumpBefore = "--dump-before=quiravel::bench::ReportFirstFrame*";
    char* argv[] = {const_cast<char*>(valgrind.c_str()), const_cast<char*>("--tool=callgrind"),
                    const_cast<char*>(outFile.c_str()),  const_cast<char*>(dumpBefore),
                    const_cast<char*>(path.c_str()),     nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, valgrind.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        Fail("cannot start " + valgrind + ": " + std::strerror(spawned));
    }
    int status = 0;
    waitpid(child, &status, 0);
    double counted = -1;
    std::ifstream dump(out + ".1");
    for (std::string line; std::getline(dump, line);) {
        if (line.rfind("summary: ", 0) == 0) {
            counted = std::strtod(line.c_str() + 9, nullptr);
        }
    }
    std::remove((out + ".1").c_str());
    std::remove(out.c_str());
    rmdir(folder);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || counted < 0) {
        Fail(path + " under callgrind did not report its first frame");
    }
    return counted;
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
    const int counted = argc > 2 ? std::atoi(argv[2]) : 3;
    if (rounds < 1 || counted < 0) {
        Fail("rounds must be a positive number, counted one not negative");
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string platform = std::getenv("QT_QPA_PLATFORM");
    Probe bare{"bare Qt window", Beside(argv[0], "quiravel_bare_window"), {}, {}, {}};
    Probe program{"quiravel", Beside(argv[0], "quiravel_program_probe"), {}, {}, {}};
    // For information: the main form's controls as Qt makes them, without the program.
    Probe controls{"form's controls", Beside(argv[0], "quiravel_controls_window"), {}, {}, {}};
    Probe* const probes[] = {&bare, &controls, &program};

    // Warm the page cache and fontconfig's cache, then alternate so that all meet the same
    // machine.
    for (const Probe* probe : probes) {
        StartOnce(probe->path);
    }
    for (int round = 0; round < rounds; ++round) {
        for (Probe* probe : probes) {
            const Start start = StartOnce(probe->path);
            probe->milliseconds.push_back(start.milliseconds);
            probe->residentKiB.push_back(static_cast<double>(start.residentKiB));
        }
    }
    const std::optional<std::string> valgrind = counted > 0 ? OnPath("valgrind") : std::nullopt;
    if (valgrind) {
        for (int round = 0; round < counted; ++round) {
            for (Probe* probe : probes) {
                probe->instructions.push_back(CountInstructions(*valgrind, probe->path));
            }
        }
    }

    std::printf("Start-up on QT_QPA_PLATFORM=%s, median of %d starts each", platform.c_str(),
                rounds);
    if (valgrind) {
        std::printf(" (instructions: %d under callgrind)", counted);
    }
    std::printf(":\n");
    std::printf("%-16s %14s %16s %14s\n", "", "to first frame", "resident memory", "instructions");
    for (const Probe* probe : probes) {
        std::printf("%-16s %11.1f ms %12.0f KiB", probe->name, Median(probe->milliseconds),
                    Median(probe->residentKiB));
        if (valgrind) {
            std::printf(" %12.1f M", Median(probe->instructions) / 1e6);
        }
        std::printf("\n");
    }
    const double timeRatio = Median(program.milliseconds) / Median(bare.milliseconds);
    const double memoryRatio = Median(program.residentKiB) / Median(bare.residentKiB);
    const double instructionRatio =
        valgrind ? Median(program.instructions) / Median(bare.instructions) : 0;
    const auto printRatios = [&](const char* name, const Probe& probe) {
        std::printf("%-16s %12.2f x %14.2f x", name,
                    Median(probe.milliseconds) / Median(bare.milliseconds),
                    Median(probe.residentKiB) / Median(bare.residentKiB));
        if (valgrind) {
            std::printf(" %12.2f x", Median(probe.instructions) / Median(bare.instructions));
        }
        std::printf("\n");
    };
    printRatios("controls ratio", controls);
    printRatios("ratio", program);
    if (platform == kTargetPlatform) {
        const bool met = timeRatio <= kTimeTarget && memoryRatio <= kMemoryTarget &&
                         (!valgrind || instructionRatio <= kInstructionTarget);
        std::printf("%-16s %12.2f x %14.2f x", "target", kTimeTarget, kMemoryTarget);
        if (valgrind) {
            std::printf(" %12.2f x", kInstructionTarget);
        }
        std::printf("  %s\n", met ? "met" : "NOT MET");
    } else {
        std::printf("(for information: the targets hold on QT_QPA_PLATFORM=%s)\n", kTargetPlatform);
    }
    if (!valgrind && counted > 0) {
        std::printf("(instructions not counted: valgrind is not installed, Debian package "
                    "valgrind)\n");
    }
    return 0;
}
