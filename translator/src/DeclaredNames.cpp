/*
 * Stores declared names folded by FoldName for look-up, and builds the set of folded names that
 * statement lines check their tokens against.
 */
#include "DeclaredNames.h"

#include "Text.h"

namespace vireska {

void DeclaredNameSet::Assign(const std::vector<std::string>& names) {
    folded_.clear();
    folded_.reserve(names.size());
    for (const std::string& name : names) folded_.insert(FoldName(name));
}

bool DeclaredNameSet::Matches(std::string_view token) const {
    return folded_.count(FoldName(token)) != 0;
}

void DeclaredNames::Add(const std::string& name) {
    // The index is tried before the list, so a duplicate throws DuplicateNameError and leaves
    // entries_ unchanged.
    auto [it, inserted] = index_.emplace(FoldName(name), entries_.size());
    if (!inserted) throw DuplicateNameError("duplicate name: " + name);
    entries_.push_back(name);
}

bool DeclaredNames::Contains(std::string_view name) const {
    return index_.count(FoldName(name)) != 0;
}

void DeclaredNames::Clear() {
    index_.clear();
    entries_.clear();
}

}  // namespace vireska
