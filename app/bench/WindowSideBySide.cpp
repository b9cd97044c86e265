// The window's figures, each against a bare Qt counterpart in turns:
// - opening a 10,000-line program: the window's own LoadDocument (reading the
//   Windows-1253 file, filling and colouring the Source pane, a new undo
//   history) against a bare editor reading and showing the same file, each
//   followed by the event loop's turn that lays out and paints it;
// - a keystroke in that program in the window's Source pane, with everything
//   the window adds to it (status bar, modified indicator, idle command
//   update) and its repaint, against the same keystroke in the bare editor;
// - start-up to the first painted window: the real TMainForm against a bare
//   QMainWindow with a QPlainTextEdit, each a fresh process (the probes
//   startup_probe_vireska and startup_probe_bare).
//   QT_QPA_PLATFORM=offscreen build/app/bench/window_side_by_side [--rounds=N]
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "EditorFigures.h"
#include "MainForm.h"
#include "RichEditPane.h"
#include "SideBySide.h"
#include "vireska/Codepage.h"

namespace {

using namespace vireska::bench;

// Windows-1253 to Unicode by a table of the 256 bytes: the least a reader of
// such a file has to do.
class ByteTable {
public:
    ByteTable() {
        for (int byte = 0; byte < 256; ++byte) {
            const std::string one(1, static_cast<char>(byte));
            const QString decoded = QString::fromStdString(vireska::Cp1253ToUtf8(one));
            table_[byte] = decoded.isEmpty() ? QChar(QChar::ReplacementCharacter) : decoded.at(0);
        }
    }
    QString Decode(const QByteArray& bytes) const {
        QString text(bytes.size(), Qt::Uninitialized);
        QChar* out = text.data();
        for (const char byte : bytes) *out++ = table_[static_cast<unsigned char>(byte)];
        return text;
    }

private:
    std::array<QChar, 256> table_{};
};

void WriteProgramFile(const QString& path) {
    const auto bytes = vireska::Utf8ToCp1253(TenThousandLines().toStdString());
    QFile file(path);
    if (!bytes || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes->data(), static_cast<qint64>(bytes->size())) !=
            static_cast<qint64>(bytes->size()))
        throw std::runtime_error("cannot write the program file");
}

// The window and, beside it, a bare editor as large as its Source pane.
struct Windows {
    explicit Windows(const QString& myPrograms)
        : form(FormOptions(myPrograms)), bare(RichEditPane::PaneFont()) {
        ShowAndWait(form);
        bare.setGeometry(QRect(form.Source->mapToGlobal(QPoint(0, 0)), form.Source->size()));
        ShowAndWait(bare);
    }
    static TMainForm::Options FormOptions(const QString& myPrograms) {
        TMainForm::Options options;
        options.myProgramsFolder = myPrograms;
        return options;
    }
    TMainForm form;
    BareEditor bare;
};

void OpeningFigure(Windows& windows, const QString& path, int rounds) {
    TMainForm& form = windows.form;
    BareEditor& bare = windows.bare;
    const ByteTable bytes;

    const Turn openInVireska = [&] {
        return TimeOnce([&] {
            if (!form.LoadDocument(path)) throw std::runtime_error("the window did not open the file");
            QCoreApplication::processEvents();
        });
    };
    const Turn openInBare = [&] {
        return TimeOnce([&] {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read the file");
            bare.setPlainText(bytes.Decode(file.readAll()));
            QCoreApplication::processEvents();
        });
    };
    const Medians medians = MeasureInTurns(openInVireska, openInBare, rounds);
    if (form.Source->LineCount() != kDocumentLines || bare.document()->blockCount() != kDocumentLines)
        throw std::runtime_error("a side did not show the whole file");
    PrintRow("Opening and colouring a 10,000-line file, with its repaint, vs a bare "
             "`QPlainTextEdit` with a trivial highlighter",
             medians, {Goal::Kind::Multiple, 2});
}

// Both sides hold the 10,000-line program, as the opening figure left them.
void KeystrokeFigure(Windows& windows, int rounds) {
    RichEditPane& source = *windows.form.Source;
    const QString before = source.Text();
    PlaceCaret(source, kDocumentLines / 2, 8);
    PlaceCaret(windows.bare, kDocumentLines / 2, 8);
    const Medians medians =
        MeasureInTurns([&] { return TypeAndTakeBack(source, Painting::Included); },
                       [&] { return TypeAndTakeBack(windows.bare, Painting::Included); }, rounds);
    if (source.Text() != before || !windows.form.Editor().CanUndo())
        throw std::runtime_error("the keys did not reach the window's editor");
    PrintRow("A keystroke in the window's Source pane (that file, status bar, idle command "
             "update, repaint) vs the same bare editor",
             medians, {Goal::Kind::Multiple, 2});
}

void StartupFigure(int rounds) {
    const Turn vireska = [] { return TimeProgram({VIRESKA_STARTUP_PROBE}); };
    const Turn bare = [] { return TimeProgram({BARE_STARTUP_PROBE}); };
    PrintRow("Start-up to the first painted window (a new process) vs a bare `QMainWindow` "
             "with a `QPlainTextEdit`",
             MeasureInTurns(vireska, bare, rounds), {Goal::Kind::Multiple, 2});
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    try {
        const int rounds = RoundsFromArguments(argc, argv, 11);
        QTemporaryDir work;
        if (!work.isValid()) throw std::runtime_error("cannot make a work folder");
        const QString path = work.filePath(QStringLiteral("Megalo.glo"));
        WriteProgramFile(path);
        {
            Windows windows(work.path());
            OpeningFigure(windows, path, rounds);
            KeystrokeFigure(windows, rounds);
        }
        StartupFigure(rounds);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window_side_by_side: %s\n", error.what());
        return 1;
    }
}
