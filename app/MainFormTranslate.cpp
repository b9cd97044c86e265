// "Μετάφραση" (F5): the ΓΛΩΣΣΑ text of the Source pane through the
// translator, its messages into SourceDebug, the Pascal into Code, and with
// "Δυναμική στοίχιση" the source re-indented by the levels the translator
// found.
#include <QAction>
#include <exception>
#include <string>
#include <vector>

#include "BusyPointer.h"
#include "MainForm.h"
#include "MessagePane.h"
#include "RichEditPane.h"
#include "SourceEditor.h"
#include "vireska/Codepage.h"
#include "vireska/Translator.h"

namespace {

// Pane text as the translator's Windows-1253 bytes. A character the code
// page lacks (one that no .glo file could hold either) becomes "?".
std::string ToWindows1253(const QString& text) {
    if (auto bytes = vireska::Utf8ToCp1253(text.toStdString())) return *bytes;
    std::string result;
    for (char32_t codePoint : text.toUcs4()) {
        const auto one = vireska::Utf8ToCp1253(QString::fromUcs4(&codePoint, 1).toStdString());
        result += one ? *one : std::string("?");
    }
    return result;
}

QString FromWindows1253(const std::string& bytes) {
    return QString::fromStdString(vireska::Cp1253ToUtf8(bytes));
}

// The pane lines, each followed by a line break (an entry may hold its own).
QString JoinLines(const std::vector<std::string>& lines, bool breakAfterLast) {
    QString text;
    for (size_t i = 0; i < lines.size(); ++i) {
        text += FromWindows1253(lines[i]);
        if (breakAfterLast || i + 1 < lines.size()) text += QStringLiteral("\r\n");
    }
    return text;
}

}  // namespace

TMainForm::TranslateFunction TMainForm::DefaultTranslate() {
    return [](const std::vector<std::string>& lines, const std::string& documentName,
              vireska::LanguageLevel level) { return vireska::Translate(lines, documentName, level); };
}

// The panes and the run command as a new translation finds them.
void TMainForm::ResetTranslation() {
    SourceDebug->ResetErrorColours();
    SourceDebug->SetMessages(QString());
    Code->ClearLines();
    sourceMap_ = {};
    translatedCode_.clear();
    translationMessages_.clear();
    CodeDebug->ResetErrorColours();
    CodeDebug->SetMessages(QString());
    CodeRunCmd->setEnabled(true);
    SetTraceTranslation(nullptr);
    Source->setExtraSelections({});
}

void TMainForm::SourceTranslate() {
    WriteRecovery();
    ResetTranslation();
    vireska::TranslationResult result;
    QString unexpected;
    {
        BusyPointer busy;
        editor_->RunTranslation(AutoIndent, [&]() -> const std::vector<int>* {
            std::vector<std::string> lines;
            const int count = Source->LineCount();
            lines.reserve(count);
            for (int i = 0; i < count; ++i) lines.push_back(ToWindows1253(Source->Line(i)));
            try {
                result = translate_(lines, ToWindows1253(DocumentName), LanguageLevel());
                if (!result.failed) sourceMap_ = vireska::MakeSourceMap(result, lines);
            } catch (const std::exception& error) {
                result = {};
                result.failed = true;
                unexpected = QString::fromLocal8Bit(error.what());
            }
            return result.failed ? nullptr : &result.lineIndent;
        });
    }
    ShowTranslation(result);
    if (!unexpected.isEmpty()) dialogs_->ReportFailure(unexpected);
}

// Errors: red messages, no Pascal, no run. Success: the Pascal, the banner
// and the summary line, and the run command stays enabled.
void TMainForm::ShowTranslation(const vireska::TranslationResult& result) {
    if (result.failed) {
        CodeRunCmd->setEnabled(false);
        SourceDebug->SetMessages(JoinLines(result.messages, false));
        if (!result.messages.empty()) SourceDebug->SetErrorColours(true);
        return;
    }
    Code->SetText(JoinLines(result.pascalLines, true));
    translatedCode_ = Code->toPlainText();
    translationMessages_ = JoinLines(result.messages, false);
    SourceDebug->SetMessages(translationMessages_);
    SetTraceTranslation(&result);
}

// The map holds only while Code is the translation's text: a Pascal line
// edited by hand may come from anywhere.
vireska::SourceMap TMainForm::CurrentSourceMap() const {
    return Code->toPlainText() == translatedCode_ ? sourceMap_ : vireska::SourceMap();
}
