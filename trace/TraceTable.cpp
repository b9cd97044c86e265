/*
 * Turns the record file of a traced run into a trace table, and writes that table as TSV or CSV.
 * ReadTrace reads the records one tag at a time with TRecordReader and hands each one to a
 * TTableBuilder. The builder gathers one row per step, merges a loop's counter and test into a
 * single row, tracks call depth and the open subprogram names, and numbers each variable or
 * element the first time it is set. Finish adds a closing row for any ending other than a normal
 * one, then renumbers the columns into declaration order. Header, Cell and ValuesAt read the
 * finished rows, and JoinRows lays them out for both export formats.
 */
#include "TraceTable.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <map>
#include <optional>

#include "vireska/Codepage.h"

namespace vireska {

namespace {

const char* const kTrue = "ΑΛΗΘΗΣ";
const char* const kFalse = "ΨΕΥΔΗΣ";

// Reads the records one field at a time; a damaged or cut record stops it.
class TRecordReader {
public:
    // Only a view is kept, so the record text must outlive the reader.
    explicit TRecordReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ >= text_.size(); }
    // Takes one byte with no bounds check; the callers test AtEnd first.
    char Tag() { return text_[at_++]; }

    // Parses a signed decimal at the current position. On failure, including a value too large for
    // long long, it returns nullopt and does not move.
    std::optional<long long> Number() {
        long long value = 0;
        const char* first = text_.data() + at_;
        const auto [ptr, error] = std::from_chars(first, text_.data() + text_.size(), value);
        if (error != std::errc()) return std::nullopt;
        at_ += static_cast<std::size_t>(ptr - first);
        return value;
    }

    // Consumes c only when it is the next byte; at the end or on any other byte it returns false
    // and stays put.
    bool Skip(char c) {
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }

    // <length>:<bytes>
    std::optional<std::string_view> Text() {
        // For "3:abc" this gives "abc" and moves 5 bytes on. A negative length, a missing colon or
        // a length past the remaining text gives nullopt, as happens with a record cut off at the
        // end of the file.
        const auto length = Number();
        if (!length || *length < 0 || !Skip(':')) return std::nullopt;
        if (static_cast<std::size_t>(*length) > text_.size() - at_) return std::nullopt;
        const std::string_view bytes = text_.substr(at_, static_cast<std::size_t>(*length));
        at_ += bytes.size();
        return bytes;
    }

    // The rest of the record up to its line end.
    std::string_view Rest() {
        // find returns npos when no line end is left, and min clamps that to the size. The line
        // end itself is not consumed, so the caller's Skip('\n') still sees it.
        const std::size_t end = std::min(text_.find('\n', at_), text_.size());
        const std::string_view rest = text_.substr(at_, end - at_);
        at_ = end;
        return rest;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// An element or variable: its column key.
struct TKey {
    // Simple variables use i = j = 0. The defaulted comparison orders the map by variable, then i,
    // then j.
    int variable, i, j;
    auto operator<=>(const TKey&) const = default;
};

// Reads one value in the format of the variable's type and reports success through ok. Text is
// read as <length>:<bytes>; every other type is read as one decimal. Any nonzero logical reads as
// ΑΛΗΘΗΣ. On failure the result is empty.
std::string ValueText(const DeclaredVariable& variable, TRecordReader& reader, bool& ok) {
    using Type = DeclaredVariable::Type;
    if (variable.type == Type::Text) {
        const auto text = reader.Text();
        ok = text.has_value();
        return ok ? std::string(*text) : std::string();
    }
    const auto number = reader.Number();
    ok = number.has_value();
    if (!ok) return {};
    switch (variable.type) {
    case Type::Integer: return std::to_string(*number);
    // The decimal is the double's 64 bits: 4612811918334230528 comes back as 2.5.
    case Type::Real: return FormatReal(std::bit_cast<double>(static_cast<std::int64_t>(*number)));
    case Type::Logical: return *number ? kTrue : kFalse;
    case Type::Text: break;
    }
    return {};
}

// Puts a dot every three digits from the right, used for the step limit: 10000 becomes "10.000"
// and 1234567 becomes "1.234.567".
std::string Grouped(long long number) {
    std::string digits = std::to_string(number), grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '.';
        grouped += digits[i];
    }
    return grouped;
}

// The message of the closing row. One second takes the singular wording. Normal gives an empty
// text, since Finish adds no row for it.
std::string EndingMessage(TraceEnding ending, int runtimeError, const TraceLimits& limits) {
    switch (ending) {
    case TraceEnding::StepLimit:
        return "Η εκτέλεση σταμάτησε: ο πίνακας έφτασε το όριο των " + Grouped(limits.steps) +
               " γραμμών.";
    case TraceEnding::TimeLimit:
        return limits.seconds == 1
                   ? "Η εκτέλεση σταμάτησε: πέρασε το όριο του 1 δευτερολέπτου."
                   : "Η εκτέλεση σταμάτησε: πέρασε το όριο των " +
                         std::to_string(limits.seconds) + " δευτερολέπτων.";
    case TraceEnding::OutOfInput:
        return "Η εκτέλεση σταμάτησε: το ΔΙΑΒΑΣΕ δεν βρήκε άλλη τιμή εισόδου.";
    case TraceEnding::RuntimeError: return RuntimeErrorText(runtimeError);
    case TraceEnding::NoEnd: return "Η εκτέλεση τελείωσε απρόσμενα.";
    case TraceEnding::Normal: break;
    }
    return {};
}

// Used for TSV, so that a cell cannot split a field or a row.
std::string Cleaned(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

// A field of a CSV line, quoted when it holds a comma, a quote or a line end.
std::string CsvField(const std::string& text) {
    // A quote inside the field is doubled: a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// The builder of one table: rows as they come, column keys as they are
// first set, the columns in their final order at the end.
class TTableBuilder {
public:
    // Each simple main-program variable gets its column at the start, in declaration order, so it
    // shows even if it is never set. Arrays and locals get a column only when a V record first
    // sets them. The variables list is held by reference.
    TTableBuilder(const std::vector<DeclaredVariable>& variables) : variables_(variables) {
        for (std::size_t k = 0; k < variables.size(); ++k)
            if (variables[k].dimensions.empty() && variables[k].scope.empty())
                KeyOf({static_cast<int>(k), 0, 0});
    }

    // Closes the previous row before starting a new one. The new row takes the current call depth.
    void Step(int line) {
        CloseStep();
        row_ = TraceRow{};
        row_.line = lastLine_ = line;
        row_.depth = depth_;
        inStep_ = true;
    }

    void Condition(bool value) { row_.condition = value ? kTrue : kFalse; }

    // Depth is raised on the call row itself, so the call row shows the callee's depth.
    void Enter(std::string_view name) {
        row_.kind = TraceRow::Kind::Call;
        row_.scope = std::string(name);
        row_.depth = ++depth_;
        row_.message = "Κλήση " + row_.scope;
    }

    // A return, with the function's value when the record carries one.
    bool Leave(TRecordReader& reader) {
        // The name comes from scopes_, where CloseStep put the open call's name. "Q\n" is a plain
        // return; "Qi 42\n" adds ": 42" to the message. An unknown kind or a missing blank fails.
        // The line end is consumed here, so ReadTrace skips its own check for it.
        row_.kind = TraceRow::Kind::Return;
        if (!scopes_.empty()) row_.scope = scopes_.back();
        row_.message = "Επιστροφή από " + row_.scope;
        if (depth_ > 0) --depth_;
        if (reader.Skip('\n')) return true;
        using Type = DeclaredVariable::Type;
        const char kind = reader.AtEnd() ? ' ' : reader.Tag();
        const Type type = kind == 'i' ? Type::Integer : kind == 'r' ? Type::Real
                        : kind == 't' ? Type::Text : Type::Logical;
        if (std::string("irtb").find(kind) == std::string::npos || !reader.Skip(' ')) return false;
        DeclaredVariable value;
        value.type = type;
        bool ok = false;
        const std::string text = ValueText(value, reader, ok);
        if (ok) row_.message += ": " + text;
        return ok && reader.Skip('\n');
    }
    void Output(std::string_view bytes) { row_.output += bytes; }

    // Parses V<k> <i> <j> <value>, and k must index the variable list. A second value for the same
    // column within one row replaces the first, so the row keeps the last value.
    bool Value(TRecordReader& reader) {
        const auto k = reader.Number();
        if (!k || !reader.Skip(' ')) return false;
        const auto i = reader.Number();
        if (!i || !reader.Skip(' ')) return false;
        const auto j = reader.Number();
        if (!j || !reader.Skip(' ')) return false;
        if (*k < 0 || static_cast<std::size_t>(*k) >= variables_.size()) return false;
        bool ok = false;
        std::string text = ValueText(variables_[*k], reader, ok);
        if (!ok) return false;
        const int key = KeyOf({static_cast<int>(*k), static_cast<int>(*i), static_cast<int>(*j)});
        auto cell = std::find_if(row_.cells.begin(), row_.cells.end(),
                                 [key](const TraceCell& c) { return c.column == key; });
        if (cell != row_.cells.end()) cell->text = std::move(text);
        else row_.cells.push_back({key, std::move(text)});
        return true;
    }

    TraceTable Finish(TraceEnding ending, int runtimeError, const TraceLimits& limits) {
        CloseStep();
        table_.ending = ending;
        table_.runtimeError = runtimeError;
        if (ending != TraceEnding::Normal) {
            TraceRow last;
            last.kind = TraceRow::Kind::End;
            last.line = lastLine_;
            last.depth = depth_;
            last.message = EndingMessage(ending, runtimeError, limits);
            table_.rows.push_back(std::move(last));
        }
        OrderColumns();
        return std::move(table_);
    }

private:
    // emplace inserts only a key not seen before. Its number is its rank of first appearance,
    // which OrderColumns later maps to the final column.
    int KeyOf(const TKey& key) {
        auto [entry, added] = keys_.emplace(key, static_cast<int>(order_.size()));
        if (added) order_.push_back(key);
        return entry->second;
    }

    // Line ends are trimmed from the output. scopes_ is updated here rather than in Enter or
    // Leave, so a return row still reads the name of its call before the pop. A step that gave
    // nothing is dropped.
    void CloseStep() {
        if (!inStep_) return;
        inStep_ = false;
        while (!row_.output.empty() && (row_.output.back() == '\n' || row_.output.back() == '\r'))
            row_.output.pop_back();
        if (row_.kind == TraceRow::Kind::Call) scopes_.push_back(row_.scope);
        if (row_.kind == TraceRow::Kind::Return && !scopes_.empty()) scopes_.pop_back();
        if (row_.cells.empty() && row_.condition.empty() && row_.output.empty() &&
            row_.message.empty())
            return;
        // A counted loop written as a while loop gives its counter and its
        // test as two steps of one line: on paper they are one row.
        if (!table_.rows.empty() && row_.cells.empty() && row_.output.empty() &&
            row_.message.empty()) {
            TraceRow& previous = table_.rows.back();
            if (previous.line == row_.line && previous.kind == TraceRow::Kind::Step &&
                previous.depth == row_.depth && previous.condition.empty() &&
                previous.output.empty() && !previous.cells.empty()) {
                previous.condition = row_.condition;
                return;
            }
        }
        table_.rows.push_back(std::move(row_));
    }

    // Turns the name from code page 1253 into UTF-8 and appends the indices: "Π[3]", or "ΠΙΝ[1,
    // 2]" for two dimensions.
    std::string Title(const TKey& key) const {
        std::string title = Cp1253ToUtf8(variables_[key.variable].glossaName);
        if (variables_[key.variable].dimensions.empty()) return title;
        title += "[" + std::to_string(key.i);
        if (variables_[key.variable].dimensions.size() > 1) title += ", " + std::to_string(key.j);
        return title + "]";
    }

    // Declaration order; the elements of an array in the order they were
    // first set.
    void OrderColumns() {
        // The stable sort by variable keeps the first-set order among one array's elements. Keys
        // first set as Α(0), Π[3](2), Β(1), Π[1](2) become the columns Α, Β, Π[3], Π[1]. Each
        // row's cells are then renumbered and sorted by column.
        std::vector<int> keyOrder(order_.size());
        for (std::size_t n = 0; n < keyOrder.size(); ++n) keyOrder[n] = static_cast<int>(n);
        std::stable_sort(keyOrder.begin(), keyOrder.end(), [this](int a, int b) {
            return order_[a].variable < order_[b].variable;
        });
        std::vector<int> columnOfKey(order_.size());
        for (std::size_t c = 0; c < keyOrder.size(); ++c) {
            const TKey& key = order_[keyOrder[c]];
            columnOfKey[keyOrder[c]] = static_cast<int>(c);
            table_.columns.push_back({Title(key), Cp1253ToUtf8(variables_[key.variable].scope),
                                      key.variable, key.i, key.j});
        }
        for (TraceRow& row : table_.rows) {
            for (TraceCell& cell : row.cells) cell.column = columnOfKey[cell.column];
            std::sort(row.cells.begin(), row.cells.end(),
                      [](const TraceCell& a, const TraceCell& b) { return a.column < b.column; });
        }
    }

    // A reference; the list passed to the constructor must outlive the builder.
    const std::vector<DeclaredVariable>& variables_;
    std::map<TKey, int> keys_;
    std::vector<TKey> order_;
    TraceTable table_;
    TraceRow row_;
    bool inStep_ = false;
    int depth_ = 0;
    int lastLine_ = 0;  // the line of the last step begun
    std::vector<std::string> scopes_;  // the calls open, innermost last
};

}  // namespace

// Stops at the first damaged record or at a whole end record. The rows read so far still form the
// table. When no whole E record was read, missingEnd names the ending. Every record except Q and E
// must end with its line end, which is checked at the bottom of the loop.
TraceTable ReadTrace(std::string_view records, const std::vector<DeclaredVariable>& variables,
                     const TraceLimits& limits, TraceEnding missingEnd) {
    TTableBuilder builder(variables);
    TRecordReader reader(records);
    std::optional<TraceEnding> ending;
    int runtimeError = 0;
    while (!reader.AtEnd() && !ending) {
        bool ok = true;
        switch (reader.Tag()) {
        case 'L': {
            const auto line = reader.Number();
            ok = line.has_value();
            if (ok) builder.Step(static_cast<int>(*line));
            break;
        }
        // Any text other than exactly "1" counts as false.
        case 'C': builder.Condition(reader.Rest() == "1"); break;
        case 'P': {
            const auto line = reader.Number();
            const auto name = line && reader.Skip(' ') ? reader.Text() : std::nullopt;
            ok = name.has_value();
            if (ok) builder.Enter(*name);
            break;
        }
        case 'Q':
            // Its line end is read with it.
            if (!builder.Leave(reader)) ok = false;
            if (ok) continue;
            break;
        case 'V': ok = builder.Value(reader); break;
        case 'O': {
            const auto bytes = reader.Text();
            ok = bytes.has_value();
            if (ok) builder.Output(*bytes);
            break;
        }
        // An R record without a number is taken as code 0.
        case 'R': runtimeError = static_cast<int>(reader.Number().value_or(0)); break;
        case 'E': {
            // Only a whole end record counts: a cut one is no end.
            const std::string_view kind = reader.Rest();
            static constexpr std::pair<std::string_view, TraceEnding> kinds[] = {
                {"0", TraceEnding::Normal},     {"s", TraceEnding::StepLimit},
                {"t", TraceEnding::TimeLimit},  {"i", TraceEnding::OutOfInput},
                {"r", TraceEnding::RuntimeError},
            };
            ok = false;
            for (const auto& [text, value] : kinds)
                if (kind == text && reader.Skip('\n')) ending = value;
            if (ending) continue;
            break;
        }
        default: ok = false;
        }
        // Leaving here keeps the rows read so far; Finish then uses missingEnd.
        if (!ok || !reader.Skip('\n')) break;
    }
    return builder.Finish(ending.value_or(missingEnd), runtimeError, limits);
}

// "%.14e" gives 15 significant digits. For 2.5, "2.50000000000000e+00" becomes "2.50000000000000"
// and is trimmed to "2.5". For -0.001, exponent -3 gives "0.00" followed by the digits, trimmed to
// "0.001". For 1e20 the 15 digits are padded with 6 zeros.
std::string FormatReal(double value) {
    if (!std::isfinite(value)) return value != value ? "NaN" : (value > 0 ? "+∞" : "-∞");
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.14e", value);  // d.dddddddddddddde±x
    std::string text(digits);
    const std::size_t e = text.find('e');
    const int exponent = std::stoi(text.substr(e + 1));
    const bool negative = text[0] == '-';
    std::string mantissa = text.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    mantissa.erase(1, 1);  // the decimal point
    std::string plain;
    if (exponent < 0) {
        plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    } else if (static_cast<std::size_t>(exponent) + 1 >= mantissa.size()) {
        // When exponent + 1 equals the digit count, no zeros are added.
        plain = mantissa + std::string(exponent + 1 - mantissa.size(), '0');
    } else {
        plain = mantissa.substr(0, exponent + 1) + "." + mantissa.substr(exponent + 1);
    }
    if (plain.find('.') != std::string::npos) {
        plain.erase(plain.find_last_not_of('0') + 1);
        if (plain.back() == '.') plain.pop_back();
    }
    // Zero and negative zero both arrive here as "0" and are returned without a sign.
    if (plain == "0") return plain;
    return negative ? "-" + plain : plain;
}

// Maps Free Pascal run-time error numbers to Greek: 200 gives "Σφάλμα εκτέλεσης 200: διαίρεση με
// το μηδέν.". A code not in the list gives the number alone.
std::string RuntimeErrorText(int code) {
    struct Explanation {
        int code;
        const char* text;
    };
    static const Explanation explanations[] = {
        {106, "η τιμή που διαβάστηκε δεν είναι αριθμός"},
        {200, "διαίρεση με το μηδέν"},
        {201, "τιμή έξω από τα όρια (π.χ. δείκτης πίνακα)"},
        {202, "υπερχείλιση της στοίβας (πολύ βαθιά αναδρομή)"},
        {203, "η μνήμη δεν αρκεί"},
        {205, "υπερχείλιση πραγματικού αριθμού"},
        {206, "υποχείλιση πραγματικού αριθμού"},
        {207, "μη έγκυρη πράξη πραγματικών (π.χ. ρίζα αρνητικού)"},
        {215, "υπερχείλιση ακεραίου"},
        {216, "μη έγκυρη προσπέλαση μνήμης"},
    };
    std::string text = "Σφάλμα εκτέλεσης " + std::to_string(code);
    for (const Explanation& e : explanations)
        if (e.code == code) return text + ": " + e.text + ".";
    return text + ".";
}

// A local's column is prefixed with its subprogram.
std::vector<std::string> TraceTable::Header() const {
    std::vector<std::string> header = {"Γραμμή"};
    for (const TraceColumn& column : columns)
        header.push_back(column.scope.empty() ? column.title : column.scope + ": " + column.title);
    header.push_back("Συνθήκη");
    header.push_back("Έξοδος");
    return header;
}

// Column 0 is the line and columns 1 to n are the variables, searched in the row's cells and empty
// when unset there. Column n+1 is the condition. The last column is the output, unless a call,
// return or end message takes its place.
std::string TraceTable::Cell(std::size_t row, std::size_t column) const {
    const TraceRow& r = rows[row];
    if (column == 0) return std::to_string(r.line);
    if (column <= columns.size()) {
        const int wanted = static_cast<int>(column - 1);
        for (const TraceCell& cell : r.cells)
            if (cell.column == wanted) return cell.text;
        return {};
    }
    if (column == columns.size() + 1) return r.condition;
    return r.message.empty() ? r.output : r.message;
}

// Replays rows 0 to row. A call saves every value and clears that subprogram's locals; a return
// restores them from the latest save, then the row's own cells apply. When F calls F, the inner
// call clears F's locals and its return gives the outer values back.
std::vector<std::string> TraceTable::ValuesAt(std::size_t row) const {
    std::vector<std::string> values(columns.size());
    // Each call starts its subprogram's locals afresh and its return gives
    // the caller's back.
    std::vector<std::vector<std::string>> saved;
    for (std::size_t r = 0; r <= row && r < rows.size(); ++r) {
        const TraceRow& current = rows[r];
        if (current.kind == TraceRow::Kind::Call) {
            saved.push_back(values);
            for (std::size_t c = 0; c < columns.size(); ++c)
                if (columns[c].scope == current.scope) values[c].clear();
        }
        if (current.kind == TraceRow::Kind::Return && !saved.empty()) {
            for (std::size_t c = 0; c < columns.size(); ++c)
                if (columns[c].scope == current.scope) values[c] = saved.back()[c];
            saved.pop_back();
        }
        for (const TraceCell& cell : current.cells) values[cell.column] = cell.text;
    }
    return values;
}

namespace {

// Every row of the table, titles first, each field passed through `field`,
// fields joined by `separator` and each row ended by `rowEnd`.
template <typename Field>
std::string JoinRows(const TraceTable& table, std::string_view separator, std::string_view rowEnd,
                     Field field) {
    std::string text;
    auto line = [&](const std::vector<std::string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i) text += separator;
            text += field(fields[i]);
        }
        text += rowEnd;
    };
    line(table.Header());
    // The line, the variable columns, the condition and the output, the same count as Header.
    const std::size_t width = table.columns.size() + 3;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        std::vector<std::string> fields;
        for (std::size_t c = 0; c < width; ++c) fields.push_back(table.Cell(r, c));
        line(fields);
    }
    return text;
}

}  // namespace

std::string TraceToTsv(const TraceTable& table) {
    return JoinRows(table, "\t", "\n", [](const std::string& f) { return Cleaned(f); });
}

std::string TraceToCsv(const TraceTable& table) {
    // The three bytes are the UTF-8 byte-order mark.
    return "\xEF\xBB\xBF" +
           JoinRows(table, ",", "\r\n", [](const std::string& f) { return CsvField(f); });
}

}  // namespace vireska
