// Running a program for a test: argument list (no shell), standard input
// from a file or empty, both output streams captured.
#pragma once

#include <string>
#include <vector>

namespace vireska::test {

struct ProcessResult {
    int exitCode = -1;  // -1 when the program could not start or died from a signal
    int signal = 0;     // the signal that ended it, if any
    std::string out;
    std::string err;
};

// Runs `argv[0]` (found on PATH when it has no "/") with `argv` and waits for
// it. `inputPath` empty means an empty standard input.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& inputPath = {},
                         const std::string& workingDirectory = {});

// Like RunProcess, with standard input fed from `input` instead of a file.
ProcessResult RunProcessWithInput(const std::vector<std::string>& argv, const std::string& input);

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    // Writes `bytes` to a file of the folder and returns its path.
    std::string write(const std::string& name, const std::string& bytes) const;

private:
    std::string path_;
};

// Every byte of a file; fails the calling test when the file cannot be read.
std::string ReadFileBytes(const std::string& path);

}  // namespace vireska::test
