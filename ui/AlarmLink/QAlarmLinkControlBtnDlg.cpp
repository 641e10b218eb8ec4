#include "ui/AlarmLink/QAlarmLinkControlBtnDlg.h"

#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QLabel>
#include <QMap>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>

#include "ui/common/QCommonSkin.h"
#include "ui/common/QSliderX.h"
#include "ui/common/TextWidth.h"

namespace Wyn {

namespace {
const QMap<int, QString>& TipPictures()
{
    static const QMap<int, QString> pictures = [] {
        QMap<int, QString> m;
        const int counts[10] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36};
        for (int i = 0; i < 10; ++i)
            m.insert(i, QStringLiteral("./skin/theme/public/tip_%1.png").arg(counts[i]));
        return m;
    }();
    return pictures;
}

// The form's own look; the skin file replaces it.
const char* DefaultStyleSheet()
{
    return R"qss(QGroupBox#m_groupBoxBkBottom {
    border: 1px solid #868686;
    border-bottom-left-radius: 12px;
    border-bottom-right-radius: 12px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #EDEDED, stop:1 #979797);
}

QGroupBox#m_groupBoxSplitBG {
    border: none;
    border-radius: 17px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #9E9E9E, stop:1 #747474);
    margin-top: 3px;
    margin-bottom: 10px;
}

QGroupBox#m_groupBoxMGBK {
    border: none;
    background-color: #AEB6C5;
}

QPushButton#m_btnSplitOne, QPushButton#m_btnSplitSixteen {
    border: none;
    background: transparent;
    padding: 0px;
}
QPushButton#m_btnSplitOne { image: url(skin/theme/QAlarmCtrl/link/split_one.svg); }
QPushButton#m_btnSplitOne:hover { image: url(skin/theme/QAlarmCtrl/link/split_one_hover.svg); }
QPushButton#m_btnSplitOne:pressed { image: url(skin/theme/QAlarmCtrl/link/split_one_pressed.svg); }
QPushButton#m_btnSplitOne:disabled { image: url(skin/theme/QAlarmCtrl/link/split_one_disabled.svg); }
QPushButton#m_btnSplitSixteen { image: url(skin/theme/QAlarmCtrl/link/split_sixteen.svg); }
QPushButton#m_btnSplitSixteen:hover { image: url(skin/theme/QAlarmCtrl/link/split_sixteen_hover.svg); }
QPushButton#m_btnSplitSixteen:pressed { image: url(skin/theme/QAlarmCtrl/link/split_sixteen_pressed.svg); }
QPushButton#m_btnSplitSixteen:disabled { image: url(skin/theme/QAlarmCtrl/link/split_sixteen_disabled.svg); }

QCheckBox#m_btnLockScreen { spacing: 0px; background: transparent; }
QCheckBox#m_btnLockScreen::indicator { width: 31px; height: 26px; }
QCheckBox#m_btnLockScreen::indicator:unchecked { image: url(skin/theme/QAlarmCtrl/link/unlock.svg); }
QCheckBox#m_btnLockScreen::indicator:unchecked:hover { image: url(skin/theme/QAlarmCtrl/link/unlock_hover.svg); }
QCheckBox#m_btnLockScreen::indicator:checked { image: url(skin/theme/QAlarmCtrl/link/lock.svg); }
QCheckBox#m_btnLockScreen::indicator:checked:hover { image: url(skin/theme/QAlarmCtrl/link/lock_hover.svg); }

QGroupBox#m_groupBoxMGBK QPushButton {
    color: #000000;
    background: transparent;
    border-image: url(skin/theme/QAlarmCtrl/link/button.svg) 12 12 12 12 stretch stretch;
    border-width: 5px 6px 5px 6px;
    padding: 0px;
}
QGroupBox#m_groupBoxMGBK QPushButton:hover {
    color: #ffffff;
    border-image: url(skin/theme/QAlarmCtrl/link/button_hover.svg) 12 12 12 12 stretch stretch;
}
QGroupBox#m_groupBoxMGBK QPushButton:pressed {
    color: #ffffff;
    border-image: url(skin/theme/QAlarmCtrl/link/button_pressed.svg) 12 12 12 12 stretch stretch;
}
QGroupBox#m_groupBoxMGBK QPushButton:disabled {
    color: #6b6b6b;
    border-image: url(skin/theme/QAlarmCtrl/link/button_disabled.svg) 12 12 12 12 stretch stretch;
}

QSlider#m_SliderScreen { background: transparent; }
QSlider#m_SliderScreen::groove:horizontal {
    border-image: url(skin/theme/QAlarmCtrl/link/groove.svg) 2 2 2 2 stretch stretch;
    border-width: 2px;
    height: 2px;
}
QSlider#m_SliderScreen::handle:horizontal {
    image: url(skin/theme/QAlarmCtrl/link/handle.svg);
    width: 14px;
    height: 14px;
    margin: -6px 0px;
}
QSlider#m_SliderScreen::handle:horizontal:hover { image: url(skin/theme/QAlarmCtrl/link/handle_hover.svg); }
QSlider#m_SliderScreen::handle:horizontal:pressed { image: url(skin/theme/QAlarmCtrl/link/handle_pressed.svg); }
QSlider#m_SliderScreen::handle:horizontal:disabled { image: url(skin/theme/QAlarmCtrl/link/handle_disabled.svg); }

QCheckBox { spacing: 8px; color: #000000; background: transparent; }
QCheckBox::indicator { width: 17px; height: 17px; }
)qss";
}

QPushButton* CommandButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFixedHeight(23);
    TextWidth::AtLeast(b, 90);
    return b;
}
} // namespace

QAlarmLinkControlBtnDlg::QAlarmLinkControlBtnDlg(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmLinkControlBtnDlg"));
    resize(857, 70);
    setWindowTitle(tr("QAlarmLinkControlBtnDlg"));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    // The panels are as high as the bar: margins around them would push their lower edge, frame
    // and buttons out of it.
    layout->setContentsMargins(0, 0, 0, 0);
    m_groupBoxBkBottom = new QGroupBox(this);
    m_groupBoxBkBottom->setObjectName(QStringLiteral("m_groupBoxBkBottom"));
    m_groupBoxBkBottom->setFixedHeight(70);
    auto* bottom = new QHBoxLayout(m_groupBoxBkBottom);
    bottom->setSpacing(6);
    bottom->setContentsMargins(9, 9, -1, -1);
    bottom->addItem(new QSpacerItem(113, 20, QSizePolicy::Maximum, QSizePolicy::Minimum));
    m_groupBoxSplitBG = new QGroupBox(m_groupBoxBkBottom);
    m_groupBoxSplitBG->setObjectName(QStringLiteral("m_groupBoxSplitBG"));
    m_groupBoxSplitBG->setFixedWidth(300);
    m_groupBoxSplitBG->setMinimumHeight(40);
    m_groupBoxSplitBG->setMaximumHeight(50);
    m_btnSplitOne = new QPushButton(m_groupBoxSplitBG);
    m_btnSplitOne->setObjectName(QStringLiteral("m_btnSplitOne"));
    m_btnSplitOne->setGeometry(16, 10, 40, 23);
    m_SliderScreen = new QSliderX(m_groupBoxSplitBG);
    m_SliderScreen->setObjectName(QStringLiteral("m_SliderScreen"));
    m_SliderScreen->setOrientation(Qt::Horizontal);
    m_SliderScreen->setGeometry(62, 12, 120, 22);
    m_btnSplitSixteen = new QPushButton(m_groupBoxSplitBG);
    m_btnSplitSixteen->setObjectName(QStringLiteral("m_btnSplitSixteen"));
    m_btnSplitSixteen->setGeometry(190, 11, 40, 23);
    m_btnLockScreen = new QCheckBox(m_groupBoxSplitBG);
    m_btnLockScreen->setObjectName(QStringLiteral("m_btnLockScreen"));
    m_btnLockScreen->setGeometry(250, 11, 40, 23);
    bottom->addWidget(m_groupBoxSplitBG);
    bottom->addItem(new QSpacerItem(80, 20, QSizePolicy::Maximum, QSizePolicy::Minimum));
    m_btnSound = new QPushButton(m_groupBoxBkBottom);
    m_btnSound->setObjectName(QStringLiteral("m_btnSound"));
    m_btnSound->setFixedSize(31, 28);
    bottom->addWidget(m_btnSound);
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Maximum, QSizePolicy::Minimum));
    m_chbLockAlarm = new QCheckBox(tr("暂停刷新"), m_groupBoxBkBottom);
    m_chbLockAlarm->setObjectName(QStringLiteral("m_chbLockAlarm"));
    bottom->addWidget(m_chbLockAlarm);
    layout->addWidget(m_groupBoxBkBottom);
    m_groupBoxMGBK = new QGroupBox(this);
    m_groupBoxMGBK->setObjectName(QStringLiteral("m_groupBoxMGBK"));
    m_groupBoxMGBK->setFixedHeight(70);
    TextWidth::AtLeast(m_groupBoxMGBK, 270);
    auto* commands = new QHBoxLayout(m_groupBoxMGBK);
    commands->setSpacing(5);
    commands->setContentsMargins(0, -1, -1, -1);
    m_btnTalk = CommandButton(m_groupBoxMGBK, QStringLiteral("m_btnTalk"), tr("talk"));
    m_btnAlarmManager = CommandButton(m_groupBoxMGBK, QStringLiteral("m_btnAlarmManager"), tr("alarmmanager"));
    m_btnOpenVideo = CommandButton(m_groupBoxMGBK, QStringLiteral("m_btnOpenVideo"), tr("openvideo"));
    commands->addWidget(m_btnTalk);
    commands->addWidget(m_btnAlarmManager);
    commands->addWidget(m_btnOpenVideo);
    layout->addWidget(m_groupBoxMGBK);

    m_SliderScreen->setRange(0, 9);
    m_SliderScreen->setPageStep(1);
    m_SliderScreen->setValue(0);
    m_SliderScreen->setAttribute(Qt::WA_Hover);
    m_SliderScreen->installEventFilter(this);
    m_pTip = new QLabel;
    m_pTip->setWindowFlags(Qt::ToolTip);
    m_pTip->resize(1, 1);
    m_btnSplitOne->setToolTip(tr("One split"));
    m_btnSplitSixteen->setToolTip(tr("Sixteen split"));
    m_btnLockScreen->setToolTip(tr("Lock Screen"));
    m_btnSound->setToolTip(tr("Alarm sound btn"));
    m_btnSound->hide();
    connect(m_btnSound, &QPushButton::clicked, this, &QAlarmLinkControlBtnDlg::OnBtnClickVolum);
    connect(m_btnTalk, &QPushButton::clicked, this, &QAlarmLinkControlBtnDlg::OnBnClickedTalk);
    connect(m_btnAlarmManager, &QPushButton::clicked, this, &QAlarmLinkControlBtnDlg::OnBnClickedAlarmMgr);
    connect(m_btnOpenVideo, &QPushButton::clicked, this, &QAlarmLinkControlBtnDlg::OnBnClickedOpenLinkVideo);
    connect(m_btnSplitOne, &QPushButton::clicked, this, &QAlarmLinkControlBtnDlg::OnBnClickedSplitOne);
    connect(m_btnSplitSixteen, &QPushButton::clicked, this, &QAlarmLinkControlBtnDlg::OnBnClickedSplitSixteen);
    connect(m_btnLockScreen, &QCheckBox::clicked, this, &QAlarmLinkControlBtnDlg::OnBnClickedLockScreen);
    connect(m_SliderScreen, &QSliderX::valueChanged, this, &QAlarmLinkControlBtnDlg::OnSliderScreenChanged);
    // Set once: a second sheet set before the first is polished leaves the first one's rules in force.
    QString style;
    if (!QCommon::ReadFileToString(QStringLiteral("skin/theme/QAlarmCtrl/") + objectName() + QStringLiteral(".qss"),
                                   style))
        style = QString::fromLatin1(DefaultStyleSheet());
    setStyleSheet(style);
}

QAlarmLinkControlBtnDlg::~QAlarmLinkControlBtnDlg()
{
    delete m_pTip;
}

bool QAlarmLinkControlBtnDlg::IsRefreshPaused() const
{
    return m_chbLockAlarm->checkState() == Qt::Checked;
}

void QAlarmLinkControlBtnDlg::DisableSoundBtn()
{
    if (m_btnSound->isEnabled())
        m_btnSound->setEnabled(false);
}

void QAlarmLinkControlBtnDlg::SetControlsEnabled(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_btnSplitOne, m_btnSplitSixteen, m_btnLockScreen, m_SliderScreen,
                                                      m_chbLockAlarm, m_btnTalk, m_btnAlarmManager, m_btnOpenVideo})
        w->setEnabled(on);
}

void QAlarmLinkControlBtnDlg::SetSplitControlsEnabled(bool on)
{
    m_SliderScreen->setEnabled(on);
    m_btnSplitOne->setEnabled(on);
    m_btnSplitSixteen->setEnabled(on);
}

void QAlarmLinkControlBtnDlg::OnBnClickedTalk()
{
    emit sgnTalkBtnClicked();
}

void QAlarmLinkControlBtnDlg::OnBnClickedAlarmMgr()
{
    emit sgnAlarmMgrBtnClicked();
}

void QAlarmLinkControlBtnDlg::OnBnClickedOpenLinkVideo()
{
    emit sgnLinkVideoBtnClicked();
}

void QAlarmLinkControlBtnDlg::OnBnClickedSplitOne()
{
    m_SliderScreen->setValue(0);
    emit sgnSetSplitNum(0);
}

void QAlarmLinkControlBtnDlg::OnBnClickedSplitSixteen()
{
    m_SliderScreen->setValue(6);
    emit sgnSetSplitNum(6);
}

void QAlarmLinkControlBtnDlg::OnSliderScreenChanged(int value)
{
    emit sgnSetSplitNum(value);
}

void QAlarmLinkControlBtnDlg::OnBnClickedLockScreen()
{
    const bool locked = m_btnLockScreen->isChecked();
    SetSplitControlsEnabled(!locked);
    emit sgnLockScreenDivision(locked);
}

void QAlarmLinkControlBtnDlg::OnSplitChangeNotify(int nPos)
{
    m_SliderScreen->setValue(nPos);
}

void QAlarmLinkControlBtnDlg::OnSetLockScreenDivision(bool bLock)
{
    const QSignalBlocker quiet(m_btnLockScreen);
    m_btnLockScreen->setChecked(bLock);
    SetSplitControlsEnabled(!bLock);
}

void QAlarmLinkControlBtnDlg::OnUpdateTalkBtnText(QString strText, bool bEnable)
{
    m_btnTalk->setText(strText);
    m_btnTalk->setEnabled(bEnable);
}

void QAlarmLinkControlBtnDlg::OnSetTalkBtnEnable(bool bEnable)
{
    m_btnTalk->setEnabled(bEnable);
}

void QAlarmLinkControlBtnDlg::OnUpdateVideoBtnText(QString strText, bool bEnable)
{
    m_btnOpenVideo->setText(strText);
    m_btnOpenVideo->setEnabled(bEnable);
}

void QAlarmLinkControlBtnDlg::OnBtnClickVolum()
{
    DisableSoundBtn();
    emit sgnSendVolumeClosed(true);
}

void QAlarmLinkControlBtnDlg::OnOpenSound()
{
    if (!m_btnSound->isEnabled())
        m_btnSound->setEnabled(true);
}

void QAlarmLinkControlBtnDlg::ShowSplitTip(int value)
{
    if (value < m_SliderScreen->minimum() || value > m_SliderScreen->maximum() || !TipPictures().contains(value))
        return;
    m_pTip->resize(39, 39);
    m_pTip->setPixmap(QPixmap(TipPictures().value(value)));
    const QPoint top = m_SliderScreen->mapTo(this, QPoint(0, 0));
    const QPoint screenTop = mapToGlobal(top);
    m_pTip->move(QCursor::pos().x() - m_pTip->width() / 2, screenTop.y() - 1 - m_pTip->height());
    m_pTip->show();
    m_pTip->raise();
}

bool QAlarmLinkControlBtnDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_SliderScreen)
        return QWidget::eventFilter(watched, event);
    if (!m_SliderScreen->isEnabled())
        return false;
    QPoint at;
    switch (event->type()) {
    case QEvent::HoverLeave: m_pTip->resize(0, 0); return false;
    case QEvent::HoverMove: {
        at = static_cast<QHoverEvent*>(event)->pos();
        if (at.x() < 0 || at.x() > m_SliderScreen->width()) {
            m_pTip->resize(0, 0);
            return true;
        }
        int value = m_SliderScreen->PixelPosToRangeValue(at);
        if (value != m_SliderScreen->value() && m_SliderScreen->IsOnHandle(at))
            value = m_SliderScreen->value();
        ShowSplitTip(value);
        return false;
    }
    case QEvent::MouseButtonPress: {
        at = static_cast<QMouseEvent*>(event)->pos();
        if (at.x() < 0 || at.x() > m_SliderScreen->width())
            return true;
        const int value = m_SliderScreen->PixelPosToRangeValue(at);
        if (value != m_SliderScreen->value())
            m_SliderScreen->setValue(value);
        return false;
    }
    default: return false;
    }
}

} // namespace Wyn
