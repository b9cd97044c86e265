// The declared names of one translation. Identity ignores letter case
// (Greek and Latin alike) while accents count; look-ups are hashed so that
// a program with thousands of names stays linear.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vireska {

// Raised when a name is declared a second time; the driver catches it for
// the line and reports the duplicate.
struct DuplicateNameError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The names that statement lines may use: a copy of the declared names
// taken at "ΑΡΧΗ".
class DeclaredNameSet {
public:
    void Assign(const std::vector<std::string>& names);
    bool Matches(std::string_view token) const;
    bool empty() const { return folded_.empty(); }

private:
    std::unordered_set<std::string> folded_;
};

// `DeclaredNames`: refuses a duplicate instead of adding it.
class DeclaredNames {
public:
    // Throws DuplicateNameError when the name is already there.
    void Add(const std::string& name);
    bool Contains(std::string_view name) const;
    // The declared names in the order they were added.
    const std::vector<std::string>& Entries() const { return entries_; }
    void Clear();

private:
    std::unordered_map<std::string, size_t> index_;  // folded name → entry
    std::vector<std::string> entries_;
};

}  // namespace vireska
