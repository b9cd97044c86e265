// The main window: the ΓΛΩΣΣΑ pane with its messages on the left, the Pascal
// pane with the compiler's messages on the right, every command as an action
// with its menu item and tool button, and the status bar. It owns the
// document and wires the units: the editor (SourceEditor), find and replace,
// the build (BuildRunner), printing, help and the About box.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <string>
#include <vector>
#include <functional>
#include <memory>

#include "SourceMap.h"
#include "UserDialogs.h"

class FindReplace;
class LineNumberMargin;
class FindReplaceDialog;
class HelpWindow;
class MessagePane;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QMimeData;
class QSplitter;
class QToolBar;
class QToolButton;
class RichEditPane;
class SourceEditor;
class TfmAbout;
class TraceWindow;
namespace vireska {
class BuildRunner;
class PaneZoom;
class RecoveryFile;
struct TraceTable;
struct TranslationResult;
enum class LanguageLevel;
}  // namespace vireska

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    using TranslateFunction = std::function<vireska::TranslationResult(
        const std::vector<std::string>& lines, const std::string& documentName,
        vireska::LanguageLevel level)>;

    struct Options {
        // Where programs and the build's work files go; empty: "My Programs"
        // beside the executable (or the user's own, see DocumentFile.h).
        QString myProgramsFolder;
        // The boxes and dialogs; empty: the real ones.
        std::unique_ptr<UserDialogs> dialogs;
        // The document to open at the first paint, if it exists.
        QString startupFile;
        // The translator; empty: vireska::Translate.
        TranslateFunction translate;
    };

    explicit TMainForm(Options options = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The application's title, the second half of the caption.
    static QString ApplicationTitle();

    // --- Components ---
    QToolBar* StandardToolBar = nullptr;
    QSplitter* Splitter1 = nullptr;  // between pnlSource and pnlCode
    QWidget* pnlSource = nullptr;
    QSplitter* Splitter2 = nullptr;  // between Source and SourceDebug
    RichEditPane* Source = nullptr;
    MessagePane* SourceDebug = nullptr;
    QWidget* pnlCode = nullptr;
    QSplitter* Splitter3 = nullptr;  // between Code and CodeDebug
    RichEditPane* Code = nullptr;
    MessagePane* CodeDebug = nullptr;
    std::array<QLabel*, 5> StatusPanels{};
    QToolButton* GrCapsButton = nullptr;
    QToolButton* ViewNormalButton = nullptr;
    QToolButton* ViewSingleButton = nullptr;

    // --- Commands ---
    QAction* FileNewCmd = nullptr;
    QAction* FileOpenCmd = nullptr;
    QAction* FileSaveCmd = nullptr;
    QAction* FilePrintCmd = nullptr;
    QAction* FileExitCmd = nullptr;
    QAction* FileSaveAsCmd = nullptr;
    QAction* HelpContentsCmd = nullptr;
    QAction* HelpTopicSearchCmd = nullptr;
    QAction* EditUndoCmd = nullptr;
    QAction* EditCutCmd = nullptr;
    QAction* EditCopyCmd = nullptr;
    QAction* EditPasteCmd = nullptr;
    QAction* EditFindCmd = nullptr;
    QAction* EditReplaceCmd = nullptr;
    QAction* EditGrCapsCmd = nullptr;
    QAction* SourceTranslateCmd = nullptr;
    QAction* CodeRunCmd = nullptr;
    QAction* CodeTraceCmd = nullptr;
    QAction* ViewNormalCmd = nullptr;
    QAction* ViewSingleCmd = nullptr;
    QAction* ViewIndentCmd = nullptr;
    QAction* ViewLineNumbersCmd = nullptr;
    QAction* ViewZoomInCmd = nullptr;
    QAction* ViewZoomOutCmd = nullptr;
    QAction* ViewZoomNormalCmd = nullptr;
    QAction* CodeTextbookCmd = nullptr;
    QMenu* ViewZoomMenu = nullptr;  // "Μέγεθος κειμένου": the commands and every size
    QAction* HelpAboutItem = nullptr;  // "About...", a menu item without a command

    // --- The document ---
    QString DocumentPath;  // full path, or "Ανώνυμο"
    QString DocumentName;  // its file-name part
    bool AutoIndent = false;
    const QString& MyProgramsFolder() const { return myProgramsFolder_; }
    SourceEditor& Editor() { return *editor_; }

    // --- Command handlers ---
    void FileNew();
    void FileOpen();
    void FileSave();
    void FileSaveAs();
    void FilePrint();
    void FileExit();
    void SourceTranslate();
    void CodeTrace();
    void CodeRun();
    void EditUndo();
    void EditCut();
    void EditCopy();
    void EditPaste();
    void EditFind();
    void EditReplace();
    void ViewNormal();
    void ViewSingle();
    void ViewIndent();
    void EditGrCaps();
    void HelpContents();
    void HelpTopicSearch();
    void HelpAboutItemClick();
    void ViewLineNumbers();
    void ViewZoomIn();
    void ViewZoomOut();
    void ViewZoomNormal();
    void CodeTextbook();

    // The language the translator accepts: the textbook's whole ΓΛΩΣΣΑ while
    // "Πλήρης ΓΛΩΣΣΑ (σχολικό βιβλίο)" is ticked, else the default.
    vireska::LanguageLevel LanguageLevel() const;

    // The text size of the four panes, in percent of the normal size.
    int ZoomPercent() const;

    // The recent files of the "Αρχείο" menu, newest first.
    const QStringList& RecentFiles() const { return recentFiles_; }
    void OpenRecentFile(const QString& path);

    // Opens a document as "Άνοιγμα..." does once a file is chosen: the
    // question about unsaved changes first.
    bool OpenDocument(const QString& path);

    // Recovery of unsaved work: every 30 s and at each F5/F9 while the
    // document has unsaved changes (MainFormRecovery.cpp).
    QTimer& RecoveryTimer() { return recoveryTimer_; }
    void RecoveryTimerElapsed();
    QString RecoveryFilePath() const;

    // The enabled state of Cut, Copy, Undo and Paste; runs at idle moments
    // while attached.
    void ActionList1Update();
    void SetCommandUpdateAttached(bool attached);

    // Documents.
    bool LoadDocument(const QString& path);
    void SetDocumentName(const QString& path);
    void SetModified(bool modified);
    bool ConfirmSave();  // false: the calling command is abandoned

    // The trace table's window, once opened (MainFormTrace.cpp).
    TraceWindow* TraceTableWindow() const { return traceWindow_; }
    // Replaces the question before a traced run (the input values and the
    // step limit, both given their starting values); false cancels.
    std::function<bool(QString& input, int& stepLimit)> TraceInputPrompt;

protected:
    void showEvent(QShowEvent* event) override;      // FormShow
    void resizeEvent(QResizeEvent* event) override;  // FormResize
    void closeEvent(QCloseEvent* event) override;    // FormCloseQuery
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createPanes();
    void createActions();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void createUnits();
    void createEditor();
    void createFindReplace();
    void createBuild();
    void createMessageLinks();
    void createCommandUpdate();
    void OpenFindReplaceDialog(FindReplaceDialog* dialog);
    void FormCreate();
    void FormShow();
    void FormPaint();
    void FormResize();
    void ScheduleCommandUpdate();
    void IdleUpdate();

    // Translation (MainFormTranslate.cpp).
    static TranslateFunction DefaultTranslate();
    void ResetTranslation();
    void ShowTranslation(const vireska::TranslationResult& result);

    // The trace table (MainFormTrace.cpp).
    void SetTraceTranslation(const vireska::TranslationResult* result);
    QString TraceInputFor() const;
    void RememberTraceInput(const QString& input, int stepLimit);
    bool AskTraceInput(QString& input, int& stepLimit, bool readsInput);
    void ShowTraceTable(vireska::TraceTable table);
    void SelectTracedLine(int line);

    // Documents (MainFormDocument.cpp).
    bool SaveDocument();
    bool SaveDocumentAs();
    bool WriteSource(const QString& path);
    void ShowLoadedDocument(const QString& path, const QString& text);
    void EmptyResultPanes();
    bool LoadChosenDocument(const QString& path);
    void AddRecentFile(const QString& path);
    void UpdateRecentFilesMenu();

    // Remembered settings and the view features (MainFormSettings.cpp).
    void createViewFeatures();
    void ApplySettings();
    void SaveSettings() const;
    void SaveWindowPlace() const;
    void FitToWorkArea();
    void RestoreSplitters();
    bool HandleFileDrop(QEvent* event);

    // Recovery (MainFormRecovery.cpp).
    void WriteRecovery();
    void DiscardRecovery();
    bool OfferRecovery();

    QString startupFile_;
    QString myProgramsFolder_;
    std::unique_ptr<UserDialogs> dialogs_;
    std::unique_ptr<SourceEditor> editor_;
    std::unique_ptr<FindReplace> findReplace_;
    FindReplaceDialog* FindDialog = nullptr;
    FindReplaceDialog* ReplaceDialog = nullptr;
    vireska::BuildRunner* Runner = nullptr;
    TfmAbout* fmAbout = nullptr;
    HelpWindow* helpWindow_ = nullptr;
    QActionGroup* viewGroup_ = nullptr;
    QTimer commandUpdateTimer_;
    bool commandUpdateAttached_ = true;
    bool shown_ = false;
    std::shared_ptr<const vireska::TranslationResult> lastTranslation_;
    QString unnamedTraceInput_;
    TraceWindow* traceWindow_ = nullptr;

    TranslateFunction translate_;
    vireska::PaneZoom* zoom_ = nullptr;
    LineNumberMargin* sourceLineNumbers_ = nullptr;
    LineNumberMargin* codeLineNumbers_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QAction* recentSeparator_ = nullptr;
    QList<QAction*> recentActions_;
    QStringList recentFiles_;
    QRect chosenGeometry_;  // the place given before the window frame was known
    bool settingsApplied_ = false;
    std::unique_ptr<vireska::RecoveryFile> recovery_;
    QTimer recoveryTimer_;

    // The last translation's map from Code lines to Source lines, valid while
    // Code still holds exactly the text that it produced.
    vireska::SourceMap sourceMap_;
    QString translatedCode_;
    QString translationMessages_;  // what SourceDebug showed after it
    vireska::SourceMap CurrentSourceMap() const;
    // Selects a whole Source line, as a click on a translation message does.
    void SelectSourceLine(int line);
};
