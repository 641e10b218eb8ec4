// The map's playback pop-up's form: the title bar, the playback window and the control bar.
#include "ui/emap/QPlaybackCommonCtrl.h"

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QGuiApplication>

#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QPlaybackProgressBar.h"
#include "ui/emap/QComPlaybackBtn.h"
#include "ui/common/QNotifyDlg.h"

namespace Wyn {

namespace {

QPushButton* Button(QWidget* parent, const char* name, int w, int h, const QString& tip)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(w, h);
    b->setToolTip(tip);
    return b;
}
} // namespace

void QPlaybackCommonCtrl::BuildForm()
{
    setObjectName(QStringLiteral("QPlaybackCommonCtrl"));
    setWindowModality(Qt::NonModal);
    setModal(false);
    resize(302, 340);
    setMinimumSize(286, 340);
    setWindowTitle(QCoreApplication::translate("QPlaybackCommonCtrl", "Dialog"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    if (!parent()) {
        QString sheet;
        if (QCommon::ReadFileToString(QStringLiteral("skin/theme/style.qss"), sheet))
            setStyleSheet(sheet);
    }
    m_pNotifyDlg = new QNotifyDlg(this);
    m_pNotifyDlg->hide();
    m_btnClose = Button(this, "m_btnClose", 16, 16, QCoreApplication::translate("QObject", "Close"));
    m_btnClose->setText(QStringLiteral("\u00d7"));
    connect(m_btnClose, &QPushButton::clicked, this, &QPlaybackCommonCtrl::OnClose);
    m_pTitle = new QLabel(this);
    m_pTitle->setGeometry(8, 6, width() - 20, 16);

    m_pPlayWnd = new QTimePlayBackWnd(this, kWnds);
    m_pPlayWnd->setObjectName(QStringLiteral("m_pPlayWnd"));
    m_pPlayWnd->raise();
    m_pPlayWnd->SetSplitNum(1);
    m_pPlayWnd->SetFocusWnd(0);
    m_pBtnBar = new QComPlaybackBtn;
    m_pBtnBar->CreateButtons();
    m_pPlayWnd->SetBtnMgr(m_pBtnBar);
    connect(m_pBtnBar, &QComPlaybackBtn::SgnClickedPlayWndBtn, this, &QPlaybackCommonCtrl::OnBtnClickedPlayCtrl);
    connect(m_pPlayWnd, &QBasePlayWnd::sgnSWDbClicked, this, &QPlaybackCommonCtrl::OnDBClickPlaybackWnd);
    connect(m_pPlayWnd, &QBasePlayWnd::sgnKeyPressed, this, &QPlaybackCommonCtrl::OnPlaybackkeyPress);

    m_pProgress = new QPlaybackProgressBar(this);
    m_pProgress->setObjectName(QStringLiteral("m_pProgress"));
    m_pProgress->raise();
    m_pProgress->DrawTimeBar(width(), 8, 0, false, 0, 1);
    m_pProgress->SetColor(QColor(57, 67, 82));
    m_pProgress->SetFillColor(Qt::white);
    m_pProgress->SetMarkerWidth(1);
    m_pProgress->SetCenterTime(QNoDstDateTime(QDate::currentDate(), QTime(12, 0)));
    const QString skin = QDir::currentPath() + QStringLiteral("/skin/theme/QPlayBackCtrl/");
    const struct {
        const char* file;
        int types[3];
        QColor fallback;
    } pictures[] = {{"greenrec.png", {1, 6, 7}, Qt::green},
                    {"yellowrec.png", {3, 4, 5}, Qt::yellow},
                    {"redrec.png", {2, 0, 0}, Qt::red}};
    for (const auto& p : pictures) {
        QPixmap picture(skin + QLatin1String(p.file));
        if (picture.isNull()) {
            // A plain colour stands in for a missing picture, so ranges still show.
            picture = QPixmap(25, 12);
            picture.fill(p.fallback);
        }
        for (int type : p.types)
            if (type)
                m_pProgress->SetRecordTypePixmap(type, picture);
    }

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 28, 2, 5);
    grid->setSpacing(0);
    m_pPlayWnd->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pPlayWnd->setMinimumSize(width() - 5, 250);
    grid->addWidget(m_pPlayWnd, 0, 0);
    m_pProgress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pProgress->setMaximumHeight(18);
    m_pProgress->setMinimumHeight(18);
    grid->addWidget(m_pProgress, 1, 0);

    auto* bottom = new QHBoxLayout;
    m_pBottomRow = bottom;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(1);
    m_pGropBoxPlay = new QGroupBox(this);
    m_pGropBoxPlay->setObjectName(QStringLiteral("m_pGropBoxPlay"));
    m_pGropBoxPlay->setFixedSize(79, 35);
    auto* play = new QHBoxLayout(m_pGropBoxPlay);
    play->setContentsMargins(0, 0, 0, 0);
    play->setSpacing(0);
    m_btnEmapPause =
        Button(m_pGropBoxPlay, "m_btnEmapPause", 31, 31, QCoreApplication::translate("QPlaybackCommonCtrl", "Pause"));
    m_btnEmapPlay =
        Button(m_pGropBoxPlay, "m_btnEmapPlay", 31, 31, QCoreApplication::translate("QPlaybackCommonCtrl", "Play"));
    m_btnStop = Button(m_pGropBoxPlay, "m_btnStop", 19, 19, QCoreApplication::translate("QPlaybackCommonCtrl", "Stop"));
    m_btnFrameForward = Button(m_pGropBoxPlay, "m_btnFrameForward", 19, 19,
                               QCoreApplication::translate("QPlaybackCommonCtrl", "FrameForward"));
    for (QPushButton* b : {m_btnEmapPause, m_btnEmapPlay, m_btnStop, m_btnFrameForward})
        play->addWidget(b);
    bottom->addWidget(m_pGropBoxPlay);

    auto* speed = new QHBoxLayout;
    speed->setContentsMargins(0, 0, 2, 0);
    speed->setSpacing(0);
    m_labelSpeed = new QLabel(QCoreApplication::translate("Wyn::QPlaybackCommonCtrl", "1X"), this);
    m_labelSpeed->setObjectName(QStringLiteral("m_labelSpeed"));
    m_labelSpeed->setFixedSize(35, 20);
    m_sliderSpeed = new QSlider(Qt::Horizontal, this);
    m_sliderSpeed->setObjectName(QStringLiteral("m_sliderSpeed"));
    m_sliderSpeed->setFixedSize(65, 16);
    m_sliderSpeed->setToolTip(QCoreApplication::translate("QPlaybackCommonCtrl", "SpeedAdjust"));
    m_sliderSpeed->setRange(1, 9);
    m_sliderSpeed->setValue(5);
    m_sliderSpeed->setPageStep(1);
    speed->addWidget(m_labelSpeed);
    speed->addWidget(m_sliderSpeed);
    bottom->addLayout(speed);

    m_pGropBoxVolun = new QGroupBox(this);
    m_pGropBoxVolun->setObjectName(QStringLiteral("m_pGropBoxVolun"));
    m_pGropBoxVolun->setFixedSize(85, 36);
    auto* volume = new QHBoxLayout(m_pGropBoxVolun);
    volume->setSpacing(2);
    volume->setContentsMargins(0, 0, 3, 0);
    m_btnOpenAudio = Button(m_pGropBoxVolun, "m_btnOpenAudio", 19, 19, QString());
    m_btnCloseAudio = Button(m_pGropBoxVolun, "m_btnCloseAudio", 19, 19, QString());
    m_sliderSound = new QSlider(Qt::Horizontal, m_pGropBoxVolun);
    m_sliderSound->setObjectName(QStringLiteral("m_sliderSound"));
    m_sliderSound->setFixedSize(55, 19);
    m_sliderSound->setRange(0, 5);
    m_sliderSound->setPageStep(1);
    volume->addWidget(m_btnOpenAudio);
    volume->addWidget(m_btnCloseAudio);
    volume->addWidget(m_sliderSound);
    bottom->addWidget(m_pGropBoxVolun);
    grid->addLayout(bottom, 2, 0);

    connect(m_btnEmapPlay, &QPushButton::clicked, this, &QPlaybackCommonCtrl::OnBtnClickPlay);
    connect(m_btnEmapPause, &QPushButton::clicked, this, &QPlaybackCommonCtrl::OnBtnClickPause);
    connect(m_btnStop, &QPushButton::clicked, this, &QPlaybackCommonCtrl::OnBtnClickStop);
    connect(m_btnFrameForward, &QPushButton::clicked, this, &QPlaybackCommonCtrl::OnBtnClickAHeadFrame);
    connect(m_btnOpenAudio, &QPushButton::clicked, this, &QPlaybackCommonCtrl::OnBtnOpenSound);
    connect(m_btnCloseAudio, &QPushButton::clicked, this, &QPlaybackCommonCtrl::OnBtnCloseSound);
    connect(m_sliderSound, &QSlider::valueChanged, this, &QPlaybackCommonCtrl::OnSliderSound);
    connect(m_sliderSpeed, &QSlider::valueChanged, this, &QPlaybackCommonCtrl::OnSliderPlaySpeed);
    m_sliderSound->installEventFilter(this);
    m_sliderSpeed->installEventFilter(this);
    connect(m_pProgress, &QPlaybackProgressBar::doubleclickSignal, this,
            [this](QPlaybackProgressBar*, QNoDstDateTime t) { OnDbClickedProgressBar(t); });
    connect(m_pPlayWnd, &QTimePlayBackWnd::sgnPlayFinish, this, [this](int w) { UpdateCtrlState(w); });
    connect(m_pPlayWnd, &QTimePlayBackWnd::sgnStopPlayback, this, &QPlaybackCommonCtrl::OnStopPlayback);
    connect(m_pPlayWnd, &QBasePlayWnd::sgnWndClick, this, &QPlaybackCommonCtrl::OnClickPlaybackWnd);
    connect(this, &QPlaybackCommonCtrl::sgnQueryInfo, this, &QPlaybackCommonCtrl::OnQueryInfo);

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(1000);
    connect(m_pTimer, &QTimer::timeout, this, &QPlaybackCommonCtrl::OnTimeOut);

    m_nNormalW = width();
    m_nNormalH = height();
    UpdateCtrlState(0);
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QEmapCtrl/") + objectName() + QStringLiteral(".qss"),
                                  sheet))
        setStyleSheet(sheet);
}

} // namespace Wyn
