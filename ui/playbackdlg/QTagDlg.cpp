#include "ui/playbackdlg/QTagDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <atomic>
#include <cstring>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Playback/IPlaybackComponent.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/playbackdlg/IPlayBackDlgOwner.h"
#include "ui/playbackdlg/Utf8Field.h"

namespace Wyn {

namespace {
const int kMaxNameLength = 25;
const int kMaxContentLength = 80;

// Numbers the proposed names of every tag dialog of the process; never reset.
std::atomic<int> g_nextTagNumber{1};

// Backslash, double quote, ampersand, less-than, greater-than, apostrophe.
const QRegularExpression& ForbiddenChars()
{
    static const QRegularExpression re(QStringLiteral("[\\\\\"&<>']"));
    return re;
}
} // namespace

int QTagDlg::NextTagNumber()
{
    return g_nextTagNumber.load();
}

QTagDlg::QTagDlg(QWidget* parent, int mode) : QBmpDialog(parent)
{
    setupUi();
    connect(okBtn, &QPushButton::clicked, this, &QTagDlg::OnOkBtnClicked);
    connect(cancelBtn, &QPushButton::clicked, this, &QTagDlg::OnCancelBtnClicked);
    connect(m_btnClose, &QPushButton::clicked, this, &QTagDlg::OnClose);
    m_nMode = mode;
    labelvideodownload->setText(m_nMode == MODE_ADD ? tr("add tag") : tr("modify tag"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    InitControls();
    setObjectName(QStringLiteral("QTagDlg"));
    QCommon::LoadSkin(this, QStringLiteral("QPlayBackCtrl"));
}

QTagDlg::~QTagDlg() = default;

void QTagDlg::setupUi()
{
    setObjectName(QStringLiteral("QTagDlg"));
    resize(297, 188);
    labelvideodownload = new QLabel(this);
    labelvideodownload->setObjectName(QStringLiteral("labelvideodownload"));
    labelvideodownload->setGeometry(10, 3, 120, 23);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setGeometry(247, 0, 36, 23);
    nameLabel = new QLabel(this);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    nameLabel->setGeometry(30, 50, 54, 15);
    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setGeometry(82, 46, 141, 20);
    nameEdit->setMaxLength(kMaxNameLength);
    contentLabel = new QLabel(this);
    contentLabel->setObjectName(QStringLiteral("contentLabel"));
    contentLabel->setGeometry(30, 82, 54, 15);
    contentEdit = new QLineEdit(this);
    contentEdit->setObjectName(QStringLiteral("contentEdit"));
    contentEdit->setGeometry(82, 78, 141, 20);
    continueTagChkBox = new QCheckBox(this);
    continueTagChkBox->setObjectName(QStringLiteral("continueTagChkBox"));
    continueTagChkBox->setGeometry(70, 116, 141, 16);
    okBtn = new QPushButton(this);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    okBtn->setGeometry(70, 140, 75, 23);
    cancelBtn = new QPushButton(this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    cancelBtn->setGeometry(170, 140, 75, 23);
    retranslateUi();
}

void QTagDlg::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("QTagDlg", "QTagDlg"));
    labelvideodownload->setText(QCoreApplication::translate("QTagDlg", "video tag"));
    nameLabel->setText(QCoreApplication::translate("QTagDlg", "名称"));
    contentLabel->setText(QCoreApplication::translate("QTagDlg", "内容"));
    continueTagChkBox->setText(QCoreApplication::translate("QTagDlg", "连续打标"));
    okBtn->setText(QCoreApplication::translate("QTagDlg", "确定"));
    cancelBtn->setText(QCoreApplication::translate("QTagDlg", "取消"));
}

void QTagDlg::InitControls()
{
    if (m_nMode == MODE_MODIFY)
        continueTagChkBox->hide();
    nameEdit->setMaxLength(kMaxNameLength);
    continueTagChkBox->setChecked(false);
}

int QTagDlg::SetComponents(IPlaybackComponent* playback, IClientInitComponent* clientInit,
                           IDeviceInfoComponent* deviceInfo)
{
    if (!playback || !clientInit || !deviceInfo)
        return -1;
    m_pPlayback = playback;
    m_pClientInit = clientInit;
    m_pDeviceInfo = deviceInfo;
    m_pClientInit->GetClientInfo(&m_clientInfo);
    // The dialog needs the user's id only; the password is not kept.
    std::memset(m_clientInfo.szPassword, 0, sizeof m_clientInfo.szPassword);
    return 0;
}

void QTagDlg::SetPlayBackCtrl(IPlayBackDlgOwner* owner, IPlaybackListener* listener)
{
    m_pOwner = owner;
    m_pListener = listener;
}

void QTagDlg::SetCameraId(const QString& channelId)
{
    if (m_nMode == MODE_ADD)
        FillDefaultTagInfo(channelId);
}

void QTagDlg::SetTagName(const QString& name)
{
    nameEdit->setText(name);
    m_strTagName = nameEdit->text();
}

void QTagDlg::SetTagContent(const QString& content)
{
    m_strTagContent = content;
    contentEdit->setText(content);
}

void QTagDlg::FillDefaultTagInfo(const QString& channelId)
{
    if (channelId.isEmpty() || !m_pDeviceInfo)
        return;
    m_strTagName = QStringLiteral("%1%2").arg(tr("Tag")).arg(g_nextTagNumber.load());
    nameEdit->setText(m_strTagName);
    const QByteArray id = channelId.toUtf8();
    EncChannelInfo channel;
    DeviceInfo device;
    const bool haveChannel = m_pDeviceInfo->GetChnlInfo(id.constData(), &channel) == 0;
    const bool haveDevice = m_pDeviceInfo->GetChnlDeviceInfo(id.constData(), &device) == 0;
    if (haveChannel && haveDevice)
        m_strTagContent = QStringLiteral("%1:%2:%3:%4")
                              .arg(tr("Device"), QString::fromStdString(device.strName), tr("Channel"),
                                   QString::fromStdString(channel.strName))
                              .left(kMaxContentLength);
    contentEdit->setText(m_strTagContent);
}

QString QTagDlg::CheckTexts() const
{
    if (m_strTagName.isEmpty())
        return tr("Tag name can't be empty");
    if (m_strTagName.contains(QLatin1Char(' ')))
        return tr("Space can't exist in tag name");
    if (m_strTagName.contains(ForbiddenChars()))
        return tr("\"&<>'\" can't exist in tag name");
    if (m_strTagContent.contains(ForbiddenChars()))
        return tr("\"&<>'\" can't exist in tag content");
    if (m_strTagContent.length() > kMaxContentLength)
        return tr("the length of content must be less than 80!");
    return QString();
}

void QTagDlg::OnOkBtnClicked()
{
    if (!m_pPlayback)
        return;
    m_strTagName = nameEdit->text();
    m_strTagContent = contentEdit->text();
    const QString failure = CheckTexts();
    if (!failure.isEmpty()) {
        QCommon::ShowMessageBox(this, failure, QCommon::MsgOk);
        return;
    }
    m_nOperateTime = int64_t(QNoDstDateTime::currentDateTime().toTime_t());
    if (m_nMode != MODE_ADD) {
        m_bResume = false;
        accept();
        return;
    }
    if (!m_pOwner)
        return;
    Pavo::RecordTagInfo current;
    current.nSource = 1;
    QString nextChannel;
    if (m_pOwner->GetCurrentTagInfo(&current) != 0) {
        emit SgnOnRecordTagNotify(-1, 1, -1, QString(), QString(), -1, m_pListener);
    } else {
        Pavo::RecordTagInfo tag;
        tag.nSource = current.nSource;
        current.szCameraId[sizeof current.szCameraId - 1] = '\0';
        current.szUrl[sizeof current.szUrl - 1] = '\0';
        std::memcpy(tag.szCameraId, current.szCameraId, sizeof tag.szCameraId);
        tag.nTime = current.nTime;
        std::memcpy(tag.szUrl, current.szUrl, sizeof tag.szUrl);
        CopyUtf8Field(tag.szSubject, m_strTagName);
        CopyUtf8Field(tag.szContent, m_strTagContent);
        tag.nOwner = m_clientInfo.nUserId;
        tag.nOwnerTime = m_nOperateTime;
        tag.nTagId = 0;
        const int sequence = m_pPlayback->OperatorTagInfo(tag, 1);
        if (sequence >= 0) {
            tag.nTagId = sequence;
            m_pOwner->AddRecordTag(tag);
        }
        ++g_nextTagNumber;
        nextChannel = QString::fromUtf8(current.szCameraId);
    }
    if (continueTagChkBox->isChecked()) {
        emit sgnContinuePlay();
        FillDefaultTagInfo(nextChannel);
        return;
    }
    m_bResume = true;
    accept();
}

void QTagDlg::OnCancelBtnClicked()
{
    reject();
}

void QTagDlg::OnClose()
{
    done(0);
}

void QTagDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        OnOkBtnClicked();
        return;
    }
    QBmpDialog::keyPressEvent(event);
}

void QTagDlg::hideEvent(QHideEvent* event)
{
    if (m_bResume)
        emit sgnContinuePlay();
    emit sgnDlgClose();
    QBmpDialog::hideEvent(event);
}

} // namespace Wyn
