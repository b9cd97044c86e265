// Names a program declares: the checks of one name, and names that would
// meet once they are Pascal.
#include <gtest/gtest.h>

#include "TranslationState.h"
#include "TranslatorTestText.h"

namespace vireska {
namespace {

using testing::Cp;
using testing::MessagesOf;

struct NameCase {
    std::string name;
    std::string message;  // "" when the name passes
};

// The message CheckName shows for a name, or "" for none.
std::string CheckNameMessage(const std::string& name) {
    TTranslationState state;
    CheckName(state, name, 1);
    return state.Messages.empty() ? "" : MessagesOf(state.Messages).front();
}

TEST(CheckName, ShowsTheFirstFaultOfAName) {
    const NameCase cases[] = {
        {"", "Όνομα αναμένεται"},
        {Cp("ΑΝ"), "Ακατάλληλο όνομα: 'ΑΝ'"},
        {"DIV", "Ακατάλληλο όνομα: 'DIV'"},
        {Cp("ΓΡΑΨΕ"), "Ακατάλληλο όνομα: 'ΓΡΑΨΕ'"},
        {Cp("Ή"), "Ακατάλληλο όνομα: 'Ή'"},
        {Cp("ΧΑΡΑΚΤΗΡΕΣ"), "Ακατάλληλο όνομα: 'ΧΑΡΑΚΤΗΡΕΣ'"},
        {Cp("ΓΡΑΦΕ"), "Ακατάλληλο όνομα: 'ΓΡΑΦΕ'"},
        {Cp("1ος"), "Ακατάλληλος χαρακτήρας: '1'"},
        {Cp("μέσος-όρος"), "Ακατάλληλος χαρακτήρας: '-'"},
        {Cp("9+α"), "Ακατάλληλος χαρακτήρας: '9'"},
        {Cp("τιμή'"), "Ακατάλληλος χαρακτήρας: ''''"},
        {Cp("α@β"), "Ακατάλληλος χαρακτήρας: '@'"},
        {Cp("α~β"), "Ακατάλληλος χαρακτήρας: '~'"},
        // accepted: the reserved words are capitals, exactly
        {Cp("αν"), ""},
        {Cp("Αρχή"), ""},
        {Cp("Γράψε"), ""},
        {Cp("γραψε"), ""},
        {Cp("μέσος_όρος"), ""},
        {Cp("Α1"), ""},
        {"x2", ""},
        {"_x", ""},
        {std::string(127, 'a'), ""},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(CheckNameMessage(c.name), c.message) << testing::Utf(c.name);
}

// Names the output pass could not turn into a Pascal identifier, or that
// would be one of Pascal's own words, are rejected although ΓΛΩΣΣΑ's own
// rules let them through.
TEST(CheckName, RejectsNamesThatCannotBePascalIdentifiers) {
    const NameCase cases[] = {
        {Cp("Π[1]"), "Ακατάλληλος χαρακτήρας: '['"},
        {Cp("α{β"), "Ακατάλληλος χαρακτήρας: '{'"},
        {Cp("α|β"), "Ακατάλληλος χαρακτήρας: '|'"},
        {Cp("α}"), "Ακατάλληλος χαρακτήρας: '}'"},
        {Cp("Α\tΒ"), "Ακατάλληλος χαρακτήρας: '\t'"},
        {Cp("ΐδιος"), "Ακατάλληλος χαρακτήρας: 'ΐ'"},
        {Cp("ΰψος"), "Ακατάλληλος χαρακτήρας: 'ΰ'"},
        {Cp("α°"), "Ακατάλληλος χαρακτήρας: '°'"},
        {Cp("ΤΟ"), "Ακατάλληλο όνομα: 'ΤΟ' (λέξη της Pascal)"},
        {Cp("ΔΟ"), "Ακατάλληλο όνομα: 'ΔΟ' (λέξη της Pascal)"},
        {Cp("ΙΦ"), "Ακατάλληλο όνομα: 'ΙΦ' (λέξη της Pascal)"},
        {Cp("ΙΝ"), "Ακατάλληλο όνομα: 'ΙΝ' (λέξη της Pascal)"},
        {Cp("ΟΡ"), "Ακατάλληλο όνομα: 'ΟΡ' (λέξη της Pascal)"},
        {Cp("ΕΝΔ"), "Ακατάλληλο όνομα: 'ΕΝΔ' (λέξη της Pascal)"},
        {"begin", "Ακατάλληλο όνομα: 'begin' (λέξη της Pascal)"},
        {"END", "Ακατάλληλο όνομα: 'END' (λέξη της Pascal)"},
        {"var", "Ακατάλληλο όνομα: 'var' (λέξη της Pascal)"},
        {"div", "Ακατάλληλο όνομα: 'div' (λέξη της Pascal)"},
        // the routines and types the translated program uses
        {"writeln", "Ακατάλληλο όνομα: 'writeln' (λέξη της Pascal)"},
        {Cp("ΣΙΝ"), "Ακατάλληλο όνομα: 'ΣΙΝ' (λέξη της Pascal)"},
        {Cp("ΛΝ"), "Ακατάλληλο όνομα: 'ΛΝ' (λέξη της Pascal)"},
        {"Power", "Ακατάλληλο όνομα: 'Power' (λέξη της Pascal)"},
        {"math", "Ακατάλληλο όνομα: 'math' (λέξη της Pascal)"},
        {std::string(128, 'a'),
         "Ακατάλληλο όνομα: '" + std::string(128, 'a') + "' (πάνω από 127 χαρακτήρες)"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(CheckNameMessage(c.name), c.message) << testing::Utf(c.name);
}

// Two names that ΓΛΩΣΣΑ tells apart but that meet in Pascal: the later one
// is rejected, naming the earlier.
TEST(RecordPascalName, RejectsANameWhosePascalFormIsTaken) {
    const struct {
        const char* first;
        const char* second;
        const char* message;
    } cases[] = {
        {"ΘΕΣΗ", "ΤΕΣΗ", "Ακατάλληλο όνομα: 'ΤΕΣΗ' (ίδιο στην Pascal με 'ΘΕΣΗ')"},
        {"ΗΛΙΚΙΑ", "ιλικία", "Ακατάλληλο όνομα: 'ιλικία' (ίδιο στην Pascal με 'ΗΛΙΚΙΑ')"},
        {"α", "ά", "Ακατάλληλο όνομα: 'ά' (ίδιο στην Pascal με 'α')"},
        {"Ψ", "c", "Ακατάλληλο όνομα: 'c' (ίδιο στην Pascal με 'Ψ')"},
        {"ΘΕΣΗ", "ΘΕΣΗ2", ""},
    };
    for (const auto& c : cases) {
        TTranslationState state;
        RecordPascalName(state, Cp(c.first), 1);
        RecordPascalName(state, Cp(c.second), 2);
        const auto messages = MessagesOf(state.Messages);
        EXPECT_EQ(messages.empty() ? "" : messages.front(), c.message) << c.second;
    }
}

}  // namespace
}  // namespace vireska
