// The program's help: one HTML document beside the executable (folder
// "help", file "vireska.html") shown in a window with two tabs. The Contents
// tab lists the document's headings as a tree of topics; the Index tab lists
// the keywords of "vireska-index.txt" alphabetically, with a box that
// filters them. Choosing a topic or keyword shows its place in the page.
//
// Wiring (the main window): keep one HelpWindow for the run, created with
// the window as parent (it is a window of its own):
//   HelpContentsCmd (F1, "Περιεχόμενα") -> helpWindow->ShowContents();
//   HelpTopicSearchCmd ("Ευρετήριο")    -> helpWindow->ShowIndex();
// A missing help folder is no error at start-up: the window then says where
// it looked for the help.
#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(const QString& helpFolder = DefaultHelpFolder(), QWidget* parent = nullptr);

    // The folder "help" beside the executable, or an installed Vireska's
    // (InstallLayout.h).
    static QString DefaultHelpFolder();

    // Show the window on its Contents tab or on its Index tab.
    void ShowContents();
    void ShowIndex();

    bool HelpFound() const { return helpFound_; }

    // Shows the place of the page named by `anchor`.
    void ShowTopic(const QString& anchor);

    QTabWidget* Tabs = nullptr;
    QTreeWidget* ContentsTree = nullptr;
    QLineEdit* IndexFilter = nullptr;
    QListWidget* IndexList = nullptr;
    QTextBrowser* Page = nullptr;

private:
    void LoadHelp(const QString& helpFolder);
    void FillContents();
    void FillIndex(const QString& indexPath);
    void FilterIndex(const QString& typed);
    void OpenIndexItem(QListWidgetItem* item);
    void ShowWindowOnTab(int tab);

    bool helpFound_ = false;
};
