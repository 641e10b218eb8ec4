#include "ui/playback/QPlayBackCtrlBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QStyle>

#include "components/Playback/IPlaybackComponent.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/LocalPlayWndInfo.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QLocalIni.h"
#include "ui/playbackdlg/QPopupSplitDlg.h"

namespace Wyn {

namespace {
const int kNormalSpeed = 1024;

QSpacerItem* Spacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

void FixSize(QWidget* w, int width, int height)
{
    w->setMinimumSize(width, height);
    w->setMaximumSize(width, height);
}

// Each setToolTip sends the widget an event, even with the same text.
void SetTip(QWidget* w, const QString& tip)
{
    if (w->toolTip() != tip)
        w->setToolTip(tip);
}

// Built-in look; the skin file replaces it.
const char kFormStyle[] = "QWidget#widget{background:transparent;}"
                          "QPushButton{border:1px solid rgb(71,79,119);border-radius:3px;}"
                          "QSlider::groove:horizontal{height:4px;background:rgb(71,79,119);}"
                          "QSlider::handle:horizontal{width:8px;margin:-4px 0;background:rgb(216,216,216);}";
} // namespace

void Ui_QPlayBackCtrlBar::setupUi(QWidget* bar)
{
    if (bar->objectName().isEmpty())
        bar->setObjectName(QStringLiteral("QPlayBackCtrlBar"));
    bar->resize(876, 59);
    bar->setMaximumHeight(59);
    bar->setWindowTitle(QCoreApplication::translate("QPlayBackCtrlBar", "Form"));

    horizontalLayout = new QHBoxLayout(bar);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    widget = new QWidget(bar);
    widget->setObjectName(QStringLiteral("widget"));
    horizontalLayout->addWidget(widget);
    horizontalLayout_2 = new QHBoxLayout(widget);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(7, 0, 0, 0);

    groupBox2 = new QGroupBox(widget);
    groupBox2->setObjectName(QStringLiteral("groupBox2"));
    groupBox2->setTitle(QString());
    FixSize(groupBox2, 80, 56);
    btnDownload = new QPushButton(groupBox2);
    btnDownload->setObjectName(QStringLiteral("btnDownload"));
    btnDownload->setGeometry(11, 16, 28, 24);
    FixSize(btnDownload, 28, 24);
    btnDownloadMgr = new QPushButton(groupBox2);
    btnDownloadMgr->setObjectName(QStringLiteral("btnDownloadMgr"));
    btnDownloadMgr->setGeometry(43, 16, 28, 24);
    FixSize(btnDownloadMgr, 28, 24);

    groupBox1 = new QWidget(widget);
    groupBox1->setObjectName(QStringLiteral("groupBox1"));
    horizontalLayout_4 = new QHBoxLayout(groupBox1);
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout_4->setSpacing(10);
    horizontalLayout_4->setContentsMargins(15, 0, 15, 2);

    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(6);
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    syncButton = new QCheckBox(groupBox1);
    syncButton->setObjectName(QStringLiteral("syncButton"));
    FixSize(syncButton, 29, 29);
    oneBackButton = new QPushButton(groupBox1);
    oneBackButton->setObjectName(QStringLiteral("oneBackButton"));
    oneBackButton->setAutoDefault(false);
    FixSize(oneBackButton, 29, 29);
    playButton = new QCheckBox(groupBox1);
    playButton->setObjectName(QStringLiteral("playButton"));
    playButton->setCheckable(true);
    playButton->setChecked(false);
    playButton->setAutoRepeat(false);
    playButton->setAutoExclusive(false);
    playButton->setTristate(false);
    playButton->setIconSize(QSize(16, 16));
    playButton->setMouseTracking(true);
    playButton->setFocusPolicy(Qt::StrongFocus);
    FixSize(playButton, 49, 49);
    backButton = new QCheckBox(groupBox1);
    backButton->setObjectName(QStringLiteral("backButton"));
    FixSize(backButton, 29, 29);
    stopButton = new QPushButton(groupBox1);
    stopButton->setObjectName(QStringLiteral("stopButton"));
    stopButton->setAutoDefault(false);
    FixSize(stopButton, 29, 29);
    oneAheadButton = new QPushButton(groupBox1);
    oneAheadButton->setObjectName(QStringLiteral("oneAheadButton"));
    oneAheadButton->setAutoDefault(false);
    FixSize(oneAheadButton, 29, 29);
    loopButton = new QPushButton(groupBox1);
    loopButton->setObjectName(QStringLiteral("loopButton"));
    loopButton->setCheckable(true);
    loopButton->setAutoDefault(false);
    FixSize(loopButton, 29, 29);
    for (QWidget* w :
         {static_cast<QWidget*>(syncButton), static_cast<QWidget*>(oneBackButton), static_cast<QWidget*>(playButton),
          static_cast<QWidget*>(backButton), static_cast<QWidget*>(stopButton), static_cast<QWidget*>(oneAheadButton),
          static_cast<QWidget*>(loopButton)})
        horizontalLayout_3->addWidget(w);
    horizontalLayout_4->addLayout(horizontalLayout_3);

    horizontalLayout_5 = new QHBoxLayout();
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    horizontalLayout_5->setContentsMargins(0, 0, 0, 0);
    speedLabel = new QLabel(groupBox1);
    speedLabel->setObjectName(QStringLiteral("speedLabel"));
    speedLabel->setTextFormat(Qt::AutoText);
    speedLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    speedLabel->setLayoutDirection(Qt::LeftToRight);
    speedLabel->setMinimumWidth(28);
    speedLabel->setMaximumWidth(28);
    speedLabel->setText(QCoreApplication::translate("QPlayBackCtrlBar", "1X"));
    speedSlider = new QSlider(Qt::Horizontal, groupBox1);
    speedSlider->setObjectName(QStringLiteral("speedSlider"));
    horizontalLayout_5->addWidget(speedLabel);
    horizontalLayout_5->addWidget(speedSlider);
    horizontalLayout_4->addLayout(horizontalLayout_5);

    horizontalLayout_6 = new QHBoxLayout();
    horizontalLayout_6->setObjectName(QStringLiteral("horizontalLayout_6"));
    horizontalLayout_6->setContentsMargins(0, 0, 0, 0);
    silenceButton = new QCheckBox(groupBox1);
    silenceButton->setObjectName(QStringLiteral("silenceButton"));
    FixSize(silenceButton, 29, 29);
    volumeSlider = new QSlider(Qt::Horizontal, groupBox1);
    volumeSlider->setObjectName(QStringLiteral("volumeSlider"));
    volumeSlider->setMinimumWidth(69);
    volumeSlider->setMaximumWidth(69);
    horizontalLayout_6->addWidget(silenceButton);
    horizontalLayout_6->addWidget(volumeSlider);
    horizontalLayout_4->addLayout(horizontalLayout_6);

    groupBox3 = new QGroupBox(widget);
    groupBox3->setObjectName(QStringLiteral("groupBox3"));
    groupBox3->setTitle(QString());
    FixSize(groupBox3, 186, 56);
    scaleCombo = new QComboBox(groupBox3);
    scaleCombo->setObjectName(QStringLiteral("scaleCombo"));
    scaleCombo->setGeometry(72, 17, 65, 24);
    scaleCombo->setMinimumSize(65, 24);
    scaleCombo->setMaximumSize(65, 23);
    fullScreenButton = new QPushButton(groupBox3);
    fullScreenButton->setObjectName(QStringLiteral("fullScreenButton"));
    fullScreenButton->setGeometry(143, 15, 32, 29);
    fullScreenButton->setMinimumSize(29, 29);
    m_btnScrenCut = new QPushButton(groupBox3);
    m_btnScrenCut->setObjectName(QStringLiteral("m_btnScrenCut"));
    m_btnScrenCut->setGeometry(14, 19, 52, 22);
    FixSize(m_btnScrenCut, 52, 22);

    horizontalLayout_2->addItem(Spacer());
    horizontalLayout_2->addWidget(groupBox2);
    horizontalLayout_2->addItem(Spacer());
    horizontalLayout_2->addWidget(groupBox1);
    horizontalLayout_2->addItem(Spacer());
    horizontalLayout_2->addWidget(groupBox3);
    horizontalLayout_2->addItem(Spacer());
}

QPlayBackCtrlBar::QPlayBackCtrlBar(QWidget* parent) : QWidget(parent), m_pUi(new Ui_QPlayBackCtrlBar)
{
    Ui_QPlayBackCtrlBar& ui = *m_pUi;
    ui.setupUi(this);

    ui.speedSlider->setRange(1, 9);
    ui.speedSlider->setPageStep(1);
    ui.speedSlider->setValue(5);
    ui.volumeSlider->setRange(0, 5);
    ui.volumeSlider->setPageStep(1);
    ui.speedSlider->installEventFilter(this);
    ui.volumeSlider->installEventFilter(this);
    FitSpeedLabel();

    ui.oneBackButton->hide();
    ui.loopButton->hide();
    ui.loopButton->setToolTip(QCoreApplication::translate("QObject", "Loop play"));

    ui.scaleCombo->addItem(QCoreApplication::translate("QPlayBackCtrlBar", "full screen"));
    for (const char* item : {"1  :  1", "4  :  3", "3  :  4", "5  :  4", "4  :  5", "16:  9", "9  :16"})
        ui.scaleCombo->addItem(QString::fromLatin1(item));

    ui.btnDownloadMgr->setToolTip(QCoreApplication::translate("QObject", "DownMgr"));
    ui.btnDownload->setToolTip(QCoreApplication::translate("QObject", "Download"));
    ui.m_btnScrenCut->setToolTip(QCoreApplication::translate("QObject", "Split Screen"));
    ui.syncButton->setToolTip(QCoreApplication::translate("QPlayBackCtrlBar", "Sync"));
    ui.playButton->setToolTip(QCoreApplication::translate("QPlayBackCtrlBar", "Play"));
    ui.backButton->setToolTip(QCoreApplication::translate("QPlayBackCtrlBar", "Back"));
    ui.stopButton->setToolTip(QCoreApplication::translate("QPlayBackCtrlBar", "Stop"));
    ui.oneAheadButton->setToolTip(QCoreApplication::translate("QPlayBackCtrlBar", "SigleStep"));
    ui.oneBackButton->setToolTip(QCoreApplication::translate("QPlayBackCtrlBar", "BackSigleStep"));
    ui.silenceButton->setToolTip(QCoreApplication::translate("QPlayBackCtrlBar", "Silence"));
    ui.speedSlider->setToolTip(QCoreApplication::translate("QPlayBackCtrlBar", "SpeedAdjust"));
    ui.volumeSlider->setToolTip(QCoreApplication::translate("QPlayBackCtrlBar", "VolumeAdjust"));
    ui.fullScreenButton->setToolTip(QCoreApplication::translate("QPlayBackCtrlBar", "FullScreen"));

    connect(ui.btnDownloadMgr, &QPushButton::clicked, this, &QPlayBackCtrlBar::sgnClickRecordList);
    connect(ui.btnDownload, &QPushButton::clicked, this, &QPlayBackCtrlBar::sgnShowDownloadByDlg);
    connect(ui.syncButton, &QCheckBox::clicked, this, &QPlayBackCtrlBar::OnBnClickedSync);
    connect(ui.playButton, &QCheckBox::clicked, this, &QPlayBackCtrlBar::OnBnClickedPlay);
    // The skin draws playing and paused apart by the check mark: its rules are matched again.
    connect(ui.playButton, &QCheckBox::toggled, this, [button = ui.playButton] {
        button->style()->unpolish(button);
        button->style()->polish(button);
    });
    connect(ui.stopButton, &QPushButton::clicked, this, &QPlayBackCtrlBar::OnBnClickedStop);
    connect(ui.oneAheadButton, &QPushButton::clicked, this, &QPlayBackCtrlBar::OnBnClickedOneFrameAhead);
    connect(ui.backButton, &QCheckBox::clicked, this, &QPlayBackCtrlBar::sgnBackBtnClicked);
    connect(ui.oneBackButton, &QPushButton::clicked, this, &QPlayBackCtrlBar::OnBnClickedOneFrameBack);
    connect(ui.silenceButton, &QCheckBox::clicked, this, &QPlayBackCtrlBar::OnBnClickedSilence);
    ConnectSpeed();
    ConnectVolume();
    connect(ui.fullScreenButton, &QPushButton::clicked, this, &QPlayBackCtrlBar::OnBnClickedFullScreen);
    connect(ui.scaleCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QPlayBackCtrlBar::OnScaleCurSelChanged);
    connect(ui.m_btnScrenCut, &QPushButton::clicked, this, &QPlayBackCtrlBar::sltScrenCutClicked);

    for (QWidget* w : {static_cast<QWidget*>(ui.syncButton), static_cast<QWidget*>(ui.speedSlider),
                       static_cast<QWidget*>(ui.playButton), static_cast<QWidget*>(ui.backButton),
                       static_cast<QWidget*>(ui.oneAheadButton), static_cast<QWidget*>(ui.oneBackButton),
                       static_cast<QWidget*>(ui.silenceButton), static_cast<QWidget*>(ui.volumeSlider),
                       static_cast<QWidget*>(ui.stopButton), static_cast<QWidget*>(ui.fullScreenButton),
                       static_cast<QWidget*>(ui.m_btnScrenCut)})
        w->setCursor(Qt::PointingHandCursor);

    m_pSplitDlg = new QPopupSplitDlg(this);
    connect(m_pSplitDlg, &QPopupSplitDlg::sgnOnNormalSplit, this, &QPlayBackCtrlBar::sltOnNormalSplit);
    connect(m_pSplitDlg, &QPopupSplitDlg::sgnCustomSplitClicked, this, &QPlayBackCtrlBar::sgnCustomSplitClicked);
    m_pSplitDlg->hide();

    setObjectName(QStringLiteral("QPlayBackCtrlBar"));
    // The skin file, when readable, stands in for the built-in sheet. One sheet
    // is set once: Qt does not apply the qproperty values of a sheet that
    // replaces another before the first show.
    QString sheet = QString::fromLatin1(kFormStyle);
    QCommon::ReadFileToString(QStringLiteral("skin/theme/") + QStringLiteral("QPlayBackCtrl") + QStringLiteral("/") +
                                  objectName() + QStringLiteral(".qss"),
                              sheet);
    setStyleSheet(sheet);
    ui.speedLabel->setText(QStringLiteral("1x"));
    FitScaleCombo();
}

QPlayBackCtrlBar::~QPlayBackCtrlBar()
{
    delete m_pUi;
}

void QPlayBackCtrlBar::ConnectVolume()
{
    m_volumeLink = connect(m_pUi->volumeSlider, &QSlider::valueChanged, this, &QPlayBackCtrlBar::sgnVolumeChanged);
}

void QPlayBackCtrlBar::ConnectSpeed()
{
    m_speedLink = connect(m_pUi->speedSlider, &QSlider::valueChanged, this, &QPlayBackCtrlBar::OnSpeedChanged);
}

int QPlayBackCtrlBar::UpdateByWndInfo(const BaseWndInfo* info, bool sync)
{
    if (!parentWidget())
        return -1;
    Ui_QPlayBackCtrlBar& ui = *m_pUi;
    if (!info) {
        for (QWidget* w : {static_cast<QWidget*>(ui.playButton), static_cast<QWidget*>(ui.syncButton),
                           static_cast<QWidget*>(ui.backButton), static_cast<QWidget*>(ui.stopButton),
                           static_cast<QWidget*>(ui.oneAheadButton), static_cast<QWidget*>(ui.oneBackButton),
                           static_cast<QWidget*>(ui.silenceButton), static_cast<QWidget*>(ui.speedSlider),
                           static_cast<QWidget*>(ui.volumeSlider), static_cast<QWidget*>(ui.btnDownload)})
            w->setEnabled(false);
        return 0;
    }
    int state = PLAY_IDLE, hasRecords = 0, volume = 0, speed = 0;
    bool audio = false, reverse = false, reverseAllowed = true, download = false;
    if (info->nKind == 1) {
        state = info->nPlayState;
        hasRecords = info->nRecordCount;
        volume = info->nVolume;
        audio = info->bSoundOn;
        speed = state == PLAY_IDLE ? kNormalSpeed : info->nSpeed;
        reverse = info->bReverse;
        download = !info->strChannelId.isEmpty();
        reverseAllowed = info->nProvider != 2 && info->nRecordSource == PLAYBACK_SOURCE_CENTRE;
    } else if (info->nKind == 2) {
        const auto* local = dynamic_cast<const LocalPlayWndInfo*>(info);
        const QString path = local ? local->strFilePath : QString();
        state = info->nPlayState;
        speed = info->nSpeed;
        audio = info->bSoundOn;
        volume = info->nVolume;
        reverse = info->bReverse;
        hasRecords = path.isEmpty() ? 0 : 1;
        const bool zav = path.endsWith(QStringLiteral(".zav"), Qt::CaseInsensitive);
        reverseAllowed = m_bBackEnable && zav && state != PLAY_IDLE;
        ui.backButton->setVisible(zav);
        if (state == PLAY_IDLE && ui.loopButton->isChecked())
            ui.loopButton->setChecked(false);
    }
    SetCtrlState(state, hasRecords, volume, audio, speed, sync, download, reverse, reverseAllowed);
    return 0;
}

void QPlayBackCtrlBar::SetCtrlState(int state, int hasRecords, int volume, bool audio, int speed, bool sync,
                                    bool download, bool reverse, bool reverseAllowed)
{
    Ui_QPlayBackCtrlBar& ui = *m_pUi;
    ui.syncButton->setChecked(sync);
    SetTip(ui.syncButton, sync ? QCoreApplication::translate("QPlayBackCtrlBar", "Pause Sync")
                               : QCoreApplication::translate("QPlayBackCtrlBar", "Sync"));
    // The back button's state is worked out first and set once: each change
    // of a widget's enabled state sends events and schedules a repaint.
    bool backEnabled = !sync;

    ui.btnDownload->setEnabled(download);

    if (state == PLAY_IDLE) {
        ui.playButton->setChecked(false);
        SetTip(ui.playButton, QCoreApplication::translate("QPlayBackCtrlBar", "Play"));
        ui.playButton->setEnabled(true);
        for (QWidget* w : {static_cast<QWidget*>(ui.syncButton), static_cast<QWidget*>(ui.stopButton),
                           static_cast<QWidget*>(ui.oneAheadButton), static_cast<QWidget*>(ui.oneBackButton),
                           static_cast<QWidget*>(ui.silenceButton), static_cast<QWidget*>(ui.speedSlider)})
            w->setEnabled(false);
        if (hasRecords == 0) {
            ui.playButton->setEnabled(false);
            backEnabled = false;
        } else if (hasRecords > 0) {
            ui.playButton->setEnabled(true);
            backEnabled = true;
        }
    } else {
        ui.stopButton->setEnabled(true);
        if (state == PLAY_PLAYING) {
            ui.playButton->setChecked(true);
            ui.playButton->setEnabled(true);
            SetTip(ui.playButton, QCoreApplication::translate("QPlayBackCtrlBar", "Pause"));
            for (QWidget* w : {static_cast<QWidget*>(ui.oneAheadButton), static_cast<QWidget*>(ui.oneBackButton),
                               static_cast<QWidget*>(ui.silenceButton), static_cast<QWidget*>(ui.speedSlider)})
                w->setEnabled(true);
            // A local bar has no sync button: the setting is not looked up.
            if (!m_bLocal) {
                const bool centre = m_recordType.Read(QLocalIni::DefaultPath()).trimmed().toInt() == 3;
                ui.syncButton->setEnabled(!centre);
            }
        } else {
            ui.playButton->setChecked(false);
            ui.playButton->setEnabled(true);
            SetTip(ui.playButton, QCoreApplication::translate("QPlayBackCtrlBar", "Play"));
            if (state == PLAY_PAUSED) {
                ui.oneAheadButton->setEnabled(false);
                ui.oneBackButton->setEnabled(false);
                ui.speedSlider->setEnabled(false);
            }
        }
    }

    if (!reverseAllowed)
        backEnabled = false;
    ui.backButton->setEnabled(backEnabled);

    if (state == PLAY_PLAYING) {
        const int pos = audio && volume > 0 ? int(qint64(volume) * 5 / 65535) : 0;
        if (audio) {
            ui.silenceButton->setChecked(true);
            SetTip(ui.silenceButton, QCoreApplication::translate("QPlayBackCtrlBar", "Silence"));
            ui.silenceButton->setEnabled(true);
            ui.volumeSlider->setEnabled(true);
        } else {
            ui.silenceButton->setChecked(false);
            SetTip(ui.silenceButton, QCoreApplication::translate("QPlayBackCtrlBar", "Open Voice"));
            ui.silenceButton->setEnabled(true);
            ui.volumeSlider->setEnabled(false);
        }
        // Set without a volume signal; the link is let go only for a new value.
        if (ui.volumeSlider->value() != pos) {
            disconnect(m_volumeLink);
            ui.volumeSlider->setValue(pos);
            ConnectVolume();
        }
    } else {
        ui.silenceButton->setChecked(true);
        ui.silenceButton->setEnabled(false);
        ui.volumeSlider->setValue(0);
        ui.volumeSlider->setEnabled(false);
        ui.speedSlider->setEnabled(false);
    }

    if (reverse) {
        ui.backButton->setChecked(true);
        SetTip(ui.backButton, QCoreApplication::translate("QPlayBackCtrlBar", "Pause Back"));
        ui.silenceButton->setEnabled(false);
        ui.volumeSlider->setEnabled(false);
    } else {
        ui.backButton->setChecked(false);
        SetTip(ui.backButton, QCoreApplication::translate("QPlayBackCtrlBar", "Back"));
    }

    const int speedPos = SpeedToSliderPos(speed);
    if (ui.speedSlider->value() != speedPos) {
        disconnect(m_speedLink);
        ui.speedSlider->setValue(speedPos);
        ConnectSpeed();
    }
    ui.speedLabel->setText(SpeedText(speed));
}

int QPlayBackCtrlBar::SpeedToSliderPos(int speed)
{
    if (speed <= 0 || speed == kNormalSpeed)
        return 5;
    int quotient = speed > kNormalSpeed ? speed / kNormalSpeed : kNormalSpeed / speed;
    int halvings = 0;
    while (quotient >= 2) {
        quotient /= 2;
        ++halvings;
    }
    const int pos = speed > kNormalSpeed ? 5 + halvings : 5 - halvings;
    return pos < 1 || pos > 9 ? 1 : pos;
}

QString QPlayBackCtrlBar::SpeedText(int speed)
{
    if (speed <= 0 || speed == kNormalSpeed)
        return QStringLiteral("1x");
    if (speed > kNormalSpeed)
        return QStringLiteral("%1x").arg(speed / kNormalSpeed);
    return QStringLiteral("1/%1x").arg(kNormalSpeed / speed);
}

void QPlayBackCtrlBar::ShowSpeedText(int pos)
{
    if (pos == 5)
        m_pUi->speedLabel->setText(QStringLiteral("1x"));
    else if (pos >= 6 && pos <= 9)
        m_pUi->speedLabel->setText(QStringLiteral("%1x").arg(1 << (pos - 5)));
    else if (pos >= 1 && pos <= 4)
        m_pUi->speedLabel->setText(QStringLiteral("1/%1x").arg(1 << (5 - pos)));
    FitSpeedLabel();
}

void QPlayBackCtrlBar::FitSpeedLabel()
{
    // 28 wide, or as wide as the widest speed needs in the label's font.
    QLabel* label = m_pUi->speedLabel;
    label->ensurePolished();
    const QMargins m = label->contentsMargins();
    const int need = label->fontMetrics().horizontalAdvance(QStringLiteral("1/16x")) + m.left() + m.right() + 2;
    label->setFixedWidth(qMax(28, need));
}

void QPlayBackCtrlBar::FitScaleCombo()
{
    // 65 wide holds the ratios but not every translation of "full screen": the
    // box widens to its longest item and the full-screen button and the group
    // move right by as much.
    Ui_QPlayBackCtrlBar& ui = *m_pUi;
    QComboBox* combo = ui.scaleCombo;
    combo->ensurePolished();
    const int extra = qMax(0, combo->sizeHint().width() - 65);
    if (extra == 0)
        return;
    combo->setMinimumWidth(65 + extra);
    combo->setMaximumWidth(65 + extra);
    combo->resize(65 + extra, combo->height());
    ui.fullScreenButton->move(ui.fullScreenButton->x() + extra, ui.fullScreenButton->y());
    FixSize(ui.groupBox3, 186 + extra, 56);
}

void QPlayBackCtrlBar::SetBackChecked(bool checked)
{
    m_pUi->backButton->setChecked(checked);
}

void QPlayBackCtrlBar::EnableBackBtn()
{
    m_pUi->backButton->setEnabled(true);
    m_bBackEnable = true;
}

void QPlayBackCtrlBar::SetBackEnable(bool enable)
{
    m_bBackEnable = enable;
}

void QPlayBackCtrlBar::SetLocalMode(bool local)
{
    Ui_QPlayBackCtrlBar& ui = *m_pUi;
    m_bLocal = local;
    if (!local) {
        ui.oneBackButton->hide();
        return;
    }
    for (QWidget* w : {static_cast<QWidget*>(ui.syncButton), static_cast<QWidget*>(ui.fullScreenButton),
                       static_cast<QWidget*>(ui.scaleCombo), static_cast<QWidget*>(ui.groupBox3),
                       static_cast<QWidget*>(ui.groupBox2)})
        w->hide();
    ui.oneBackButton->show();
    ui.loopButton->show();
}

bool QPlayBackCtrlBar::IsLoopChecked() const
{
    return m_pUi->loopButton->isChecked();
}

bool QPlayBackCtrlBar::eventFilter(QObject* watched, QEvent* event)
{
    QSlider* slider = nullptr;
    if (watched == m_pUi->speedSlider)
        slider = m_pUi->speedSlider;
    else if (watched == m_pUi->volumeSlider)
        slider = m_pUi->volumeSlider;
    if (!slider)
        return QWidget::eventFilter(watched, event);
    if (!slider->isEnabled() || event->type() != QEvent::MouseButtonPress)
        return false;
    const int x = static_cast<QMouseEvent*>(event)->pos().x();
    const int width = slider->width();
    if (x < 0 || x > width)
        return true;
    if (width <= 0)
        return false;
    const int value =
        int(double(x) / double(width) * double(slider->maximum() - slider->minimum() + 1) + slider->minimum());
    if (value != slider->value())
        slider->setValue(value);
    return false;
}

void QPlayBackCtrlBar::OnBnClickedSync()
{
    emit sgnSyncBtnClicked();
}

void QPlayBackCtrlBar::OnBnClickedPlay()
{
    emit sgnPlayBtnClicked();
}

void QPlayBackCtrlBar::OnBnClickedStop()
{
    emit sgnStopBtnClicked();
}

void QPlayBackCtrlBar::OnBnClickedSilence()
{
    const bool checked = m_pUi->silenceButton->isChecked();
    m_pUi->volumeSlider->setEnabled(checked);
    emit sgnSilenceBtnClicked(checked);
}

void QPlayBackCtrlBar::OnBnClickedOneFrameAhead()
{
    emit sgnOneFrameAheadBtnClicked();
}

void QPlayBackCtrlBar::OnBnClickedOneFrameBack()
{
    emit sgnOneFrameBackBtnClicked();
}

void QPlayBackCtrlBar::OnReleasedcaptureSpeed() {}

void QPlayBackCtrlBar::OnReleasedcaptureVolume() {}

void QPlayBackCtrlBar::OnBnClickedFullScreen()
{
    emit sgnFullScreenBtnClicked();
}

void QPlayBackCtrlBar::OnScaleCurSelChanged(int nIndex)
{
    emit sgnScaleCurSelChanged(nIndex);
}

void QPlayBackCtrlBar::OnSpeedChanged(int)
{
    const int pos = m_pUi->speedSlider->value();
    ShowSpeedText(pos);
    emit sgnSpeedChanged(pos);
}

void QPlayBackCtrlBar::sltScrenCutClicked()
{
    const QPoint corner = m_pUi->m_btnScrenCut->mapToGlobal(QPoint(0, 0));
    m_pSplitDlg->move(corner.x() + 1, corner.y() - 316);
    m_pSplitDlg->show();
}

void QPlayBackCtrlBar::sltOnNormalSplit(int splitwnd)
{
    emit sgnSplitChanged(splitwnd);
}

} // namespace Wyn
