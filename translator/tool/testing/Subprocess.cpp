// Child processes and temporary folders for the tool's tests, through POSIX.
#include "Subprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <gtest/gtest.h>

// posix_spawnp below takes the environment explicitly; passing `environ` gives the child the
// test's own variables, PATH included, which is what lets a program name without "/" be found.
extern char** environ;

namespace vireska::test {
namespace {

// Reads both pipes until both close, so that neither child stream can fill
// up and stall the child.
void Drain(int outFd, int errFd, std::string& out, std::string& err) {
    // Both read ends are watched together. A closed end is set to -1, which poll ignores and the
    // loop skips, and `open` counts the ends still being read.
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&out, &err};
    int open = 2;
    char buffer[65536];
    while (open > 0) {
        // A signal that interrupts poll only restarts the wait; any other poll failure ends the
        // draining.
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // POLLHUP and POLLERR count as readable so that the read below reaches end-of-file and
            // closes the end. Without them, a hung-up pipe that reports no POLLIN would wake poll
            // forever while `open` never reaches zero.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t count = read(fds[i].fd, buffer, sizeof buffer);
            if (count > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& inputPath,
                         const std::string& workingDirectory) {
    ProcessResult result;
    int outPipe[2], errPipe[2];
    // O_CLOEXEC keeps the original pipe ends out of the child. The dup2 copies on 1 and 2 do not
    // carry the flag, so only those copies survive exec.
    if (pipe2(outPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    if (pipe2(errPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input is opened inside the child, from /dev/null when no path is given, so the
    // child never reads the test runner's own input.
    posix_spawn_file_actions_addopen(&actions, 0, inputPath.empty() ? "/dev/null" : inputPath.c_str(),
                                     O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    if (!workingDirectory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());

    std::vector<char*> arguments;
    for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    pid_t child;
    int spawnError = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write ends at once: while it holds them, neither pipe ever reaches
    // end-of-file and Drain would wait forever.
    close(outPipe[1]);
    close(errPipe[1]);
    if (spawnError != 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        result.err = std::string("cannot start ") + argv[0];
        return result;
    }
    // Draining comes before waitpid. A child that fills a pipe buffer blocks until someone reads,
    // so waiting first could hang both processes.
    Drain(outPipe[0], errPipe[0], result.out, result.err);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // After a normal exit only `exitCode` is set; after death by a signal only `signal` is set,
    // and `exitCode` stays -1.
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}

ProcessResult RunProcessWithInput(const std::vector<std::string>& argv, const std::string& input) {
    // `folder`, and so the input file, outlives the child, because RunProcess returns only after
    // waitpid.
    TemporaryFolder folder;
    return RunProcess(argv, folder.write("stdin", input));
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vireska-test-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, hence the writable buffer, which is then kept as
    // `path_`.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when the folder cannot be
    // removed.
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(const std::string& name, const std::string& bytes) const {
    std::string path = path_ + "/" + name;
    // Binary mode writes the bytes unchanged. Writing a name twice truncates and replaces the
    // earlier contents.
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
    return path;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // ADD_FAILURE marks the test failed but lets it go on, here with an empty string.
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace vireska::test
