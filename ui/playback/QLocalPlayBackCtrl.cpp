#include "ui/playback/QLocalPlayBackCtrl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>
#include <cstring>

#include "components/Render/IRenderComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/VideoWnd/QLPBRClickAction.h"
#include "ui/VideoWnd/QLocalPlayBackWnd.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QCommonText.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/playback/QFileNameDelegate.h"
#include "ui/playback/QPlayBackCtrlBar.h"

namespace Wyn {

namespace {
const int kTickMs = 1000;
const int kMaxPathBytes = 1023;

QString FormText(const char* text)
{
    return QCoreApplication::translate("LocalPlayBackWnd", text);
}

QLabel* NewLabel(QWidget* parent, const char* name, const QRect& geometry, const char* text)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setText(FormText(text));
    return label;
}

QByteArray Key(const QString& path)
{
    return path.toUtf8();
}

// A fixed-width text field of a catalogue row, up to its first zero.
QByteArray Field(const char* text, size_t width)
{
    return QByteArray(text, int(strnlen(text, width)));
}
} // namespace

void Ui_LocalPlayBackWnd::setupUi(QWidget* dialog)
{
    dialog->resize(850, 600);
    dialog->setMinimumSize(850, 600);
    dialog->setMaximumSize(850, 600);
    dialog->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    dialog->setWindowTitle(QCoreApplication::translate("LocalPlayBackWnd", ""));

    m_btnClose = new QPushButton(dialog);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setGeometry(750, 3, 36, 23);
    m_btnClose->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_btnClose->setMinimumSize(36, 0);
    m_btnClose->setText(QCoreApplication::translate("LocalPlayBackWnd", ""));

    playSlider = new QSlider(Qt::Horizontal, dialog);
    playSlider->setObjectName(QStringLiteral("playSlider"));
    playSlider->setGeometry(29, 552, 731, 21);

    groupRightBar = new QGroupBox(dialog);
    groupRightBar->setObjectName(QStringLiteral("groupRightBar"));
    groupRightBar->setGeometry(590, 28, 253, 513);
    groupRightBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    groupRightBar->setMinimumWidth(253);
    groupRightBar->setTitle(QCoreApplication::translate("LocalPlayBackWnd", ""));

    groupPlayRec = new QGroupBox(groupRightBar);
    groupPlayRec->setObjectName(QStringLiteral("groupPlayRec"));
    groupPlayRec->setGeometry(4, 142, 243, 366);
    groupPlayRec->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    groupPlayRec->setTitle(QCoreApplication::translate("LocalPlayBackWnd", ""));
    listPlayRec = new QListView(groupPlayRec);
    listPlayRec->setObjectName(QStringLiteral("listPlayRec"));
    listPlayRec->setGeometry(6, 36, 229, 314);
    listPlayRec->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    listPlayRec->setEditTriggers(QAbstractItemView::NoEditTriggers);
    labelPlayRec =
        NewLabel(groupPlayRec, "labelPlayRec", QRect(6, 6, 111, 25), QT_TRANSLATE_NOOP("LocalPlayBackWnd", "PlayRec"));

    groupRecInfo = new QGroupBox(groupRightBar);
    groupRecInfo->setObjectName(QStringLiteral("groupRecInfo"));
    groupRecInfo->setGeometry(4, 4, 243, 135);
    groupRecInfo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    groupRecInfo->setTitle(QCoreApplication::translate("LocalPlayBackWnd", ""));
    labelRecTime = NewLabel(groupRecInfo, "labelRecTime", QRect(80, 96, 151, 25), "");
    labelChnl =
        NewLabel(groupRecInfo, "labelChnl", QRect(8, 30, 57, 25), QT_TRANSLATE_NOOP("LocalPlayBackWnd", "Channel:"));
    labelDev =
        NewLabel(groupRecInfo, "labelDev", QRect(8, 64, 57, 25), QT_TRANSLATE_NOOP("LocalPlayBackWnd", "Device:"));
    labelTime =
        NewLabel(groupRecInfo, "labelTime", QRect(8, 96, 57, 25), QT_TRANSLATE_NOOP("LocalPlayBackWnd", "Time:"));
    labeDevName = NewLabel(groupRecInfo, "labeDevName", QRect(80, 64, 141, 25), "");
    labelChnlName = NewLabel(groupRecInfo, "labelChnlName", QRect(80, 30, 141, 25), "");
    labelChnlName->setTextFormat(Qt::RichText);
    labelRecInfo =
        NewLabel(groupRecInfo, "labelRecInfo", QRect(8, 8, 67, 21), QT_TRANSLATE_NOOP("LocalPlayBackWnd", "RecInfo"));
}

QLocalPlayBackCtrl::QLocalPlayBackCtrl(QWidget* parent) : QPlayBackBaseDlg(parent)
{
    m_ui.setupUi(this);
    QMetaObject::connectSlotsByName(this);
    m_pListModel = new QStringListModel(this);
    m_ui.listPlayRec->setModel(m_pListModel);
    m_ui.listPlayRec->setItemDelegate(new QFileNameDelegate(m_ui.listPlayRec));
    m_ui.listPlayRec->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWindowFlags(windowFlags() | Qt::Dialog);
    if (m_pBgWidget)
        m_pBgWidget->show();

    m_pProgressTimer = new QTimer(this);
    connect(m_pProgressTimer, &QTimer::timeout, this, &QLocalPlayBackCtrl::OnTimeout);
    connect(m_ui.m_btnClose, &QPushButton::clicked, this, &QLocalPlayBackCtrl::OnBnClickedClose);
    connect(m_ui.listPlayRec, &QListView::doubleClicked, this, &QLocalPlayBackCtrl::OnListDbClicked);
    m_pVoiceTimer = new QTimer(this);
    connect(m_pVoiceTimer, &QTimer::timeout, this, &QLocalPlayBackCtrl::OnTimeCheckVoice);
    m_pVoiceTimer->start(kTickMs);

    setObjectName(QStringLiteral("QLocalPlayBackCtrl"));
    // The form leaves the title empty: the title band carries the module's own name.
    setWindowTitle(QCoreApplication::translate("QLocalPlayBackCtrl", "QLocalPlayBackCtrl"));
    AddTitleCaption();
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/") + QStringLiteral("QPlayBackCtrl") +
                                      QStringLiteral("/") + objectName() + QStringLiteral(".qss"),
                                  sheet)) {
        setStyleSheet(sheet);
        // The background child was polished before this sheet existed (under a parent's sheet).
        if (m_pBgWidget) {
            m_pBgWidget->style()->unpolish(m_pBgWidget);
            m_pBgWidget->style()->polish(m_pBgWidget);
        }
    }
    m_ui.m_btnClose->raise();
    // The captions are 57 wide, or as wide as their text needs, up to the values beside them.
    for (QLabel* caption : {m_ui.labelChnl, m_ui.labelDev}) {
        caption->ensurePolished();
        caption->resize(qBound(57, caption->sizeHint().width(), m_ui.labelChnlName->x() - caption->x()),
                        caption->height());
    }
}

QLocalPlayBackCtrl::~QLocalPlayBackCtrl() = default;

int QLocalPlayBackCtrl::SetComponents(IRenderComponent* render, IIvsDrawComponent* ivsDraw)
{
    m_pRender = render;
    m_pIvsDraw = ivsDraw;
    return 0;
}

QLocalPlayBackWnd* QLocalPlayBackCtrl::PlayWnd() const
{
    return static_cast<QLocalPlayBackWnd*>(m_pPlayer);
}

QSlider* QLocalPlayBackCtrl::Slider() const
{
    return static_cast<QSlider*>(m_pPlayProgress);
}

int QLocalPlayBackCtrl::SpeedStepToValue(int step)
{
    if (step < 1 || step > 9)
        return 1024;
    return step < 5 ? 1024 >> (5 - step) : 1024 << (step - 5);
}

int QLocalPlayBackCtrl::CreateChildren(int barHeight, int)
{
    if (!m_pPlayer) {
        auto* wnd = new QLocalPlayBackWnd(this);
        m_pPlayer = wnd;
        connect(wnd, &QLocalPlayBackWnd::sgnWndClick, this, &QLocalPlayBackCtrl::OnClickWnd);
        connect(wnd, &QLocalPlayBackWnd::sgnRefFinishNotify, this, &QLocalPlayBackCtrl::OnRefFinishNotify);
        m_pRClick = new QLPBRClickAction(wnd, this);
        connect(m_pRClick, &QLPBRClickAction::sgnCloseVideo, this, &QLocalPlayBackCtrl::OnStopBtnClicked);
        connect(m_pRClick, &QLPBRClickAction::sgnSoundSwitch, this, [this] { OnSilenceBtnClicked(true); });
        wnd->OnSWRClick(true, m_pRClick);
    }
    m_pPlayer->ResetWnd(0, true);
    if (!m_pPlayBackCtrlBar) {
        m_pPlayBackCtrlBar = new QPlayBackCtrlBar(this);
        m_pPlayBackCtrlBar->setFixedHeight(barHeight - 1);
        m_pPlayBackCtrlBar->SetLocalMode(true);
    }
    if (!m_pPlayProgress) {
        QSlider* slider = m_ui.playSlider;
        m_pPlayProgress = slider;
        slider->setRange(1, 100);
        slider->setPageStep(1);
        slider->setValue(1);
        slider->setFixedHeight(8);
        connect(slider, &QSlider::sliderReleased, this, &QLocalPlayBackCtrl::OnPlaySliderGripped);
        connect(slider, &QSlider::sliderPressed, this, &QLocalPlayBackCtrl::OnPlaySliderGripped);
        m_seekLink = connect(slider, &QSlider::valueChanged, this, &QLocalPlayBackCtrl::OnPlaySliderChanged);
        slider->setCursor(Qt::PointingHandCursor);
        slider->installEventFilter(this);
    }
    m_pPlayBackCtrlBar->UpdateByWndInfo(nullptr, false);

    QPlayBackCtrlBar* bar = m_pPlayBackCtrlBar;
    connect(bar, &QPlayBackCtrlBar::sgnPlayBtnClicked, this, &QLocalPlayBackCtrl::OnPlayBtnClicked);
    connect(bar, &QPlayBackCtrlBar::sgnStopBtnClicked, this, &QLocalPlayBackCtrl::OnStopBtnClicked);
    connect(bar, &QPlayBackCtrlBar::sgnOneFrameAheadBtnClicked, this, &QLocalPlayBackCtrl::OnOneFrameAheadBtnClicked);
    connect(bar, &QPlayBackCtrlBar::sgnOneFrameBackBtnClicked, this, &QLocalPlayBackCtrl::OnOneFrameBackWardBtnClicked);
    connect(bar, &QPlayBackCtrlBar::sgnSpeedChanged, this, &QLocalPlayBackCtrl::OnSpeedChanged);
    connect(bar, &QPlayBackCtrlBar::sgnSilenceBtnClicked, this, &QLocalPlayBackCtrl::OnSilenceBtnClicked);
    connect(bar, &QPlayBackCtrlBar::sgnVolumeChanged, this, &QLocalPlayBackCtrl::OnVolumeChanged);
    connect(bar, &QPlayBackCtrlBar::sgnBackBtnClicked, this, &QLocalPlayBackCtrl::OnBackBtnClicked);

    if (m_pRender)
        PlayWnd()->SetRender(m_pRender);
    if (m_pIvsDraw)
        PlayWnd()->SetIvsDraw(m_pIvsDraw);
    return 0;
}

int QLocalPlayBackCtrl::DoLayout()
{
    if (!m_pHLayout || !m_pInnerVLayout || !m_pOuterVLayout)
        return -1;
    m_pPlayer->setMinimumWidth(590);
    m_pHLayout->addWidget(m_pPlayer);
    m_pHLayout->addWidget(m_ui.groupRightBar);
    m_pInnerVLayout->addWidget(m_pPlayProgress);
    m_pInnerVLayout->addWidget(m_pPlayBackCtrlBar);
    m_pInnerVLayout->setSpacing(0);
    m_pOuterVLayout->addLayout(m_pHLayout);
    m_pOuterVLayout->addLayout(m_pInnerVLayout);
    m_pOuterVLayout->setContentsMargins(2, 30, 2, 2);
    m_pOuterVLayout->setSpacing(0);
    setLayout(m_pOuterVLayout);
    return 0;
}

void QLocalPlayBackCtrl::mousePressEvent(QMouseEvent* event)
{
    QBmpDialog::mousePressEvent(event);
}

void QLocalPlayBackCtrl::mouseMoveEvent(QMouseEvent* event)
{
    QBmpDialog::mouseMoveEvent(event);
}

void QLocalPlayBackCtrl::resizeEvent(QResizeEvent* event)
{
    QBmpDialog::resizeEvent(event);
    m_ui.m_btnClose->move(width() - m_ui.m_btnClose->width() - 5, 3);
}

LocalPlayWndInfo QLocalPlayBackCtrl::Cell(int index) const
{
    LocalPlayWndInfo info;
    if (m_pPlayer)
        m_pPlayer->GetWndInfo(index, &info);
    return info;
}

void QLocalPlayBackCtrl::RefreshBar(const LocalPlayWndInfo& info)
{
    if (m_pPlayBackCtrlBar)
        m_pPlayBackCtrlBar->UpdateByWndInfo(&info, false);
}

int QLocalPlayBackCtrl::GetWndInfo(int index, BaseWndInfo* info)
{
    if (index < 0 || index > 64 || !m_pPlayer)
        return -1;
    return m_pPlayer->GetWndInfo(index, info);
}

const LocalRecInfo* QLocalPlayBackCtrl::StoredRecord(const QString& path) const
{
    auto it = m_mapRecord.find(Key(path));
    return it == m_mapRecord.end() ? nullptr : it->second.get();
}

int QLocalPlayBackCtrl::PlayRecord(const LocalRecInfo* record)
{
    if (!m_pPlayer || !record)
        return -1;
    const QByteArray bytes =
        (Field(record->szFilePath, sizeof(record->szFilePath)) + Field(record->szFileName, sizeof(record->szFileName)))
            .left(kMaxPathBytes);
    const QString path = QString::fromUtf8(bytes);

    LocalPlayWndInfo info = Cell();
    if (info.nPlayState != PLAY_IDLE) {
        OnStopBtnClicked();
        info = Cell();
    }
    info.strFilePath = path;
    info.nProvider = record->nProvider;
    PlayWnd()->SetWndInfo(0, &info);
    RefreshBar(info);

    auto copy = std::make_unique<LocalRecInfo>();
    std::memcpy(copy->szChnlTitle, record->szChnlTitle, sizeof(copy->szChnlTitle));
    std::memcpy(copy->szDevTitle, record->szDevTitle, sizeof(copy->szDevTitle));
    copy->szChnlTitle[sizeof(copy->szChnlTitle) - 1] = 0;
    copy->szDevTitle[sizeof(copy->szDevTitle) - 1] = 0;
    copy->nStartTime = record->nStartTime;
    copy->nEndTime = record->nEndTime;
    copy->nProvider = record->nProvider;
    m_mapRecord[Key(path)] = std::move(copy);

    ShowRecordInfo();
    return 0;
}

void QLocalPlayBackCtrl::ShowLabels(const LocalRecInfo& record)
{
    const QString channel = QString::fromUtf8(Field(record.szChnlTitle, sizeof(record.szChnlTitle)));
    const QString device = QString::fromUtf8(Field(record.szDevTitle, sizeof(record.szDevTitle)));
    QString elided;
    QCommon::ElideTextMiddle(m_ui.labelChnlName->fontMetrics(), m_ui.labelChnlName->width(), channel, elided);
    m_ui.labelChnlName->setText(elided);
    m_ui.labelChnlName->setToolTip(channel);
    QCommon::ElideTextMiddle(m_ui.labeDevName->fontMetrics(), m_ui.labeDevName->width(), device, elided);
    m_ui.labeDevName->setText(elided);
    m_ui.labeDevName->setToolTip(device);
    const QString time = record.nStartTime != 0
                             ? QNoDstDateTime::fromTime_t(uint(quint64(record.nStartTime) & 0xFFFFFFFFu))
                                   .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                             : QString();
    m_ui.labelRecTime->setText(time);
    m_ui.labelRecTime->setToolTip(time);
}

void QLocalPlayBackCtrl::ShowRecordInfo()
{
    if (!m_pPlayer)
        return;
    const LocalPlayWndInfo info = Cell();
    if (info.strFilePath.isEmpty())
        return;
    const LocalRecInfo* record = StoredRecord(info.strFilePath);
    if (!record)
        return;
    ShowLabels(*record);
    if (m_pPlayProgress)
        SetSliderSilently(0);
    else
        QBX_ERROR("QLocalPlayBackCtrl", " ***** QLocalPlayBackCtrl::showEvent m_pPlayProgress = NULL ");
}

void QLocalPlayBackCtrl::SetSliderSilently(int value)
{
    QSlider* slider = Slider();
    if (!slider)
        return;
    m_nSoughtValue = -1;
    disconnect(m_seekLink);
    slider->setValue(value);
    m_seekLink = connect(slider, &QSlider::valueChanged, this, &QLocalPlayBackCtrl::OnPlaySliderChanged);
}

void QLocalPlayBackCtrl::StartProgressTimer()
{
    m_pProgressTimer->start(kTickMs);
    m_nProgressTimerId = m_pProgressTimer->timerId();
}

void QLocalPlayBackCtrl::StopProgressTimer()
{
    if (m_nProgressTimerId > 0) {
        m_pProgressTimer->stop();
        m_nProgressTimerId = 0;
    }
}

int QLocalPlayBackCtrl::OpenCell(const QString& path, int provider)
{
    if (path.isEmpty())
        return -1;
    return PlayWnd()->OpenPlay(path, provider);
}

void QLocalPlayBackCtrl::OnPlayBtnClicked()
{
    if (!m_pPlayer)
        return;
    const LocalPlayWndInfo info = Cell();
    if (info.strFilePath.isEmpty())
        return;
    switch (info.nPlayState) {
    case PLAY_IDLE:
        OpenLocalFile(info.strFilePath);
        m_bPausedByUser = false;
        StartProgressTimer();
        break;
    case PLAY_PLAYING:
        PlayWnd()->Pause();
        m_bPausedByUser = true;
        StopProgressTimer();
        break;
    default:
        PlayWnd()->Resume();
        m_bPausedByUser = false;
        StartProgressTimer();
        break;
    }
    m_bEndReached = false;
    RefreshBar(Cell());
}

void QLocalPlayBackCtrl::OpenLocalFile(const QString& path)
{
    if (!m_pPlayer || path.isEmpty())
        return;
    const LocalRecInfo* record = StoredRecord(path);
    if (!record)
        return;
    ShowLabels(*record);
    m_pPlayBackCtrlBar->SetBackEnable(false);
    const int result = OpenCell(path, record->nProvider);
    m_pPlayer->ResetWnd(0, false);
    if (result == 0 && m_nProgressTimerId == 0) {
        StartProgressTimer();
        UpdatePlayList(path);
    }
}

void QLocalPlayBackCtrl::UpdatePlayList(const QString& path)
{
    if (path.isEmpty() || !m_pListModel)
        return;
    const QString native = QDir::toNativeSeparators(path);
    const QStringList entries = m_pListModel->stringList();
    for (int row = 0; row < entries.size(); ++row) {
        if (entries.at(row) == native) {
            m_ui.listPlayRec->setCurrentIndex(m_pListModel->index(row));
            return;
        }
    }
    m_pListModel->insertRows(0, 1);
    m_pListModel->setData(m_pListModel->index(0), QString::fromUtf8(native.toUtf8()));
    m_ui.listPlayRec->setCurrentIndex(m_pListModel->index(0));
}

void QLocalPlayBackCtrl::OnStopBtnClicked()
{
    if (!m_pPlayer)
        return;
    if (Cell().nPlayState == PLAY_IDLE)
        return;
    const int result = PlayWnd()->StopPlay();
    m_pPlayer->ResetWnd(0, true);
    if (result == 0) {
        StopProgressTimer();
        SetSliderSilently(1);
    }
    m_fLastPos = 2.0f;
    RefreshBar(Cell());
}

void QLocalPlayBackCtrl::ResetPlay()
{
    m_bEndReached = false;
    StopProgressTimer();
    if (m_pPlayProgress)
        SetSliderSilently(1);
    OnStopBtnClicked();
    // The play window may have stopped the cell by itself at the file's end.
    RefreshBar(Cell());
}

void QLocalPlayBackCtrl::OnTimeout()
{
    if (!m_pRender || !m_pPlayer || !m_pPlayProgress)
        return;
    if (m_bEndReached) {
        ResetPlay();
        return;
    }
    const LocalPlayWndInfo info = Cell();
    if (info.strFilePath.isEmpty())
        return;
    // A cell the play window stopped at its file's end stands at the end.
    const float pos = info.nPlayState == PLAY_IDLE ? 1.0f : m_pRender->GetPlayPos(info.nPort);
    if (!IsPlayEnd(pos, info.bReverse)) {
        SetSliderSilently(int(pos * 100));
        return;
    }
    if (m_pPlayBackCtrlBar->IsLoopChecked()) {
        const int target = info.bReverse ? 100 : Slider()->minimum();
        if (Slider()->value() == target)
            OnPlaySliderRelease();
        else
            Slider()->setValue(target);
        return;
    }
    m_bEndReached = true;
    m_fLastPos = 2.0f;
    SetSliderSilently(100);
    SetSliderSilently(info.bReverse ? 0 : 100);
}

bool QLocalPlayBackCtrl::IsPlayEnd(float pos, bool reverse)
{
    if (m_bPausedByUser)
        return false;
    if (pos >= 1.0f)
        return true;
    if (reverse && pos <= 0.001f)
        return true;
    if (pos != m_fLastPos) {
        m_fLastPos = pos;
        return false;
    }
    return pos >= 0.98f;
}

void QLocalPlayBackCtrl::OnPlaySliderChanged(int)
{
    OnPlaySliderRelease();
}

void QLocalPlayBackCtrl::OnPlaySliderRelease()
{
    QSlider* slider = Slider();
    if (!slider || !m_pRender || !m_pPlayer)
        return;
    const int value = slider->value();
    if (value < 0 || value > 100)
        return;
    const float pos = float(value) / 100.0f;
    LocalPlayWndInfo info = Cell();
    int state = info.nPlayState;
    switch (state) {
    case PLAY_PLAYING: m_pRender->SetPlayPos(info.nPort, pos); break;
    case PLAY_PAUSED:
        m_pRender->ResumePlay(info.nPort);
        m_pRender->SetPlayPos(info.nPort, pos);
        state = PLAY_PLAYING;
        break;
    case PLAY_STEPPING:
        m_pRender->PlayNormal(info.nPort);
        m_pRender->SetPlayPos(info.nPort, pos);
        state = PLAY_PLAYING;
        break;
    default:
        if (OpenCell(info.strFilePath, info.nProvider) == 0) {
            if (m_nProgressTimerId == 0)
                StartProgressTimer();
            m_pRender->SetPlayPos(Cell().nPort, pos);
            state = PLAY_PLAYING;
        }
        break;
    }
    m_nSoughtValue = state == PLAY_PLAYING ? value : -1;
    info = Cell();
    info.nPlayState = state;
    RefreshBar(info);
    if (m_nProgressTimerId == 0) {
        StartProgressTimer();
        OnPlayBtnClicked();
    }
}

// A press or a release of the slider's handle: the click or the drag that
// came with it has sent the playing window to this value already.
void QLocalPlayBackCtrl::OnPlaySliderGripped()
{
    QSlider* slider = Slider();
    if (slider && slider->value() == m_nSoughtValue && Cell().nPlayState == PLAY_PLAYING)
        return;
    OnPlaySliderRelease();
}

bool QLocalPlayBackCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_pPlayProgress || watched != m_pPlayProgress)
        return QPlayBackBaseDlg::eventFilter(watched, event);
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    const int x = static_cast<QMouseEvent*>(event)->pos().x();
    if (x < 0 || x > m_pPlayProgress->width())
        return true;
    MoveSliderToClick(x);
    return false;
}

void QLocalPlayBackCtrl::MoveSliderToClick(int x)
{
    QSlider* slider = Slider();
    if (!slider || slider->width() <= 0)
        return;
    const double v = double(slider->maximum()) * double(x) / double(slider->width());
    int value = int(v);
    if (v - value > 0.5)
        ++value;
    if (value != slider->value())
        slider->setValue(value);
}

void QLocalPlayBackCtrl::OnOneFrameAheadBtnClicked()
{
    if (!m_pPlayer)
        return;
    PlayWnd()->StepForward();
    const LocalPlayWndInfo info = Cell();
    RefreshBar(info);
    StopProgressTimer();
    if (m_pRender)
        SetSliderSilently(int(m_pRender->GetPlayPos(info.nPort) * 100));
}

void QLocalPlayBackCtrl::OnOneFrameBackWardBtnClicked()
{
    if (!m_pPlayer)
        return;
    const int result = PlayWnd()->StepBackward();
    const LocalPlayWndInfo info = Cell();
    RefreshBar(info);
    StopProgressTimer();
    if (result == 0 && m_pRender)
        SetSliderSilently(int(m_pRender->GetPlayPos(info.nPort) * 100));
}

void QLocalPlayBackCtrl::OnBackBtnClicked()
{
    if (!m_pPlayer)
        return;
    PlayWnd()->ToggleReverse();
    RefreshBar(Cell());
}

void QLocalPlayBackCtrl::OnSpeedChanged(int step)
{
    if (!m_pPlayer || step < 0)
        return;
    PlayWnd()->SetSpeed(SpeedStepToValue(step));
    RefreshBar(Cell());
    if (m_nProgressTimerId == 0)
        StartProgressTimer();
}

void QLocalPlayBackCtrl::OnSilenceBtnClicked(bool)
{
    if (!m_pPlayer)
        return;
    PlayWnd()->ToggleSound();
    RefreshBar(Cell());
}

void QLocalPlayBackCtrl::OnVolumeChanged(int value)
{
    if (value < 0 || !m_pPlayer)
        return;
    int index = 0;
    QWidget* handle = nullptr;
    m_pPlayer->GetFocusWnd(&index, &handle);
    if (Cell(index).nPlayState == PLAY_PLAYING)
        PlayWnd()->SetVolume(index, value);
}

void QLocalPlayBackCtrl::OnTimeCheckVoice()
{
    if (!m_pPlayer || !m_pRender)
        return;
    LocalPlayWndInfo info = Cell();
    if (!info.bSoundOn)
        return;
    const int volume = m_pRender->GetVolume(info.nPort);
    if (volume == info.nVolume)
        return;
    info.nVolume = volume;
    RefreshBar(info);
}

void QLocalPlayBackCtrl::OnClickWnd(int cell, int, int)
{
    if (!m_pRender || !m_pPlayer)
        return;
    const LocalPlayWndInfo info = Cell(cell);
    if (info.bSoundOn)
        m_pRender->OpenSound(info.nPort);
    else
        m_pRender->CloseSound(info.nPort, false);
}

void QLocalPlayBackCtrl::OnRefFinishNotify()
{
    if (m_pPlayBackCtrlBar)
        m_pPlayBackCtrlBar->EnableBackBtn();
}

void QLocalPlayBackCtrl::OnListDbClicked(const QModelIndex& index)
{
    if (!m_pListModel || !m_pPlayer)
        return;
    const QString text = index.data().toString();
    if (!m_bEndReached)
        OnStopBtnClicked();
    if (!text.isEmpty() && QFile::exists(text)) {
        OpenLocalFile(text);
        RefreshBar(Cell());
    } else {
        QCommon::ShowMessageBox(this, QCoreApplication::translate("QLocalPlayBackCtrl", "the file is not existed!"),
                                QCommon::MsgOk);
    }
}

void QLocalPlayBackCtrl::OnBnClickedClose()
{
    ResetPlay();
    hide();
}

void QLocalPlayBackCtrl::CloseDeletedFile(const QString& path)
{
    if (!m_pPlayer || path.isEmpty())
        return;
    if (!StoredRecord(path))
        return;
    ResetPlay();
    PlayWnd()->StopPlay();
}

void QLocalPlayBackCtrl::StopAllPlay()
{
    if (m_pPlayer) {
        ResetPlay();
        PlayWnd()->UnsetRender();
    }
    m_pRender = nullptr;
    m_pIvsDraw = nullptr;
}

} // namespace Wyn
