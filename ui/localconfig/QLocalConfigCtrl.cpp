#include "ui/localconfig/QLocalConfigCtrl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHoverEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>

#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QSliderXUnderLine.h"
#include "ui/localconfig/CConfigParser.h"
#include "ui/localconfig/LocalConfigCtrlForm.h"
#include "ui/localconfig/QPgVersionCtrl.h"

namespace Wyn {

namespace {

const int kSplitNums[10] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36};

// The preview pictures of the split positions, shared by every page of the process.
QMap<int, QPixmap>* g_previews = nullptr;

QString Tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// A translated text with two numbers filled into its place markers, when it has them.
QString Filled(const char* text, int first, int second)
{
    const QString t = Tr(text);
    return t.contains(QLatin1String("%2")) ? t.arg(first).arg(second) : t;
}

QRegularExpressionValidator* Rule(QObject* parent, const char* pattern)
{
    return new QRegularExpressionValidator(QRegularExpression(QLatin1String(pattern)), parent);
}

} // namespace

int QLocalConfigCtrl::SplitNumOfPosition(int position)
{
    return position >= 0 && position < 10 ? kSplitNums[position] : 0;
}

int QLocalConfigCtrl::PositionOfSplitNum(int splitNum)
{
    for (int i = 1; i < 10; ++i) {
        if (kSplitNums[i] == splitNum)
            return i;
    }
    return 0;
}

QString QLocalConfigCtrl::SplitTipPicture(int position)
{
    const int n = SplitNumOfPosition(position);
    return n ? QStringLiteral("./skin/theme/public/tip_%1.png").arg(n) : QString();
}

QLocalConfigCtrl::QLocalConfigCtrl(QWidget* parent)
    : QWidget(parent), ui(new LocalConfigCtrlForm), m_splitTip(new QLabel)
{
    ui->setupUi(this);
    m_castGroup = new QButtonGroup(this);
    m_streamGroup = new QButtonGroup(this);
    InitPage();
    m_pageGroup = new QButtonGroup(this);
    for (QAbstractButton* b : {ui->btnSetBasic, ui->btnSetVideo, ui->btnSetPlayback, ui->btnSetCapture,
                               ui->btnSetRecord, ui->btnSetVersion, ui->btnSetUntitled})
        m_pageGroup->addButton(b);
    ui->btnSetUntitled->hide();
    ui->btnSetBasic->setChecked(true);
    ui->stkwgtSetPgs->setCurrentWidget(ui->pgBasic);
    connect(m_pageGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &QLocalConfigCtrl::sltSetPageChanged);
    for (QCheckBox* c : {ui->alarmFloatChkBox, ui->showTaskLfChkBox, ui->adjustTalkChkBox})
        c->setMinimumWidth(c->fontMetrics().horizontalAdvance(c->text()) + 27);
    ui->chkboxStateOfflineSound->hide();
    ui->label_3->hide();
    ui->stateOffTimesEdit->hide();
    setObjectName(QStringLiteral("QLocalConfigCtrl"));
    QCommon::LoadSkin(this, QStringLiteral("QLocalConfigCtrl"));
}

QLocalConfigCtrl::~QLocalConfigCtrl()
{
    ui.reset();
    delete m_parser;
    delete g_previews;
    g_previews = nullptr;
    delete m_splitTip;
}

void QLocalConfigCtrl::InitPage()
{
    ui->splitSlider->setRange(0, 9);
    ui->splitSlider->setPageStep(1);
    ui->splitSlider->setValue(1);
    ui->splitSlider->setAttribute(Qt::WA_Hover);
    ui->splitSlider->setMouseTracking(true);
    m_castGroup->addButton(ui->unitcastRdoBtn);
    m_castGroup->addButton(ui->multicastRdoBtn);
    ui->connTypeComboBox->addItem(tr("TCP"));
    ui->connTypeComboBox->addItem(tr("UDP"));
    m_streamGroup->addButton(ui->defStreamRdoBtn);
    m_streamGroup->addButton(ui->adaptRdoBtn);
    ui->streamComboBox->addItems({QCoreApplication::translate("QObject", "Main Stream"),
                                  QCoreApplication::translate("QObject", "Assis Stream"),
                                  QCoreApplication::translate("QObject", "Third Stream")});
    ui->playmodeComboBox->addItems(
        {QCoreApplication::translate("QObject", "Quality"), QCoreApplication::translate("QObject", "Smooth"),
         QCoreApplication::translate("QObject", "Poise"), QCoreApplication::translate("QObject", "UserDefine")});
    ui->m_cbStartupType->addItems({QCoreApplication::translate("QObject", "Manual"),
                                   QCoreApplication::translate("QObject", "Last Task"),
                                   QCoreApplication::translate("QObject", "Last Preview")});

    ui->alarmEdit->setValidator(Rule(this, "(1000|[1-9]\\d{0,2}|[1-9]\\d{0,1}|[1-9])"));
    const char* b = "(10000|[1-9]\\d{0,3}|[1-9]\\d{0,2}|[1-9]\\d{0,1}|[1-9])";
    const char* c = "(1500|[1][0-4]\\d{0,2}||[1-9]\\d{0,2}|[1-9]\\d{0,1})";
    ui->videoCushionEdit->setValidator(Rule(this, c));
    ui->picNumEdit->setValidator(Rule(this, "(10|[2-9])"));
    ui->picTmEdit->setValidator(Rule(this, "(10000000|[1-9]\\d{0,6}|[1-9]\\d{0,5}|[1-9]\\d{0,4}|[1-9]\\d{0,3}|[1-9]"
                                           "\\d{0,2}|[1-9]\\d{0,1}|[1-9])"));
    ui->maxRecTmEdit->setValidator(Rule(this, "(30|[1-2]\\d{0,1}|[1-9])"));
    ui->maxRecSizeEdit->setValidator(Rule(this, c));
    ui->cardTmEdit->setValidator(Rule(this, b));
    ui->stateOffTimesEdit->setValidator(Rule(this, b));
    ui->SMSSNCofEdit->setValidator(Rule(this, "(\\d{15})"));
    ui->playbackTimeEdit->setValidator(Rule(this, "(60|[1-5]\\d{0,1}|[1-9])"));
    ui->SMSComNoEdit->setValidator(Rule(this, "(10|[1-9])"));
    ui->videoLabel->setText(Filled(QT_TRANSLATE_NOOP("QObject", "min-maxms"), 0, 1500));
    ui->maxRecSizeRgLabel->setText(Filled(QT_TRANSLATE_NOOP("QObject", "sizemin-sizemax"), 10, 1500));
    ui->videoCushionEdit->installEventFilter(this);

    ui->btnStrech->show();
    ui->btnReduce->hide();
    ui->SMSGroBox->hide();
    m_parser = new CConfigParser;
    ui->splitSlider->installEventFilter(this);
    ui->defStreamRdoBtn->setChecked(false);
    ui->streamComboBox->setEnabled(false);
    ui->playBackPreView->setChecked(false);
    m_splitTip->resize(1, 1);
    m_splitTip->setWindowFlags(Qt::ToolTip);
    if (!g_previews) {
        g_previews = new QMap<int, QPixmap>;
        for (int i = 0; i < 10; ++i)
            g_previews->insert(i, QPixmap(SplitTipPicture(i)));
    }
    MakeConnections();
    ui->wgtFtpInfo->hide();
    ui->cmbTimeSet->addItems(
        {QCoreApplication::translate("QObject", "12 Hour"), QCoreApplication::translate("QObject", "24 Hour")});
    ui->picFormatComboBox->addItems(
        {QCoreApplication::translate("QObject", "BMP"), QCoreApplication::translate("QObject", "JPEG")});
    for (int i = 1; i <= 10; ++i)
        ui->cmbNKBCom->addItem(QCoreApplication::translate("QObject", "COM") + QString::number(i));
    m_version = new QPgVersionCtrl(ui->pgVersion);
    ui->pgVersion->layout()->addWidget(m_version);
    QCommon::LoadSkin(this, QStringLiteral("QLocalConfigCtrl"));
}

void QLocalConfigCtrl::MakeConnections()
{
    auto clicked = [this](QAbstractButton* b, void (QLocalConfigCtrl::*slot)()) {
        connect(b, &QAbstractButton::clicked, this, slot);
    };
    clicked(ui->saveBtn, &QLocalConfigCtrl::OnSaveBtnClicked);
    clicked(ui->resumeBtn, &QLocalConfigCtrl::OnResumeClicked);
    clicked(ui->picPathBtn, &QLocalConfigCtrl::OnPicPathClicked);
    clicked(ui->recPathBtn, &QLocalConfigCtrl::OnRecPathClicked);
    clicked(ui->defStreamRdoBtn, &QLocalConfigCtrl::OnDefStreamClicked);
    clicked(ui->adaptRdoBtn, &QLocalConfigCtrl::OnAdaptStreamClicked);
    clicked(ui->playbackChkBox, &QLocalConfigCtrl::OnPlaybackClicked);
    clicked(ui->btnStrech, &QLocalConfigCtrl::OnBtnHideMClicked);
    clicked(ui->btnReduce, &QLocalConfigCtrl::OnBtnHideMClicked);
    clicked(ui->autologinChkBox, &QLocalConfigCtrl::OnClickCheckAutoLogin);
    connect(ui->playmodeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QLocalConfigCtrl::OnCurrentIndexChangedPlayModeType);
    clicked(ui->unitcastRdoBtn, &QLocalConfigCtrl::OnUnitCastClicked);
    clicked(ui->multicastRdoBtn, &QLocalConfigCtrl::OnMultiCastClicked);
    connect(ui->playBackPreView, &QCheckBox::stateChanged, this, &QLocalConfigCtrl::OnPlayBackPreViewClicked);
    clicked(ui->chkboxStateOfflineSound, &QLocalConfigCtrl::OnOpenStateSoundClicked);
    clicked(ui->NKBEnableChkBox, &QLocalConfigCtrl::OnNKBChClicked);
}

QString QLocalConfigCtrl::ShownFolder(const QString& folder, const char* defaultName) const
{
    QString shown = folder;
    if (shown.isEmpty())
        shown = QDir::toNativeSeparators(QDir::currentPath() + Tr(defaultName));
    if (!shown.endsWith(QLatin1Char('/')) && !shown.endsWith(QLatin1Char('\\')))
        shown += QLatin1Char('/');
    return QDir::toNativeSeparators(shown);
}

void QLocalConfigCtrl::ExchangeSettings(bool fromPage, bool defaults)
{
    if (fromPage) {
        m_base.SplitNum = SplitNumOfPosition(ui->splitSlider->value());
        m_alarm.ShowNum = ReadNumber(
            ui->alarmEdit, m_alarm.ShowNum, [](int v) { return v >= 1 && v <= 1000; },
            QCoreApplication::translate("QObject", "Alarm show num must be within 1-1000"));
        m_base.TimeFormat = ui->cmbTimeSet->currentIndex() == 0 ? 12 : 24;
        m_base.EnableNKBControl = ui->NKBEnableChkBox->isChecked();
        m_base.SerialPort = ui->cmbNKBCom->currentIndex() + 1;
        m_alarm.ShowAlarmFloatWnd = ui->alarmFloatChkBox->isChecked();
        m_base.NetTimeAdjust = ui->timeChkBox->isChecked();
        m_base.PtzBtnShow = ui->ptzBtnShowCheckbox->isChecked();
        m_base.ShowDepWithoutDev = ui->chkboxShowDepWithoutDev->isChecked();
        m_show.AutoLoginBtn = ui->autologinChkBox->isChecked();
        m_task.AutoStartLastTask = ui->startTaskChkBox->isChecked();
        m_task.ShowLastFrame = ui->showTaskLfChkBox->isChecked();
        m_talk.AutoAdjustTalk = ui->adjustTalkChkBox->isChecked();
        m_base.StartupPreviewType = ui->m_cbStartupType->currentIndex();
        m_base.AutoRun = ui->autoRunChkBox->isChecked();
        m_base.OpenStateOffSound = ui->chkboxStateOfflineSound->isChecked();
        m_base.EnableLargePicAdjustment = ui->enableLargePicAdjustment->isChecked();
        m_base.StateOffSoundTimes = ReadNumber(
            ui->stateOffTimesEdit, m_base.StateOffSoundTimes, [](int v) { return v > 0; },
            QCoreApplication::translate("QObject", "state offLine num must be lager than 0!"));
        m_base.MultiCast = ui->multicastRdoBtn->isChecked();
        ui->connTypeComboBox->setEnabled(!m_base.MultiCast);
        m_base.ConnectType = ui->connTypeComboBox->currentIndex() == 0 ? 1 : 0;
        if (ui->streamComboBox->currentIndex() >= 0)
            m_base.StreamType = ui->streamComboBox->currentIndex() + 1;
        m_base.AutoAdapt = ui->adaptRdoBtn->isChecked();
        if (ui->playmodeComboBox->currentIndex() >= 0)
            m_base.PlayMode = ui->playmodeComboBox->currentIndex() + 1;
        ui->videoCushionEdit->setEnabled(ui->playmodeComboBox->currentIndex() == 3);
        m_base.VideoCutiontime = ReadNumber(
            ui->videoCushionEdit, m_base.VideoCutiontime, [](int v) { return v >= 0 && v <= 1500; },
            Filled(QT_TRANSLATE_NOOP("QObject", "VideoCushionTime num must be within argmin-argmax"), 0, 1500));
        m_base.DblkChage2MainStream = ui->chkboxDblk2ChangeStream->isChecked();
        m_wnd.FPS = ui->streamInfoChkBox->isChecked();
        m_wnd.ErrorInfo = ui->errorInfoChkBox->isChecked();
        m_base.InstantPlayback = ui->playbackChkBox->isChecked();
        m_base.PlaybackTime = ReadNumber(
            ui->playbackTimeEdit, m_base.PlaybackTime, [](int v) { return v >= 15 && v <= 60; },
            QCoreApplication::translate("QObject", "Instant playback time must be within 15-60 seconds"));
        m_base.PlaybackPreView = ui->playBackPreView->isChecked();
        m_pic.Silence = ui->silencePicChkBox->isChecked();
        if (ui->picFormatComboBox->currentIndex() >= 0)
            m_pic.Format = ui->picFormatComboBox->currentIndex();
        m_pic.ContinueNum = ReadNumber(
            ui->picNumEdit, m_pic.ContinueNum, [](int v) { return v >= 2 && v <= 10; },
            QCoreApplication::translate("QObject", "Continue pic num must between 2-10"));
        m_pic.TimeSpan = ReadNumber(
            ui->picTmEdit, m_pic.TimeSpan, [](int v) { return v >= 100; },
            QCoreApplication::translate("QObject", "Continue capture time span must be longer than 100ms"));
        m_pic.Path = ui->picPathEdit->text();
        m_record.MaxTime = ReadNumber(
            ui->maxRecTmEdit, m_record.MaxTime, [](int v) { return v >= 1 && v <= 30; },
            QCoreApplication::translate("QObject", "Max record time must be within 1-30 minutes"));
        m_record.RecPath = ui->recPathEdit->text();
        m_record.RecMaxSize = ReadNumber(
            ui->maxRecSizeEdit, m_record.RecMaxSize, [](int v) { return v >= 10 && v <= 1500; },
            Filled(QT_TRANSLATE_NOOP("QObject", "Max size of each file must be within min-max"), 10, 1500));
        m_record.CardRecordTime = ReadNumber(
            ui->cardTmEdit, m_record.CardRecordTime, [](int v) { return v > 10; },
            QCoreApplication::translate("QObject", "Card record time must above 10 second"));
        if (m_smsOffered) {
            m_sms.SMSDevice_SN = ui->SMSSNCofEdit->text();
            m_sms.SMS_ComSerial = ui->SMSComNoEdit->text().toInt();
            m_sms.SMS_ComConfig = ui->SMSComCofEdit->text();
        }
        return;
    }

    const BaseSettingInfo base = defaults ? BaseSettingInfo() : m_base;
    const AlarmInfo alarm = defaults ? AlarmInfo() : m_alarm;
    const WndShowInfo wnd = defaults ? WndShowInfo() : m_wnd;
    const PicAccessInfo pic = defaults ? PicAccessInfo() : m_pic;
    const RecordConfig record = defaults ? RecordConfig() : m_record;
    const TalkConfInfo talk = defaults ? TalkConfInfo() : m_talk;
    const SMSConfig sms = defaults ? SMSConfig() : m_sms;
    const TaskConfig task = defaults ? TaskConfig() : m_task;
    const bool autoLogin = defaults ? false : m_show.AutoLoginBtn;

    ui->splitSlider->setValue(PositionOfSplitNum(base.SplitNum));
    ui->alarmEdit->setText(QString::number(alarm.ShowNum));
    ui->cmbTimeSet->setCurrentIndex(base.TimeFormat == 12 ? 0 : 1);
    ui->NKBEnableChkBox->setChecked(m_base.EnableNKBControl);
    ui->cmbNKBCom->setEnabled(m_base.EnableNKBControl);
    if (base.SerialPort > 0)
        ui->cmbNKBCom->setCurrentIndex(base.SerialPort - 1);
    ui->alarmFloatChkBox->setChecked(alarm.ShowAlarmFloatWnd);
    ui->timeChkBox->setChecked(base.NetTimeAdjust);
    ui->ptzBtnShowCheckbox->setChecked(base.PtzBtnShow);
    ui->chkboxShowDepWithoutDev->setChecked(base.ShowDepWithoutDev);
    ui->autologinChkBox->setChecked(autoLogin);
    ui->showTaskLfChkBox->setChecked(task.ShowLastFrame);
    ui->adjustTalkChkBox->setChecked(talk.AutoAdjustTalk);
    ui->startTaskChkBox->setChecked(task.AutoStartLastTask);
    ui->m_cbStartupType->setCurrentIndex(base.StartupPreviewType);
    ui->autoRunChkBox->setChecked(base.AutoRun);
    ui->chkboxStateOfflineSound->setChecked(base.OpenStateOffSound);
    ui->enableLargePicAdjustment->setChecked(base.EnableLargePicAdjustment);
    ui->stateOffTimesEdit->setText(QString::number(base.StateOffSoundTimes));
    ui->stateOffTimesEdit->setEnabled(base.OpenStateOffSound);
    ui->unitcastRdoBtn->setChecked(!base.MultiCast);
    ui->multicastRdoBtn->setChecked(base.MultiCast);
    if (base.MultiCast)
        ui->connTypeComboBox->setCurrentIndex(1);
    else if (base.ConnectType >= 0)
        ui->connTypeComboBox->setCurrentIndex(1 - base.ConnectType);
    ui->connTypeComboBox->setEnabled(!base.MultiCast);
    ui->streamComboBox->setEnabled(!base.AutoAdapt);
    ui->adaptRdoBtn->setChecked(base.AutoAdapt);
    ui->defStreamRdoBtn->setChecked(!base.AutoAdapt);
    if (base.StreamType > 0)
        ui->streamComboBox->setCurrentIndex(base.StreamType - 1);
    if (base.PlayMode > 0)
        ui->playmodeComboBox->setCurrentIndex(base.PlayMode - 1);
    OnCurrentIndexChangedPlayModeType(ui->playmodeComboBox->currentIndex());
    ui->videoCushionEdit->setText(QString::number(base.VideoCutiontime));
    ui->chkboxDblk2ChangeStream->setChecked(base.DblkChage2MainStream);
    ui->errorInfoChkBox->setChecked(wnd.ErrorInfo);
    ui->streamInfoChkBox->setChecked(wnd.FPS);
    ui->playbackChkBox->setChecked(base.InstantPlayback);
    ui->playbackTimeEdit->setText(QString::number(base.PlaybackTime));
    ui->playbackTimeEdit->setEnabled(base.InstantPlayback);
    ui->playBackPreView->setChecked(base.PlaybackPreView);
    ui->silencePicChkBox->setChecked(pic.Silence);
    ui->picFormatComboBox->setCurrentIndex(pic.Format == 0 ? 0 : 1);
    ui->picNumEdit->setText(QString::number(pic.ContinueNum));
    ui->picTmEdit->setText(QString::number(pic.TimeSpan));
    const QString picFolder = ShownFolder(pic.Path, "/Picture/");
    if (!defaults)
        m_pic.Path = picFolder;
    ui->picPathEdit->setText(picFolder);
    ui->maxRecTmEdit->setText(QString::number(record.MaxTime));
    const QString recFolder = ShownFolder(record.RecPath, "/Record/");
    if (!defaults)
        m_record.RecPath = recFolder;
    ui->recPathEdit->setText(recFolder);
    ui->maxRecSizeEdit->setText(QString::number(record.RecMaxSize));
    ui->cardTmEdit->setText(QString::number(record.CardRecordTime));
    if (m_smsOffered) {
        ui->SMSSNCofEdit->setText(sms.SMSDevice_SN);
        ui->SMSComNoEdit->setText(QString::number(sms.SMS_ComSerial));
        ui->SMSComCofEdit->setText(sms.SMS_ComConfig);
    }
    ui->wgtStartTaskChk->hide();
}

int QLocalConfigCtrl::ReadNumber(QLineEdit* edit, int held, bool ok(int), const QString& message)
{
    const int v = edit->text().toInt();
    if (ok(v))
        return v;
    QCommon::ShowMessageBox(this, message, QCommon::MsgOk);
    edit->setText(QString::number(held));
    return held;
}

void QLocalConfigCtrl::SetPageEnabled(bool enable)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->splitSlider,
                                                      ui->defStreamRdoBtn,
                                                      ui->adaptRdoBtn,
                                                      ui->alarmEdit,
                                                      ui->autologinChkBox,
                                                      ui->alarmFloatChkBox,
                                                      ui->adjustTalkChkBox,
                                                      ui->timeChkBox,
                                                      ui->streamInfoChkBox,
                                                      ui->errorInfoChkBox,
                                                      ui->silencePicChkBox,
                                                      ui->picFormatComboBox,
                                                      ui->picNumEdit,
                                                      ui->picTmEdit,
                                                      ui->picPathEdit,
                                                      ui->picPathBtn,
                                                      ui->maxRecTmEdit,
                                                      ui->recPathEdit,
                                                      ui->recPathBtn,
                                                      ui->maxRecSizeEdit,
                                                      ui->cardTmEdit,
                                                      ui->resumeBtn,
                                                      ui->saveBtn,
                                                      ui->SMSSNCofEdit,
                                                      ui->SMSComNoEdit,
                                                      ui->SMSComCofEdit,
                                                      ui->playmodeComboBox,
                                                      ui->unitcastRdoBtn,
                                                      ui->multicastRdoBtn,
                                                      ui->playBackPreView,
                                                      ui->chkboxStateOfflineSound,
                                                      ui->chkboxShowDepWithoutDev,
                                                      ui->cmbTimeSet,
                                                      ui->chkboxDblk2ChangeStream,
                                                      ui->m_cbStartupType,
                                                      ui->NKBEnableChkBox,
                                                      ui->ptzBtnShowCheckbox,
                                                      ui->showTaskLfChkBox,
                                                      ui->autoRunChkBox,
                                                      ui->playbackChkBox,
                                                      ui->enableLargePicAdjustment})
        w->setEnabled(enable);
    ui->connTypeComboBox->setEnabled(!m_base.MultiCast && enable);
    ui->streamComboBox->setEnabled(!m_base.AutoAdapt && enable);
    ui->cmbNKBCom->setEnabled(enable && ui->NKBEnableChkBox->isChecked());
    ui->playbackTimeEdit->setEnabled(enable && ui->playbackChkBox->isChecked());
    ui->videoCushionEdit->setEnabled(enable && ui->playmodeComboBox->currentIndex() == 3);
    ui->stateOffTimesEdit->setEnabled(enable && ui->chkboxStateOfflineSound->isChecked());
}

void QLocalConfigCtrl::SetSmsVisible(bool show)
{
    m_smsOffered = show;
    ui->btnStrech->setVisible(show);
    if (ui->btnStrech->isVisible())
        ui->btnReduce->setVisible(show);
}

void QLocalConfigCtrl::SetAutoLoginVisible(bool show)
{
    ui->autoLoginWidget->setVisible(show);
}

void QLocalConfigCtrl::SetAutoRunVisible(bool show)
{
    ui->autoRunWidget->setVisible(show);
}

void QLocalConfigCtrl::SetTimeFormatVisible(bool show)
{
    ui->wgtTimeset->setVisible(show);
}

void QLocalConfigCtrl::SetOfflineSoundVisible(bool show)
{
    ui->chkboxStateOfflineSound->setVisible(show);
    ui->wgtStateAlarm->setVisible(show);
}

void QLocalConfigCtrl::HideOptionalParts()
{
    SetSmsVisible(false);
    SetAutoLoginVisible(false);
    SetAutoRunVisible(false);
    SetTimeFormatVisible(false);
    SetOfflineSoundVisible(false);
}

int QLocalConfigCtrl::SetVersionInfo(const QString& version, const QString& date)
{
    return m_version ? m_version->SetVersionInfo(version, date) : -1;
}

void QLocalConfigCtrl::ChooseFolder(QLineEdit* edit, QString* held)
{
    const QString chosen =
        QFileDialog::getExistingDirectory(this, QCoreApplication::translate("QObject", "Open Directory"), edit->text(),
                                          QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!chosen.isEmpty()) {
        QString folder = chosen;
        if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
            folder += QDir::separator();
        *held = QDir::toNativeSeparators(folder);
    }
    edit->setText(*held);
}

void QLocalConfigCtrl::OnPicPathClicked()
{
    ChooseFolder(ui->picPathEdit, &m_pic.Path);
}

void QLocalConfigCtrl::OnRecPathClicked()
{
    ChooseFolder(ui->recPathEdit, &m_record.RecPath);
}

void QLocalConfigCtrl::OnDefStreamClicked()
{
    m_base.AutoAdapt = false;
    ui->adaptRdoBtn->setChecked(false);
    ui->streamComboBox->setEnabled(true);
}

void QLocalConfigCtrl::OnAdaptStreamClicked()
{
    m_base.AutoAdapt = true;
    ui->defStreamRdoBtn->setChecked(false);
    ui->streamComboBox->setEnabled(false);
}

void QLocalConfigCtrl::OnPlaybackClicked()
{
    ui->playbackTimeEdit->setEnabled(ui->playbackChkBox->checkState() != Qt::Unchecked);
}

void QLocalConfigCtrl::OnBtnHideMClicked()
{
    if (sender() == ui->btnStrech) {
        ui->btnStrech->hide();
        ui->btnReduce->show();
        ui->SMSGroBox->show();
    } else if (sender() == ui->btnReduce) {
        ui->btnStrech->show();
        ui->btnReduce->hide();
        ui->SMSGroBox->hide();
    }
}

void QLocalConfigCtrl::OnClickCheckAutoLogin()
{
    m_show.AutoLoginBtn = ui->autologinChkBox->isChecked();
}

void QLocalConfigCtrl::OnCurrentIndexChangedPlayModeType(int nIndex)
{
    ui->videoCushionEdit->setEnabled(nIndex == 3);
}

void QLocalConfigCtrl::OnUnitCastClicked()
{
    m_base.MultiCast = false;
    ui->multicastRdoBtn->setChecked(false);
    ui->connTypeComboBox->setEnabled(true);
    ui->connTypeComboBox->setCurrentIndex(0);
}

void QLocalConfigCtrl::OnMultiCastClicked()
{
    m_base.MultiCast = true;
    ui->unitcastRdoBtn->setChecked(false);
    ui->connTypeComboBox->setCurrentIndex(1);
    ui->connTypeComboBox->setEnabled(false);
}

void QLocalConfigCtrl::OnPlayBackPreViewClicked(int state)
{
    m_base.PlaybackPreView = state != 0;
}

void QLocalConfigCtrl::OnOpenStateSoundClicked()
{
    const bool on = ui->chkboxStateOfflineSound->isChecked();
    ui->stateOffTimesEdit->setEnabled(on);
    if (!on && ui->stateOffTimesEdit->text().toInt() <= 0)
        ui->stateOffTimesEdit->setText(QString::number(m_base.StateOffSoundTimes));
}

void QLocalConfigCtrl::OnNKBChClicked()
{
    ui->cmbNKBCom->setEnabled(ui->NKBEnableChkBox->isChecked());
}

void QLocalConfigCtrl::sltSetPageChanged(QAbstractButton* pClickedBtnSet)
{
    ui->wgtActionBtn->show();
    const std::pair<QAbstractButton*, QWidget*> pages[] = {
        {ui->btnSetBasic, ui->pgBasic},      {ui->btnSetVideo, ui->pgVideo},   {ui->btnSetPlayback, ui->pgPlayback},
        {ui->btnSetCapture, ui->pgCapture},  {ui->btnSetRecord, ui->pgRecord}, {ui->btnSetVersion, ui->pgVersion},
        {ui->btnSetUntitled, ui->pgUntitled}};
    for (const auto& p : pages) {
        if (p.first == pClickedBtnSet)
            ui->stkwgtSetPgs->setCurrentWidget(p.second);
    }
    if (pClickedBtnSet == ui->btnSetVersion)
        ui->wgtActionBtn->hide();
}

void QLocalConfigCtrl::ShowSplitTip(int value)
{
    if (value < ui->splitSlider->minimum() || value > ui->splitSlider->maximum() || !g_previews ||
        !g_previews->contains(value))
        return;
    m_splitTip->resize(39, 39);
    m_splitTip->setPixmap(g_previews->value(value));
    // Below the slider: the page's point at the slider's height, plus 80, less the tip's height.
    const int top =
        mapToGlobal(QPoint(0, ui->splitSlider->mapTo(this, QPoint(0, 0)).y())).y() + 80 - m_splitTip->height();
    m_splitTip->move(QCursor::pos().x() - m_splitTip->width() / 2, top);
    m_splitTip->show();
    m_splitTip->raise();
}

bool QLocalConfigCtrl::FilterSlider(QEvent* event)
{
    QSliderXUnderLine* slider = ui->splitSlider;
    switch (event->type()) {
    case QEvent::HoverLeave: m_splitTip->resize(0, 0); return false;
    case QEvent::HoverMove: {
        const QPoint p = static_cast<QHoverEvent*>(event)->pos();
        if (p.x() < 0 || p.x() > slider->width()) {
            m_splitTip->resize(0, 0);
            return true;
        }
        int value = slider->PixelPosToRangeValue(p);
        if (value != slider->value() && slider->IsOnHandle(p))
            value = slider->value();
        ShowSplitTip(value);
        return false;
    }
    case QEvent::MouseButtonPress: {
        const QPoint p = static_cast<QMouseEvent*>(event)->pos();
        if (p.x() < 0 || p.x() > slider->width())
            return true;
        int value = slider->PixelPosToRangeValue(p);
        if (value != slider->value() && slider->IsOnHandle(p))
            value = slider->value();
        if (value != slider->value())
            slider->setValue(value);
        return false;
    }
    default: return false;
    }
}

bool QLocalConfigCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (ui && watched == ui->splitSlider)
        return FilterSlider(event);
    if (ui && watched == ui->videoCushionEdit && event->type() == QEvent::FocusOut &&
        ui->videoCushionEdit->text().isEmpty())
        ui->videoCushionEdit->setText(QString::number(m_base.VideoCutiontime));
    return QWidget::eventFilter(watched, event);
}

} // namespace Wyn
