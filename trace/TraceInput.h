// Input for a traced run carried by the program itself: comment lines of
// the form
//     ! ΕΙΣΟΔΟΣ: 5, 'Άννα', 3.2
// give the values that ΔΙΑΒΑΣΕ reads, in order; texts stand between
// apostrophes (an apostrophe inside doubled), numbers and logical values
// as written. Several such lines add up.
#pragma once

#include <string>
#include <vector>

namespace vireska {

// The values of every "! ΕΙΣΟΔΟΣ:" line of a UTF-8 source, one input line
// each, every one ended by "\n". Empty when the program has none.
std::string InputFromComments(const std::vector<std::string>& utf8Lines);

}  // namespace vireska
