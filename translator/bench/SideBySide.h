// Side-by-side figures: a routine of Vireska timed in turns with a reference
// that does the same job plainly (A, B, A, B, ...), so that a busy machine
// slows both alike; the figure is the ratio of their medians. Each figure is
// printed as one row of the Markdown table that scripts/bench.sh heads.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace vireska::bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The seconds one call of `work` takes.
inline double TimeOnce(const std::function<void()>& work) {
    const Clock::time_point start = Clock::now();
    work();
    return SecondsSince(start);
}

inline double Median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const size_t middle = samples.size() / 2;
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

// One turn of a side: the seconds its timed part took (a turn may do untimed
// preparation of its own around it).
using Turn = std::function<double()>;

struct Medians {
    double measured = 0;   // seconds
    double reference = 0;  // seconds
};

// `warmups` untimed turns of each side, then `rounds` timed turns of each,
// alternating and starting with a different side every round.
inline Medians MeasureInTurns(const Turn& measured, const Turn& reference, int rounds,
                              int warmups = 1) {
    for (int i = 0; i < warmups; ++i) {
        measured();
        reference();
    }
    std::vector<double> a, b;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            a.push_back(measured());
            b.push_back(reference());
        } else {
            b.push_back(reference());
            a.push_back(measured());
        }
    }
    return {Median(a), Median(b)};
}

// The number of rounds: "--rounds=N" on the command line, else `fallback`.
inline int RoundsFromArguments(int argc, char** argv, int fallback) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rounds=", 9) == 0) {
            const int rounds = std::atoi(argv[i] + 9);
            if (rounds > 0) return rounds;
        }
    }
    return fallback;
}

// A duration as people read it: 412 µs, 12.3 ms, 1.25 s.
inline std::string FormatSeconds(double seconds) {
    char text[32];
    if (seconds < 1e-3) std::snprintf(text, sizeof text, "%.3g µs", seconds * 1e6);
    else if (seconds < 1) std::snprintf(text, sizeof text, "%.3g ms", seconds * 1e3);
    else std::snprintf(text, sizeof text, "%.3g s", seconds);
    return text;
}

// What a figure must stay under: a share of the reference ("under 5%") or a
// multiple of it ("under 2×").
struct Goal {
    enum class Kind { Share, Multiple } kind;
    double limit;  // 0.05 for 5%, 2 for 2×
};

// A ratio in the goal's terms: "3.3%" or "1.42×"; a goal's limit plainer.
inline std::string FormatRatio(double ratio, Goal::Kind kind, bool goal = false) {
    char text[32];
    if (kind == Goal::Kind::Share) std::snprintf(text, sizeof text, goal ? "%g%%" : "%.1f%%", ratio * 100);
    else std::snprintf(text, sizeof text, goal ? "%g×" : "%.2f×", ratio);
    return text;
}

// Prints the figure's row: | figure | Vireska | reference | ratio | goal | met |
// and returns whether the goal was met.
inline bool PrintRow(const std::string& figure, const Medians& medians, const Goal& goal) {
    const double ratio = medians.reference > 0 ? medians.measured / medians.reference : 0;
    const bool met = medians.reference > 0 && ratio < goal.limit;
    std::printf("| %s | %s | %s | %s | under %s | %s |\n", figure.c_str(),
                FormatSeconds(medians.measured).c_str(), FormatSeconds(medians.reference).c_str(),
                FormatRatio(ratio, goal.kind).c_str(), FormatRatio(goal.limit, goal.kind, true).c_str(),
                met ? "yes" : "**no**");
    std::fflush(stdout);
    return met;
}

// Runs a program (no shell: the arguments go as they are) with its output
// thrown away and waits for it; the seconds from start to end. A program that
// cannot be started or that fails is an error of the measurement.
inline double TimeProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + arguments[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("lost " + arguments[0]);
    }
    const double seconds = SecondsSince(start);
    if (!WIFEXITED(status)) throw std::runtime_error(arguments[0] + " ended by a signal");
    if (WEXITSTATUS(status) != 0)
        throw std::runtime_error(arguments[0] + " failed with exit status " +
                                 std::to_string(WEXITSTATUS(status)));
    return seconds;
}

}  // namespace vireska::bench
