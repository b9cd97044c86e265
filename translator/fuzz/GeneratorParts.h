// The pieces the program generator is built from: the byte-driven choices,
// the names a generated program declares and the spellings of keywords.
// Texts are UTF-8 here; the generator converts each finished program once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vireska::fuzz {

// Reads one choice per input byte; past the end every choice is 0, which
// always means the simplest, ending option, so every program ends.
class Choices {
public:
    Choices(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Exhausted() const { return position_ >= size_; }
    unsigned Next(unsigned range) {
        if (range == 0) return 0;
        unsigned value = position_ < size_ ? data_[position_] : 0;
        ++position_;
        return value % range;
    }
    // True with a chance of one in `range`, never once the bytes are used up.
    bool OneIn(unsigned range) { return !Exhausted() && Next(range) == 0; }
    template <typename T, size_t N>
    const T& Pick(const std::array<T, N>& items) { return items[Next(N)]; }
    template <typename T>
    const T& Pick(const std::vector<T>& items) { return items[Next(static_cast<unsigned>(items.size()))]; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
};

enum class Type { Integer, Real, Text, Logical };

struct Variable {
    std::string name;
    Type type = Type::Integer;
    std::vector<int> sizes;           // the size of each index; empty for a simple variable
    std::vector<std::string> written;  // each size as the declaration writes it ("10", "Ν")
    bool counter = false;              // kept for ΓΙΑ: nothing else assigns or reads into it
    bool readOnly = false;             // a function's value parameter
};

struct Constant {
    std::string name;
    Type type = Type::Integer;
    std::string value;  // as the declaration writes it
    int integer = 0;    // the value of an integer constant, for array sizes
};

struct Subprogram {
    std::string name;
    bool function = false;
    Type result = Type::Integer;
    std::vector<Variable> parameters;
    std::vector<Variable> locals;
    // "factorial" and "even"/"odd" are written from fixed text with their
    // recursion guarded; the others get generated bodies.
    std::string pattern;
    std::vector<Constant> constants;  // its own ΣΤΑΘΕΡΕΣ
};

// A keyword as the default level writes it and another spelling that the
// textbook level accepts (small letters, accents).
struct Spelling {
    std::string_view upper;
    std::string_view other;
};

inline constexpr std::array<Spelling, 44> kSpellings = {{
    {"ΠΡΟΓΡΑΜΜΑ", "Πρόγραμμα"}, {"ΣΤΑΘΕΡΕΣ", "σταθερές"}, {"ΜΕΤΑΒΛΗΤΕΣ", "Μεταβλητές"},
    {"ΑΚΕΡΑΙΕΣ", "ακέραιες"}, {"ΠΡΑΓΜΑΤΙΚΕΣ", "Πραγματικές"}, {"ΧΑΡΑΚΤΗΡΕΣ", "χαρακτηρες"},
    {"ΛΟΓΙΚΕΣ", "Λογικές"}, {"ΑΡΧΗ", "Αρχή"}, {"ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", "Τέλος_Προγράμματος"},
    {"ΔΙΑΒΑΣΕ", "διάβασε"}, {"ΓΡΑΨΕ", "Γράψε"}, {"ΑΝ", "Αν"}, {"ΤΟΤΕ", "τότε"},
    {"ΑΛΛΙΩΣ_ΑΝ", "αλλιώς_αν"}, {"ΑΛΛΙΩΣ", "Αλλιώς"}, {"ΤΕΛΟΣ_ΑΝ", "Τέλος_αν"}, {"ΓΙΑ", "για"},
    {"ΑΠΟ", "από"}, {"ΜΕΧΡΙ", "μέχρι"}, {"ΜΕ_ΒΗΜΑ", "με_βήμα"}, {"ΟΣΟ", "Όσο"},
    {"ΕΠΑΝΑΛΑΒΕ", "επανάλαβε"}, {"ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", "Τέλος_επανάληψης"},
    {"ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ", "αρχη_επαναληψης"}, {"ΜΕΧΡΙΣ_ΟΤΟΥ", "Μέχρις_ότου"},
    {"ΕΠΙΛΕΞΕ", "Επίλεξε"}, {"ΠΕΡΙΠΤΩΣΗ", "περίπτωση"}, {"ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ", "Τέλος_επιλογών"},
    {"ΚΑΙ", "και"}, {"ΟΧΙ", "όχι"}, {"Ή", "ή"}, {"ΑΛΗΘΗΣ", "Αληθής"}, {"ΨΕΥΔΗΣ", "ψευδης"},
    {"ΚΑΛΕΣΕ", "Κάλεσε"}, {"ΔΙΑΔΙΚΑΣΙΑ", "Διαδικασία"}, {"ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ", "Τέλος_διαδικασίας"},
    {"ΣΥΝΑΡΤΗΣΗ", "Συνάρτηση"}, {"ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ", "τέλος_συνάρτησης"}, {"ΑΚΕΡΑΙΑ", "ακέραια"},
    {"ΠΡΑΓΜΑΤΙΚΗ", "Πραγματική"}, {"ΧΑΡΑΚΤΗΡΑΣ", "χαρακτήρας"}, {"ΛΟΓΙΚΗ", "λογική"},
    {"DIV", "div"}, {"MOD", "mod"},
}};

}  // namespace vireska::fuzz
