#include "ui/localres/QSnapPic.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "components/Login/IClientInitComponent.h"
#include "components/picaccess/IPicAccessComponent.h"
#include "components/picaccess/SanitizeFileName.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoCmdIds.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/localres/QSnapPicCtrl.h"

namespace Wyn {

namespace {
const int kFtpOperation = Pavo::PAVO_CMD_OPERATOR_FTP_FILE;
const int kFtpPathUseless = 42;
const int kGuardMs = 5000;

QString DefaultFolder()
{
    return QDir::currentPath() + QStringLiteral("/Picture/");
}

// The remote path from its fourth "/"-separated section on.
std::string AfterThirdSection(const std::string& path)
{
    size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        pos = path.find('/', pos);
        if (pos == std::string::npos)
            return std::string();
        ++pos;
    }
    return path.substr(pos);
}
} // namespace

QSnapPic::QSnapPic(QObject* parent) : QObject(parent), m_strPicPath(DefaultFolder())
{
    m_pParentWidget = qobject_cast<QWidget*>(parent);
    connect(this, &QSnapPic::sgnShowNotifyText, this, &QSnapPic::OnShowSaveResult);
    connect(this, &QSnapPic::sgnPavoNotify, this, &QSnapPic::OnUpLoadPavoNotify, Qt::QueuedConnection);
    m_pDialog = new QSnapPicCtrl(nullptr);
    m_pDialog->setWindowFlags(m_pDialog->windowFlags() | Qt::Dialog);
    m_pDialog->hide();
    connect(m_pDialog, &QSnapPicCtrl::sgnSavePicInfo, this, &QSnapPic::OnSavePicInfo, Qt::DirectConnection);
}

QSnapPic::~QSnapPic()
{
    UnInit();
    delete m_pDialog;
}

int QSnapPic::SetPicAccessComponent(IPicAccessComponent* component)
{
    if (!component)
        return -1;
    m_pPicAccess = component;
    if (!m_pListener) {
        m_pListener = new QSnapPicListener(this);
        connect(m_pListener, &QSnapPicListener::SgnCaptureResult, this, &QSnapPic::OnCaptureResult,
                Qt::QueuedConnection);
        connect(m_pListener, &QSnapPicListener::SgnMultiCaptureResult, this, &QSnapPic::OnMultiCaptureResult,
                Qt::QueuedConnection);
        connect(m_pListener, &QSnapPicListener::SgnSavePicResult, this, &QSnapPic::OnSavePicResult,
                Qt::QueuedConnection);
    }
    m_pPicAccess->SetListener(m_pListener);
    return 0;
}

int QSnapPic::SetRenderComponent(IRenderComponent* render)
{
    if (!render)
        return -1;
    m_pRender = render;
    return 0;
}

int QSnapPic::InitPicAccess(IClientInitComponent* login)
{
    if (!login)
        return -1;
    m_pLogin = login;
    ClientInfo client;
    if (login->GetClientInfo(&client) != 0 || !m_pPicAccess)
        return 0;
    if (m_pRender)
        m_pPicAccess->Init(m_pRender, client.szServerIp);
    m_pPicAccess->SetPicPath(DefaultFolder().toUtf8().constData());
    return 0;
}

int QSnapPic::SetPicTransferComponent(IDownUploadPicComponent* transfer)
{
    if (!transfer)
        return -1;
    m_pTransfer = transfer;
    if (!m_transferListening.Through(transfer))
        m_transferListening = Listen(transfer, static_cast<IDownUploadPicListener*>(this));
    return 0;
}

void QSnapPic::SetUploadVisible(bool on)
{
    m_pDialog->SetUploadBtnVisible(on);
}

void QSnapPic::SetPicPath(QString path)
{
    if (path.isEmpty())
        return;
    m_strPicPath = path;
    if (m_pPicAccess)
        m_pPicAccess->SetPicPath(path.toUtf8().constData());
}

int QSnapPic::SetFtpPath(QString text)
{
    if (text.isEmpty())
        return -1;
    m_strFtpPath = text;
    return 0;
}

int QSnapPic::SetFtpUserName(QString text)
{
    if (text.isEmpty())
        return -1;
    m_strFtpUser = text;
    return 0;
}

int QSnapPic::SetFtpPassword(QString text)
{
    if (text.isEmpty())
        return -1;
    m_strFtpPassword = text;
    return 0;
}

void QSnapPic::SetMultiCaptureParam(int interval, int count)
{
    if (interval >= 0 && count >= 0 && m_pPicAccess)
        m_pPicAccess->SetMultiCaptureParam(interval, count);
}

void QSnapPic::SetDirectUploadTypes(const QList<int>& types)
{
    m_pDialog->SetDirectUploadTypes(types);
}

QMetaObject::Connection QSnapPic::ConnectUploadPicInfo(QObject* receiver, std::function<void(QString)> slot,
                                                       Qt::ConnectionType type)
{
    return connect(this, &QSnapPic::sgnUploadPicInfo, receiver, std::move(slot), type);
}

int QSnapPic::SingleCapPic(SnapPicInfo info, int port)
{
    if (!m_pPicAccess || !m_pListener)
        return -1;
    m_current = info;
    const int seq = m_pPicAccess->CaptureSingle(m_pListener, port, m_nFormat);
    if (seq >= 0)
        m_captures[seq] = info;
    return seq;
}

void QSnapPic::OnCaptureResult(int seq, Wyn::PicCapRetTempInfoPtr result)
{
    if (!result || result->length <= 0 || !result->data || result->data[0] == 0)
        return;
    if (result->value1 != 0) {
        QCommon::ShowMessageBox(nullptr, QCoreApplication::translate("Wyn::QSnapPic", "SingleCapPic Failed"),
                                QCommon::MsgOk);
        return;
    }
    CapPicInfo_t picture;
    picture.nResult = int(result->value1);
    picture.nType = int(result->value2);
    picture.nLength = result->length;
    picture.bytes = QByteArray(result->data, result->length);
    ClientInfo client;
    if (m_pLogin)
        m_pLogin->GetClientInfo(&client);
    auto it = m_captures.find(seq);
    if (it == m_captures.end())
        return;
    m_current = it.value();
    m_captures.erase(it);
    if (m_pDialog->SetSnapInfo(&picture, &client, &m_current) != 0)
        return;
    if (m_bShowDialog) {
        m_pDialog->show();
        m_pDialog->activateWindow();
    } else
        m_pDialog->OnbtnClickedSave();
}

int QSnapPic::OnSavePicInfo(CapPicInfo_t* picture, QString reason, QString remark)
{
    if (!m_pPicAccess || !picture)
        return -1;
    int saved = -1, added = -1;
    QString fileName;
    PicCaptureInfo row;
    if (picture->nLength > 0 && picture->bytes.size() >= picture->nLength && picture->bytes.at(0) != 0) {
        const QString stem =
            QStringLiteral("%1_%2_%3")
                .arg(QString::fromStdString(m_current.strDevName), QString::fromStdString(m_current.strChnlName),
                     picture->capTime.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")));
        // Room is kept for the extension within the name limit.
        const std::string base = SanitizeFileName(CutUtf8(stem.toUtf8().toStdString(), kFileNameMax - 4));
        const QByteArray folder = m_strPicPath.toUtf8();
        saved = m_pPicAccess->PicSaveAs(picture->bytes.constData(), picture->nLength, picture->nType,
                                        folder.constData(), base.c_str());
        fileName =
            QString::fromStdString(base) + (picture->nType == 1 ? QStringLiteral(".jpg") : QStringLiteral(".bmp"));
        if (!m_bShowDialog)
            reason = remark = QString();
        row.nType = picture->nType;
        row.nLenth = picture->nLength;
        row.nFinishTime = picture->capTime.toMSecsSinceEpoch() / 1000;
        CopyField(row.szFilePath, folder.constData());
        CopyField(row.szDevID, m_current.strDevId.c_str());
        CopyField(row.szChnlID, m_current.strChnlId.c_str());
        CopyField(row.szDeptID, "");
        CopyField(row.szFileName, fileName.toUtf8().constData());
        CopyField(row.szDevTitle, m_current.strDevName.c_str());
        CopyField(row.szChnlTitle, m_current.strChnlName.c_str());
        CopyField(row.szCatchReason, reason.toUtf8().constData());
        CopyField(row.szRemark, remark.toUtf8().constData());
        // The catalogue lists only pictures that are on disk.
        if (saved >= 0)
            added = m_pPicAccess->AddPicInfo(0, 0, &row);
    }
    QString notice;
    int kind = QNotifyDlg::NoticeWarning;
    if (saved < 0 || added < 0) {
        if (m_pDialog->UploadFlag()) {
            m_pDialog->SetUploadFlag(false);
            notice = QCoreApplication::translate("QObject", "UploadPic failed");
        } else
            notice = QCoreApplication::translate("QObject", "SaveCapPic failed");
    } else if (!m_pDialog->UploadFlag()) {
        notice = QCoreApplication::translate("QObject", "SaveCapPic Succeed");
        kind = QNotifyDlg::NoticeInformation;
    } else {
        m_pDialog->SetUploadFlag(false);
        QString folder = m_strPicPath;
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        const QByteArray local = (folder + fileName).toLocal8Bit();
        // The remote path is a URL: the name's spaces and other characters go escaped.
        const QByteArray remote = m_strFtpPath.toLocal8Bit() + QUrl::toPercentEncoding(fileName);
        int seq = -1;
        if (m_pTransfer)
            seq = m_pTransfer->UploadPic(local.constData(), remote.constData(), m_strFtpUser.toLocal8Bit().constData(),
                                         m_strFtpPassword.toLocal8Bit().constData());
        if (m_pDialog->UploadMode() == 1) {
            if (seq >= 0) {
                CopyField(row.szReserved, (m_strFtpPath + fileName).toUtf8().constData());
                m_uploads[seq] = row;
            }
        } else {
            const UploadEventInfo& info = m_pDialog->EventInfo();
            m_event.eventSource = info.strEventSource.toStdString();
            m_event.screenTime = picture->capTime.toString(QStringLiteral("yyyy-MM-dd  hh:mm:ss")).toStdString();
            m_event.address = info.strAddress.toStdString();
            m_event.eventDesc = info.strDescription.toStdString();
            m_event.eventType = info.strEventType.toStdString();
            m_event.fileName = fileName.toStdString();
            m_event.path = AfterThirdSection((m_strFtpPath + fileName).toStdString());
        }
    }
    emit sgnShowNotifyText(notice, kind);
    return 0;
}

void QSnapPic::OnShowSaveResult(QString text, int kind)
{
    if (!m_pNotify)
        m_pNotify = new QNotifyDlg(m_pParentWidget);
    if (text.isEmpty())
        return;
    QBX_INFO("snapshot", "notice: %s", text.toUtf8().constData());
    m_pNotify->ShowNotify(text, kind == QNotifyDlg::NoticeInformation ? QNotifyDlg::NoticeInformation
                                                                      : QNotifyDlg::NoticeWarning);
    m_pNotify->raise();
    m_pNotify->show();
}

int QSnapPic::MultiCapPic(SnapPicInfo info, int port)
{
    if (m_bBusy) {
        emit sgnShowNotifyText(QCoreApplication::translate("QSnapPic", "Be multisnaping ,please wait!"));
        return -1;
    }
    if (!m_pPicAccess || !m_pListener)
        return -1;
    m_current = info;
    const int rc =
        m_pPicAccess->CaptureMulti(m_pListener, port, m_nFormat, info.strDeptId.c_str(), info.strDevId.c_str(),
                                   info.strChnlId.c_str(), info.strDevName.c_str(), info.strChnlName.c_str());
    m_bBusy = true;
    delete m_pGuard;
    m_pGuard = new QTimer(this);
    connect(m_pGuard, &QTimer::timeout, this, &QSnapPic::SetMultiSnapingValue);
    m_pGuard->start(kGuardMs);
    return rc;
}

void QSnapPic::SetMultiSnapingValue()
{
    if (!m_pGuard)
        return;
    m_pGuard->stop();
    m_pGuard->deleteLater();
    m_pGuard = nullptr;
    m_bBusy = false;
}

void QSnapPic::OnMultiCaptureResult(int, Wyn::PicAccess_Ret_e result)
{
    const QString text = result == PIC_ACCESS_OK
                             ? QCoreApplication::translate("QObject", "Continue Capture Pic Succeed")
                             : QCoreApplication::translate("QObject", "Continue Capture Pic failed");
    m_bBusy = false;
    emit sgnShowNotifyText(text, result == PIC_ACCESS_OK ? QNotifyDlg::NoticeInformation : QNotifyDlg::NoticeWarning);
    SetMultiSnapingValue();
}

int QSnapPic::OnPicTransferResult(int sequence, int, int result)
{
    emit sgnPavoNotify(kFtpOperation, sequence, result);
    return 0;
}

void QSnapPic::OnUpLoadPavoNotify(int cmd, int sequence, int result)
{
    if (cmd != kFtpOperation)
        return;
    QString text;
    if (result == 0) {
        DealWithPicHandleResult(sequence);
        QByteArray json;
        if (MakeEventJson(&m_event, &json) == 0)
            emit sgnUploadPicInfo(QString::fromUtf8(json));
        text = QCoreApplication::translate("QObject", "Upload Pic Success");
    } else if (result == kFtpPathUseless)
        text = QCoreApplication::translate("QObject", "FtpPath is not useful");
    else
        text = QCoreApplication::translate("QObject", "Upload Pic Failed");
    emit sgnShowNotifyText(text, result == 0 ? QNotifyDlg::NoticeInformation : QNotifyDlg::NoticeWarning);
}

int QSnapPic::DealWithPicHandleResult(int sequence)
{
    auto it = m_uploads.find(sequence);
    if (it == m_uploads.end())
        return 0;
    QByteArray json;
    if (MakePicRowJson(&it.value(), &json) == 0)
        emit sgnMUploadPicInfo(QString::fromUtf8(json));
    m_uploads.erase(it);
    return 0;
}

int QSnapPic::MakeEventJson(const UploadEventRecord* record, QByteArray* out)
{
    if (!record || !out)
        return -1;
    QJsonObject o;
    o.insert(QStringLiteral("eventSource"), QString::fromStdString(record->eventSource));
    o.insert(QStringLiteral("screenTime"), QString::fromStdString(record->screenTime));
    o.insert(QStringLiteral("address"), QString::fromStdString(record->address));
    o.insert(QStringLiteral("eventDesc"), QString::fromStdString(record->eventDesc));
    o.insert(QStringLiteral("eventType"), QString::fromStdString(record->eventType));
    o.insert(QStringLiteral("path"), QString::fromStdString(record->path));
    o.insert(QStringLiteral("fileName"), QString::fromStdString(record->fileName));
    *out = QJsonDocument(o).toJson(QJsonDocument::Indented);
    return 0;
}

int QSnapPic::MakePicRowJson(const PicCaptureInfo* row, QByteArray* out)
{
    if (!row || !out)
        return -1;
    QJsonObject o;
    o.insert(QStringLiteral("catchReason"), QString::fromUtf8(row->szCatchReason));
    o.insert(QStringLiteral("time"), int(row->nFinishTime));
    o.insert(QStringLiteral("filePath"), QString::fromUtf8(row->szReserved));
    o.insert(QStringLiteral("filename"), QString::fromUtf8(row->szFileName));
    o.insert(QStringLiteral("devId"), QString::fromUtf8(row->szDevID));
    o.insert(QStringLiteral("chnlId"), QString::fromUtf8(row->szChnlID));
    o.insert(QStringLiteral("catchRemark"), QString::fromUtf8(row->szRemark));
    *out = QJsonDocument(o).toJson(QJsonDocument::Indented);
    return 0;
}

void QSnapPic::UnInit()
{
    m_transferListening.Reset();
    m_pTransfer = nullptr;
    m_pPicAccess = nullptr;
    m_pLogin = nullptr;
    if (m_pDialog && m_pDialog->isVisible())
        m_pDialog->close();
    m_captures.clear();
}

} // namespace Wyn
