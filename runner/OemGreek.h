// Greek text for a console that speaks code page 737 (the Greek OEM code
// page of DOS and the Windows console), from and to Windows-1253.
#pragma once

#include <string>
#include <string_view>

namespace vireska {

// One line of Windows-1253 text as code page 737, byte for byte: every Greek
// letter takes its 737 form, the capitals with tonos or dialytika become the
// plain capital, every other byte stays as it is.
std::string ToOemGreek(std::string_view windows1253);

// Code page 737 text (a console's output) back to Windows-1253: the Greek
// letters, with and without accents, take their 1253 form; other bytes stay.
std::string OemGreekToAnsi(std::string_view cp737);

}  // namespace vireska
