// Code page conversion through the C library's iconv.
#include "vireska/Codepage.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace vireska {
namespace {

// Owns one iconv conversion handle for its whole lifetime and closes it in the destructor; copying
// is deleted so the handle is never closed twice.
class Iconv {
public:
    Iconv(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Iconv() { iconv_close(handle_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Converts as much as it can; returns the number of input bytes taken.
    size_t Convert(std::string_view input, std::string& output) {
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        char buffer[4096];
        while (inLeft > 0) {
            char* out = buffer;
            size_t outLeft = sizeof buffer;
            // iconv moves in, inLeft, out and outLeft forward as it converts; E2BIG only means the
            // 4096-byte buffer is full, so the loop appends it and goes on.
            size_t rc = iconv(handle_, &in, &inLeft, &out, &outLeft);
            output.append(buffer, static_cast<size_t>(out - buffer));
            // Any other error, such as an unconvertible, invalid or incomplete sequence, stops the
            // loop with in left pointing at that sequence.
            if (rc == static_cast<size_t>(-1) && errno != E2BIG) break;
        }
        return input.size() - inLeft;
    }

private:
    iconv_t handle_;
};

// A stray continuation byte or an invalid lead byte counts as a one-byte sequence.
size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

std::string Cp1253ToUtf8(std::string_view bytes) {
    Iconv converter("UTF-8", "WINDOWS-1253");
    std::string result;
    result.reserve(bytes.size() * 2);
    while (!bytes.empty()) {
        size_t taken = converter.Convert(bytes, result);
        bytes.remove_prefix(taken);
        // Convert stopped at a byte with no mapping; it becomes U+FFFD and conversion resumes
        // after it, so the loop always consumes every byte.
        if (!bytes.empty()) {  // an unassigned byte
            result += "\xEF\xBF\xBD";
            bytes.remove_prefix(1);
        }
    }
    return result;
}

std::optional<std::string> Utf8ToCp1253(std::string_view utf8, UnmappableCharacter* bad) {
    Iconv converter("WINDOWS-1253", "UTF-8");
    std::string result;
    result.reserve(utf8.size());
    size_t taken = converter.Convert(utf8, result);
    if (taken == utf8.size()) return result;
    if (bad) {
        // If the sequence is cut short at the end of the input, substr gives only the bytes that
        // remain.
        size_t length = Utf8SequenceLength(static_cast<unsigned char>(utf8[taken]));
        bad->character = std::string(utf8.substr(taken, length));
        bad->offset = taken;
    }
    return std::nullopt;
}

}  // namespace vireska
