// vireska-run --trace through the real tool: the input from standard
// input, the table on standard output, a usage error for a bad --steps.
#include <gtest/gtest.h>

#include "Subprocess.h"

namespace vireska {
namespace {

TEST(RunToolTrace, PrintsTheTableOfTheRun) {
    test::TemporaryFolder folder;
    const std::string program = folder.write(
        "a.glo", "ΠΡΟΓΡΑΜΜΑ Α\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: Ν, Σ\nΑΡΧΗ\n  ΔΙΑΒΑΣΕ Ν\n"
                 "  Σ <- Ν * 2\n  ΓΡΑΨΕ Σ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n");
    const test::ProcessResult result =
        test::RunProcessWithInput({VIRESKA_RUN_TOOL, "--trace", "--utf8", program}, "3\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out,
              "Γραμμή\tΝ\tΣ\tΣυνθήκη\tΈξοδος\n5\t3\t\t\t\n6\t\t6\t\t\n7\t\t\t\t6\n");
    const test::ProcessResult limited = test::RunProcessWithInput(
        {VIRESKA_RUN_TOOL, "--trace", "--steps", "2", "--utf8", program}, "3\n");
    EXPECT_EQ(limited.exitCode, 6);
    EXPECT_EQ(test::RunProcessWithInput({VIRESKA_RUN_TOOL, "--trace", "--steps", "x", program}, "")
                  .exitCode,
              2);
}

}  // namespace
}  // namespace vireska
