#include "ui/DeviceTree/QDeviceTreeCtrl.h"

#include <malloc.h>

#include <QDir>
#include <QDropEvent>
#include <QMetaObject>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <set>

#include "components/TreeDataManager/CTreeData.h"
#include "components/TreeDataManager/ITreeDataMgrComponent.h"
#include "components/TreeDataManager/TreeItems.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/ITreeCtrlFilter.h"
#include "ui/DeviceTree/SpellingTable.h"
#include "ui/DeviceTree/TreeIconTable.h"
#include "ui/DeviceTree/TreeItemRules.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/common/CExcelHtmlWriter.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QLocalIni.h"
#include "ui/common/QChannelId.h"

namespace Wyn {

namespace {

const char* const kLog = "QDeviceTreeCtrl";
// The widget property that marks an area of late trees.
const char* const kLateTrees = "lateTrees";

std::string IdOf(const Device_Tree_Item* item)
{
    if (auto* d = dynamic_cast<const Device_Tree_Item_Dep*>(item))
        return d->strDepCode;
    if (auto* d = dynamic_cast<const Device_Tree_Item_Dev*>(item))
        return d->strDeviceId;
    if (auto* c = dynamic_cast<const Device_Tree_Item_Chnl*>(item))
        return c->strChannelId;
    if (auto* f = dynamic_cast<const Device_Tree_Item_Dir*>(item))
        return f->strDirId;
    return std::string();
}

TreeNodeCopy Copy(TreeDataNode* node)
{
    TreeNodeCopy c;
    c.node = node;
    c.parent = node->pParent;
    if (const Device_Tree_Item* item = node->pItem) {
        c.type = item->nType;
        c.state = item->nState;
        c.name = item->strName;
        c.id = IdOf(item);
        // The manager's organisation root carries no code: it is the store's root department.
        if (c.id.empty() && item->nType == TREE_ITEM_ORG_ROOT)
            c.id = "001";
        if (auto* d = dynamic_cast<const Device_Tree_Item_Dev*>(item)) {
            c.ip = d->strIp;
            c.sn = d->strDeviceSN;
            c.provider = d->strManufacturer;
            c.statusFlag = d->bStatusFlag;
        }
    }
    return c;
}

// The listener a manager keeps: it outlives the tree controls, which come
// and go, since a manager cannot be told to forget its listener.
class ListenerProxy final : public ITreeDataMgrListener {
public:
    static ListenerProxy* Of(ITreeDataMgrComponent* manager)
    {
        std::lock_guard<std::mutex> g(Lock());
        ListenerProxy*& p = Proxies()[manager];
        if (!p)
            p = new ListenerProxy;
        return p;
    }
    // The manager is gone (its thread stopped): its proxy goes too.
    static void Forget(ITreeDataMgrComponent* manager)
    {
        std::lock_guard<std::mutex> g(Lock());
        auto it = Proxies().find(manager);
        if (it == Proxies().end())
            return;
        delete it->second;
        Proxies().erase(it);
    }
    void SetTarget(ITreeDataMgrListener* target)
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_target = target;
    }
    void OnItemStateChange(TreeDataNode* n, bool c) override
    {
        Call([&](ITreeDataMgrListener* t) { t->OnItemStateChange(n, c); });
    }
    void OnItemDelete(TreeDataNode* n) override
    {
        Call([&](ITreeDataMgrListener* t) { t->OnItemDelete(n); });
    }
    void OnItemInsert(TreeDataNode* n, TreeDataNode* p, TreeDataNode* v) override
    {
        Call([&](ITreeDataMgrListener* t) { t->OnItemInsert(n, p, v); });
    }
    void OnItemModify(TreeDataNode* n) override
    {
        Call([&](ITreeDataMgrListener* t) { t->OnItemModify(n); });
    }
    void OnTreeReset(int a, int b) override
    {
        Call([&](ITreeDataMgrListener* t) { t->OnTreeReset(a, b); });
    }
    void OnFavoriteReload() override
    {
        Call([&](ITreeDataMgrListener* t) { t->OnFavoriteReload(); });
    }
    void OnTreeReload() override
    {
        Call([&](ITreeDataMgrListener* t) { t->OnTreeReload(); });
    }
    void OnItemMove(TreeDataNode* n, TreeDataNode* p, TreeDataNode* a) override
    {
        Call([&](ITreeDataMgrListener* t) { t->OnItemMove(n, p, a); });
    }
    void OnDeviceInsert(TreeDataNode* n, TreeDataNode* p, TreeDataNode* v) override
    {
        Call([&](ITreeDataMgrListener* t) { t->OnDeviceInsert(n, p, v); });
    }
    void OnFavoriteChange() override
    {
        Call([&](ITreeDataMgrListener* t) { t->OnFavoriteChange(); });
    }

private:
    static std::mutex& Lock()
    {
        static std::mutex lock;
        return lock;
    }
    static std::map<ITreeDataMgrComponent*, ListenerProxy*>& Proxies()
    {
        static auto* proxies = new std::map<ITreeDataMgrComponent*, ListenerProxy*>;
        return *proxies;
    }
    template <class F>
    void Call(F f)
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (m_target)
            f(m_target);
    }
    std::mutex m_lock;
    ITreeDataMgrListener* m_target = nullptr;
};

// An organisation device that the type filter shows as its channels (single network cameras).
bool Folds(const TreeNodeFilter& filter, const TreeNodeCopy& c)
{
    return IsDeviceItemType(c.type) && filter.PassesTypeFilter(ItemTypeMask(c.type, DeviceTypeOfItemType(c.type)));
}

std::vector<TreeDataNode*> ShownChildren(TreeDataNode* node, int treeType)
{
    // A channel listed twice under its device (a checkpoint channel is also an
    // encoder channel) shows once in an organisation tree.
    // On a checkpoint device the checkpoint entry stands for the channel, so
    // that it carries the checkpoint kinds the organisation document gives it.
    const bool checkpoint = node->pItem && IsDeviceItemType(node->pItem->nType) &&
                            IsCheckpointDeviceType(DeviceTypeOfItemType(node->pItem->nType));
    std::vector<TreeDataNode*> kids;
    std::map<std::string, size_t> ids;
    for (TreeDataNode* k = node->pFirstChild; k; k = k->pNextSibling) {
        const std::string id = k->pItem && IsChannelItemType(k->pItem->nType) ? IdOf(k->pItem) : std::string();
        if (treeType == 1 && !id.empty()) {
            auto seen = ids.find(id);
            if (seen != ids.end()) {
                if (checkpoint && k->pItem->nType == TREE_ITEM_BAY)
                    kids[seen->second] = k;
                continue;
            }
            ids[id] = kids.size();
        }
        kids.push_back(k);
    }
    return kids;
}

void CopySubtree(TreeDataNode* node, std::vector<TreeNodeCopy>& out)
{
    std::vector<TreeDataNode*> stack{node};
    while (!stack.empty()) {
        TreeDataNode* n = stack.back();
        stack.pop_back();
        out.push_back(Copy(n));
        std::vector<TreeDataNode*> kids;
        for (TreeDataNode* k = n->pFirstChild; k; k = k->pNextSibling)
            kids.push_back(k);
        stack.insert(stack.end(), kids.rbegin(), kids.rend());
    }
}

// Whether the nearest widget above (the widget itself first) marked with late trees marks them late.
bool InLateArea(const QWidget* from)
{
    for (const QWidget* w = from; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QVariant late = w->property(kLateTrees);
        if (late.isValid())
            return late.toBool();
    }
    return false;
}

bool IsDepartmentItem(const TreeItem* item)
{
    return item->GetTypeMask().Test(KIND_DEPARTMENT) || item->GetTypeMask().Test(KIND_TOP_DEPARTMENT);
}

} // namespace

QDeviceTreeCtrl::QDeviceTreeCtrl(QWidget* parent, int treeType) : QTreeCtrlEx(parent), m_nTreeType(treeType)
{
    TreeIconTable::LoadIconTable();
    m_filter.m_bTypeFilter = true;
    m_strHistory = tr("History");
    setFocusPolicy(Qt::WheelFocus);
    setIconSize(QSize(20, 20));
    connect(this, &QDeviceTreeCtrl::sgnDevTreeCtrlMsg, this, &QDeviceTreeCtrl::OnDevTreeCtrlMsg, Qt::QueuedConnection);
    connect(this, &QTreeCtrlEx::itemClicked, this, &QDeviceTreeCtrl::OnItemClicked);
    connect(this, &QTreeCtrlEx::itemDoubleClicked, this, &QDeviceTreeCtrl::OnItemDoubleClicked);
    connect(this, &QTreeCtrlEx::itemPressed, this, &QDeviceTreeCtrl::OnItemPressed);
    connect(this, &QTreeCtrlEx::itemChanged, this, &QDeviceTreeCtrl::OnItemChanged);
    QLocalIni ini(QDir::currentPath() + QStringLiteral("/Localcfg.ini"));
    m_nLanguage = ini.ReadString(QStringLiteral("Language"), QStringLiteral("type"), QStringLiteral("1")).toInt();
}

QDeviceTreeCtrl::~QDeviceTreeCtrl()
{
    SetTreeMsgTransfer(nullptr);
    UnregisterTreeListener();
    if (m_build.joinable())
        m_build.join();
    if (m_reaper.joinable())
        m_reaper.join();
}

void QDeviceTreeCtrl::InitDeviceTreeCtrl(ITreeDataMgrComponent* manager, int mask1, int mask2, int treeKind)
{
    UnregisterTreeListener();
    m_pManager = manager;
    m_nMask1 = mask1;
    m_nMask2 = mask2;
    m_nTreeKind = treeKind;
    if (!m_pManager)
        return;
    ListenerProxy* proxy = ListenerProxy::Of(m_pManager);
    proxy->SetTarget(this);
    m_pManager->SetListener(proxy);
    RequestTree();
}

void QDeviceTreeCtrl::UnregisterTreeListener()
{
    if (!m_pManager)
        return;
    if (m_build.joinable())
        m_build.join();
    ListenerProxy::Of(m_pManager)->SetTarget(nullptr);
    m_pManager = nullptr;
    std::lock_guard<std::mutex> g(m_mutexMsg);
    m_listMsg.clear();
}

void QDeviceTreeCtrl::ForgetManager(ITreeDataMgrComponent* manager)
{
    ListenerProxy::Forget(manager);
}

void QDeviceTreeCtrl::SetLateTrees(QWidget* area, bool late)
{
    if (area)
        area->setProperty(kLateTrees, late);
}

void QDeviceTreeCtrl::showEvent(QShowEvent* event)
{
    QTreeCtrlEx::showEvent(event);
    if (m_bTreeWaiting)
        ReadTree();
}

void QDeviceTreeCtrl::RequestTree()
{
    if (!isVisible() && InLateArea(this)) {
        m_bTreeWaiting = true;
        return;
    }
    ReadTree();
}

void QDeviceTreeCtrl::ReadTree()
{
    m_bTreeWaiting = false;
    // Trees with a worker come from its documents; a history tree of the
    // manager keeps the manager's record file (the worker's are documents).
    if (m_pTreeMsgTransfer && !(m_nTreeType == 3 && m_pManager)) {
        m_pTreeMsgTransfer->RequestTree(this);
        return;
    }
    if (!m_pManager)
        return;
    if (m_build.joinable())
        m_build.join();
    m_bBuilding = true;
    ITreeDataMgrComponent* manager = m_pManager;
    const int type = m_nTreeType, mask1 = m_nMask1, mask2 = m_nMask2, kind = m_nTreeKind;
    const bool showCount = m_bShowCount;
    const int iconFlags = m_nIconFlags;
    const bool byIp = m_nNameMode != 0;
    m_build = std::thread([this, manager, type, mask1, mask2, kind, showCount, iconFlags, byIp] {
        auto built = new Built;
        manager->LockTree();
        TreeDataNode* root = type == 2   ? manager->GetFavorite(mask1, mask2, kind)
                             : type == 3 ? manager->GetHistory(mask1, mask2, kind)
                                         : manager->GetDevice(mask1, mask2, kind);
        {
            // Every notice queued so far is part of what is read now.
            std::lock_guard<std::mutex> g(m_mutexMsg);
            std::deque<TreeCtrlMsg> keep;
            for (TreeCtrlMsg& m : m_listMsg)
                if (m.nType < TreeCtrlMsg::Reset || m.nType == TreeCtrlMsg::FavouriteChange)
                    keep.push_back(std::move(m));
            m_listMsg.swap(keep);
        }
        if (root) {
            struct Step {
                TreeDataNode* node;
                TreeItem* parent;
                TreeDataNode* foldedDevice; // the device a channel stands for, when folded
            };
            std::vector<Step> stack{{root, nullptr, nullptr}};
            // The channels of a folded device share one copy of its id.
            const TreeDataNode* idDevice = nullptr;
            QString deviceId;
            while (!stack.empty()) {
                const Step s = stack.back();
                stack.pop_back();
                if (s.parent && !Admits(s.node))
                    continue;
                const TreeNodeCopy c = Copy(s.node);
                TreeItem* under = s.parent;
                TreeDataNode* folded = nullptr;
                if (type == 1 && s.parent && Folds(m_filter, c)) {
                    // The device gives its place to its channels.
                    folded = s.node;
                } else {
                    const TreeDataNode* device = s.foldedDevice;
                    TreeItem* item = NewItem(c, s.parent,
                                             device     ? DeviceTypeOfItemType(device->pItem->nType)
                                             : s.parent ? s.parent->GetDeviceType()
                                                        : -1);
                    if (device) {
                        if (device != idDevice) {
                            idDevice = device;
                            deviceId = QString::fromStdString(IdOf(device->pItem));
                        }
                        item->SetChnlDevId(deviceId);
                        built->folded[s.foldedDevice].append(s.node);
                    }
                    item->setIcon(0, GetTreeIcon(item->GetTypeMask(), item->GetStatus(), iconFlags));
                    if (byIp && item->IsDevice() && !item->GetIp().isEmpty())
                        item->setData(0, item->GetIp());
                    if (s.parent)
                        s.parent->appendChild(item);
                    else
                        built->top = item;
                    built->nodeItem.insert(s.node, item);
                    if (!item->GetId().isEmpty())
                        built->idItem.insert(item->GetId(), item);
                    if (IsDepartmentItem(item))
                        built->counts[item]; // every department shows its counts, 0 of 0 at least
                    if (item->IsDevice() || device) {
                        for (TreeItem* a = item->parent(); a; a = a->parent()) {
                            if (!IsDepartmentItem(a))
                                continue;
                            Count& n = built->counts[a];
                            ++n.total;
                            if (item->GetStatus() & 0x1)
                                ++n.online;
                        }
                    }
                    under = item;
                }
                // Children pushed last-first, so they come out in order.
                const std::vector<TreeDataNode*> kids = ShownChildren(s.node, type);
                for (auto k = kids.rbegin(); k != kids.rend(); ++k)
                    stack.push_back({*k, under, folded ? folded : nullptr});
            }
            DropEmptyDevices(built);
        }
        manager->UnlockTree();
        if (showCount) {
            for (auto it = built->counts.begin(); it != built->counts.end(); ++it)
                it.key()->setData(
                    0,
                    QStringLiteral("%1 (%2/%3)").arg(it.key()->GetName()).arg(it.value().online).arg(it.value().total));
        }
        QMetaObject::invokeMethod(
            this,
            [this, built] {
                ApplyBuilt(built);
                if (GetRootItem())
                    emit sgnReCreateTree(true);
                // The signals that came while the manager's tree was read, each for one message.
                for (; m_nDeferred > 0; --m_nDeferred)
                    QMetaObject::invokeMethod(this, &QDeviceTreeCtrl::OnDevTreeCtrlMsg, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    });
}

void QDeviceTreeCtrl::DropEmptyDevices(Built* built) const
{
    if (m_nTreeType != 1 || KeepsEmptyDevices(m_filter.m_nModuleType))
        return;
    ITreeCtrlFilter* own = m_pFilter;
    std::vector<std::pair<const TreeDataNode*, TreeItem*>> empty;
    built->nodeItem.ForEach([&](const TreeDataNode* node, TreeItem* item) {
        const NodeTypeMask kind = GetDeviceKindMask(item->GetDeviceType());
        if (item->IsDevice() && item->childCount() == 0 && IsNotKind42(kind) &&
            !(own && own->FilterNode(kind, NodeTypeMask(-1), item->GetDeviceType(), -1, true)))
            empty.emplace_back(node, item);
    });
    for (const auto& e : empty) {
        TreeItem* item = e.second;
        for (TreeItem* a = item->parent(); a; a = a->parent()) {
            if (!IsDepartmentItem(a))
                continue;
            Count& n = built->counts[a];
            --n.total;
            if (item->GetStatus() & 0x1)
                --n.online;
        }
        built->idItem.remove(item->GetId(), item);
        if (TreeItem* parent = item->parent())
            parent->removeChild(item);
        delete item;
        built->nodeItem.remove(e.first);
    }
}

TreeItem* QDeviceTreeCtrl::NewItem(const TreeNodeCopy& c, TreeItem* parent, int parentDeviceType) const
{
    auto* item = new TreeItem(const_cast<QDeviceTreeCtrl*>(this), parent);
    QString name = QString::fromStdString(c.name);
    // A favourites or history entry of a channel without name.
    if (name.isEmpty() && m_nTreeType != 1 && IsChannelItemType(c.type))
        name = tr("unknown channel");
    item->setData(0, name);
    item->SetName(name);
    item->SetId(QString::fromStdString(c.id));
    item->SetItemType(c.type);
    const int deviceType = IsDeviceItemType(c.type) ? DeviceTypeOfItemType(c.type) : parentDeviceType;
    item->SetDeviceType(deviceType);
    if (IsChannelItemType(c.type)) {
        item->SetTypeMask(TreeNodeFilter::ChannelItemKind(c.type, c.id, deviceType));
        item->SetKindMask(GetDeviceKindMask(deviceType));
        if (parent)
            item->SetChnlDevId(parent->GetId());
    } else {
        item->SetTypeMask(ItemTypeMask(c.type, deviceType));
    }
    item->SetStatus(StatusOf(c.type, c.state));
    item->SetIp(QString::fromStdString(c.ip));
    item->SetSn(QString::fromStdString(c.sn));
    item->SetProvider(QString::fromStdString(c.provider));
    item->SetNode(c.node);
    if (c.type == TREE_ITEM_DIR)
        item->setFlags(63);
    if (m_bCheckable)
        item->setCheckState(0, Qt::Unchecked);
    return item;
}

void QDeviceTreeCtrl::ApplyBuilt(Built* built)
{
    std::unique_ptr<Built> b(built);
    if (m_build.joinable())
        m_build.join();
    BeginResetModel();
    TreeItem* old = GetRootItem();
    if (old)
        GetInvisibleRoot()->removeChild(old);
    m_mapNodeItem.swap(b->nodeItem);
    m_mapFolded.swap(b->folded);
    m_mapIdItem.swap(b->idItem);
    m_mapCheckedItems.clear();
    m_mapDepCount.swap(b->counts);
    EndResetModel();
    if (b->top) {
        InsertTopItem(0, b->top);
        b->top = nullptr;
    }
    // The old tree and maps are freed off the user-interface thread.
    b->top = old;
    if (m_reaper.joinable())
        m_reaper.join();
    m_reaper = std::thread([dead = b.release()] {
        delete dead;
        // The build ran on a thread of its own: hand its freed memory back.
        malloc_trim(0);
    });
    m_bBuilding = false;
    m_bLoaded = true;
    if (!m_bShowEmptyDep)
        CheckDepWithoutDev();
    ApplyHistoryOptions();
    emit sgnTreeLoaded();
}

void QDeviceTreeCtrl::ShowOrHideDep(TreeItem* dep)
{
    if (m_nTreeType != 1 || !dep || dep == GetRootItem() || !dep->parent())
        return;
    // Without device items every count is 0: nothing is hidden then.
    const bool devices =
        (m_nMask1 & 0x2) || m_filter.typeMask.Test(KIND_DEVICE) || m_filter.typeMask.Test(KIND_CHANNEL);
    const bool hide = !m_bShowEmptyDep && devices && m_mapDepCount.value(dep).total == 0;
    const QModelIndex index = Model()->IndexFromItem(dep);
    if (index.isValid() && isRowHidden(index.row(), index.parent()) != hide)
        setRowHidden(index.row(), index.parent(), hide);
}

void QDeviceTreeCtrl::SetShowCount(bool on)
{
    if (m_bShowCount == on)
        return;
    m_bShowCount = on;
    for (auto it = m_mapDepCount.begin(); it != m_mapDepCount.end(); ++it)
        Relabel(it.key());
}

void QDeviceTreeCtrl::SetNameMode(int mode)
{
    if (mode == m_nNameMode)
        return;
    m_nNameMode = mode;
    for (TreeItem* item : m_mapIdItem) {
        const QString label = item->IsDevice()    ? DeviceLabel(item, m_nNameMode)
                              : item->IsChannel() ? ChannelLabel(item, m_nNameMode, m_filter)
                                                  : item->data(0);
        if (item->setData(0, label))
            RefreshItem(item);
    }
    // A sorted tree is sorted again by its new labels.
    if (m_nSortMode != 0) {
        const int sort = m_nSortMode;
        m_nSortMode = 0;
        SetSortMode(sort);
    }
    ResetView();
}

void QDeviceTreeCtrl::DepCount(TreeItem* dep, int* total, int* online) const
{
    const Count c = m_mapDepCount.value(dep);
    if (total)
        *total = c.total;
    if (online)
        *online = c.online;
}

TreeItem* QDeviceTreeCtrl::FirstItemOfId(const QString& id) const
{
    const QList<TreeItem*> all = m_mapIdItem.values(id);
    return all.isEmpty() ? nullptr : all.last(); // values() lists the latest insert first
}

void QDeviceTreeCtrl::Relabel(TreeItem* dep)
{
    const Count c = m_mapDepCount.value(dep);
    const QString label =
        m_bShowCount ? QStringLiteral("%1 (%2/%3)").arg(dep->GetName()).arg(c.online).arg(c.total) : dep->GetName();
    if (dep->setData(0, label))
        RefreshItem(dep);
}

void QDeviceTreeCtrl::CountDevice(TreeItem* device, int sign)
{
    for (TreeItem* a = device->parent(); a && a != Model()->RootItem(); a = a->parent()) {
        if (!IsDepartmentItem(a))
            continue;
        Count& c = m_mapDepCount[a];
        c.total += sign;
        if (device->GetStatus() & 0x1)
            c.online += sign;
        Relabel(a);
        ShowOrHideDep(a);
    }
}

void QDeviceTreeCtrl::RaiseOnline(TreeItem* from, bool online)
{
    for (TreeItem* a = from->parent(); a && a != Model()->RootItem(); a = a->parent()) {
        if (!IsDepartmentItem(a))
            continue;
        m_mapDepCount[a].online += online ? 1 : -1;
        Relabel(a);
    }
}

void QDeviceTreeCtrl::IndexItem(TreeItem* item)
{
    m_mapNodeItem.insert(item->GetNode(), item);
    if (!item->GetId().isEmpty())
        m_mapIdItem.insert(item->GetId(), item);
}

void QDeviceTreeCtrl::UnindexSubtree(TreeItem* item)
{
    std::vector<TreeItem*> stack{item};
    while (!stack.empty()) {
        TreeItem* i = stack.back();
        stack.pop_back();
        if (m_mapNodeItem.value(i->GetNode()) == i)
            m_mapNodeItem.remove(i->GetNode());
        m_mapIdItem.remove(i->GetId(), i);
        m_mapDepCount.remove(i);
        m_mapCheckedItems.remove(i);
        for (TreeItem* c : i->children())
            stack.push_back(c);
    }
}

void QDeviceTreeCtrl::RemoveItem(TreeItem* item)
{
    if (!item)
        return;
    TreeItem* parent = item->parent();
    if (!parent)
        return;
    TakeBackCounts(item);
    UnindexSubtree(item);
    const int row = item->row();
    BeginRemoveRows(parent, row, row);
    parent->removeChild(item);
    EndRemoveRows();
    delete item;
}

bool QDeviceTreeCtrl::Admits(TreeDataNode* node) const
{
    const Device_Tree_Item* item = node ? node->pItem : nullptr;
    if (!item)
        return true;
    const bool kinds = m_filter.typeMask.Any();
    const int module = m_filter.m_nModuleType;
    if (IsDeviceItemType(item->nType)) {
        const int deviceType = DeviceTypeOfItemType(item->nType);
        if (kinds && !m_filter.IsDeviceKindShown(ItemTypeMask(item->nType, deviceType)))
            return false;
        if (module == 0)
            return true;
        // Without the module's kinds every device and channel kind counts.
        TreeNodeFilter filter = m_filter;
        if (!kinds)
            filter.typeMask = NodeTypeMask::Bits({KIND_DEVICE, KIND_CHANNEL});
        std::vector<TreeChannelFacts> channels;
        for (TreeDataNode* k = node->pFirstChild; k; k = k->pNextSibling) {
            TreeChannelFacts f;
            auto* ch = k->pItem ? dynamic_cast<const Device_Tree_Item_Chnl*>(k->pItem) : nullptr;
            if (ch && TreeNodeFilter::ReadChannelFacts(ch->strChannelId, deviceType, &f))
                channels.push_back(f);
        }
        return filter.DeviceHasModuleChannel(deviceType, channels, module);
    }
    if (IsChannelItemType(item->nType)) {
        const Device_Tree_Item* dev = node->pParent ? node->pParent->pItem : nullptr;
        const int deviceType = dev && IsDeviceItemType(dev->nType) ? DeviceTypeOfItemType(dev->nType) : -1;
        auto* ch = dynamic_cast<const Device_Tree_Item_Chnl*>(item);
        const NodeTypeMask kind =
            TreeNodeFilter::ChannelItemKind(item->nType, ch ? ch->strChannelId : std::string(), deviceType);
        if (kinds && !m_filter.IsChannelKindShown(kind))
            return false;
        TreeChannelFacts f;
        const bool known = ch && TreeNodeFilter::ReadChannelFacts(ch->strChannelId, deviceType, &f);
        // Channels the store does not know are not judged by rights.
        if (module != 0 && known && !m_filter.ChannelPassesModule(f, module))
            return false;
        // The module's own filter object comes last.
        ITreeCtrlFilter* own = m_pFilter;
        return !own ||
               own->FilterNode(GetDeviceKindMask(deviceType), kind, deviceType, known ? f.channelType : 0, false);
    }
    return true;
}

const QIcon* QDeviceTreeCtrl::GetIcon(const NodeTypeMask& mask, int status) const
{
    return GetTreeIcon(mask, status, m_nIconFlags);
}

void QDeviceTreeCtrl::ClearTree()
{
    TreeItem* top = GetRootItem();
    if (!top)
        return;
    RemoveItem(top);
    m_xmlDoc.reset();
}

void QDeviceTreeCtrl::LocateItem(const std::string& id)
{
    TreeItem* item = FindItemById(id);
    if (!item)
        return;
    SetCurrentItem(item);
    ExpandToItem(item);
    SetItemExpanded(item, 0, true);
}

void QDeviceTreeCtrl::GetDynamicChannels(std::list<TreeItem*>& out, TreeItem* from) const
{
    out.clear();
    if (!from)
        from = GetRootItem();
    if (!from)
        return;
    std::vector<TreeItem*> stack{from};
    while (!stack.empty()) {
        TreeItem* i = stack.back();
        stack.pop_back();
        if (i->GetTypeMask().Test(47))
            out.push_back(i);
        const QList<TreeItem*> kids = i->children();
        for (auto k = kids.rbegin(); k != kids.rend(); ++k)
            stack.push_back(*k);
    }
}

bool QDeviceTreeCtrl::SetItemCheckedById(const std::string& id, bool checked)
{
    if (id.empty())
        return false;
    TreeItem* item = FirstItemOfId(QString::fromStdString(id));
    if (!item)
        return false;
    SetItemChecked(item, checked, true);
    return true;
}

void QDeviceTreeCtrl::GetCheckedItems(std::list<TreeItem*>& out) const
{
    out.clear();
    TreeItem* top = GetRootItem();
    if (!top)
        return;
    std::vector<TreeItem*> stack{top};
    while (!stack.empty()) {
        TreeItem* i = stack.back();
        stack.pop_back();
        if (i->checkState(0) == Qt::Checked)
            out.push_back(i);
        const QList<TreeItem*> kids = i->children();
        for (auto k = kids.rbegin(); k != kids.rend(); ++k)
            stack.push_back(*k);
    }
}

// ---- notices of the manager (its thread, its tree lock held) ----

void QDeviceTreeCtrl::Push(TreeCtrlMsg&& msg)
{
    {
        std::lock_guard<std::mutex> g(m_mutexMsg);
        m_listMsg.push_back(std::move(msg));
    }
    // One signal per message, emitted after unlocking.
    emit sgnDevTreeCtrlMsg();
}

void QDeviceTreeCtrl::OnItemStateChange(TreeDataNode* node, bool)
{
    if (!node || !node->pItem)
        return;
    TreeCtrlMsg m;
    m.nType = TreeCtrlMsg::State;
    m.node = node;
    m.state = node->pItem->nState;
    Push(std::move(m));
}

void QDeviceTreeCtrl::OnItemDelete(TreeDataNode* node)
{
    TreeCtrlMsg m;
    m.nType = TreeCtrlMsg::Delete;
    m.node = node;
    Push(std::move(m));
}

void QDeviceTreeCtrl::OnItemInsert(TreeDataNode* node, TreeDataNode* parent, TreeDataNode* prev)
{
    if (!node)
        return;
    TreeCtrlMsg m;
    m.nType = TreeCtrlMsg::Insert;
    m.node = node;
    m.parent = parent;
    m.prev = prev;
    m.admitted = Admits(node);
    CopySubtree(node, m.nodes);
    Push(std::move(m));
}

void QDeviceTreeCtrl::OnDeviceInsert(TreeDataNode* node, TreeDataNode* parent, TreeDataNode* prev)
{
    OnItemInsert(node, parent, prev);
}

void QDeviceTreeCtrl::OnItemModify(TreeDataNode* node)
{
    if (!node)
        return;
    TreeCtrlMsg m;
    m.nType = TreeCtrlMsg::Modify;
    m.node = node;
    m.nodes.push_back(Copy(node));
    Push(std::move(m));
}

void QDeviceTreeCtrl::OnItemMove(TreeDataNode* node, TreeDataNode* parent, TreeDataNode* after)
{
    TreeCtrlMsg m;
    m.nType = TreeCtrlMsg::Move;
    m.node = node;
    m.parent = parent;
    m.prev = after;
    Push(std::move(m));
}

void QDeviceTreeCtrl::OnTreeReset(int, int)
{
    Push(TreeCtrlMsg());
}
void QDeviceTreeCtrl::OnTreeReload()
{
    Push(TreeCtrlMsg());
}

void QDeviceTreeCtrl::OnFavoriteReload()
{
    if (m_nTreeType == 2)
        Push(TreeCtrlMsg());
}

void QDeviceTreeCtrl::OnFavoriteChange()
{
    TreeCtrlMsg m;
    m.nType = TreeCtrlMsg::FavouriteChange;
    Push(std::move(m));
}

// ---- the message pump (user-interface thread) ----

void QDeviceTreeCtrl::OnDevTreeCtrlMsg()
{
    if (m_bBuilding) {
        // The manager's tree is being read: the message waits for it.
        ++m_nDeferred;
        return;
    }
    TreeCtrlMsg m;
    {
        std::lock_guard<std::mutex> g(m_mutexMsg);
        if (m_listMsg.empty())
            return;
        m = std::move(m_listMsg.front());
        m_listMsg.pop_front();
    }
    // A hidden organisation tree of an area of late trees reads the tree once shown.
    const bool whole = m.nType == TreeCtrlMsg::ReCreateTree || m.nType == TreeCtrlMsg::GroupInfo;
    if (whole && m_nTreeType == 1 && !isVisible() && InLateArea(this)) {
        m_bTreeWaiting = true;
        // Read once shown: the texts' memory goes back now.
        m = TreeCtrlMsg();
        malloc_trim(0);
        return;
    }
    switch (m.nType) {
    case TreeCtrlMsg::ReCreateTree:
        HandleReCreateTree(m);
        emit sgnTreeDataChanged();
        break;
    case TreeCtrlMsg::Favourite: HandleFavourite(m); break;
    case TreeCtrlMsg::History: HandleHistory(m); break;
    case TreeCtrlMsg::GroupInfo:
        m_filter.m_bTypeFilter = !(m_bSecondTreeAllowed && m.bFlag);
        HandleGetGroupInfo(m);
        emit sgnTreeDataChanged();
        break;
    case TreeCtrlMsg::DeviceChange:
        HandleDeviceNotify(m);
        emit sgnTreeDataChanged();
        break;
    case TreeCtrlMsg::DepartmentChange:
        HandleDepartmentNotify(m);
        emit sgnTreeDataChanged();
        break;
    case TreeCtrlMsg::StatusChange:
        HandleStatusNotify(m);
        emit sgnTreeDevStatusChanged();
        break;
    case TreeCtrlMsg::SecondTree:
        m_bSecondTree = m_bSecondTreeAllowed ? m.bFlag : false;
        if (m_bSecondTree)
            m_filter.m_bTypeFilter = false;
        break;
    case TreeCtrlMsg::ShowEmpty: SetShowEmptyDep(m.bFlag); break;
    case TreeCtrlMsg::Reset: RequestTree(); break;
    case TreeCtrlMsg::State:
        HandleState(m);
        emit sgnTreeDevStatusChanged();
        break;
    case TreeCtrlMsg::Insert:
        HandleInsert(m);
        ApplyHistoryOptions();
        emit sgnTreeDataChanged();
        break;
    case TreeCtrlMsg::Delete:
        HandleDelete(m);
        emit sgnTreeDataChanged();
        break;
    case TreeCtrlMsg::Modify:
        HandleModify(m);
        emit sgnTreeDataChanged();
        break;
    case TreeCtrlMsg::Move:
        HandleMove(m);
        emit sgnTreeDataChanged();
        break;
    case TreeCtrlMsg::FavouriteChange: emit sgnFavouriteChanged(); break;
    default: break;
    }
    if (whole && m_nTreeType == 1) {
        // A whole organisation's texts are large: their memory goes back once read.
        m = TreeCtrlMsg();
        malloc_trim(0);
    }
}

void QDeviceTreeCtrl::HandleState(const TreeCtrlMsg& m)
{
    TreeItem* item = m_mapNodeItem.value(m.node);
    if (!item)
        return;
    const int old = item->GetStatus();
    const int now = StatusOf(item->GetItemType(), m.state);
    item->SetStatus(now);
    item->setIcon(0, GetTreeIcon(item->GetTypeMask(), now, m_nIconFlags));
    RefreshItem(item);
    if (m_nTreeType == 1 && CountsAsDevice(item) && ((old ^ now) & 0x1))
        RaiseOnline(item, now & 0x1);
}

void QDeviceTreeCtrl::HandleInsert(const TreeCtrlMsg& m)
{
    TreeItem* parent = m_mapNodeItem.value(m.parent);
    if (!parent || m.nodes.empty()) {
        QBX_ERROR(kLog, "insert under an unknown item: skipped");
        return;
    }
    if (m_mapNodeItem.contains(m.node)) {
        QBX_ERROR(kLog, "insert of an item shown already: skipped");
        return;
    }
    if (!m.admitted)
        return;
    int row = 0;
    if (m.prev) {
        TreeItem* prev = ItemOrLastFolded(m.prev);
        row = prev && prev->parent() == parent ? prev->row() + 1 : parent->childCount();
    }
    if (m_nTreeType == 1 && Folds(m_filter, m.nodes.front())) {
        // A device shown as its channels: they go where the device would.
        const TreeNodeCopy& device = m.nodes.front();
        std::set<std::string> ids;
        for (const TreeNodeCopy& c : m.nodes) {
            if (c.parent != device.node || !IsChannelItemType(c.type) || !ids.insert(c.id).second)
                continue;
            TreeItem* item = NewItem(c, parent, DeviceTypeOfItemType(device.type));
            item->SetChnlDevId(QString::fromStdString(device.id));
            item->setIcon(0, GetTreeIcon(item->GetTypeMask(), item->GetStatus(), m_nIconFlags));
            Model()->BeginInsertRows(parent, row, row);
            parent->insertChild(row++, item);
            Model()->EndInsertRows();
            IndexItem(item);
            m_mapFolded[device.node].append(c.node);
            CountDevice(item, +1);
        }
        return;
    }
    QHash<TreeDataNode*, TreeItem*> made;
    std::set<std::pair<TreeDataNode*, std::string>> channels; // (parent, id): each channel once
    TreeItem* top = nullptr;
    for (const TreeNodeCopy& c : m.nodes) {
        TreeItem* p = top ? made.value(c.parent) : parent;
        if (!p)
            continue;
        if (m_nTreeType == 1 && top && IsChannelItemType(c.type) && !channels.insert({c.parent, c.id}).second)
            continue;
        TreeItem* item = NewItem(c, p, p->GetDeviceType());
        item->setIcon(0, GetTreeIcon(item->GetTypeMask(), item->GetStatus(), m_nIconFlags));
        if (item->IsDevice())
            item->setData(0, DeviceLabel(item, m_nNameMode));
        if (top)
            p->appendChild(item);
        else
            top = item;
        made.insert(c.node, item);
    }
    Model()->BeginInsertRows(parent, row, row);
    parent->insertChild(row, top);
    Model()->EndInsertRows();
    std::vector<TreeItem*> stack{top};
    while (!stack.empty()) {
        TreeItem* i = stack.back();
        stack.pop_back();
        IndexItem(i);
        if (IsDepartmentItem(i)) {
            m_mapDepCount[i];
            Relabel(i);
            ShowOrHideDep(i);
        }
        if (i->IsDevice() && m_nTreeType == 1)
            CountDevice(i, +1);
        for (TreeItem* c : i->children())
            stack.push_back(c);
    }
}

TreeItem* QDeviceTreeCtrl::ItemOrLastFolded(TreeDataNode* node) const
{
    const QList<TreeItem*> folded = FoldedChannels(node);
    return folded.isEmpty() ? m_mapNodeItem.value(node) : folded.last();
}

QList<TreeItem*> QDeviceTreeCtrl::FoldedChannels(TreeDataNode* device) const
{
    QList<TreeItem*> items;
    if (!device)
        return items;
    for (TreeDataNode* channel : m_mapFolded.value(device))
        if (TreeItem* i = m_mapNodeItem.value(channel))
            items << i;
    std::sort(items.begin(), items.end(), [](TreeItem* a, TreeItem* b) { return a->row() < b->row(); });
    return items;
}

void QDeviceTreeCtrl::HandleDelete(const TreeCtrlMsg& m)
{
    const QList<TreeItem*> folded = FoldedChannels(m.node);
    if (m_mapFolded.remove(m.node) == 0) {
        // A channel standing for its device leaves the device's list.
        TreeItem* channel = m_mapNodeItem.value(m.node);
        for (auto it = m_mapFolded.begin(); channel && channel->IsChannel() && it != m_mapFolded.end(); ++it)
            if (it->removeOne(m.node))
                break;
    }
    if (!folded.isEmpty()) {
        for (TreeItem* i : folded)
            RemoveItem(i);
        return;
    }
    TreeItem* item = m_mapNodeItem.value(m.node);
    if (!item) {
        QBX_ERROR(kLog, "removal of an unknown item: skipped");
        return;
    }
    RemoveItem(item);
}

void QDeviceTreeCtrl::HandleModify(const TreeCtrlMsg& m)
{
    TreeItem* item = m_mapNodeItem.value(m.node);
    if (!item || m.nodes.empty())
        return;
    const TreeNodeCopy& c = m.nodes.front();
    const int old = item->GetStatus();
    item->SetName(QString::fromStdString(c.name));
    item->SetStatus(StatusOf(item->GetItemType(), c.state));
    item->setIcon(0, GetTreeIcon(item->GetTypeMask(), item->GetStatus(), m_nIconFlags));
    if (IsDepartmentItem(item))
        Relabel(item);
    else
        item->setData(0, item->IsDevice() ? DeviceLabel(item, m_nNameMode) : item->GetName());
    RefreshItem(item);
    if (m_nTreeType == 1 && CountsAsDevice(item) && ((old ^ item->GetStatus()) & 0x1))
        RaiseOnline(item, item->GetStatus() & 0x1);
}

void QDeviceTreeCtrl::HandleMove(const TreeCtrlMsg& m)
{
    const QList<TreeItem*> folded = FoldedChannels(m.node);
    if (!folded.isEmpty()) {
        // A device shown as its channels moves them, in their order.
        TreeItem* to = m_mapNodeItem.value(m.parent);
        if (!to)
            return;
        for (TreeItem* i : folded) {
            CountDevice(i, -1);
            TreeItem* from = i->parent();
            const int oldRow = i->row();
            Model()->BeginRemoveRows(from, oldRow, oldRow);
            from->removeChild(i);
            Model()->EndRemoveRows();
        }
        TreeItem* after = ItemOrLastFolded(m.prev);
        int row = after && after->parent() == to ? after->row() + 1 : 0;
        for (TreeItem* i : folded) {
            Model()->BeginInsertRows(to, row, row);
            i->setParent(to);
            to->insertChild(row++, i);
            Model()->EndInsertRows();
            CountDevice(i, +1);
        }
        return;
    }
    TreeItem* item = m_mapNodeItem.value(m.node);
    TreeItem* parent = m_mapNodeItem.value(m.parent);
    if (!item || !parent || !item->parent()) {
        QBX_ERROR(kLog, "move of an unknown item: skipped");
        return;
    }
    for (TreeItem* a = parent; a; a = a->parent())
        if (a == item)
            return; // into its own subtree
    std::vector<TreeItem*> devices;
    std::vector<TreeItem*> stack{item};
    while (!stack.empty()) {
        TreeItem* i = stack.back();
        stack.pop_back();
        if (i->IsDevice())
            devices.push_back(i);
        for (TreeItem* c : i->children())
            stack.push_back(c);
    }
    if (m_nTreeType == 1)
        for (TreeItem* d : devices)
            CountDevice(d, -1);
    TreeItem* from = item->parent();
    const int oldRow = item->row();
    Model()->BeginRemoveRows(from, oldRow, oldRow);
    from->removeChild(item);
    Model()->EndRemoveRows();
    TreeItem* after = ItemOrLastFolded(m.prev);
    const int row = after && after->parent() == parent ? after->row() + 1 : 0;
    Model()->BeginInsertRows(parent, row, row);
    item->setParent(parent);
    parent->insertChild(row, item);
    Model()->EndInsertRows();
    if (m_nTreeType == 1)
        for (TreeItem* d : devices)
            CountDevice(d, +1);
}

// ---- search ----

bool QDeviceTreeCtrl::FilterTreeByText(const QString& text, TreeItem* parent)
{
    if (!parent)
        parent = GetRootItem();
    if (!parent)
        return false;
    bool result = false;
    const QList<TreeItem*> children = parent->children();
    for (TreeItem* q : children) {
        QString label = q->data(0);
        if (q->IsDepartment() && label.contains(QLatin1Char('/')))
            label = PlainLabel(label);
        if (SpellingTable::LabelMatches(label, q->GetSn(), text)) {
            result = true;
        } else if (FilterTreeByText(text, q)) {
            result = true;
        } else {
            RemoveItem(q);
        }
    }
    return result;
}

} // namespace Wyn
