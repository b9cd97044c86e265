#include "ProgramGenerator.h"

#include <array>
#include <string_view>

#include "vireska/Codepage.h"

namespace vireska::fuzz {
namespace {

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
    template <typename T, size_t N>
    const T& Pick(const std::array<T, N>& items) { return items[Next(N)]; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
};

// Written in UTF-8 for reading; converted once per program.
constexpr std::array<std::string_view, 8> kNames = {"Α", "Β", "Χ", "ι", "ΠΟΣΟ", "Π", "Ον", "ΒΡΕΘΗΚΕ"};
constexpr std::array<std::string_view, 12> kOperands = {
    "Α", "Β", "Χ", "ι", "2", "3.5", "'κείμενο'", "ΑΛΗΘΗΣ", "Π[ι]", "(Α + Β)", "Τ_Ρ(Χ)", "Ζ"};
constexpr std::array<std::string_view, 16> kOperators = {
    " + ", " - ", " * ", " / ", " DIV ", " MOD ", "^", " ^ ", " = ", " <> ", " < ", " >= ",
    " ΚΑΙ ", " Ή ", " ΟΧΙ ", ""};
constexpr std::array<std::string_view, 8> kDamage = {"'", "(", ")", "[", "]", "!", "!σχόλιο", "$"};

std::string Expression(Choices& choices, int depth) {
    std::string text = std::string(choices.Pick(kOperands));
    unsigned terms = choices.Next(4);
    for (unsigned i = 0; i < terms; ++i) {
        text += choices.Pick(kOperators);
        if (depth < 3 && choices.Next(5) == 0)
            text += "(" + Expression(choices, depth + 1) + ")";
        else
            text += choices.Pick(kOperands);
    }
    return text;
}

std::string Statement(Choices& choices) {
    const std::string name(choices.Pick(kNames));
    switch (choices.Next(18)) {
        case 0: return name + " <- " + Expression(choices, 0);
        case 1: return "ΔΙΑΒΑΣΕ " + name;
        case 2: return "ΓΡΑΨΕ " + Expression(choices, 0);
        case 3: return "ΓΡΑΦΕ 'Τιμή: ', " + name;
        case 4: return "ΑΝ " + Expression(choices, 0) + " ΤΟΤΕ";
        case 5: return "ΑΛΛΙΩΣ_ΑΝ " + Expression(choices, 0) + " ΤΟΤΕ";
        case 6: return "ΑΛΛΙΩΣ";
        case 7: return "ΤΕΛΟΣ_ΑΝ";
        case 8: return "ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ " + Expression(choices, 0);
        case 9: return "ΓΙΑ ι ΑΠΟ 10 ΜΕΧΡΙ 1 ΜΕ_ΒΗΜΑ -1";
        case 10: return "ΟΣΟ " + Expression(choices, 0) + " ΕΠΑΝΑΛΑΒΕ";
        case 11: return "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ";
        case 12: return "ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ";
        case 13: return "ΜΕΧΡΙΣ_ΟΤΟΥ " + Expression(choices, 0);
        case 14: return "ΕΠΙΛΕΞΕ " + name;
        case 15: return choices.Next(2) ? "ΠΕΡΙΠΤΩΣΗ 1, 2" : "ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ";
        case 16: return "ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ";
        default: return "! σχόλιο " + name;
    }
}

// Now and then a line is damaged: a character inserted, a tail cut off.
std::string Damage(Choices& choices, std::string line) {
    switch (choices.Next(8)) {
        case 0: line.insert(choices.Next(static_cast<unsigned>(line.size()) + 1), choices.Pick(kDamage)); break;
        case 1: line.resize(choices.Next(static_cast<unsigned>(line.size()) + 1)); break;
        case 2: line = "  " + line + "  ! τέλος"; break;
        default: break;
    }
    return line;
}

}  // namespace

std::vector<std::string> GenerateProgram(const uint8_t* data, size_t size) {
    Choices choices(data, size);
    std::vector<std::string> utf8;
    if (choices.Next(8) != 0) utf8.push_back("ΠΡΟΓΡΑΜΜΑ Δοκιμή");
    if (choices.Next(4) == 0) {
        utf8.push_back("ΣΤΑΘΕΡΕΣ");
        utf8.push_back(choices.Next(2) ? "Ν = 10" : "Ν 10");
    }
    if (choices.Next(8) != 0) utf8.push_back("ΜΕΤΑΒΛΗΤΕΣ");
    utf8.push_back("  ΑΚΕΡΑΙΕΣ: Α, Β, ι, ΠΟΣΟ");
    utf8.push_back("  ΠΡΑΓΜΑΤΙΚΕΣ: Χ, Π[10]");
    if (choices.Next(3) == 0) utf8.push_back("  ΧΑΡΑΚΤΗΡΕΣ: Ον[3, 2]");
    utf8.push_back("  ΛΟΓΙΚΕΣ: ΒΡΕΘΗΚΕ");
    utf8.push_back("ΑΡΧΗ");
    while (!choices.Exhausted() && utf8.size() < 400)
        utf8.push_back(Damage(choices, Statement(choices)));
    if (choices.Next(8) != 0) utf8.push_back("ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");

    std::vector<std::string> lines;
    lines.reserve(utf8.size());
    for (const std::string& line : utf8) lines.push_back(Utf8ToCp1253(line).value_or(""));
    return lines;
}

}  // namespace vireska::fuzz
