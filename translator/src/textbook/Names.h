// Pascal names for ΓΛΩΣΣΑ names: the Latin form of the name, and a suffix
// only where that form is a word Pascal or the translation needs, or is
// already taken by another name.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace vireska::textbook {

// The Latin, lower-case form of a ΓΛΩΣΣΑ name.
std::string LatinName(std::string_view name);

// True for the words no Pascal name of the translation may be.
bool IsReservedPascalName(std::string_view latin);

// The first free form of `latin`: itself, then latin_, latin_2, latin_3 ...
// A form is free when it is not reserved and in neither set. The result is
// added to `own`.
std::string UniquePascalName(const std::string& latin, const std::set<std::string>& shared,
                             std::set<std::string>& own);

}  // namespace vireska::textbook
