// The per-file work of vireska-translate.
#include "TranslateCommand.h"

#include <algorithm>
#include <ostream>

#include "SourceInput.h"
#include "vireska/Codepage.h"
#include "vireska/Translator.h"

#ifndef VIRESKA_VERSION
#define VIRESKA_VERSION "unknown"
#endif

namespace vireska::tool {
namespace {

constexpr const char* ToolName = "vireska-translate";

// The one-line form of every complaint about a file or the command line.
void Complain(std::ostream& err, const std::string& subject, const std::string& text) {
    err << ToolName << ": " << subject << ": " << text << '\n';
}

// A Pascal entry may hold a CR LF (a split block closer, a case label): on
// standard output it becomes two lines of their own.
void WritePascal(std::ostream& out, const std::vector<std::string>& pascalLines) {
    for (const std::string& line : pascalLines) {
        const std::string utf8 = Cp1253ToUtf8(line);
        for (size_t i = 0; i < utf8.size(); ++i)
            if (utf8[i] != '\r' || i + 1 == utf8.size() || utf8[i + 1] != '\n') out << utf8[i];
        out << '\n';
    }
}

}  // namespace

// A file that translates prints its Pascal; one with errors prints nothing on
// standard output, so that a failed translation can never pass for Pascal.
ExitCode TranslateOneFile(const std::string& path, bool utf8, bool textbook, std::istream& in,
                          std::ostream& out, std::ostream& err) {
    const std::string shownName = path == "-" ? "standard input" : path;
    std::string reason;
    std::optional<std::string> bytes = ReadSource(path, in, reason);
    if (!bytes) {
        Complain(err, shownName, reason);
        return ExitTrouble;
    }
    if (utf8) {
        std::string problem;
        bytes = Utf8SourceToCp1253(*bytes, problem);
        if (!bytes) {
            Complain(err, shownName, problem);
            return ExitTrouble;
        }
    }
    TranslationResult result =
        Translate(SplitLines(*bytes), DocumentNameOf(path),
                  textbook ? LanguageLevel::Textbook : LanguageLevel::Default);
    if (!result.failed) WritePascal(out, result.pascalLines);
    out.flush();  // so that both streams on one terminal come in order
    for (const std::string& message : result.messages) err << Cp1253ToUtf8(message) << '\n';
    err.flush();
    return result.failed ? ExitTranslationErrors : ExitTranslated;
}

int RunTool(const Options& options, std::istream& in, std::ostream& out, std::ostream& err,
            bool sameDestination) {
    if (options.help) {
        out << UsageText();
        return ExitTranslated;
    }
    if (options.version) {
        out << ToolName << ' ' << VIRESKA_VERSION << '\n';
        return ExitTranslated;
    }
    const bool headed = options.files.size() > 1;
    int worst = ExitTranslated;
    for (const std::string& path : options.files) {
        if (headed) {
            out << "==> " << path << " <==" << std::endl;
            if (!sameDestination) err << "==> " << path << " <==" << std::endl;
        }
        worst = std::max<int>(worst, TranslateOneFile(path, options.utf8, options.textbook, in, out, err));
    }
    return worst;
}

int RunToolWithArguments(const std::vector<std::string>& arguments, std::istream& in,
                         std::ostream& out, std::ostream& err, bool sameDestination) {
    auto parsed = ParseArguments(arguments);
    if (const UsageError* usage = std::get_if<UsageError>(&parsed)) {
        err << ToolName << ": " << usage->message << '\n';
        return ExitTrouble;
    }
    int exitCode = RunTool(std::get<Options>(parsed), in, out, err, sameDestination);
    if (!out.flush()) {  // a full disk or a closed pipe must not pass for success
        err << ToolName << ": cannot write standard output\n";
        return ExitTrouble;
    }
    return exitCode;
}

}  // namespace vireska::tool
