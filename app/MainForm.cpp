// The main window's layout, commands, menus, tool bar, status bar, views,
// idle-time command update, start-up and the wiring of the other units.
// Every command is one row of kCommands, its handler included. Translation,
// documents, recovery, remembered settings and the trace table live in
// MainFormTranslate.cpp, MainFormDocument.cpp, MainFormRecovery.cpp,
// MainFormSettings.cpp and MainFormTrace.cpp.
#include "MainForm.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "AboutBox.h"
#include "BuildRunner.h"
#include "DocumentFile.h"
#include "FindReplace.h"
#include "FindReplaceDialog.h"
#include "HelpWindow.h"
#include "MessagePane.h"
#include "Printing.h"
#include "Recovery.h"
#include "RichEditPane.h"
#include "SourceEditor.h"
#include "Zoom.h"

namespace {

// These texts also set the panels' minimum widths in createStatusBar, so a longer text widens its
// panel.
const QString kModifiedText = QStringLiteral("Τροποποιήθηκε");
const QString kAutoIndentText = QStringLiteral("Δυναμική Στοίχιση");
const QString kGreekCapsText = QStringLiteral("Αλλαγή Caps Lock");
const QString kTextbookText = QStringLiteral("Πλήρης ΓΛΩΣΣΑ");

// One command: everything its action shows and does.
struct Command {
    // This is a pointer to a member, so createActions stores the QAction it creates in the named
    // field of the window.
    QAction* TMainForm::*action;
    const char* name;
    const char* category;
    const char* caption;
    const char* hint;      // nullptr: none
    const char* shortcut;  // nullptr: none
    const char* picture;   // file in :/icons, nullptr: none
    // It is connected to triggered. For a checkable action, triggered comes after the check state
    // has flipped, so handlers read the new state through isChecked.
    void (TMainForm::*handler)();
    bool checkable;
};

// Every command of the window, in the order of its action lists.
const Command kCommands[] = {
    {&TMainForm::FileNewCmd, "FileNewCmd", "File", "Δημιουργία", "Δημιουργία νέου", "Ctrl+N",
     "new", &TMainForm::FileNew, false},
    {&TMainForm::FileOpenCmd, "FileOpenCmd", "File", "Άνοιγμα...", "Άνοιγμα", "Ctrl+O", "open",
     &TMainForm::FileOpen, false},
    {&TMainForm::FileSaveCmd, "FileSaveCmd", "File", "Αποθήκευση", "Αποθήκευση", "Ctrl+S", "save",
     &TMainForm::FileSave, false},
    {&TMainForm::FilePrintCmd, "FilePrintCmd", "File", "Εκτύπωση...", "Εκτύπωση", "Ctrl+P",
     "print", &TMainForm::FilePrint, false},
    {&TMainForm::FileExitCmd, "FileExitCmd", "File", "Έξοδος", "Κλείσιμο της εφαρμογής", "Alt+X",
     nullptr, &TMainForm::FileExit, false},
    {&TMainForm::FileSaveAsCmd, "FileSaveAsCmd", "File", "Αποθήκευση ως...",
     "Αποθήκευση με άλλο όνομα", nullptr, nullptr, &TMainForm::FileSaveAs, false},
    {&TMainForm::HelpContentsCmd, "HelpContentsCmd", "Help", "Περιεχόμενα", "Help Contents", "F1",
     "help-contents", &TMainForm::HelpContents, false},
    {&TMainForm::HelpTopicSearchCmd, "HelpTopicSearchCmd", "Help", "Ευρετήριο", "Topic Search",
     nullptr, "help-index", &TMainForm::HelpTopicSearch, false},
    {&TMainForm::EditUndoCmd, "EditUndoCmd", "Edit", "Αναίρεση", "Αναίρεση προηγούμενης ενέργειας",
     "Ctrl+Z", "undo", &TMainForm::EditUndo, false},
    {&TMainForm::EditCutCmd, "EditCutCmd", "Edit", "Αποκοπή", "Αποκοπή", "Ctrl+X", "cut",
     &TMainForm::EditCut, false},
    {&TMainForm::EditCopyCmd, "EditCopyCmd", "Edit", "Αντιγραφή", "Αντιγραφή", "Ctrl+C", "copy",
     &TMainForm::EditCopy, false},
    {&TMainForm::EditPasteCmd, "EditPasteCmd", "Edit", "Επικόλληση", "Επικόλληση", "Ctrl+V",
     "paste", &TMainForm::EditPaste, false},
    {&TMainForm::EditFindCmd, "EditFindCmd", "Edit", "Αναζήτηση", "Αναζήτηση", "Ctrl+F", "find",
     &TMainForm::EditFind, false},
    {&TMainForm::EditReplaceCmd, "EditReplaceCmd", "Edit", "Αντικατάσταση", nullptr, "Ctrl+R",
     nullptr, &TMainForm::EditReplace, false},
    {&TMainForm::EditGrCapsCmd, "EditGrCapsCmd", "Edit", "Αλλαγή κεφαλαίων",
     "Αλλαγή κεφαλαίων με την αλλαγή γλώσσας πληκτρολογίου", nullptr, "caps",
     &TMainForm::EditGrCaps, true},
    {&TMainForm::SourceTranslateCmd, "SourceTranslateCmd", "Code", "Μετάφραση",
     "Μετάφραση κώδικα Γλώσσας σε Pascal", "F5", "translate", &TMainForm::SourceTranslate, false},
    {&TMainForm::CodeRunCmd, "CodeRunCmd", "Code", "Εκτέλεση", "Εκτέλεση προγράμματος", "F9", "run",
     &TMainForm::CodeRun, false},
    {&TMainForm::CodeTraceCmd, "CodeTraceCmd", "Code", "Πίνακας τιμών",
     "Εκτέλεση με πίνακα τιμών: κάθε βήμα, οι τιμές των μεταβλητών, οι συνθήκες, η έξοδος",
     "Shift+F9", nullptr, &TMainForm::CodeTrace, false},
    {&TMainForm::ViewNormalCmd, "ViewNormalCmd", "View", "Κανονική", "Προβολή Γλώσσας & Pascal",
     nullptr, "view-normal", &TMainForm::ViewNormal, true},
    {&TMainForm::ViewSingleCmd, "ViewSingleCmd", "View", "Απλή", "Προβολή Γλώσσας μόνο", nullptr,
     "view-single", &TMainForm::ViewSingle, true},
    {&TMainForm::ViewIndentCmd, "ViewIndentCmd", "View", "Δυναμική στοίχιση",
     "Αυτόματη στοίχιση κατά τη μετάφραση", nullptr, "indent", &TMainForm::ViewIndent, true},
    {&TMainForm::ViewLineNumbersCmd, "ViewLineNumbersCmd", "View", "Αριθμοί γραμμών",
     "Αριθμοί γραμμών στα παράθυρα Γλώσσας και Pascal", nullptr, nullptr,
     &TMainForm::ViewLineNumbers, true},
    {&TMainForm::ViewZoomInCmd, "ViewZoomInCmd", "View", "Μεγέθυνση",
     "Μεγαλύτερα γράμματα στα παράθυρα κειμένου", "Ctrl++", nullptr, &TMainForm::ViewZoomIn,
     false},
    {&TMainForm::ViewZoomOutCmd, "ViewZoomOutCmd", "View", "Σμίκρυνση",
     "Μικρότερα γράμματα στα παράθυρα κειμένου", "Ctrl+-", nullptr, &TMainForm::ViewZoomOut,
     false},
    {&TMainForm::ViewZoomNormalCmd, "ViewZoomNormalCmd", "View", "Κανονικό μέγεθος",
     "Τα γράμματα των παραθύρων κειμένου στο κανονικό τους μέγεθος", "Ctrl+0", nullptr,
     &TMainForm::ViewZoomNormal, false},
    {&TMainForm::CodeTextbookCmd, "CodeTextbookCmd", "Code", "Πλήρης ΓΛΩΣΣΑ (σχολικό βιβλίο)",
     "Μετάφραση με όλη τη ΓΛΩΣΣΑ του σχολικού βιβλίου", nullptr, nullptr,
     &TMainForm::CodeTextbook, true},
};

// Four sizes are added from the resources, for example ":/icons/new-16.png" up to
// ":/icons/new-48.png", and Qt chooses among them for the size each place needs.
QIcon Picture(const char* name) {
    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(QLatin1String(name)).arg(size),
                     QSize(size, size));
    return icon;
}

QString ExecutableFolder() {
    return QCoreApplication::applicationDirPath();
}

}  // namespace

// The pictures are compiled into this library; a static library's resources
// must be registered by hand.
static void RegisterPictures() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function sits at global scope,
    // outside the anonymous namespace.
    Q_INIT_RESOURCE(icons);
}

// Empty or null Options fields choose the defaults. The order of steps matters: panes come before
// menus, which set context actions on Source and Code; actions come before menus and the tool bar;
// and the status bar comes before the units, whose editor hooks write StatusPanels. FormCreate
// needs editor_.
TMainForm::TMainForm(Options options, QWidget* parent)
    : QMainWindow(parent),
      startupFile_(std::move(options.startupFile)),
      myProgramsFolder_(options.myProgramsFolder.isEmpty()
                            ? vireska::MyProgramsFolder(ExecutableFolder())
                            : options.myProgramsFolder),
      dialogs_(options.dialogs ? std::move(options.dialogs)
                               : std::make_unique<QtUserDialogs>(this)) {
    translate_ = options.translate ? std::move(options.translate)
                                   : DefaultTranslate();
    // This must come before the first Picture call, because the icons are read from these
    // resources.
    RegisterPictures();
    setObjectName(QStringLiteral("MainForm"));
    setWindowIcon(Picture("app"));
    createPanes();
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    createUnits();
    createViewFeatures();
    FormCreate();
    ApplySettings();
}

// The units go first, while the panes they work on still stand, and
// nothing the panes report on their way out reaches this half-gone window.
TMainForm::~TMainForm() {
    // The timers stop first, so no IdleUpdate or recovery write runs while the window is being
    // torn down. Settings are saved here as well as in closeEvent, which covers destruction
    // without a close.
    commandUpdateTimer_.stop();
    recoveryTimer_.stop();
    SaveSettings();
    // The connections from the panes and the clipboard to this window are cut, and Code's callback
    // is cleared, so signals sent while child widgets die cannot reach this half-destroyed object.
    disconnect(Source, nullptr, this, nullptr);
    disconnect(QApplication::clipboard(), nullptr, this, nullptr);
    Code->OnChange = nullptr;
    // Both units work on the Source pane, which is a child widget deleted only later by the base
    // class, so they are destroyed while it still exists.
    findReplace_.reset();
    editor_.reset();
}

QString TMainForm::ApplicationTitle() {
    return QStringLiteral("Vireska");
}

// The two panels side by side, each a text pane over its message pane.
void TMainForm::createPanes() {
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(2);
    // Together with the panels' minimum sizes, this keeps any pane from being dragged down to
    // nothing.
    Splitter1->setChildrenCollapsible(false);
    setCentralWidget(Splitter1);

    // The splitter is a reference out-parameter, so the calls below fill Splitter2 and Splitter3.
    const auto makePanel = [this](const QString& name, QSplitter*& splitter, QWidget* pane,
                                  QWidget* messages) {
        auto* panel = new QWidget(Splitter1);
        panel->setObjectName(name);
        panel->setMinimumWidth(250);
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        splitter = new QSplitter(Qt::Vertical, panel);
        splitter->setHandleWidth(2);
        splitter->setChildrenCollapsible(false);
        splitter->addWidget(pane);
        splitter->addWidget(messages);
        splitter->setStretchFactor(0, 1);
        splitter->setStretchFactor(1, 0);
        pane->setMinimumHeight(46);
        messages->setMinimumHeight(46);
        // Room for the three lines of a successful translation.
        const int threeLines = 3 * messages->fontMetrics().lineSpacing() + 12;
        splitter->setSizes({10000, std::max(46, threeLines)});
        layout->addWidget(splitter);
        Splitter1->addWidget(panel);
        return panel;
    };

    Source = new RichEditPane;
    Source->setObjectName(QStringLiteral("Source"));
    SourceDebug = new MessagePane(MessagePane::Kind::TranslationMessages);
    SourceDebug->setObjectName(QStringLiteral("SourceDebug"));
    // The object name is set after makePanel, because the splitter exists only once makePanel has
    // created it.
    pnlSource = makePanel(QStringLiteral("pnlSource"), Splitter2, Source, SourceDebug);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));

    Code = new RichEditPane;
    Code->setObjectName(QStringLiteral("Code"));
    QPalette codeColours = Code->palette();
    codeColours.setColor(QPalette::Base, QColor(245, 244, 230));
    codeColours.setColor(QPalette::Text, QColor(0, 0, 128));
    Code->setPalette(codeColours);
    CodeDebug = new MessagePane(MessagePane::Kind::CompilerMessages);
    CodeDebug->setObjectName(QStringLiteral("CodeDebug"));
    pnlCode = makePanel(QStringLiteral("pnlCode"), Splitter3, Code, CodeDebug);
    Splitter3->setObjectName(QStringLiteral("Splitter3"));
}

// Every command, from the table; handlers connected by function pointer.
void TMainForm::createActions() {
    for (const Command& command : kCommands) {
        auto* action = new QAction(QString::fromUtf8(command.caption), this);
        action->setObjectName(QLatin1String(command.name));
        action->setProperty("category", QLatin1String(command.category));
        if (command.hint) action->setToolTip(QString::fromUtf8(command.hint));
        if (command.shortcut) action->setShortcut(QKeySequence(QLatin1String(command.shortcut)));
        if (command.picture) action->setIcon(Picture(command.picture));
        action->setCheckable(command.checkable);
        if (command.handler) connect(action, &QAction::triggered, this, command.handler);
        // Every action also schedules the idle command update, so enabled states follow whatever
        // the command changed.
        connect(action, &QAction::triggered, this, &TMainForm::ScheduleCommandUpdate);
        this->*command.action = action;
    }
    // About stays outside the table and triggers no command update.
    HelpAboutItem = new QAction(QStringLiteral("About..."), this);
    HelpAboutItem->setObjectName(QStringLiteral("HelpAboutItem"));
    connect(HelpAboutItem, &QAction::triggered, this, &TMainForm::HelpAboutItemClick);

    // In an exclusive group, checking Normal unchecks Single and the reverse.
    viewGroup_ = new QActionGroup(this);
    viewGroup_->addAction(ViewNormalCmd);
    viewGroup_->addAction(ViewSingleCmd);
    viewGroup_->setExclusive(true);

    // Start-up states.
    FileSaveCmd->setEnabled(false);
    // The help commands stay disabled until the first IdleUpdate enables them.
    HelpContentsCmd->setEnabled(false);
    HelpTopicSearchCmd->setEnabled(false);
    EditGrCapsCmd->setChecked(true);
    CodeRunCmd->setEnabled(false);
    CodeTraceCmd->setEnabled(false);
    ViewNormalCmd->setChecked(true);
    ViewIndentCmd->setChecked(false);
}

void TMainForm::createMenus() {
    using Entry = QAction* TMainForm::*;  // nullptr: a separator line
    const auto addMenu = [this](const QString& title, std::initializer_list<Entry> entries) {
        QMenu* menu = menuBar()->addMenu(title);
        for (Entry entry : entries) {
            // Each member is read while the menu is built, so createActions must already have
            // filled it.
            if (entry) menu->addAction(this->*entry);
            else menu->addSeparator();
        }
        return menu;
    };
    fileMenu_ = addMenu(QStringLiteral("Αρχείο"),
            {&TMainForm::FileNewCmd, &TMainForm::FileOpenCmd, &TMainForm::FileSaveCmd,
             &TMainForm::FileSaveAsCmd, nullptr, &TMainForm::FilePrintCmd, nullptr,
             &TMainForm::FileExitCmd});
    addMenu(QStringLiteral("Επεξεργασία"),
            {&TMainForm::EditUndoCmd, nullptr, &TMainForm::EditCutCmd, &TMainForm::EditCopyCmd,
             &TMainForm::EditPasteCmd, nullptr, &TMainForm::EditFindCmd,
             &TMainForm::EditReplaceCmd, nullptr, &TMainForm::EditGrCapsCmd});
    // The trailing separator sets off the zoom submenu that is appended below.
    QMenu* view = addMenu(QStringLiteral("Προβολή"),
                          {&TMainForm::ViewNormalCmd, &TMainForm::ViewSingleCmd, nullptr,
                           &TMainForm::ViewIndentCmd, &TMainForm::ViewLineNumbersCmd, nullptr});
    ViewZoomMenu = view->addMenu(QStringLiteral("Μέγεθος κειμένου"));
    ViewZoomMenu->setObjectName(QStringLiteral("ViewZoomMenu"));
    addMenu(QStringLiteral("Πρόγραμμα"), {&TMainForm::SourceTranslateCmd, &TMainForm::CodeRunCmd,
                                          &TMainForm::CodeTraceCmd, nullptr,
                                          &TMainForm::CodeTextbookCmd});
    addMenu(QStringLiteral("Βοήθεια"), {&TMainForm::HelpContentsCmd,
                                        &TMainForm::HelpTopicSearchCmd, nullptr,
                                        &TMainForm::HelpAboutItem});

    // The panes' right-click menus offer the program's own commands.
    Source->SetContextActions({EditUndoCmd, nullptr, EditCutCmd, EditCopyCmd, EditPasteCmd,
                               nullptr, EditFindCmd, EditReplaceCmd, nullptr,
                               SourceTranslateCmd});
    // This copy action belongs to Code and is enabled only while Code has a selection, through
    // copyAvailable.
    auto* copyCode = new QAction(QStringLiteral("Αντιγραφή"), Code);
    copyCode->setIcon(Picture("copy"));
    copyCode->setEnabled(false);
    connect(Code, &QPlainTextEdit::copyAvailable, copyCode, &QAction::setEnabled);
    connect(copyCode, &QAction::triggered, Code, &QPlainTextEdit::copy);
    Code->SetContextActions({copyCode, nullptr, SourceTranslateCmd, CodeRunCmd});
}

void TMainForm::createToolBar() {
    StandardToolBar = addToolBar(QStringLiteral("StandardToolBar"));
    StandardToolBar->setObjectName(QStringLiteral("StandardToolBar"));
    StandardToolBar->setMovable(false);
    StandardToolBar->setFloatable(false);
    StandardToolBar->setIconSize(QSize(24, 24));
    StandardToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    StandardToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    const std::initializer_list<QAction*> groups[] = {
        {FileNewCmd, FileOpenCmd, FileSaveCmd, FilePrintCmd},
        {EditCutCmd, EditCopyCmd, EditPasteCmd, EditUndoCmd, EditFindCmd},
        {EditGrCapsCmd, ViewIndentCmd},
        {ViewNormalCmd, ViewSingleCmd},
        {SourceTranslateCmd, CodeRunCmd},
    };
    // The flag puts a separator only between groups, never before the first one.
    bool first = true;
    for (const auto& group : groups) {
        if (!first) StandardToolBar->addSeparator();
        first = false;
        for (QAction* action : group) StandardToolBar->addAction(action);
    }
    const auto button = [this](QAction* action, const char* name) {
        // widgetForAction gives the button Qt made for the action. qobject_cast gives nullptr if
        // that widget is not a QToolButton, and the fields then stay null.
        auto* widget = qobject_cast<QToolButton*>(StandardToolBar->widgetForAction(action));
        if (widget) widget->setObjectName(QLatin1String(name));
        return widget;
    };
    GrCapsButton = button(EditGrCapsCmd, "GrCapsButton");
    ViewNormalButton = button(ViewNormalCmd, "ViewNormalButton");
    ViewSingleButton = button(ViewSingleCmd, "ViewSingleButton");
}

// Five panels: caret, modified, automatic indentation, Caps Lock switch,
// textbook language level. Each is at least as wide as the longest text it
// shows in the window's font.
void TMainForm::createStatusBar() {
    const struct {
        int width;
        Qt::Alignment alignment;
        QString longest;
    } panels[] = {
        {85, Qt::AlignLeft, QStringLiteral("    999:  999")},
        {88, Qt::AlignHCenter, kModifiedText},
        {100, Qt::AlignHCenter, kAutoIndentText},
        {100, Qt::AlignHCenter, kGreekCapsText},
        {50, Qt::AlignHCenter, kTextbookText},
    };
    // The loop indexes panels[i] up to StatusPanels.size(), so the panels table needs a row for
    // every status panel.
    for (size_t i = 0; i < StatusPanels.size(); ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        // For example, a text 80 pixels wide gives 96. That is larger than the 88 minimum, so the
        // panel is fixed at 96.
        const int textWidth = panel->fontMetrics().horizontalAdvance(panels[i].longest) + 16;
        panel->setFixedWidth(std::max(panels[i].width, textWidth));
        panel->setAlignment(panels[i].alignment | Qt::AlignVCenter);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar()->addWidget(panel);
        StatusPanels[i] = panel;
    }
    statusBar()->setSizeGripEnabled(true);
}

// The units behind the commands, each through its own small API; the
// commands' handlers are connected with the command table.
void TMainForm::createUnits() {
    // The tool bar and status bar exist by now, which the hooks below need: the caret hook writes
    // StatusPanels, and the build's normal-view hook clicks ViewNormalButton.
    createEditor();
    createFindReplace();
    createBuild();
    createMessageLinks();
    fmAbout = new TfmAbout(this);
    // The About box's errors go through dialogs_, like every other message.
    fmAbout->ShowError = [this](const QString& message) { dialogs_->ShowError(message); };
    createCommandUpdate();
}

void TMainForm::createEditor() {
    SourceEditor::Hooks hooks;
    hooks.SetModified = [this](bool modified) { SetModified(modified); };
    hooks.ShowCaretPosition = [this](const QString& text) { StatusPanels[0]->setText(text); };
    hooks.ResetSourceDebugColours = [this] { SourceDebug->ResetErrorColours(); };
    hooks.SetCommandUpdateAttached = [this](bool attached) { SetCommandUpdateAttached(attached); };
    editor_ = std::make_unique<SourceEditor>(Source, std::move(hooks));
}

void TMainForm::createFindReplace() {
    findReplace_ = std::make_unique<FindReplace>(
        *Source, FindReplaceMessages{
                     [this](const QString& text) { dialogs_->Information(text); },
                     [this](const QString& text) { return dialogs_->AskYesNo(text); },
                     [this](const QString& text) { dialogs_->ShowError(text); }});
    FindDialog = new FindReplaceDialog(FindReplaceDialog::Mode::Find, this);
    ReplaceDialog = new FindReplaceDialog(FindReplaceDialog::Mode::Replace, this);
    // Both dialogs share the same FindReplace, so the Find and Replace dialogs act on the same
    // state.
    for (FindReplaceDialog* dialog : {FindDialog, ReplaceDialog}) {
        connect(dialog, &FindReplaceDialog::FindNext, this,
                [this](const FindReplaceRequest& request) { findReplace_->FindDialogFind(request); });
        connect(dialog, &FindReplaceDialog::Replace, this,
                [this](const FindReplaceRequest& request, ReplaceButton button) {
                    findReplace_->ReplaceDialogReplace(request, button);
                });
    }
}

void TMainForm::createBuild() {
    vireska::BuildHooks build;
    build.CodeText = [this] { return Code->toPlainText(); };
    build.DocumentName = [this] { return DocumentName; };
    build.SetDocumentName = [this](const QString& name) { DocumentName = name; };
    build.ShowError = [this](const QString& message) { dialogs_->ShowError(message); };
    build.SetCompilerOutput = [this](const QString& text) { CodeDebug->SetMessages(text); };
    build.SetCompilerErrorColours = [this](bool on) {
        if (on) CodeDebug->SetErrorColours(true);
        else CodeDebug->ResetErrorColours();
    };
    build.ShowNormalView = [this] {
        // Clicking the button triggers the action itself, with its group and its ViewNormal
        // handler. This relies on ViewNormalButton not being null.
        if (ViewSingleCmd->isChecked()) ViewNormalButton->click();
    };
    build.ProcessEvents = [] { QCoreApplication::processEvents(); };
    build.SourceMapping = [this] { return CurrentSourceMap(); };
    build.ShowFirstCompilerError = [this] { CodeDebug->ShowFirstError(); };
    // The report of the last run only, under the translation's lines.
    build.ShowRuntimeError = [this](const QStringList& lines) {
        // Resetting to the translation's lines before appending replaces the report of any earlier
        // run.
        SourceDebug->SetMessages(translationMessages_);
        SourceDebug->AppendMessages(lines.join(u'\n'));
        SourceDebug->SetErrorColours(true);
    };
    Runner = new vireska::BuildRunner(myProgramsFolder_, std::move(build), this);
}

// A click on a message line shows the line it names; a compiler message
// also the ΓΛΩΣΣΑ line that its Pascal line came from. An edit of the Pascal
// takes the compiler's messages out of their error colours.
void TMainForm::createMessageLinks() {
    connect(SourceDebug, &MessagePane::LineRequested, this, &TMainForm::SelectSourceLine);
    connect(CodeDebug, &MessagePane::LineRequested, this, [this](int line) {
        // A Pascal line with no ΓΛΩΣΣΑ counterpart gives 0 or less. The Source selection is then
        // collapsed, so no stale line stays marked.
        if (const int glossaLine = CurrentSourceMap().GlossaLine(line); glossaLine > 0)
            SelectSourceLine(glossaLine);
        else
            Source->SetSelLength(0);
        // The Pascal line is selected whether or not a ΓΛΩΣΣΑ line was found.
        MessagePane::SelectLine(Code, line);
    });
    Code->OnChange = [this] { CodeDebug->ResetErrorColours(); };  // CodeChange
}

// The idle-time command update: after anything that can change what it reads.
void TMainForm::createCommandUpdate() {
    // A single-shot 0 ms timer fires once the event loop is idle. Because ScheduleCommandUpdate
    // starts it only when it is not already running, many signals in one pass lead to a single
    // IdleUpdate.
    commandUpdateTimer_.setSingleShot(true);
    commandUpdateTimer_.setInterval(0);
    connect(&commandUpdateTimer_, &QTimer::timeout, this, &TMainForm::IdleUpdate);
    connect(Source, &QPlainTextEdit::cursorPositionChanged, this, &TMainForm::ScheduleCommandUpdate);
    connect(Source, &QPlainTextEdit::selectionChanged, this, &TMainForm::ScheduleCommandUpdate);
    connect(Source, &QPlainTextEdit::textChanged, this, &TMainForm::ScheduleCommandUpdate);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &TMainForm::ScheduleCommandUpdate);
}

void TMainForm::SelectSourceLine(int line) {
    // The selection handler is taken off around the selection made in code so that it does not
    // fire, and it is put back afterwards. The status bar is then updated directly.
    const RichEditPane::NotifyHandler selectionHandler = Source->OnSelectionChange;
    Source->OnSelectionChange = nullptr;
    MessagePane::SelectLine(Source, line);
    Source->OnSelectionChange = selectionHandler;
    editor_->UpdateStatusBar();
}

// --- Command handlers that hand over to a unit ------------------------------

// After an undo the modified panel and Save follow the pane's own flag: an
// undo after a save changes the text on screen, which is then unsaved. The
// undo lets the window handle its events, the idle update among them.
void TMainForm::EditUndo() {
    ScheduleCommandUpdate();
    editor_->EditUndo();
    // The modified state is taken from the pane after the undo, so an undo right after a save
    // marks the document unsaved again.
    SetModified(Source->Modified());
}

void TMainForm::EditCut() { editor_->EditCut(); }
void TMainForm::EditCopy() { editor_->EditCopy(); }
void TMainForm::EditPaste() { editor_->EditPaste(); }

void TMainForm::EditFind() { OpenFindReplaceDialog(FindDialog); }
void TMainForm::EditReplace() { OpenFindReplaceDialog(ReplaceDialog); }

void TMainForm::OpenFindReplaceDialog(FindReplaceDialog* dialog) {
    // The dialog is placed relative to the window's current frame each time it opens.
    dialog->move(FindReplace::DialogTopLeft(frameGeometry()));
    dialog->Open();
}

// The text is put in safety first. The build lets the window handle its
// events while the compiler runs, the idle update among them.
void TMainForm::CodeRun() {
    ScheduleCommandUpdate();
    // The recovery copy is written before the build starts.
    WriteRecovery();
    Runner->CodeRun();
}

// The window's state at creation: the unnamed document and the two options.
void TMainForm::FormCreate() {
    SetDocumentName(vireska::UnnamedDocumentName());
    editor_->SetGreekCapsSwitch(true);
    EditGrCapsCmd->setChecked(true);
    StatusPanels[3]->setText(kGreekCapsText);
    AutoIndent = false;
    // Without a primary screen the window keeps its default geometry. Either way, chosenGeometry_
    // records what it has now.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    chosenGeometry_ = geometry();
    ScheduleCommandUpdate();
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // shown_ makes FormShow and FormPaint run only on the first show; later shows, such as
    // restoring from minimized, skip them.
    if (shown_) return;
    shown_ = true;
    FormShow();
    // The zero-delay shot runs FormPaint after this event has been handled, once the window is on
    // screen, and before any recovery question or file load.
    QTimer::singleShot(0, this, &TMainForm::FormPaint);
}

// The status bar, the first undo record and the focus.
void TMainForm::FormShow() {
    editor_->UpdateStatusBar();
    editor_->SourceChange();
    Source->setFocus();
    FormResize();
    RestoreSplitters();
}

// Once per run, after the window first appears: the document named on the
// command line, if it exists; a missing one is passed over silently.
// Unsaved work that a killed Vireska left behind is offered first; once it
// is restored, it is the document.
void TMainForm::FormPaint() {
    FitToWorkArea();
    // When recovered work was restored, it becomes the document and the command-line file is not
    // loaded.
    if (OfferRecovery()) return;
    if (!startupFile_.isEmpty() && QFileInfo(startupFile_).isFile()) LoadDocument(startupFile_);
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

// Every resize splits the window in the middle again.
void TMainForm::FormResize() {
    // For example, a frame 1000 wide, a splitter 990 wide and a handle of 2 give Code 500 and
    // Source 488. The max keeps the size from going negative when the window is narrow.
    const int codeWidth = frameGeometry().width() / 2;
    const int available = Splitter1->width() - Splitter1->handleWidth();
    Splitter1->setSizes({std::max(0, available - codeWidth), codeWidth});
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // A false result means the user cancelled, so ignoring the event keeps the window open and
    // settings unsaved.
    if (!ConfirmSave()) {
        event->ignore();
        return;
    }
    SaveSettings();
    event->accept();
}

void TMainForm::FileExit() {
    // close() goes through closeEvent, so Exit asks about unsaved work in the same way.
    close();
}

void TMainForm::ViewNormal() {
    ViewNormalCmd->setChecked(true);
    pnlCode->show();
    // The panel is split again, because a hidden Code panel may have left Source with the whole
    // width.
    FormResize();
}

void TMainForm::ViewSingle() {
    ViewSingleCmd->setChecked(true);
    pnlCode->hide();
}

void TMainForm::ViewIndent() {
    AutoIndent = ViewIndentCmd->isChecked();
    // An empty text clears the panel when the option is off.
    StatusPanels[2]->setText(AutoIndent ? kAutoIndentText : QString());
}

void TMainForm::EditGrCaps() {
    editor_->SetGreekCapsSwitch(EditGrCapsCmd->isChecked());
    StatusPanels[3]->setText(EditGrCapsCmd->isChecked() ? kGreekCapsText : QString());
}

void TMainForm::HelpContents() {
    // The help window is built on first use, and both help commands share it afterwards.
    if (!helpWindow_) helpWindow_ = new HelpWindow(HelpWindow::DefaultHelpFolder(), this);
    helpWindow_->ShowContents();
}

void TMainForm::HelpTopicSearch() {
    if (!helpWindow_) helpWindow_ = new HelpWindow(HelpWindow::DefaultHelpFolder(), this);
    helpWindow_->ShowIndex();
}

void TMainForm::HelpAboutItemClick() {
    dialogs_->RunModal(*fmAbout);
}

void TMainForm::FilePrint() {
    QPrinter printer;
    // On paper the program keeps its normal size, whatever the zoom.
    if (!::FilePrint(printer, Source->Text(), zoom_->NormalFont(Source),
                     Source->palette().color(QPalette::Text), DocumentPath,
                     [this](QPrinter& chosen) { return dialogs_->AskPrinter(chosen); }))
        dialogs_->ShowError(PrintFailedMessage());
}

// --- Idle-time command update ------------------------------------------

void TMainForm::ScheduleCommandUpdate() {
    // If an update is already pending, nothing more is done, so repeated calls lead to one update.
    if (!commandUpdateTimer_.isActive()) commandUpdateTimer_.start();
}

void TMainForm::SetCommandUpdateAttached(bool attached) {
    // While it is detached, IdleUpdate leaves the editing commands in whatever state they last
    // had.
    commandUpdateAttached_ = attached;
    if (attached) ScheduleCommandUpdate();
}

// The help commands are always available once the window is idle; the
// editing commands follow the Source pane while the update is attached.
void TMainForm::IdleUpdate() {
    HelpContentsCmd->setEnabled(true);
    HelpTopicSearchCmd->setEnabled(true);
    if (commandUpdateAttached_) ActionList1Update();
}

void TMainForm::ActionList1Update() {
    EditCutCmd->setEnabled(editor_->CanCut());
    // Copy needs the same selection that Cut does, so it simply follows Cut's enabled state.
    EditCopyCmd->setEnabled(EditCutCmd->isEnabled());
    EditUndoCmd->setEnabled(editor_->CanUndo());
    EditPasteCmd->setEnabled(editor_->CanPaste());
}
