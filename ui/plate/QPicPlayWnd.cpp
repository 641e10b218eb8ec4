#include "ui/plate/QPicPlayWnd.h"

#include <QCursor>
#include <QDir>
#include <QKeyEvent>

#include "components/ANPRMonitor/IANPRMonitorComponent.h"
#include "components/ANPRMonitor/ICCarPicInfo.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/plate/QANPRListener.h"
#include "ui/plate/QANPRMonitorCtrl.h"
#include "ui/plate/QANPRPicPlayMenu.h"
#include "ui/plate/QPicViewWnd.h"
#include "model/ChannelInfo.h"

namespace Wyn {

namespace {
const int kMaxCells = 36;
}

QPicPlayWnd::QPicPlayWnd(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QPicPlayWnd"));
    resize(400, 300);
    setWindowTitle(tr("QPicPlayWnd"));
    m_cells = new QSmartWnd(this);
    m_cells->SetSplitNum(4, 1);
    m_cells->SetCellMode(1);
    m_cells->SetFocusWnd(0);
    m_cells->SetMouseOptions(0);
    connect(m_cells, &QSmartWnd::sgnClick, this, &QPicPlayWnd::OnClick);
    connect(m_cells, &QSmartWnd::sgnDBClick, this, &QPicPlayWnd::OnLDblClick);
    connect(m_cells, &QSmartWnd::sgnRClick, this, &QPicPlayWnd::OnRBtnClick);
    m_menuCmd = new QANPRPicPlayMenuCmd(this);
    m_menuCmd->Init(this, qobject_cast<QANPRMonitorCtrl*>(parent));
    m_detail = new QPicViewWnd();
    m_detail->hide();
    connect(m_detail, &QPicViewWnd::sgnFindCarInfo, this, &QPicPlayWnd::sgnFindCarInfo);
    connect(this, &QPicPlayWnd::sgnDevGrantChg, this, &QPicPlayWnd::OnDevGrantChanged);
    connect(m_cells, &QSmartWnd::sgnChangeWndOrder, this, &QPicPlayWnd::OnWndSwitched);
    connect(m_cells, &QSmartWnd::sgnAcceptDropEvent, this,
            [this](void* wnd, void* item) { emit sgnTreeItemDrag(wnd, item); });
    connect(this, &QPicPlayWnd::sgnSetWndPic, this, &QPicPlayWnd::ReUpdateWndPic);

    m_listener = new QANPRListener(this);
    connect(m_listener, &QANPRListener::sgnGetANPRMonitorResult, this, &QPicPlayWnd::OnGetANPRMonitorResult);
    connect(m_listener, &QANPRListener::sgnCloseANPRMonitorResult, this, &QPicPlayWnd::OnCloseANPRMonitorResult);
    connect(m_listener, &QANPRListener::sgnANPRMonitorRtpState, this, &QPicPlayWnd::OnANPRMonitorRtpState,
            Qt::QueuedConnection);
    connect(m_listener, &QANPRListener::sgnPushANPRDataToCtrl, this, &QPicPlayWnd::OnPushANPRDataToCtrl);
    connect(m_listener, &QANPRListener::sgnPCSClose, this, &QPicPlayWnd::OnPCSClose);
    connect(m_listener, &QANPRListener::sgnPCSLogin, this, &QPicPlayWnd::OnPCSLogin);
    connect(m_listener, &QANPRListener::sgnDpalarmNotify, this, &QPicPlayWnd::OnDpalarmNotify, Qt::DirectConnection);
    connect(m_listener, &QANPRListener::sgnWantedNotify, this, &QPicPlayWnd::OnWantedNotify, Qt::DirectConnection);
    // The address reaches the user-interface thread queued, so that the
    // module reads it there without a race.
    connect(
        m_listener, &QANPRListener::sgnGetEmapIpAddress, this,
        [this](void* text, int port) {
            const QString address = QString::fromLocal8Bit(static_cast<const char*>(text));
            QMetaObject::invokeMethod(this, [this, address, port] {
                m_emapAddress = address;
                m_emapPort = port;
            });
        },
        Qt::DirectConnection);

    connect(this, &QPicPlayWnd::sgnUpdateWndPic, this, &QPicPlayWnd::UpdateWndPics);
    connect(this, &QPicPlayWnd::sgnClearWnd, this, &QPicPlayWnd::ClearWnd);
    connect(this, &QPicPlayWnd::sgnWndScaleChanged, this, &QPicPlayWnd::OnWndScaleChanged);
    SetPicPath(QString());
}

QPicPlayWnd::~QPicPlayWnd()
{
    delete m_detail;
    RemoveAllBayInfo();
    qDeleteAll(m_pixmaps);
}

int QPicPlayWnd::SetComponents(IANPRMonitorComponent* anpr, IDeviceInfoComponent* deviceInfo,
                               IPicAccessComponent* picAccess)
{
    if (!anpr)
        return -1;
    m_anpr = anpr;
    m_deviceInfo = deviceInfo;
    m_picAccess = picAccess;
    if (!m_listening.Through(anpr)) {
        m_listening.Reset();
        if (anpr->AddListener(m_listener, -1) == 0)
            m_listening = Subscription(anpr, [anpr, listener = m_listener] { anpr->DelListener(listener, -1); });
    }
    return 0;
}

int QPicPlayWnd::UnInit()
{
    m_listening.Reset();
    m_anpr = nullptr;
    m_detail->hide();
    ReleaseAllCarPicInfo();
    return 0;
}

void QPicPlayWnd::SetPicPath(const QString& folder)
{
    m_picPath = folder.isEmpty() ? QDir::currentPath() + QStringLiteral("/Picture/") : folder;
    MakeDir(m_picPath, true);
}

bool QPicPlayWnd::MakeDir(const QString& path, bool create)
{
    QDir dir(path);
    if (dir.exists())
        return true;
    return create && QDir().mkdir(path);
}

int QPicPlayWnd::SetSplitNum(int count)
{
    static const int kSplits[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36};
    if (std::find(std::begin(kSplits), std::end(kSplits), count) == std::end(kSplits))
        return -1;
    if (count < m_cells->GetSplitNum())
        m_cells->SetFocusWnd(0);
    m_cells->SetSplitNum(count, 1);
    for (int cell = 0; cell < count; ++cell)
        if (!IsBayOpen(cell))
            ShowDefaultPicture(cell);
    return 0;
}

int QPicPlayWnd::GetSplitNum() const
{
    return m_cells->GetSplitNum();
}

int QPicPlayWnd::GetFocusBay() const
{
    return m_cells ? m_cells->GetFocusWnd() : -1;
}

int QPicPlayWnd::SetFocusBay(int cell)
{
    if (cell < 0 || !m_cells)
        return -1;
    return m_cells->SetFocusWnd(cell);
}

void QPicPlayWnd::ClearWnd(int wndNo)
{
    m_cells->SetWndText(wndNo, QString());
    m_cells->SetWndBackground(wndNo, 1);
}

int QPicPlayWnd::ShowDefaultPicture(int cell)
{
    if (cell < 0 || cell > kMaxCells)
        return -1;
    // The picture lies under the cell's video surface, which a bay grid never uses.
    if (QWidget* surface = m_cells->GetWndHandle(cell))
        surface->hide();
    m_cells->SetWndPixmap(cell, nullptr, 0, 0, 1, 1, 1);
    return 0;
}

void QPicPlayWnd::ShowWndText(int cell, const QString& text)
{
    ClearWnd(cell);
    m_cells->SetWndText(cell, text);
}

void QPicPlayWnd::Message(const QString& text)
{
    QCommon::ShowMessageBox(this, text, QCommon::MsgOk);
}

void QPicPlayWnd::Notice(const QString& text, bool success)
{
    m_lastNotice = text;
    if (!m_notify)
        m_notify = new QNotifyDlg(this);
    m_notify->ShowNotify(text, success ? QNotifyDlg::NoticeInformation : QNotifyDlg::NoticeWarning);
    m_notify->show();
}

int QPicPlayWnd::OpenBay(const char* channelId, const char* channelName)
{
    if (!m_cells) {
        Message(tr("Smartwnd not find!!"));
        return -1;
    }
    const int focus = m_cells->GetFocusWnd();
    if (focus < 0) {
        m_cells->SetFocusWnd(0);
        Message(tr("Please select a window!"));
        return -1;
    }
    if (focus >= m_cells->GetSplitNum())
        return -1;
    if (FindBayByCameraId(channelId) >= 0) {
        Message(QString::fromUtf8(channelName ? channelName : "") + QObject::tr(" already opened!"));
        return -1;
    }
    CloseBay(focus);
    ShowWndText(focus, QObject::tr("Requesting ..."));
    if (CheckBayChannel(channelId) != 1)
        return -1;
    m_listener->BeginOpen();
    const int session = m_anpr ? m_anpr->GetANPRMonitor(channelId, channelName) : -1;
    m_listener->EndOpen(session);
    if (session < 1) {
        ClearWnd(focus);
        m_failed[focus] = nullptr;
        m_cells->SetWndText(focus, session == -1 ? QObject::tr("login PCS failed") : QObject::tr("Request failed"));
        return -1;
    }
    m_cells->SetWndBackground(focus, 1);
    int index = -1;
    QWidget* handle = nullptr;
    m_cells->GetFocusWndHandle(&index, &handle);
    if (!handle) {
        // A session without a cell to show it in is ended at once.
        m_listener->DelSession(session);
        m_anpr->CloseANPRMonitor(session);
        return -2;
    }
    BayWndInfo* bay = new BayWndInfo;
    bay->sessionId = session;
    bay->channelId = channelId;
    bay->channelName = channelName ? channelName : "";
    bay->cell = index;
    AddBayInfo(bay);
    const int next = GetNextFreeBay(index);
    if (next < 0) {
        m_wrapped = true;
        m_cells->SetFocusWnd(0);
    } else {
        m_cells->SetFocusWnd(next);
    }
    return 0;
}

int QPicPlayWnd::CheckBayChannel(const char* channelId)
{
    const int focus = m_cells->GetFocusWnd();
    if (focus < 0) {
        m_cells->SetFocusWnd(0);
        Message(tr("Please select a window!"));
        return -1;
    }
    if (focus >= m_cells->GetSplitNum())
        return -1;
    BayChannelInfo channel;
    if (!m_deviceInfo || m_deviceInfo->GetBayChnlInfo(channelId, &channel) != 0 ||
        (channel.nChannelType != 2 && channel.nChannelType != 3))
        return 0;
    DeviceInfo device;
    const int found = m_deviceInfo->GetDeviceInfo(channel.strDeviceId.c_str(), &device);
    int status = 0;
    if (m_deviceInfo->GetDeviceStatus(channel.strDeviceId.c_str(), &status) != 0)
        status = found == 0 ? device.nStatus : 0;
    if (status == 0 || status == 2) {
        ShowWndText(focus, QObject::tr("device offline"));
        return -1;
    }
    if (uint32_t(channel.nRights) & uint32_t(Zqo::RIGHT_CHECKPOINT))
        return 1;
    ShowWndText(focus, QStringLiteral("%1: %2").arg(tr("Open device Failed"), QObject::tr("No Right")));
    int index = -1;
    QWidget* handle = nullptr;
    m_cells->GetFocusWndHandle(&index, &handle);
    if (!handle)
        return -2;
    BayWndInfo* bay = new BayWndInfo;
    bay->channelId = channelId;
    bay->channelName = channel.strName;
    bay->cell = index;
    AddBayInfo(bay);
    const int next = GetNextFreeBay(index);
    m_wrapped = m_wrapped || next < 0;
    m_cells->SetFocusWnd(next < 0 ? 0 : next);
    return 0;
}

QString QPicPlayWnd::GetMonitorResultText(int result)
{
    switch (result) {
    case 7: return QObject::tr("no rights");
    case 8: return QObject::tr("unknow device");
    case 9: return QObject::tr("unknow channel");
    case 10: return QObject::tr("device offline");
    case 11: return QObject::tr("rtsp connect failed");
    case 12: return QObject::tr("rtp listen failed");
    case 13: return QObject::tr("rtp connect failed");
    default: return QStringLiteral("%1").arg(result);
    }
}

long QPicPlayWnd::OnGetANPRMonitorResult(int result, long sessionid, long)
{
    if (result == 0)
        return 0;
    const int cell = FindBayBySession(int(sessionid), nullptr);
    if (cell < 0)
        return 0;
    m_failed[cell] = nullptr;
    ShowWndText(cell, QStringLiteral("%1: %2").arg(tr("Open device Failed"), GetMonitorResultText(result)));
    return 0;
}

long QPicPlayWnd::OnCloseANPRMonitorResult(int, long, long)
{
    return 0;
}

long QPicPlayWnd::OnANPRMonitorRtpState(int result, long sessionid, long)
{
    if (result != 0)
        return 0;
    BayWndInfo bay;
    const int cell = FindBayBySession(int(sessionid), &bay);
    if (cell < 0 || !m_deviceInfo)
        return 0;
    DeviceInfo device;
    int status = 0;
    if (m_deviceInfo->GetDeviceInfoOfChannel(bay.channelId.c_str(), &device) == 0 &&
        m_deviceInfo->GetDeviceStatus(device.strDeviceId.c_str(), &status) == 0 && status == 1)
        ShowWndText(cell, QObject::tr("RTSP connection break off!"));
    return 0;
}

long QPicPlayWnd::OnPCSClose(int)
{
    SaveOpenBays(m_reopen);
    CloseAllBays();
    QBX_LOG(qbx::LOG_INFO, "QPicPlayWnd", "PCS disconnected");
    return 0;
}

// A new picture-server login, and the server's alarm and wanted-car notices,
// change nothing in the bays.
long QPicPlayWnd::OnPCSLogin(int)
{
    return 0;
}

long QPicPlayWnd::OnDpalarmNotify(void*)
{
    return 0;
}

long QPicPlayWnd::OnWantedNotify(void*)
{
    return 0;
}

long QPicPlayWnd::OnGetEmapIpAddress(void* pIpStr, int iPort)
{
    m_emapAddress = QString::fromLocal8Bit(static_cast<const char*>(pIpStr));
    m_emapPort = iPort;
    return 0;
}

int QPicPlayWnd::OnClick(int nId, int xPos, int yPos)
{
    if (nId < 0)
        return -1;
    emit sgnWndClicked(nId, xPos, yPos);
    return 0;
}

int QPicPlayWnd::OnRBtnClick(int nId, int, int)
{
    if (!m_menu)
        m_menu = new QANPRPicPlayMenu(this, m_menuCmd, m_hostMode != 1, m_hostMode != 1);
    bool anyBay = !m_failed.empty();
    {
        qbx::DMutexGuard g(m_bayLock);
        anyBay = anyBay || !m_bays.empty();
    }
    const bool cellHasBay = IsBayOpen(nId) || IsFailed(nId);
    m_menu->BuildMenu(cellHasBay, anyBay, m_fullScreen);
    m_menu->OnMenuAction(m_menu->exec(QCursor::pos()));
    return 0;
}

void QPicPlayWnd::RemoveBayInfo(int cell)
{
    if (cell < 0)
        return;
    qbx::DMutexGuard g(m_bayLock);
    auto it = m_bays.find(cell);
    if (it == m_bays.end())
        return;
    m_listener->DelSession(it->second->sessionId);
    ClearWnd(cell);
    ShowDefaultPicture(cell);
    delete it->second;
    m_bays.erase(it);
}

int QPicPlayWnd::CloseBay(int cell)
{
    {
        qbx::DMutexGuard g(m_bayLock);
        auto it = m_bays.find(cell);
        if (it == m_bays.end()) {
            ClearWnd(cell);
            ShowDefaultPicture(cell);
        } else {
            if (m_anpr && it->second->sessionId > 0)
                m_anpr->CloseANPRMonitor(it->second->sessionId);
            RemoveBayInfo(cell);
        }
    }
    m_failed.erase(cell);
    return 0;
}

int QPicPlayWnd::CloseBayByCameraId(const char* channelId)
{
    qbx::DMutexGuard g(m_bayLock);
    for (auto& b : m_bays)
        if (b.second->channelId == (channelId ? channelId : "")) {
            if (m_anpr && b.second->sessionId > 0)
                m_anpr->CloseANPRMonitor(b.second->sessionId);
            RemoveBayInfo(b.first);
            return 0;
        }
    return -1;
}

void QPicPlayWnd::RemoveAllBayInfo()
{
    qbx::DMutexGuard g(m_bayLock);
    for (auto& b : m_bays) {
        m_listener->DelSession(b.second->sessionId);
        ClearWnd(b.first);
        ShowDefaultPicture(b.first);
        delete b.second;
    }
    m_bays.clear();
}

int QPicPlayWnd::CloseAllBays()
{
    {
        qbx::DMutexGuard g(m_bayLock);
        if (m_anpr)
            for (auto& b : m_bays)
                if (b.second->sessionId > 0)
                    m_anpr->CloseANPRMonitor(b.second->sessionId);
        RemoveAllBayInfo();
    }
    for (int cell = 0; cell < m_cells->GetSplitNum(); ++cell) {
        ClearWnd(cell);
        ShowDefaultPicture(cell);
    }
    m_failed.clear();
    return 0;
}

void QPicPlayWnd::SaveOpenBays(std::list<BayReopenInfo>& out)
{
    qbx::DMutexGuard g(m_bayLock);
    for (auto& b : m_bays)
        out.push_back({b.first, b.second->channelId});
}

int QPicPlayWnd::FindBayByCameraId(const char* channelId)
{
    qbx::DMutexGuard g(m_bayLock);
    for (auto& b : m_bays)
        if (b.second->channelId == (channelId ? channelId : ""))
            return b.first;
    return -1;
}

int QPicPlayWnd::FindBayBySession(int session, BayWndInfo* copy)
{
    if (session < 0)
        return -1;
    qbx::DMutexGuard g(m_bayLock);
    for (auto& b : m_bays)
        if (b.second->sessionId == session) {
            if (copy)
                *copy = *b.second;
            return b.first;
        }
    return -1;
}

bool QPicPlayWnd::IsBayOpen(int cell)
{
    qbx::DMutexGuard g(m_bayLock);
    return m_bays.count(cell) != 0;
}

BayWndInfo* QPicPlayWnd::GetBayInfo(int cell)
{
    if (cell < 0)
        return nullptr;
    qbx::DMutexGuard g(m_bayLock);
    auto it = m_bays.find(cell);
    return it == m_bays.end() ? nullptr : it->second;
}

int QPicPlayWnd::AddBayInfo(BayWndInfo* bay)
{
    if (!bay)
        return -1;
    qbx::DMutexGuard g(m_bayLock);
    if (BayWndInfo* old = m_bays[bay->cell]) {
        m_listener->DelSession(old->sessionId);
        delete old;
    }
    m_bays[bay->cell] = bay;
    if (bay->sessionId > 0)
        m_listener->AddSession(bay->sessionId);
    return 0;
}

int QPicPlayWnd::GetNextFreeBay(int from)
{
    const int split = m_cells->GetSplitNum();
    for (int cell = std::max(from, 0); cell < split; ++cell)
        if (!IsBayOpen(cell))
            return cell;
    for (int cell = 0; cell < split; ++cell)
        if (!IsBayOpen(cell))
            return cell;
    return -1;
}

void QPicPlayWnd::OnWndSwitched(int nIdStart, int nIdStop)
{
    if (nIdStart == nIdStop)
        return;
    const bool failedStart = IsFailed(nIdStart), failedStop = IsFailed(nIdStop);
    if (failedStart != failedStop) {
        m_failed.erase(failedStart ? nIdStart : nIdStop);
        m_failed[failedStart ? nIdStop : nIdStart] = nullptr;
    }
    std::list<int> moved;
    {
        qbx::DMutexGuard g(m_bayLock);
        BayWndInfo* a = m_bays.count(nIdStart) ? m_bays[nIdStart] : nullptr;
        BayWndInfo* b = m_bays.count(nIdStop) ? m_bays[nIdStop] : nullptr;
        m_bays.erase(nIdStart);
        m_bays.erase(nIdStop);
        if (!a && !b)
            return;
        for (int cell : {nIdStart, nIdStop}) {
            ClearWnd(cell);
            ShowDefaultPicture(cell);
        }
        if (a) {
            a->cell = nIdStop;
            m_bays[nIdStop] = a;
            moved.push_back(nIdStop);
        }
        if (b) {
            b->cell = nIdStart;
            m_bays[nIdStart] = b;
            moved.push_back(nIdStart);
        }
    }
    for (int cell : moved) {
        BayWndInfo* bay = GetBayInfo(cell);
        if (bay->carReceived) {
            emit sgnSetWndPic(cell);
        } else {
            ShowWndText(cell, QObject::tr("Requesting ..."));
        }
    }
    m_cells->SetFocusWnd(nIdStop);
}

void QPicPlayWnd::OnWndScaleChanged(int nIndex)
{
    m_cells->SetAllCellsScale(nIndex);
}

void QPicPlayWnd::keyPressEvent(QKeyEvent* event)
{
    emit sgnKeyPressed(event);
}

void QPicPlayWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_cells->setGeometry(0, 0, width(), height());
}

} // namespace Wyn
