#include "AboutBox.h"

#include "AboutContact.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrlQuery>

namespace {

const QString VersionText = QStringLiteral("version 1.2.1.1");
const QString CreditsText = QStringLiteral("Περιβάλλον ΓΛΩΣΣΑΣ για τους μαθητές του Λυκείου");
const QString FirstPlaceCredit = QStringLiteral("Ελλάδα, 2026");
const QString SecondPlaceCredit = QStringLiteral("Λύκειο, 2026");
const QString NoMailText = QStringLiteral("(χωρίς e-mail)");
const QString MailOpenFailed =
    QStringLiteral("Δεν ήταν δυνατό να ανοίξει το πρόγραμμα αλληλογραφίας.");
const QColor ColourOfLblMeBackground(0, 85, 229);
const QColor ColourOfFinalVersion(255, 174, 174);
constexpr int FigureSize = 48;
constexpr int FigureStartTop = 154;

// The figure's pose: where its hands and feet are, relative to a 48 x 48 cell.
struct Pose {
    QPointF leftHand, rightHand, leftFoot, rightFoot;
};

// Frame 0 rests, 1 waves both arms (the alternate of 0), 2 waves one arm,
// 3 and 4 climb with the opposite hand and foot raised.
const Pose Poses[5] = {
    {{15, 30}, {33, 30}, {18, 46}, {30, 46}},
    {{13, 10}, {35, 10}, {18, 46}, {30, 46}},
    {{15, 30}, {36, 8}, {18, 46}, {30, 46}},
    {{16, 4}, {33, 16}, {20, 38}, {29, 46}},
    {{15, 16}, {32, 4}, {19, 46}, {28, 38}},
};

// One 48 x 48 frame of the figure, drawn on a transparent background.
QPixmap DrawFigure(const Pose& pose) {
    QPixmap pixmap(FigureSize, FigureSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF shoulders(24, 20), hips(24, 33);
    painter.setPen(QPen(QColor(0, 85, 229), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shoulders, hips);
    painter.drawLine(shoulders, pose.leftHand);
    painter.drawLine(shoulders, pose.rightHand);
    painter.setPen(QPen(QColor(40, 40, 40), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(hips, pose.leftFoot);
    painter.drawLine(hips, pose.rightFoot);
    painter.setPen(QPen(QColor(120, 70, 30), 1));
    painter.setBrush(QColor(250, 205, 160));
    painter.drawEllipse(QPointF(24, 11), 6, 6);
    return pixmap;
}

// The Greek flag, 50 x 32: nine blue and white stripes, a white cross on
// blue in the upper corner.
QPixmap DrawFlag() {
    const QSize size(50, 32);
    const QColor blue(13, 94, 175);
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    const qreal stripe = size.height() / 9.0;
    for (int i = 0; i < 9; i += 2)
        painter.fillRect(QRectF(0, i * stripe, size.width(), stripe), blue);
    const QRectF canton(0, 0, 5 * stripe, 5 * stripe);
    painter.fillRect(canton, blue);
    painter.fillRect(QRectF(0, 2 * stripe, canton.width(), stripe), Qt::white);
    painter.fillRect(QRectF(2 * stripe, 0, stripe, canton.height()), Qt::white);
    return pixmap;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QPoint place) {
    auto* label = new QLabel(text, parent);
    label->move(place);
    label->adjustSize();
    return label;
}

}  // namespace

QString TfmAbout::BuildMailAddress() {
    return QString::fromUtf8(VireskaContactEmail).trimmed();
}

// The address is the path of the mailto URL and the subject its one query
// item, each encoded by QUrl, so nothing in the address can add headers.
QUrl TfmAbout::MailUrl(const QString& address) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address, QUrl::DecodedMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Vireska..."));
    url.setQuery(query);
    return url;
}

TfmAbout::TfmAbout(QWidget* parent, const QString& mailAddress)
    : QDialog(parent), mailAddress_(mailAddress.trimmed()) {
    OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    ShowError = [this](const QString& message) {
        QMessageBox::critical(this, QStringLiteral("Error"), message);
    };
    setWindowTitle(QStringLiteral("About Vireska"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(255, 181);
    for (const Pose& pose : Poses) frames_ << DrawFigure(pose);
    CreateComponents();
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TfmAbout::Timer1Tick);
    Timer2 = new QTimer(this);
    Timer2->setInterval(30);
    connect(Timer2, &QTimer::timeout, this, &TfmAbout::Timer2Tick);
}

// The panel and its labels, every text at first in the button-face colour
// so that nothing can be seen yet.
void TfmAbout::CreateComponents() {
    pnlAbout = new QFrame(this);
    pnlAbout->setGeometry(7, 8, 242, 133);
    pnlAbout->setFrameStyle(QFrame::Box | QFrame::Sunken);
    pnlAbout->setAutoFillBackground(true);

    lblVireska = MakeLabel(pnlAbout, QStringLiteral("Vireska"), {97, 11});
    lblVersion = MakeLabel(pnlAbout, VersionText, {86, 29});
    lblMe = new QLabel(CreditsText, pnlAbout);
    lblMe->setGeometry(2, 54, 237, 28);
    lblMe->setAlignment(Qt::AlignCenter);
    lblMe->setWordWrap(true);
    lblMail = MakeLabel(pnlAbout, mailAddress_.isEmpty() ? NoMailText : mailAddress_, {79, 88});
    if (!mailAddress_.isEmpty()) {
        lblMail->setCursor(Qt::PointingHandCursor);
        lblMail->setToolTip(QStringLiteral("e-mail..."));
    }
    lblMail->installEventFilter(this);
    lblLykeio = MakeLabel(pnlAbout, FirstPlaceCredit, {87, 112});
    lblLykeio->setAlignment(Qt::AlignCenter);
    for (QLabel* label : {lblVireska, lblVersion, lblMe, lblMail, lblLykeio})
        SetTextColour(label, palette().color(QPalette::Button));

    imgFlag = new QLabel(pnlAbout);
    imgFlag->setGeometry(2, 2, 50, 32);
    imgFlag->setPixmap(DrawFlag());
    imgFlag->hide();

    VireskaIcon = new QLabel(pnlAbout);
    VireskaIcon->setGeometry(191, FigureStartTop, FigureSize, FigureSize);
    VireskaIcon->setScaledContents(true);
    VireskaIcon->setAttribute(Qt::WA_TranslucentBackground);
    ShowFrame(0);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(90, 148, 75, 25);
    OKButton->setDefault(true);
    OKButton->hide();
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

// The box opens centred on the screen; its first showing in a run starts
// the animation.
void TfmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* shown = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(shown->availableGeometry().center());
        move(frame.topLeft());
    }
    if (!animationDone_) Timer1->start();
}

// Ticks 28 to 60 only show the table's effects: the figure rests. On every
// other tick it climbs 3 pixels until it reaches the panel's top, then a
// countdown of ten ticks leads to the final state.
void TfmAbout::Timer1Tick() {
    ++tickCount_;
    ApplyTickEffects(tickCount_);
    if (tickCount_ >= 28 && tickCount_ <= 60) return;
    if (countdown_ == 10) {
        VireskaIcon->move(VireskaIcon->x(), VireskaIcon->y() - 3);
        ShowFrame(tickCount_ % 2 == 0 ? 3 : 4);
    }
    if (VireskaIcon->y() > 3) return;
    --countdown_;
    if (!Timer2->isActive()) Timer2->start();
    if (countdown_ > 0) return;
    Finish();
}

// What each numbered tick reveals.
void TfmAbout::ApplyTickEffects(int tick) {
    const QColor windowText = palette().color(QPalette::WindowText);
    switch (tick) {
    case 10: {
        QPalette panel = pnlAbout->palette();
        panel.setColor(QPalette::Window, Qt::white);
        pnlAbout->setPalette(panel);
        break;
    }
    case 12: SetTextColour(lblLykeio, windowText); break;
    case 18: SetTextColour(lblMail, windowText); break;
    case 26: SetTextColour(lblMe, windowText); break;
    case 28: ShowFrame(0); break;
    case 36:
        ShowFrame(2);
        SetTextColour(lblMail, Qt::blue);
        break;
    case 46: Timer2->start(); break;
    case 55: {
        lblMe->setAutoFillBackground(true);
        QPalette colours = lblMe->palette();
        colours.setColor(QPalette::Window, ColourOfLblMeBackground);
        colours.setColor(QPalette::WindowText, Qt::white);
        lblMe->setPalette(colours);
        QFont bold = lblMe->font();
        bold.setBold(true);
        lblMe->setFont(bold);
        break;
    }
    case 56:
        Timer2->stop();
        ShowFrame(0);
        break;
    case 70: SetTextColour(lblVersion, windowText); break;
    case 78: SetTextColour(lblVireska, windowText); break;
    default: break;
    }
}

// The final state, kept for the rest of the run.
void TfmAbout::Finish() {
    Timer1->stop();
    Timer2->stop();
    ShowFrame(0);
    SetTextColour(lblVersion, ColourOfFinalVersion);
    QFont title = lblVireska->font();
    title.setBold(true);
    title.setPointSize(12);
    lblVireska->setFont(title);
    SetTextColour(lblVireska, Qt::red);
    lblVireska->move(80, 8);
    lblVireska->adjustSize();
    const int centre = lblLykeio->geometry().center().x();
    lblLykeio->setText(SecondPlaceCredit);
    lblLykeio->adjustSize();
    lblLykeio->move(centre - lblLykeio->width() / 2, lblLykeio->y());
    imgFlag->show();
    OKButton->show();
    animationDone_ = true;
}

void TfmAbout::Timer2Tick() {
    ++frameCount_;
    ShowFrame(frameCount_ % 2 == 0 ? 0 : 1);
}

void TfmAbout::ShowFrame(int frame) {
    figureFrame_ = frame;
    VireskaIcon->setPixmap(frames_.at(frame));
}

void TfmAbout::SetTextColour(QLabel* label, const QColor& colour) {
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
}

// A click on the address starts a new message in the desktop's mail
// program; without an address the label is only text.
void TfmAbout::lblMailClick() {
    if (mailAddress_.isEmpty()) return;
    if (!OpenUrl || OpenUrl(MailUrl(mailAddress_))) return;
    if (ShowError) ShowError(MailOpenFailed);
}

bool TfmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblMail && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        lblMailClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
