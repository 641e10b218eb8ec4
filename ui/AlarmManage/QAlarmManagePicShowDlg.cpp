#include "ui/AlarmManage/QAlarmManagePicShowDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include "ui/common/PictureFile.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QIvsPicRuleDrawer.h"
#include "ui/common/QNotifyDlg.h"

namespace Wyn {

QAlarmManagePicShowDlg::QAlarmManagePicShowDlg(QWidget* parent)
    : QWidget(parent), m_pDrawer(new QIvsPicRuleDrawer(this)), m_pNotifyDlg(new QNotifyDlg(this)),
      m_labelPic(new QLabel(this)), m_cbxRule(new QCheckBox(this)), m_labelDescription(new QLabel(this)),
      m_btnSave(new QPushButton(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmManagePicShowDlg"));
    resize(495, 395);
    setMinimumSize(495, 395);
    setMaximumSize(700, 700);
    setWindowTitle(QCoreApplication::translate("QAlarmManagePicShowDlg", "QAlarmManagePicShowDlg"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QVBoxLayout;
    inner->setObjectName(QStringLiteral("verticalLayout"));
    outer->addLayout(inner);
    m_labelPic->setObjectName(QStringLiteral("m_labelPic"));
    m_labelPic->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    inner->addWidget(m_labelPic);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    inner->addLayout(row);
    m_cbxRule->setObjectName(QStringLiteral("m_cbxRule"));
    m_cbxRule->setText(QCoreApplication::translate("QAlarmManagePicShowDlg", "show Rule"));
    m_cbxRule->setMinimumWidth(80);
    m_cbxRule->setFixedHeight(23);
    m_cbxRule->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_labelDescription->setObjectName(QStringLiteral("m_labelDescription"));
    m_btnSave->setObjectName(QStringLiteral("m_btnSave"));
    m_btnSave->setText(QCoreApplication::translate("QAlarmManagePicShowDlg", "Save"));
    m_btnSave->setFixedSize(60, 22);
    row->addWidget(m_cbxRule);
    row->addWidget(m_labelDescription);
    row->addWidget(m_btnSave);
    m_btnSave->setEnabled(false);
    m_labelPic->installEventFilter(this);
    connect(m_cbxRule, &QCheckBox::clicked, this, &QAlarmManagePicShowDlg::OnBtnRuleClicked);
    connect(m_btnSave, &QPushButton::clicked, this, &QAlarmManagePicShowDlg::OnBtnSaveClick);
    QCommon::LoadSkin(this, QStringLiteral("QAlarmCtrl"));
}

void QAlarmManagePicShowDlg::ClearPicture()
{
    m_pDrawer->Clear();
    m_bShowRule = false;
    m_cbxRule->setChecked(false);
    m_labelDescription->clear();
    m_btnSave->setEnabled(false);
    if (isVisible())
        update();
}

void QAlarmManagePicShowDlg::SetAlarmInfo(const Alarm_Info* alarm)
{
    if (!alarm)
        return;
    m_alarm = Alarm_Info();
    m_alarm.nSequence = alarm->nSequence;
    m_alarm.nDealState = alarm->nDealState;
    m_alarm.nAlarmType = alarm->nAlarmType;
    m_alarm.tmAlarmTime = alarm->tmAlarmTime;
    m_alarm.nEventKind = alarm->nEventKind;
    m_alarm.strDevId = alarm->strDevId;
    m_alarm.strDevName = alarm->strDevName;
    m_alarm.strSourceId = alarm->strSourceId;
    m_alarm.strChannelName = alarm->strChannelName;
    m_alarm.nLevel = alarm->nLevel;
    m_alarm.strDealIdea = alarm->strDealIdea;
    m_alarm.vecLinkIds = alarm->vecLinkIds;
    m_alarm.strAlarmId = alarm->strAlarmId;
    ClearPicture();
}

void QAlarmManagePicShowDlg::QueryPicDataResultNotify(Pavo::QueryIvsbAlarmPicMsg* msg)
{
    if (msg && msg->nResult == 0) {
        const QByteArray path(msg->szLocalPath, int(strnlen(msg->szLocalPath, sizeof msg->szLocalPath)));
        if (m_pDrawer->LoadPicInfo(path.constData()) == 0) {
            m_bShowRule = true;
            m_cbxRule->setChecked(true);
            m_btnSave->setEnabled(true);
            update();
        }
        return;
    }
    m_pNotifyDlg->ShowNotify(
        QCoreApplication::translate("Wyn::QAlarmManagePicShowDlg", "Download IVS alarm picture failed!"));
    m_pNotifyDlg->show();
    if (msg)
        QBX_ERROR("Wyn::QAlarmManagePicShowDlg::QueryPicDataResultNotify", "Download IVS ftp Error Code:%d",
                  msg->nResult);
    ClearPicture();
    update();
}

void QAlarmManagePicShowDlg::SetDescription(QString text)
{
    m_labelDescription->setText(text);
}

bool QAlarmManagePicShowDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_labelPic || event->type() != QEvent::Paint)
        return QWidget::eventFilter(watched, event);
    // Drawn in the label so that its own (styled) background cannot cover it.
    QPainter painter(m_labelPic);
    painter.translate(-m_labelPic->pos());
    DrawPicture(&painter);
    return true;
}

void QAlarmManagePicShowDlg::DrawPicture(QPainter* painterPtr)
{
    QPainter& painter = *painterPtr;
    const QRect p = m_labelPic->geometry();
    if (m_pDrawer->HasPicture()) {
        QPixmap picture;
        if (PictureFile::LoadData(m_pDrawer->GetPicData(), m_pDrawer->GetPicLen(), &picture)) {
            m_scaled = picture.scaled(p.width(), p.height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            painter.drawPixmap(p.topLeft(), m_scaled);
            if (m_bShowRule)
                m_pDrawer->DrawRules(&painter, p.left(), p.top(), p.right(), p.bottom(), this);
        } else {
            painter.drawText(
                p.left() + p.width() / 2 - 20, p.top() + p.height() / 2,
                QCoreApplication::translate("Wyn::QAlarmManagePicShowDlg", "The picture is too large, load fail !"));
        }
        return;
    }
    painter.save();
    const QColor back(0x16, 0x1b, 0x22);
    painter.setPen(back);
    painter.setBrush(back);
    painter.fillRect(p, back);
    painter.drawPixmap(QRect(121, 88, 252, 189),
                       QPixmap(QStringLiteral("./skin/theme/public/default_pic_252_189.bmp")));
    painter.restore();
}

void QAlarmManagePicShowDlg::OnBtnRuleClicked()
{
    m_bShowRule = m_cbxRule->isChecked();
    update();
}

void QAlarmManagePicShowDlg::SavePicTo(const QString& path) const
{
    m_pDrawer->SavePicture(path);
}

void QAlarmManagePicShowDlg::OnBtnSaveClick()
{
    if (!m_pDrawer->HasPicture())
        return;
    const QString path = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("Wyn::QAlarmManagePicShowDlg", "Save as..."), QString(),
        QCoreApplication::translate("Wyn::QAlarmManagePicShowDlg", "JPG Files (*.jpg)"));
    if (!path.isEmpty())
        SavePicTo(path);
}

} // namespace Wyn
