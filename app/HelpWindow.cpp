/*
 * Builds the help window. It loads one HTML page into a QTextBrowser, then walks the page's text
 * blocks so that anchored level-2 and level-3 headings fill the contents tree. It reads a
 * tab-separated index file sorted by Greek collation, with a filter that matches on accent-free,
 * case-folded substrings. Each tree or list item holds its anchor under AnchorRole, and every
 * choice ends in ShowTopic, which scrolls the page. The constructor builds every widget before
 * LoadHelp, because LoadHelp fills them.
 */
#include "HelpWindow.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "InstallLayout.h"

namespace {

const QString HelpPageName = QStringLiteral("vireska.html");
const QString HelpIndexName = QStringLiteral("vireska-index.txt");
constexpr int ContentsTab = 0;
constexpr int IndexTab = 1;
constexpr int AnchorRole = Qt::UserRole;

// Text as the index filter compares it: without accents, in one letter
// case, final sigma as sigma, so that "γραψε" finds "ΓΡΑΨΕ".
QString Folded(const QString& text) {
    // Form D splits an accented letter into its base letter and a combining mark, and the loop
    // drops those marks. For example, "Γράψε" becomes "Γραψε" before case folding.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing) plain.append(c);
    return plain.toCaseFolded();
}

// The anchor named on a heading or paragraph of the help page, if any.
QString AnchorOf(const QTextBlock& block) {
    // Only the first anchor name found in the block's fragments is used; any later ones are
    // ignored.
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QStringList names = fragment.fragment().charFormat().anchorNames();
        if (!names.isEmpty()) return names.first();
    }
    return {};
}

}  // namespace

QString HelpWindow::DefaultHelpFolder() {
    return vireska::HelpFolder(QCoreApplication::applicationDirPath());
}

// The Qt::Window flag makes this a top-level window even though it has a parent.
HelpWindow::HelpWindow(const QString& helpFolder, QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Βοήθεια του Vireska"));
    resize(900, 620);

    ContentsTree = new QTreeWidget;
    ContentsTree->header()->hide();
    ContentsTree->setColumnCount(1);

    IndexFilter = new QLineEdit;
    IndexFilter->setPlaceholderText(QStringLiteral("Γράψε μια λέξη..."));
    IndexFilter->setClearButtonEnabled(true);
    IndexList = new QListWidget;
    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addWidget(IndexFilter);
    indexLayout->addWidget(IndexList);

    Tabs = new QTabWidget;
    Tabs->addTab(ContentsTree, QStringLiteral("Περιεχόμενα"));
    Tabs->addTab(indexPage, QStringLiteral("Ευρετήριο"));

    Page = new QTextBrowser;
    auto* splitter = new QSplitter;
    splitter->addWidget(Tabs);
    splitter->addWidget(Page);
    // Only the page stretches when the window is resized, so the tabs keep their width.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 620});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);

    // The current item also changes on keyboard moves, so the arrow keys scroll the page. A null
    // item is passed over.
    connect(ContentsTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item) ShowTopic(item->data(0, AnchorRole).toString());
    });
    connect(IndexFilter, &QLineEdit::textChanged, this, &HelpWindow::FilterIndex);
    // Enter in the filter opens the highlighted keyword, which FilterIndex has set to the first
    // match.
    connect(IndexFilter, &QLineEdit::returnPressed, this,
            [this] { OpenIndexItem(IndexList->currentItem()); });
    connect(IndexList, &QListWidget::itemActivated, this, &HelpWindow::OpenIndexItem);
    connect(IndexList, &QListWidget::itemClicked, this, &HelpWindow::OpenIndexItem);

    // This runs last, because loading fills the tree and the list created above.
    LoadHelp(helpFolder);
}

// Without its page the window says where it looked; the tabs stay empty.
void HelpWindow::LoadHelp(const QString& helpFolder) {
    const QDir folder(helpFolder);
    const QString pagePath = folder.filePath(HelpPageName);
    // Only the page decides whether help is found; a missing index file just leaves the Index tab
    // empty.
    helpFound_ = QFileInfo(pagePath).isFile();
    if (!helpFound_) {
        Page->setHtml(QStringLiteral("<h2>Δεν βρέθηκε η βοήθεια</h2><p>Το αρχείο της βοήθειας "
                                     "αναζητήθηκε εδώ:</p><p><code>%1</code></p>")
                          .arg(QDir::toNativeSeparators(pagePath).toHtmlEscaped()));
        return;
    }
    // setSource loads the file as the document that FillContents then walks. Relative links in the
    // page resolve against the help folder.
    Page->setSource(QUrl::fromLocalFile(pagePath));
    FillContents();
    FillIndex(folder.filePath(HelpIndexName));
}

// Topics are the page's level-2 headings with their level-3 headings below
// them; the page's title heading is not a topic.
void HelpWindow::FillContents() {
    QTreeWidgetItem* chapter = nullptr;
    for (QTextBlock block = Page->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        const QString anchor = AnchorOf(block);
        // Plain paragraphs have heading level 0. A heading without an anchor is skipped, because
        // there would be nowhere to scroll.
        if (level < 2 || level > 3 || anchor.isEmpty()) continue;
        auto* item = new QTreeWidgetItem({block.text().trimmed()});
        item->setData(0, AnchorRole, anchor);
        // A level-3 heading that comes before any level-2 heading becomes a top-level topic and
        // the current chapter, so the level-3 headings after it nest under it.
        if (level == 2 || !chapter) {
            ContentsTree->addTopLevelItem(item);
            chapter = item;
        } else {
            chapter->addChild(item);
        }
    }
    ContentsTree->expandAll();
}

// The index file holds "keyword<TAB>anchor" lines; the list shows the
// keywords in Greek alphabetical order.
void HelpWindow::FillIndex(const QString& indexPath) {
    QFile file(indexPath);
    // A missing or unreadable index leaves the list empty without any message.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QList<QPair<QString, QString>> entries;
    // Text mode turns CR LF into '\n', so splitting on '\n' also handles Windows line ends. Lines
    // starting with '#' are comments.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#'))) continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // A tab at position 0 means an empty keyword, and -1 means there is no tab; both lines are
        // skipped. The anchor may be empty, and ShowTopic then does nothing.
        if (tab <= 0) continue;
        entries.append({line.left(tab).trimmed(), line.mid(tab + 1).trimmed()});
    }
    QCollator collator{QLocale(QLocale::Greek, QLocale::Greece)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The stable sort keeps the file order of keywords that collate as equal, for example the same
    // word in different case.
    std::stable_sort(entries.begin(), entries.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a.first, b.first) < 0;
    });
    for (const auto& [keyword, anchor] : entries) {
        auto* item = new QListWidgetItem(keyword, IndexList);
        item->setData(AnchorRole, anchor);
    }
}

// Typing keeps the keywords that contain the typed text and marks the first.
void HelpWindow::FilterIndex(const QString& typed) {
    // An empty filter is contained in every keyword, so all rows show and the first becomes
    // current.
    const QString wanted = Folded(typed.trimmed());
    QListWidgetItem* first = nullptr;
    for (int row = 0; row < IndexList->count(); ++row) {
        QListWidgetItem* item = IndexList->item(row);
        const bool shown = Folded(item->text()).contains(wanted);
        item->setHidden(!shown);
        if (shown && !first) first = item;
    }
    // When nothing matches, first stays null and the selection is cleared, so Enter opens nothing.
    IndexList->setCurrentItem(first);
}

void HelpWindow::OpenIndexItem(QListWidgetItem* item) {
    // A hidden item is refused, so an item filtered out by FilterIndex does not open.
    if (item && !item->isHidden()) ShowTopic(item->data(AnchorRole).toString());
}

void HelpWindow::ShowTopic(const QString& anchor) {
    if (!anchor.isEmpty()) Page->scrollToAnchor(anchor);
}

void HelpWindow::ShowContents() { ShowWindowOnTab(ContentsTab); }

void HelpWindow::ShowIndex() { ShowWindowOnTab(IndexTab); }

void HelpWindow::ShowWindowOnTab(int tab) {
    Tabs->setCurrentIndex(tab);
    // A minimized window is restored before it is raised, because show() alone leaves it
    // minimized.
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
    // Focus goes to the control of the tab being shown, so the user can type or navigate at once.
    if (tab == IndexTab)
        IndexFilter->setFocus();
    else
        ContentsTree->setFocus();
}
