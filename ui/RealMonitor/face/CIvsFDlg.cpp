#include "ui/RealMonitor/face/CIvsFDlg.h"

#include <cstring>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "ui/RealMonitor/face/AddIvsPicInfo.h"
#include "ui/RealMonitor/face/CFaceListDlg.h"
#include "ui/RealMonitor/face/CIVSAlarmPicThread.h"
#include "ui/RealMonitor/face/CMatchListDlg.h"
#include "ui/common/QCommonSkin.h"

Q_DECLARE_METATYPE(const char*)

namespace Wyn {

namespace {
const int kWidth = 1000;
const int kExpandedHeight = 635;
const int kCollapsedHeight = 218;

QRect Corners(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QString SkinFolder()
{
    return QDir::currentPath() + QStringLiteral("/skin/theme1");
}
} // namespace

CIvsFDlg::CIvsFDlg(QWidget* parent, const QString& rootFolder) : QBmpDialog(parent)
{
    qRegisterMetaType<const char*>("const char*");
    qRegisterMetaType<Wyn::MatchPicInfo*>("Wyn::MatchPicInfo*");
    BuildForm();
    m_lbDive->setStyleSheet(QString());
    m_expanded = true;
    setWindowFlags(windowFlags() | Qt::Dialog);
    LoadSkin();

    m_faceList = new CFaceListDlg;
    m_matchList = new CMatchListDlg;
    m_faceList->setParent(this, Qt::Widget);
    m_matchList->setParent(this, Qt::Widget);
    m_faceList->show();
    m_matchList->show();

    connect(m_btnExpand, &QCheckBox::clicked, this, &CIvsFDlg::OnBnClickedBtnExpand);
    connect(m_btnClose, &QPushButton::clicked, this, &CIvsFDlg::OnBnClickedBtnClose);
    // Queued; the writer waits for the slot itself (see BeginNotice), so a
    // closing pop-up can release it instead of waiting on it.
    connect(this, &CIvsFDlg::sgnIvsFaceNotify, this, &CIvsFDlg::OnIvsFace, Qt::QueuedConnection);
    connect(this, &CIvsFDlg::sgnIvsMatchNotify, this, &CIvsFDlg::OnIvsMatch, Qt::QueuedConnection);

    m_writer = qbx::DRef<CIVSAlarmPicThread>::adopt(new CIVSAlarmPicThread);
    if (!rootFolder.isEmpty())
        m_writer->SetRootFolder(rootFolder);
    m_writer->SetListener(this);
    m_writer->Start();

    setObjectName(QStringLiteral("QIvsFDialog"));
    QCommon::LoadSkin(this, QStringLiteral("QRealMonitorCtrl"));
}

CIvsFDlg::~CIvsFDlg()
{
    {
        std::lock_guard<std::mutex> lock(m_noticeLock);
        m_closing = true;
    }
    m_noticeDone.notify_all();
    m_writer->Stop();
    delete m_faceList;
    m_faceList = nullptr;
    delete m_matchList;
    m_matchList = nullptr;
    m_writer.reset();
}

void CIvsFDlg::BuildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("IvsFDlg"));
    resize(kWidth, kExpandedHeight);
    setWindowTitle(QStringLiteral("IvsFDlg"));
    m_labTitle = new QLabel(QStringLiteral("TextLabel"), this);
    m_labTitle->setObjectName(QStringLiteral("m_labTitle"));
    m_labBK = new QLabel(QStringLiteral("TextLabel"), this);
    m_labBK->setObjectName(QStringLiteral("m_labBK"));
    m_btnClose = new QPushButton(QStringLiteral("Close"), this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnExpand = new QCheckBox(QStringLiteral("CheckBox"), this);
    m_btnExpand->setObjectName(QStringLiteral("m_btnExpand"));
    m_btnExpand->setFixedSize(149, 18);
    m_btnExpand->setFocusPolicy(Qt::NoFocus);
    m_lbDive = new QLabel(this);
    m_lbDive->setObjectName(QStringLiteral("m_lbDive"));
    const QString skin = SkinFolder() + QStringLiteral("/IvsFace/");
    QString sheet = QStringLiteral("#m_lbDive { border-image: url(%1face_line.png) 0 5 0 5; }\n"
                                   "#m_btnExpand::indicator { width: 149px; height: 18px; }\n")
                        .arg(skin);
    const char* const states[4][2] = {
        {"", ""}, {":hover", "_hover"}, {":pressed", "_press"}, {":disabled", "_disable"}};
    for (const auto& s : states) {
        sheet += QStringLiteral("#m_btnExpand::indicator:unchecked%1 { image: url(%2down%3.png); }\n")
                     .arg(QLatin1String(s[0]), skin, QLatin1String(s[1]));
        sheet += QStringLiteral("#m_btnExpand::indicator:checked%1 { image: url(%2up%3.png); }\n")
                     .arg(QLatin1String(s[0]), skin, QLatin1String(s[1]));
    }
    setStyleSheet(sheet);
}

void CIvsFDlg::LoadSkin()
{
    m_labTitle->setText(tr("Facerecognize"));
    m_labBK->hide();
    m_divider.load(SkinFolder() + QStringLiteral("/IvsFace/face_line.png"));
    m_btnExpand->setText(QString());
    m_btnClose->setText(QString());
}

int CIvsFDlg::AddFacePic(QString strCameraId, int nAlarmType, int, QString strChannelName, QString strDeviceName,
                         long long nTime, QString, char* pAlarmData, int nAlarmDataLen, char* pPicData, int nPicDataLen)
{
    auto info = qbx::DRef<AddIvsPicInfo>::adopt(new AddIvsPicInfo);
    const int id = m_writer->StorePicData(reinterpret_cast<const unsigned char*>(pPicData), nPicDataLen);
    if (id < 0)
        return -1;
    info->nPicBlockId = id;
    info->strCameraId = strCameraId.toUtf8().toStdString();
    info->strDeviceName = strDeviceName.toUtf8().toStdString();
    info->strChannelName = strChannelName.toUtf8().toStdString();
    info->nAlarmType = nAlarmType;
    info->nTime = nTime;
    qWarning("--------------------AddFacePic,pInfo->nTime = %d\r\n", int(nTime));
    memset(info->alarmData, 0, sizeof(info->alarmData));
    if (pAlarmData && nAlarmDataLen > 0) {
        const int n = nAlarmDataLen < AddIvsPicInfo::kAlarmDataSize ? nAlarmDataLen : AddIvsPicInfo::kAlarmDataSize;
        memcpy(info->alarmData, pAlarmData, size_t(n));
    }
    if (m_writer->PushMsg(info.get()) != 0) {
        // Not queued: its picture data must not stay in the pool.
        m_writer->DropPicData(id);
        return -1;
    }
    return 0;
}

bool CIvsFDlg::BeginNotice()
{
    std::lock_guard<std::mutex> lock(m_noticeLock);
    if (m_closing)
        return false;
    m_noticePending = true;
    return true;
}

void CIvsFDlg::WaitNotice()
{
    std::unique_lock<std::mutex> lock(m_noticeLock);
    m_noticeDone.wait(lock, [this] { return !m_noticePending || m_closing; });
    m_noticePending = false;
}

void CIvsFDlg::EndNotice()
{
    {
        std::lock_guard<std::mutex> lock(m_noticeLock);
        m_noticePending = false;
    }
    m_noticeDone.notify_all();
}

void CIvsFDlg::OnFaceNotify(const char* cameraId, const char* picturePath)
{
    if (!BeginNotice())
        return;
    emit sgnIvsFaceNotify(cameraId, picturePath);
    WaitNotice();
}

void CIvsFDlg::OnMatchNotify(MatchPicInfo* info)
{
    if (!BeginNotice())
        return;
    emit sgnIvsMatchNotify(info);
    WaitNotice();
}

void CIvsFDlg::OnIvsFace(const char* szChannelId, const char* szImgPath)
{
    if (m_faceList)
        m_faceList->AddFace(szChannelId, szImgPath);
    EndNotice();
}

void CIvsFDlg::OnIvsMatch(Wyn::MatchPicInfo* pInfo)
{
    if (m_matchList && pInfo)
        m_matchList->AddMatch(*pInfo);
    EndNotice();
}

void CIvsFDlg::OnBnClickedBtnExpand()
{
    m_expanded = !m_expanded;
    resize(kWidth, m_expanded ? kExpandedHeight : kCollapsedHeight);
    update();
}

void CIvsFDlg::OnBnClickedBtnClose()
{
    hide();
}

void CIvsFDlg::resizeEvent(QResizeEvent* event)
{
    QBmpDialog::resizeEvent(event);
    const int w = width();
    m_labTitle->setGeometry(Corners(10, 3, 109, 24));
    if (m_faceList)
        m_faceList->setGeometry(Corners(31, 45, w - 33, 186));
    m_btnExpand->setGeometry(Corners(w / 2 - 75, 197, w / 2 + 73, 214));
    m_lbDive->setGeometry(Corners(2, 217, w - 3, 221));
    m_btnClose->setGeometry(Corners(w - 25, 5, w - 9, 20));
    if (m_matchList && m_expanded)
        m_matchList->setGeometry(Corners(25, 230, w - 26, 617));
}

void CIvsFDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor fill(219, 221, 225);
    painter.setPen(fill);
    painter.setBrush(fill);
    painter.drawRect(rect());
    if (m_expanded && !m_divider.isNull())
        painter.drawPixmap(Corners(0, 215, width() - 1, 219), m_divider);
}

} // namespace Wyn
