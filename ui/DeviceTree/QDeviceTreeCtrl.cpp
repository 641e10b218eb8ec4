#include "ui/DeviceTree/QDeviceTreeCtrl.h"

#include <malloc.h>

#include <QDir>
#include <QDropEvent>
#include <QMetaObject>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <set>

#include "components/TreeDataManager/TreeItems.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/ITreeCtrlFilter.h"
#include "ui/DeviceTree/SpellingTable.h"
#include "ui/DeviceTree/TreeIconTable.h"
#include "ui/DeviceTree/TreeItemRules.h"
#include "ui/DeviceTree/TreeLateAreas.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/common/CExcelHtmlWriter.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QLocalIni.h"
#include "ui/common/QChannelId.h"

namespace Wyn {

namespace {

bool InLateArea(const QWidget* from)
{
    return TreeLateAreas::IsLate(from);
}

} // namespace

QDeviceTreeCtrl::QDeviceTreeCtrl(QWidget* parent, int treeType)
    : QTreeCtrlEx(parent), m_nTreeType(treeType),
      m_keptDeps(m_xmlDoc, m_mapIdItem, m_mapDepCount, m_options, m_nIconFlags, this, m_pModel),
      m_entries(m_mapIdItem, m_nIconFlags, this, m_pModel),
      m_removal(m_mapIdItem, m_mapDepCount, m_mapCheckedItems, m_pModel)
{
    TreeItem* root = GetInvisibleRoot();
    m_mapDepCount.SetInvisibleRoot(root);
    m_mapCheckedItems.SetInvisibleRoot(root);
    auto repaint = [this](TreeItem* item) { RefreshItem(item); };
    m_mapDepCount.relabelled = repaint;
    m_mapCheckedItems.marked = repaint;
    m_entries.relabelled = repaint;
    m_itemStatus.repaint = repaint;
    m_entries.remove = [this](TreeItem* item) { m_removal.Remove(item); };
    // A department's row hides while it holds no device, unless empty ones show.
    m_mapDepCount.totalChanged = [this](TreeItem* dep) {
        if (m_nTreeType != 1 || !dep || dep == GetRootItem() || !dep->parent())
            return;
        // Without device items every count is 0: nothing is hidden then.
        const NodeTypeMask& kinds = m_options.m_filter.typeMask;
        const bool devices = kinds.Test(KIND_DEVICE) || kinds.Test(KIND_CHANNEL);
        const bool hide = !m_bShowEmptyDep && devices && m_mapDepCount.Value(dep).total == 0;
        const QModelIndex index = Model()->IndexFromItem(dep);
        if (index.isValid() && isRowHidden(index.row(), index.parent()) != hide)
            setRowHidden(index.row(), index.parent(), hide);
    };
    m_build.readNode = [this](TreeBuild::Built* built, pugi::xml_node e, TreeItem* parent, TreeItem* prev) {
        return ReadNodeToTree(built, e, parent, prev);
    };
    // A whole tree in place: the empty departments hidden, a history's options
    // applied, and told.
    m_build.swapped = [this] {
        m_bLoaded = true;
        if (!m_bShowEmptyDep)
            CheckDepWithoutDev();
        if (m_nTreeType == 3)
            m_entries.ApplyOptions(GetRootItem(), m_strHistory, m_nMaxHistory);
        emit m_loadNotice.sgnTreeLoaded();
    };
    TreeIconTable::LoadIconTable();
    m_options.m_filter.m_bTypeFilter = true;
    m_strHistory = tr("History");
    setFocusPolicy(Qt::WheelFocus);
    setIconSize(QSize(20, 20));
    connect(this, &QDeviceTreeCtrl::sgnDevTreeCtrlMsg, this, &QDeviceTreeCtrl::OnDevTreeCtrlMsg, Qt::QueuedConnection);
    // One signal per queued message, emitted after unlocking.
    m_listMsg.pushed = [this] { emit sgnDevTreeCtrlMsg(); };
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
}

void QDeviceTreeCtrl::showEvent(QShowEvent* event)
{
    QTreeCtrlEx::showEvent(event);
    // The tree a hidden control of an area of late trees did not ask for yet.
    if (m_bTreeWaiting) {
        m_bTreeWaiting = false;
        if (m_pTreeMsgTransfer)
            m_pTreeMsgTransfer->RequestTree(this);
    }
}

void QDeviceTreeCtrl::RequestTree()
{
    m_bTreeWaiting = !isVisible() && InLateArea(this);
    if (!m_bTreeWaiting && m_pTreeMsgTransfer)
        m_pTreeMsgTransfer->RequestTree(this);
}

int QDeviceTreeCtrl::SetNameMode(int mode)
{
    if (mode == m_nNameMode)
        return mode;
    m_nNameMode = mode;
    // Modes other than 0 (names) and 1 (addresses) relabel nothing.
    m_mapIdItem.ForEach([this, mode](TreeItem* item) {
        if (mode == 0 || mode == 1) {
            const QString label = item->IsDevice()    ? DeviceLabel(item, m_nNameMode)
                                  : item->IsChannel() ? ChannelLabel(item, m_nNameMode, m_options.m_filter)
                                                      : item->data(0);
            if (item->setData(0, label))
                RefreshItem(item);
        }
    });
    // A sorted tree is sorted again by its new labels.
    if (m_nSortMode != 0) {
        const int sort = m_nSortMode;
        m_nSortMode = 0;
        SetSortMode(sort);
    }
    ResetView();
    return 0;
}

void QDeviceTreeCtrl::DeleteItem(TreeItem* item)
{
    m_removal.Delete(item);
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
    m_removal.Remove(top);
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
    TreeItem* item = FindItemById(id);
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

// ---- the message pump (user-interface thread) ----

void QDeviceTreeCtrl::OnDevTreeCtrlMsg()
{
    TreeCtrlMsg m;
    if (!m_listMsg.TakeFirst(m))
        return;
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
        m_options.m_filter.m_bTypeFilter = !(m_options.m_bSecondTreeAllowed && m.bFlag);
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
        m_bSecondTree = m_options.m_bSecondTreeAllowed ? m.bFlag : false;
        if (m_bSecondTree)
            m_options.m_filter.m_bTypeFilter = false;
        break;
    case TreeCtrlMsg::ShowEmpty: SetShowEmptyDep(m.bFlag); break;
    default: break;
    }
    if (whole && m_nTreeType == 1) {
        // A whole organisation's texts are large: their memory goes back once read.
        m = TreeCtrlMsg();
        malloc_trim(0);
    }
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
            m_removal.Remove(q);
        }
    }
    return result;
}

} // namespace Wyn
