// The errors of one textbook-level translation: at most one per source
// line, the first one found; shown in line order.
#pragma once

#include <map>
#include <string>

namespace vireska::textbook {

class Diagnostics {
public:
    void Report(int line, const std::string& message) { errors_.emplace(line, message); }
    bool Any() const { return !errors_.empty(); }
    bool HasLine(int line) const { return errors_.count(line) != 0; }
    const std::map<int, std::string>& Errors() const { return errors_; }

private:
    std::map<int, std::string> errors_;
};

// A fault inside one line: the parser or checker throws it and the line's
// handler reports it and goes on with the next line.
struct LineError {
    std::string message;
};

}  // namespace vireska::textbook
