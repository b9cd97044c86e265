// The About box: the program's name, version and credits, revealed the first
// time it is shown in a run by a short animation of a small figure climbing
// up the panel; afterwards it always shows its final state.
//
// Wiring (the main window): create it hidden at start-up, with the window
// as parent, and keep it for the whole run:
//   fmAbout = new TfmAbout(this);
//   fmAbout->ShowError = [this](const QString& m) { ShowError(m); };
//   HelpAboutItem (menu "About...") -> fmAbout->exec();
// The two timers drive the animation; tests call Timer1Tick/Timer2Tick
// directly instead of waiting.
#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

class TfmAbout : public QDialog {
    Q_OBJECT
public:
    // mailAddress defaults to the address set for the build
    // (VIRESKA_CONTACT_EMAIL); an empty address shows no link.
    explicit TfmAbout(QWidget* parent = nullptr, const QString& mailAddress = BuildMailAddress());

    static QString BuildMailAddress();
    // The "mailto:" address that starts a new message to `address`.
    static QUrl MailUrl(const QString& address);

    // One tick of each timer.
    void Timer1Tick();
    void Timer2Tick();
    // Click on the e-mail label.
    void lblMailClick();

    bool AnimationDone() const { return animationDone_; }
    int FigureFrame() const { return figureFrame_; }

    // How the e-mail link is opened and how its failure is shown; the
    // defaults use the desktop's mail program and a modal error box.
    std::function<bool(const QUrl&)> OpenUrl;
    std::function<void(const QString&)> ShowError;

    QFrame* pnlAbout = nullptr;
    QLabel* lblVireska = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblMe = nullptr;
    QLabel* lblMail = nullptr;
    QLabel* lblLykeio = nullptr;
    QLabel* imgFlag = nullptr;
    QLabel* VireskaIcon = nullptr;
    QPushButton* OKButton = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;  // FormShow
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateComponents();
    void ApplyTickEffects(int tick);
    void Finish();
    void ShowFrame(int frame);
    void SetTextColour(QLabel* label, const QColor& colour);

    QString mailAddress_;
    QList<QPixmap> frames_;
    int tickCount_ = 0;    // T
    int frameCount_ = 0;   // F
    int countdown_ = 10;   // C
    bool animationDone_ = false;
    int figureFrame_ = -1;  // -1 until the figure first shows a frame
};
