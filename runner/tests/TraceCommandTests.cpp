// `vireska-run --trace` without the tool around it: the table as
// tab-separated text on standard output and the exit status of each end.
#include <gtest/gtest.h>

#include <sstream>

#include "TraceCommand.h"
#include "vireska/Codepage.h"

namespace vireska {
namespace {

std::vector<std::string> Program(const std::vector<std::string>& body) {
    std::vector<std::string> lines = {"ΠΡΟΓΡΑΜΜΑ Π", "ΜΕΤΑΒΛΗΤΕΣ", "  ΑΚΕΡΑΙΕΣ: Α",
                                      "  ΠΡΑΓΜΑΤΙΚΕΣ: Χ", "  ΛΟΓΙΚΕΣ: Λ", "ΑΡΧΗ"};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.push_back("ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
    for (std::string& line : lines) line = *Utf8ToCp1253(line);
    return lines;
}

struct Result {
    int status;
    std::string out, err;
};

Result TraceRun(const std::vector<std::string>& body, const std::string& input = "",
           TraceLimits limits = {}) {
    std::ostringstream out, err;
    const int status = TraceCommand(Program(body), "Π.glo", LanguageLevel::Default, input,
                                    limits, out, err);
    return {status, out.str(), err.str()};
}

// Values as ΓΛΩΣΣΑ writes them, the program's output only in its column,
// and empty cells where nothing changed.
TEST(TraceCommand, PrintsTheTableAsTabSeparatedText) {
    const Result result = TraceRun({"ΔΙΑΒΑΣΕ Α", "Χ <- Α / 4", "Λ <- Χ > 1", "ΓΡΑΨΕ 'Χ=', Α / 4"},
                              "10\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "Γραμμή\tΑ\tΧ\tΛ\tΣυνθήκη\tΈξοδος\n"
              "7\t10\t\t\t\t\n"
              "8\t\t2.5\t\t\t\n"
              "9\t\t\tΑΛΗΘΗΣ\t\t\n"
              "10\t\t\t\t\tΧ= 2.5000000000000000E+000\n");
}

TEST(TraceCommand, ExitStatusOfEachEnd) {
    struct Case {
        const char* what;
        std::vector<std::string> body;
        std::string input;
        int status;
        TraceLimits limits = {20, 5};  // a row limit that ends an endless loop at once
    };
    const Case cases[] = {
        {"translation errors", {"Α <- "}, "", 1},
        {"run-time error", {"Α <- 0", "Α <- 1 DIV Α"}, "", 5},
        {"no more input", {"ΔΙΑΒΑΣΕ Α"}, "", 5},
        {"row limit", {"ΟΣΟ ΑΛΗΘΗΣ ΕΠΑΝΑΛΑΒΕ", "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"}, "", 6},
    };
    for (const Case& c : cases) {
        const Result result = TraceRun(c.body, c.input, c.limits);
        EXPECT_EQ(result.status, c.status) << c.what << "\n" << result.out << result.err;
    }
    EXPECT_NE(TraceRun({"Α <- "}).err.find("Σφάλμα"), std::string::npos);
    EXPECT_TRUE(TraceRun({"Α <- 0", "Α <- 1 DIV Α"}).out.ends_with(
        "\tΣφάλμα εκτέλεσης 200: διαίρεση με το μηδέν (ο διαιρέτης μιας DIV ή MOD είναι 0).\n"));
}

}  // namespace
}  // namespace vireska
