// What the window remembers between runs and the view features that go with
// it: the text size of the four panes, the line numbers, the textbook
// language level, the recent files, documents dropped on the window, and
// the window's place and splitters. A first start finds no settings and
// keeps the defaults the window has always had.
#include <QAction>
#include <QActionGroup>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTimer>
#include <QUrl>

#include "LineNumberMargin.h"
#include "MainForm.h"
#include "MessagePane.h"
#include "RecentFiles.h"
#include "Recovery.h"
#include "RichEditPane.h"
#include "WindowSettings.h"
#include "Zoom.h"
#include "vireska/Translator.h"

namespace {

QSettings UserSettings() {
    return QSettings(QStringLiteral("Vireska"), QStringLiteral("Vireska"));
}

// The first local ".glo" file among dropped URLs; empty when there is none.
QString DroppedDocument(const QMimeData* data) {
    if (!data || !data->hasUrls()) return QString();
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() &&
            QFileInfo(url.toLocalFile()).suffix().compare(QStringLiteral("glo"), Qt::CaseInsensitive) == 0)
            return url.toLocalFile();
    }
    return QString();
}

// Dropped files, as opposed to dropped text: they never become text.
bool HoldsLocalFiles(const QMimeData* data) {
    if (!data || !data->hasUrls()) return false;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return true;
    return false;
}

}  // namespace

// The zoom over the four panes, the line-number margins, the sizes of the
// "Μέγεθος κειμένου" menu, the recent files' place in "Αρχείο", the drops
// and the recovery timer.
void TMainForm::createViewFeatures() {
    zoom_ = new vireska::PaneZoom(this);
    for (QPlainTextEdit* pane : std::initializer_list<QPlainTextEdit*>{Source, SourceDebug, Code, CodeDebug}) {
        zoom_->AddPane(pane);
        pane->viewport()->installEventFilter(this);
    }
    // Ctrl+= too: on many keyboards "+" is the shifted "=".
    ViewZoomInCmd->setShortcuts({QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
    ViewZoomMenu->addActions({ViewZoomInCmd, ViewZoomOutCmd, ViewZoomNormalCmd});
    ViewZoomMenu->addSeparator();
    auto* sizes = new QActionGroup(this);
    for (int percent : vireska::kZoomSteps) {
        QAction* size = ViewZoomMenu->addAction(QStringLiteral("%1%").arg(percent));
        size->setCheckable(true);
        size->setData(percent);
        size->setChecked(percent == zoom_->Percent());
        sizes->addAction(size);
        connect(size, &QAction::triggered, this, [this, percent] { zoom_->SetPercent(percent); });
    }
    connect(zoom_, &vireska::PaneZoom::Changed, this, [this, sizes](int percent) {
        for (QAction* size : sizes->actions()) size->setChecked(size->data().toInt() == percent);
        SaveSettings();
    });

    sourceLineNumbers_ = new LineNumberMargin(Source);
    codeLineNumbers_ = new LineNumberMargin(Code);

    recentSeparator_ = fileMenu_->insertSeparator(FileExitCmd);
    recentSeparator_->setVisible(false);
    setAcceptDrops(true);

    recovery_ = std::make_unique<vireska::RecoveryFile>(vireska::RecoveryFile::DefaultFolder());
    recoveryTimer_.setInterval(30 * 1000);
    connect(&recoveryTimer_, &QTimer::timeout, this, &TMainForm::RecoveryTimerElapsed);
    recoveryTimer_.start();
}

// The remembered options, each through its own command so that ticks,
// panels and panes agree; the window's place is fitted to today's screens.
void TMainForm::ApplySettings() {
    QSettings settings = UserSettings();
    const vireska::WindowSettings saved = vireska::ReadWindowSettings(settings);
    if (saved.singleView) ViewSingle();
    if (saved.autoIndent) {
        ViewIndentCmd->setChecked(true);
        ViewIndent();
    }
    if (saved.textbookLevel) {
        CodeTextbookCmd->setChecked(true);
        CodeTextbook();
    }
    if (saved.lineNumbers) {
        ViewLineNumbersCmd->setChecked(true);
        ViewLineNumbers();
    }
    zoom_->SetPercent(saved.zoomPercent);
    recentFiles_ = saved.recentFiles;
    UpdateRecentFilesMenu();
    QList<QRect> workAreas;
    for (const QScreen* screen : QGuiApplication::screens()) workAreas << screen->availableGeometry();
    // The frame is not known yet: the place is fitted as if there were
    // none, and again once the window is shown.
    if (saved.geometry) {
        if (const auto fitted = vireska::FitGeometry(*saved.geometry, QMargins(), workAreas)) {
            resize(fitted->size());
            move(fitted->topLeft());
            chosenGeometry_ = geometry();
        }
    }
    if (saved.maximized) setWindowState(windowState() | Qt::WindowMaximized);
    settingsApplied_ = true;
}

// Once the window frame is known: a window still as large as it was made is
// moved and shrunk so that its frame, too, lies inside the work area.
void TMainForm::FitToWorkArea() {
    if (geometry().size() != chosenGeometry_.size() || isMaximized() || isFullScreen()) return;
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (frame.isNull()) return;
    QList<QRect> workAreas;
    for (const QScreen* screen : QGuiApplication::screens()) workAreas << screen->availableGeometry();
    if (const auto fitted = vireska::FitGeometry(inner, frame, workAreas)) setGeometry(*fitted);
    chosenGeometry_ = geometry();
}

void TMainForm::RestoreSplitters() {
    QSettings settings = UserSettings();
    const vireska::WindowSettings saved = vireska::ReadWindowSettings(settings);
    if (!saved.panelSplit.isEmpty() && pnlCode->isVisible()) Splitter1->setSizes(saved.panelSplit);
    if (!saved.sourceSplit.isEmpty()) Splitter2->setSizes(saved.sourceSplit);
    if (!saved.codeSplit.isEmpty()) Splitter3->setSizes(saved.codeSplit);
}

// Everything but the window's place, which SaveWindowPlace adds once the
// window was shown.
void TMainForm::SaveSettings() const {
    if (!settingsApplied_) return;
    QSettings settings = UserSettings();
    vireska::WindowSettings window = vireska::ReadWindowSettings(settings);
    window.singleView = ViewSingleCmd->isChecked();
    window.autoIndent = AutoIndent;
    window.textbookLevel = CodeTextbookCmd->isChecked();
    window.zoomPercent = zoom_->Percent();
    window.lineNumbers = ViewLineNumbersCmd->isChecked();
    window.recentFiles = recentFiles_;
    if (shown_) {
        // What move() and resize() take: the frame's corner, the inside's size.
        const QPoint frameOffset = geometry().topLeft() - frameGeometry().topLeft();
        window.geometry = QRect(normalGeometry().topLeft() - frameOffset, normalGeometry().size());
        window.maximized = isMaximized();
        if (pnlCode->isVisible()) window.panelSplit = Splitter1->sizes();
        window.sourceSplit = Splitter2->sizes();
        window.codeSplit = Splitter3->sizes();
    }
    vireska::WriteWindowSettings(settings, window);
}

void TMainForm::ViewLineNumbers() {
    sourceLineNumbers_->SetShown(ViewLineNumbersCmd->isChecked());
    codeLineNumbers_->SetShown(ViewLineNumbersCmd->isChecked());
    SaveSettings();
}

void TMainForm::ViewZoomIn() {
    zoom_->ZoomIn();
}

void TMainForm::ViewZoomOut() {
    zoom_->ZoomOut();
}

void TMainForm::ViewZoomNormal() {
    zoom_->Reset();
}

int TMainForm::ZoomPercent() const {
    return zoom_->Percent();
}

void TMainForm::CodeTextbook() {
    StatusPanels[4]->setText(CodeTextbookCmd->isChecked() ? QStringLiteral("Πλήρης ΓΛΩΣΣΑ") : QString());
    SaveSettings();
}

vireska::LanguageLevel TMainForm::LanguageLevel() const {
    return CodeTextbookCmd->isChecked() ? vireska::LanguageLevel::Textbook
                                        : vireska::LanguageLevel::Default;
}

// The recent files stand between "Εκτύπωση..." and "Έξοδος", each behind
// its number.
void TMainForm::UpdateRecentFilesMenu() {
    qDeleteAll(recentActions_);
    recentActions_.clear();
    for (int i = 0; i < recentFiles_.size(); ++i) {
        const QString path = recentFiles_[i];
        auto* entry = new QAction(vireska::RecentFileCaption(i, path), this);
        entry->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        entry->setStatusTip(path);
        connect(entry, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
        fileMenu_->insertAction(recentSeparator_, entry);
        recentActions_ << entry;
    }
    recentSeparator_->setVisible(!recentFiles_.isEmpty());
}

// --- Documents dropped on the window ------------------------------------

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedDocument(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    HandleFileDrop(event);
}

// Over the panes, dropped files are the window's; dropped text stays the
// pane's (Source records it in its undo history).
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (HoldsLocalFiles(static_cast<QDropEvent*>(event)->mimeData())) return HandleFileDrop(event);
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// A ".glo" file is opened once the drop is over, after the question about
// unsaved changes; any other file is refused.
bool TMainForm::HandleFileDrop(QEvent* event) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = DroppedDocument(drop->mimeData());
    if (path.isEmpty()) {
        drop->ignore();
        return true;
    }
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop) {
        activateWindow();
        QTimer::singleShot(0, this, [this, path] { OpenDocument(path); });
    }
    return true;
}
