// The plate monitor module's device tree: opening and closing bays, the tree
// menu with the rule-setting program, and the reactions to device changes.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QCoreApplication>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/QSliderX.h"
#include "ui/plate/QANPRDevTreeMenu.h"
#include "ui/plate/QANPRMonitorCtrl.h"
#include "ui/plate/QPicPlayWnd.h"
#include "ui/common/QChannelId.h"

namespace Wyn {

namespace {

const int kMaxCells = 36;

bool IsPlateChannel(const TreeItem* item)
{
    return item->GetTypeMask().Test(9) || item->GetTypeMask().Test(37);
}

bool IsRuleDevice(const TreeItem* item)
{
    return item->GetTypeMask().Test(39) || item->GetTypeMask().Test(44);
}

int SettingKind(int deviceType)
{
    return deviceType == 505 ? 2 : deviceType == 506 ? 4 : 0;
}

// Starts the rule-setting program beside the control. The device account
// travels in the environment, never on the command line.
int StartRuleSetup(QWidget* owner, const DeviceInfo& device, const QString& argument)
{
    const QString program = QDir::currentPath() + QStringLiteral("/QRuleSetupDlg.exe");
    if (!QFileInfo(program).isExecutable()) {
        QBX_ERROR("QANPRMonitorCtrl", "rule setting program not found: %s", program.toUtf8().constData());
        auto* notice = owner->findChild<QNotifyDlg*>(QStringLiteral("RuleSetupNotice"));
        if (!notice) {
            notice = new QNotifyDlg(owner);
            notice->setObjectName(QStringLiteral("RuleSetupNotice"));
        }
        notice->ShowNotify(QObject::tr("The rule setting program is not installed!"));
        notice->show();
        return -1;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments({argument});
    process.setWorkingDirectory(QDir::currentPath());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TOLVA_DEVICE_USER"), QString::fromStdString(device.strUser));
    env.insert(QStringLiteral("TOLVA_DEVICE_PASSWORD"), QString::fromStdString(device.strPassword));
    process.setProcessEnvironment(env);
    return process.startDetached() ? 0 : -1;
}

// The program's one argument: eight values, each followed by a comma; the
// user name and password fields stay empty.
QString RuleArgument(const DeviceInfo& device, int kind, const QString& sixth, const QString& seventh)
{
    const QString comma = QObject::tr(",");
    return QStringLiteral("%1%2%3%4%5%6%7%8%9%10%11%12%13%14%15%16")
        .arg(QString::fromStdString(device.strIp), comma, QString::number(device.nPort), comma, QString(), comma,
             QString(), comma, QString::number(kind))
        .arg(comma, sixth, comma, seventh, comma, QStringLiteral("1"), comma);
}

} // namespace

void QANPRMonitorCtrl::InitDevTree()
{
    m_tree->SetTreeMsgTransfer(m_treeTransfer);
    m_tree->SetTreeOption(16);
    const NodeTypeMask kinds = NodeTypeMask::Bits({0, 1, 2, 9, 31, 32, 33, 34, 37, 39});
    if (m_tree->InitDeviceTreeCtrl(kinds, false, true, 8, 0, true, std::string(), 0x7fff) != 0) {
        QCommon::ShowMessageBox(this, tr("Device Tree of ANPR created failed!"), QCommon::MsgOk);
        return;
    }
    // The plate tree is small: shown open.
    connect(m_tree, &QDeviceTreeWnd::sgnTreeLoaded, this, [this] { m_tree->TreeCtrl()->expandAll(); });
    connect(m_tree, &QDeviceTreeWnd::sgnItemDbClicked, this, &QANPRMonitorCtrl::OnTreeDClicked);
    connect(m_tree, &QDeviceTreeWnd::sgnItemClicked, this, &QANPRMonitorCtrl::OnTreeLClicked);
    connect(m_tree, &QDeviceTreeWnd::sgnItemRClicked, this, &QANPRMonitorCtrl::OnTreeRClicked);
}

void QANPRMonitorCtrl::OnTreeDClicked(TreeItem* item, QWidget*)
{
    if (!item)
        return;
    m_grid->ClearWrapped();
    OpenMonitorOfItem(item);
}

void QANPRMonitorCtrl::OnTreeDragItem(void* pTreeWnd, void* item)
{
    if (pTreeWnd != static_cast<void*>(m_tree) || !item)
        return;
    m_grid->ClearWrapped();
    OpenMonitorOfItem(static_cast<TreeItem*>(item));
}

void QANPRMonitorCtrl::OpenBaysOfItem(QWidget* treeWnd, TreeItem* item)
{
    if (!treeWnd || !item)
        return;
    m_grid->ClearWrapped();
    OpenMonitorOfItem(item);
}

void QANPRMonitorCtrl::OpenMonitorOfItem(TreeItem* item)
{
    const int n = m_grid->GetSplitNum();
    std::map<std::string, std::string> channels;
    CollectOnlineChannels(item, n, channels);
    const int start = m_grid->GetFocusBay();
    bool wrapped = false;
    for (const auto& channel : channels) {
        int bay = m_grid->GetFocusBay();
        if (bay < 0)
            continue;
        bool skipped = false;
        for (;;) {
            if (wrapped && bay == start)
                return;
            std::string shown;
            if (!m_grid->GetBayCameraId(bay, shown) || shown.empty() || channels.count(shown) == 0)
                break;
            skipped = true;
            if (++bay >= n) {
                bay = 0;
                wrapped = true;
            }
            m_grid->SetFocusBay(bay);
        }
        if (m_grid->OpenBay(channel.first.c_str(), channel.second.c_str()) < 0)
            continue;
        int next = skipped ? bay : bay + 1;
        if (next >= n)
            next = 0;
        if (next != m_grid->GetFocusBay())
            m_grid->SetFocusBay(next);
        if (m_flushStopped)
            emit sgnChangeFlushState();
    }
}

bool QANPRMonitorCtrl::CollectOnlineChannels(TreeItem* item, int max, std::map<std::string, std::string>& channels)
{
    if (!item || max == 0)
        return false;
    if (IsPlateChannel(item)) {
        if (item->GetStatus() <= 0)
            return false;
        const std::string id = item->GetId().toStdString();
        if (id.empty() || channels.count(id))
            return false;
        channels[id] = item->GetName().toStdString();
        return int(channels.size()) >= max;
    }
    for (TreeItem* child : item->children())
        if (CollectOnlineChannels(child, max, channels))
            return true;
    return false;
}

void QANPRMonitorCtrl::CloseBaysOfItem(QWidget* treeWnd, TreeItem* item)
{
    if (treeWnd && item)
        CloseMonitorOfItem(item);
}

void QANPRMonitorCtrl::CloseMonitorOfItem(TreeItem* item)
{
    if (!item)
        return;
    if (IsPlateChannel(item)) {
        m_grid->CloseBayByCameraId(item->GetId().toStdString().c_str());
        return;
    }
    for (TreeItem* child : item->children())
        CloseMonitorOfItem(child);
}

void QANPRMonitorCtrl::OpenAnprMonitor(const char* channelId)
{
    if (!channelId)
        return;
    QBX_INFO("QANPRMonitorctrl", "OpenAnprMonitor:%s", channelId);
    BayChannelInfo channel;
    if (!m_deviceInfo || m_deviceInfo->GetBayChnlInfo(channelId, &channel) != 0 ||
        (channel.nChannelType != 2 && channel.nChannelType != 3)) {
        QBX_INFO("QANPRMonitorctrl", "OpenAnprMonitor failed,channelType:%d", channel.nChannelType);
        return;
    }
    DeviceInfo device;
    const int found = m_deviceInfo->GetDeviceInfo(channel.strDeviceId.c_str(), &device);
    int status = 0;
    if (m_deviceInfo->GetDeviceStatus(device.strDeviceId.c_str(), &status) != 0)
        status = device.nStatus;
    if (status == 0 || status == 2) {
        m_grid->ShowWndText(0, tr("device offline"));
        return;
    }
    if (found != 0)
        return;
    const int result = m_grid->OpenBay(channelId, channel.strName.c_str());
    QBX_INFO("QANPRMonitorctrl", "OpenAnprMonitor:%s,ret:%d", channelId, result);
    if (result >= 0 && m_flushStopped)
        emit sgnChangeFlushState();
}

void QANPRMonitorCtrl::OnOpenOpenAnprMonitor(QStringList szCameraId)
{
    QSet<QString> fresh;
    for (const QString& id : szCameraId)
        if (m_grid->FindBayByCameraId(id.toUtf8().constData()) == -1)
            fresh.insert(id);
    QStringList ids = fresh.values();
    std::sort(ids.begin(), ids.end());
    int used = 0;
    for (int cell = 0; cell < kMaxCells; ++cell)
        if (m_grid->IsBayOpen(cell))
            ++used;
    int need = used + ids.size();
    if (m_grid->GetSplitNum() < need) {
        if (SplitCountToIndex(need) < 0) {
            static const int kUp[] = {4, 6, 8, 13, 16, 20, 25};
            int raised = 36;
            for (int split : kUp)
                if (need < split) {
                    raised = split;
                    break;
                }
            need = raised;
        }
        m_slider->setValue(SplitCountToIndex(need));
    }
    for (int i = 0; i < ids.size() && i < kMaxCells; ++i) {
        const QByteArray id = ids[i].toUtf8();
        m_grid->CloseBayByCameraId(id.constData());
        OpenAnprMonitor(id.constData());
    }
    emit sgnANPRSwitchShowCtrl(16, this);
}

QString QANPRMonitorCtrl::GetChannelName(QString channelId)
{
    if (channelId.isEmpty() || !m_deviceInfo)
        return QString();
    BayChannelInfo channel;
    if (m_deviceInfo->GetBayChnlInfo(channelId.toUtf8().constData(), &channel) != 0)
        return QString();
    return QString::fromStdString(channel.strName);
}

void QANPRMonitorCtrl::OnTreeRClicked(TreeItem* item, QWidget* treeWnd)
{
    if (!item)
        return;
    DevTreeMenuParam param;
    const NodeTypeMask kinds = item->GetTypeMask();
    if (IsPlateChannel(item)) {
        const std::string id = item->GetId().toStdString();
        m_menuCmd->SetCameraId(id);
        param.closeBayEnabled = m_grid->FindBayByCameraId(id.c_str()) >= 0;
        param.entries = 0x1;
        DeviceInfo device;
        if (m_deviceInfo && m_deviceInfo->GetDeviceInfoOfChannel(id.c_str(), &device) == 0 &&
            SettingKind(device.nType) != 0)
            param.entries |= 0x800;
        if (m_emapEnabled)
            param.entries |= 0x200;
        param.groupEnabled = (item->GetStatus() & 1) != 0;
    } else if (IsRuleDevice(item)) {
        param.entries = 0x400 | 0x80 | 0x100;
        param.groupEnabled = item->GetStatus() == 1;
    } else if (kinds.Test(52)) {
        param.entries = 0x80 | 0x100;
        if (!m_tree->IsDeviceDisplayFixed())
            param.entries |= m_tree->IsDeviceShown() ? 0x2000 : 0x1000;
        param.groupEnabled = true;
    } else if (kinds.Test(0)) {
        param.entries = 0x80 | 0x100;
        param.groupEnabled = true;
    } else {
        param.entries = 0x80 | 0x100;
        param.groupEnabled = item->GetStatus() == 1;
    }
    m_menu->BuildMenu(param);
    m_menuCmd->SetTreeItem(treeWnd, item);
    m_menu->OnMenuAction(m_menu->exec(QCursor::pos()));
}

int QANPRMonitorCtrl::ShowIVSDevSetting(QWidget* treeWnd, TreeItem* item)
{
    if (!treeWnd || !item || !IsRuleDevice(item) || !m_deviceInfo)
        return -1;
    DeviceInfo device;
    if (m_deviceInfo->GetDeviceInfo(item->GetId().toUtf8().constData(), &device) != 0)
        return -1;
    const int kind = SettingKind(device.nType);
    if (kind == 0)
        return -1;
    return StartRuleSetup(this, device, RuleArgument(device, kind, QStringLiteral("0"), QStringLiteral("1")));
}

int QANPRMonitorCtrl::ShowIVSChnlSetting(QWidget* treeWnd, TreeItem* item)
{
    if (!treeWnd || !item || !m_deviceInfo)
        return -1;
    DeviceInfo device;
    const QString id = item->GetId();
    if (m_deviceInfo->GetDeviceInfoOfChannel(id.toUtf8().constData(), &device) != 0)
        return -1;
    const int kind = SettingKind(device.nType);
    if (kind == 0)
        return -1;
    return StartRuleSetup(
        this, device, RuleArgument(device, kind, QString::number(QChannelId(id).channelIndex), QStringLiteral("2")));
}

void QANPRMonitorCtrl::ShowTreeDevice(bool show)
{
    m_tree->ReloadTree(show);
    m_tree->show();
}

void QANPRMonitorCtrl::SwitchToEmap(const char* channelId)
{
    if (channelId && *channelId)
        emit sgnSwitchtoEmap(QString::fromUtf8(channelId));
}

int QANPRMonitorCtrl::OnDeviceChange(const char* devId, int changeType)
{
    return m_grid->OnChangeDevice(devId, changeType);
}

int QANPRMonitorCtrl::OnDevStatusChange(const char* id, int nodeType, int)
{
    return m_grid->OnChangeStatus(id, nodeType);
}

int QANPRMonitorCtrl::OnGroupChange(int type, QString depCode)
{
    if ((type != 1 && type != 2) || depCode.startsWith(QStringLiteral("001")) || !m_tree->IsTreeLoaded() ||
        !m_deviceInfo || !m_deviceInfo->IsGroupLoaded())
        return 0;
    for (int cell = 0; cell < kMaxCells; ++cell) {
        std::string id;
        if (!m_grid->GetBayCameraId(cell, id) || id.empty())
            continue;
        if (!m_deviceInfo->IsIdInDep(nullptr, id.c_str(), true)) {
            m_grid->CloseBay(cell);
            m_grid->ShowWndText(cell, QCoreApplication::translate("QANPRMonitorCtrl", "STR_CHNL_REMOVED"));
        }
    }
    return 0;
}

} // namespace Wyn
