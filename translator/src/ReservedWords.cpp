// The translator's reserved-word table, offered to the editor.
#include "vireska/ReservedWords.h"

#include "Keywords.h"

namespace vireska {

// The one table of reserved words, shared rather than copied.
std::span<const std::string_view> ReservedWordList() { return ReservedWords; }

}  // namespace vireska
