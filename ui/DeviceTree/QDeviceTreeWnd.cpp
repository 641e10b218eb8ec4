#include "ui/DeviceTree/QDeviceTreeWnd.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <algorithm>
#include <pugixml.hpp>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/DeviceTree/QFavouriteBtnWnd.h"
#include "ui/DeviceTree/QHistoryBtnWnd.h"
#include "ui/DeviceTree/QTreeSearch.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "components/TreeDataManager/ITreeDataMgrComponent.h"
#include "components/TreeDataManager/ShowMask.h"
#include "components/TreeDataManager/TreeItems.h"
#include "components/TreeDataManager/TreeSharedState.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/FavouriteXml.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/common/QChannelId.h"

namespace Wyn {

namespace {

// The node kinds of show masks: departments, devices and channels as the
// masks say; with device-kind bits only those device kinds, else every kind.
NodeTypeMask ShowMaskKinds(int mask1, int mask2)
{
    NodeTypeMask kinds;
    for (int b = 4; b < 96; ++b)
        kinds.Set(b);
    kinds.Set(KIND_DEPARTMENT, (mask1 & SHOW_DEP) != 0);
    kinds.Set(KIND_DEVICE, (mask1 & SHOW_DEV) != 0);
    kinds.Set(KIND_CHANNEL, (mask1 & SHOW_CHNL) != 0);
    kinds.Set(KIND_FAV_ROOT, (mask1 & SHOW_FAV_DIR) != 0);
    kinds.Set(KIND_FOLDER, (mask1 & SHOW_FAV_DIR) != 0);
    if (!AnyDeviceKindBit(mask1, mask2))
        return kinds;
    for (bool selected : {false, true})
        for (int itemType = TREE_ITEM_DEV_FIRST; itemType <= TREE_ITEM_DEV_506; ++itemType) {
            const int deviceType = DeviceTypeOfItemType(itemType);
            if (!IsDeviceItemType(itemType) || (selected && !DeviceKindSelected(deviceType, mask1, mask2)))
                continue;
            const NodeTypeMask own = GetDeviceKindMask(deviceType);
            for (int b = 14; b <= 51; ++b)
                if (own.Test(b))
                    kinds.Set(b, selected);
        }
    return kinds;
}

// The live history windows, so that one's update is read by all.
std::vector<QDeviceTreeWnd*>& HistoryWindows()
{
    static std::vector<QDeviceTreeWnd*> all;
    return all;
}

// The live favourites windows, so that an import reaches all.
std::vector<QDeviceTreeWnd*>& FavouriteWindows()
{
    static std::vector<QDeviceTreeWnd*> all;
    return all;
}

// Favourites files larger than this are not read.
const qint64 kFavouritesFileMax = 1048576;

} // namespace

QDeviceTreeWnd::QDeviceTreeWnd(QWidget* parent, int windowType)
    : QWidget(parent), m_nWndType(windowType), m_pTreeSearch(new QTreeSearch(this)), m_pSearch(m_pTreeSearch->Edit()),
      m_pBtnWnd(new QHistoryBtnWnd(this)), m_pFavBtnWnd(new QFavouriteBtnWnd(this)),
      m_pTree(new QDeviceTreeCtrl(this, windowType))
{
    SetupForm();
    m_pFavBtnWnd->setVisible(windowType == 2);
    m_pBtnWnd->setVisible(windowType == 3);
    if (windowType == 2) {
        connect(m_pFavBtnWnd, &QFavouriteBtnWnd::sgnFavBtnClick, this, &QDeviceTreeWnd::OnBtnClicked);
        FavouriteWindows().push_back(this);
    }
    if (windowType == 3) {
        connect(m_pBtnWnd, &QHistoryBtnWnd::sgnBtnClearClicked, this, &QDeviceTreeWnd::OnClearHisClicked);
        HistoryWindows().push_back(this);
    }
    m_pTree->SetOwnerWnd(this);
    connect(m_pTreeSearch, &QTreeSearch::sgnSearchBtnClicked, this, &QDeviceTreeWnd::OnSearchBtnClicked);
    connect(m_pTree, &QDeviceTreeCtrl::sgnItemClicked, this, &QDeviceTreeWnd::OnItemClicked);
    connect(m_pTree, &QDeviceTreeCtrl::sgnItemDbClicked, this, &QDeviceTreeWnd::OnItemDbClicked);
    // The control tells a right click (or the menu key) once, from its context-menu event.
    connect(m_pTree, &QDeviceTreeCtrl::sgnItemRClicked, this, &QDeviceTreeWnd::OnItemRClicked);
    // The window's drags carry screen points; the control's are in its viewport.
    connect(m_pTree, &QDeviceTreeCtrl::sgnItemDrag, this, [this](TreeItem* i, int x, int y) {
        const QPoint at = m_pTree->viewport()->mapToGlobal(QPoint(x, y));
        emit sgnItemDrag(i, at.x(), at.y(), this);
    });
    connect(m_pTree, &QDeviceTreeCtrl::sgnTreeDevStatusChanged, this, &QDeviceTreeWnd::sgnTreeDevStatusChanged);
    connect(m_pTree, &QDeviceTreeCtrl::sgnReCreateTree, this, &QDeviceTreeWnd::OnReCreateTree);
    // A tree read empty is re-created without a top item: told as loaded all the same.
    connect(m_pTree, &QDeviceTreeCtrl::sgnTreeLoaded, this, [this] {
        if (!GetRootItem())
            emit sgnTreeLoaded(this);
    });
    connect(m_pTree, &QDeviceTreeCtrl::sgnItemCheck, this, &QDeviceTreeWnd::OnItemCheck);
    connect(m_pTree, &QDeviceTreeCtrl::sgnTreeDataChanged, this, &QDeviceTreeWnd::sgnTreeDataChanged);
    connect(m_pTree, &QDeviceTreeCtrl::sgnWndRClicked, this, &QDeviceTreeWnd::sgnTreeWndRClicked);
}

QDeviceTreeWnd::~QDeviceTreeWnd()
{
    for (auto* list : {&HistoryWindows(), &FavouriteWindows()})
        list->erase(std::remove(list->begin(), list->end(), this), list->end());
    // The control stops listening before its manager goes.
    UnregisterTreeListener();
}

void QDeviceTreeWnd::SetupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QDeviceTreeWnd"));
    resize(223, 453);
    // The console's dark colours in place of the light ones of the first skin.
    setStyleSheet(QStringLiteral(
        "QWidget#widget{border-image:url(skin/theme/QTreeWnd/TReeBK.svg) 15 15 15 15 stretch stretch;}"
        "QTreeView{background-color:#1a2029;border:none;}"
        "QTreeView::branch{background:transparent;}"
        "QTreeView::item{color:#d8dde6;background:transparent;height:20px;}"
        "QTreeView::item:selected{background:#3b82c4;}"
        "QTreeView::branch:has-children:!has-siblings:closed,QTreeView::branch:closed:has-children:has-siblings"
        "{border-image:none;image:url(skin/theme/QTreeWnd/branch_closed.svg);}"
        "QTreeView::branch:open:has-children:!has-siblings,QTreeView::branch:open:has-children:has-siblings"
        "{border-image:none;image:url(skin/theme/QTreeWnd/branch_open.svg);}"));
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto* widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    auto* verticalLayout_3 = new QVBoxLayout(widget);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(4);
    verticalLayout_3->setContentsMargins(2, 0, 9, 0);
    auto* widget_2 = new QWidget(widget);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setMinimumHeight(30);
    auto* horizontalLayout = new QHBoxLayout(widget_2);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_pTreeSearch->setParent(widget_2);
    m_pTreeSearch->setMinimumHeight(30);
    m_pTreeSearch->setMaximumHeight(32);
    horizontalLayout->addWidget(m_pTreeSearch);
    m_pBtnWnd->setParent(widget_2);
    QSizePolicy fixedWidth(QSizePolicy::Fixed, QSizePolicy::Preferred);
    fixedWidth.setHeightForWidth(m_pBtnWnd->sizePolicy().hasHeightForWidth());
    m_pBtnWnd->setSizePolicy(fixedWidth);
    m_pBtnWnd->setFixedSize(25, 20);
    horizontalLayout->addWidget(m_pBtnWnd);
    verticalLayout_3->addWidget(widget_2);
    m_pFavBtnWnd->setParent(widget);
    m_pFavBtnWnd->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pFavBtnWnd->setFixedHeight(30);
    verticalLayout_3->addWidget(m_pFavBtnWnd);
    m_pTree->setParent(widget);
    verticalLayout_3->addWidget(m_pTree);
    verticalLayout->addWidget(widget);
    setWindowTitle(QCoreApplication::translate("QDeviceTreeWnd", "QDeviceTreeWnd"));
    // The skin of the tree windows replaces the built-in sheet.
    setObjectName(QStringLiteral("QTreeWnd"));
    QCommon::LoadSkin(this, QStringLiteral("QTreeWnd"));
}

void QDeviceTreeWnd::SetTreeDataManager(ITreeDataMgrComponent* manager)
{
    if (manager == m_pManager)
        return;
    UnregisterTreeListener();
    m_pManager = manager;
}

ITreeDataMgrComponent* QDeviceTreeWnd::TreeDataManager() const
{
    return m_pOwnManager ? m_pOwnManager.get() : m_pManager;
}

void QDeviceTreeWnd::InitDeviceTreeCtrl(int mask1, int mask2, int treeKind)
{
    m_nMask1 = mask1;
    m_nMask2 = mask2;
    m_nTreeKind = treeKind;
    // Favourites trees read the worker's documents when there is one; a history
    // window of the manager keeps the manager's record file, in its own format.
    if (m_nWndType == 2 && m_pTree->TreeMsgTransfer()) {
        m_pTree->RequestTree();
        return;
    }
    // Organisation trees read the worker's document, with the node kinds of the masks
    // (the kinds set before, when set).
    if (m_nWndType == 1 && m_pTree->TreeMsgTransfer()) {
        const NodeTypeMask set = m_pTree->Filter().typeMask;
        m_pTree->InitDeviceTreeCtrl(set.Any() ? set : ShowMaskKinds(mask1, mask2), m_pTree->m_bCheckable,
                                    m_pTree->m_bShowCount, m_nWndType, m_pTree->m_nIconFlags,
                                    m_pTree->m_bCheckAlone ? 1 : 0, m_pTree->IsSecondTreeAllowed(), qbx::DStr(), 0);
        return;
    }
    if (m_pManager && !m_pOwnManager) {
        m_pTree->UnregisterTreeListener();
        m_pOwnManager.reset(m_pManager->CreateTreeManager());
        if (m_pOwnManager)
            m_pOwnManager->SetHistoryLimit(m_pTree->m_nMaxHistory);
    }
    m_pTree->InitDeviceTreeCtrl(TreeDataManager(), mask1, mask2, treeKind);
}

int QDeviceTreeWnd::InitDeviceTreeCtrl(const NodeTypeMask& typeMask, bool checkable, bool showCount, int iconFlags,
                                       int checkAlone, bool allowSecondTree, const std::string& path, int extra)
{
    // Every tree with a worker reads its documents (a history tree its file's).
    return m_pTree->InitDeviceTreeCtrl(typeMask, checkable, showCount, m_nWndType, iconFlags, checkAlone,
                                       allowSecondTree, path, extra);
}

void QDeviceTreeWnd::SetTreeMsgTransfer(CTreeMsgTransfer* worker)
{
    m_pTree->SetTreeMsgTransfer(worker);
}

void QDeviceTreeWnd::UnregisterTreeListener()
{
    m_pTree->UnregisterListener();
    m_pTree->UnregisterTreeListener();
    // The window's own manager goes now: the hub's components it uses are
    // released after the modules are told to unregister.
    if (m_pOwnManager) {
        ITreeDataMgrComponent* gone = m_pOwnManager.get();
        m_pOwnManager.reset();
        QDeviceTreeCtrl::ForgetManager(gone);
    }
}

void QDeviceTreeWnd::SetMaxHistory(int max)
{
    m_pTree->SetMaxHistory(max);
    if (m_pOwnManager)
        m_pOwnManager->SetHistoryLimit(m_pTree->m_nMaxHistory);
}

void QDeviceTreeWnd::LocateItem(const std::string& id)
{
    m_pTree->LocateItem(id);
}

void QDeviceTreeWnd::ClearSearch()
{
    const QSignalBlocker quiet(m_pSearch);
    m_pTreeSearch->ClearSearch();
    m_pTreeSearch->ClearButton()->hide();
}

void QDeviceTreeWnd::GetDynamicChannels(std::list<TreeItem*>& out, TreeItem* from) const
{
    m_pTree->GetDynamicChannels(out, from);
}

void QDeviceTreeWnd::OnReCreateTree(bool ok)
{
    const bool searched = ok && m_bSearchPending;
    if (searched) {
        m_pTree->FilterTreeByText(m_strSearchText);
        m_pTree->expandAll();
        m_bSearchPending = false;
    } else {
        m_pTreeSearch->OnTreeReCreate(ok);
    }
    m_pTree->m_bSearchView = searched;
    emit sgnTreeLoaded(this);
    emit sgnReCreateTree(ok && !searched, this);
}

void QDeviceTreeWnd::OnSearchBtnClicked(const QString& text)
{
    if (m_pTree->m_bFavModified && !text.isEmpty()) {
        if (QCommon::ShowMessageBox(this,
                                    tr("Some contents have not been saved. These contents may become lost after the "
                                       "search operation. Are you sure to search now?"),
                                    QCommon::MsgOkCancel) != QCommon::AnswerOk) {
            m_pTreeSearch->SetLastSearch(QString());
            return;
        }
        // The changes go: the favourites are read again as the server holds them
        // (the worker's copy is the server's; the manager keeps the edits in its tree).
        if (m_nWndType == 2 && !m_pTree->TreeMsgTransfer())
            if (ITreeDataMgrComponent* manager = TreeDataManager())
                manager->ReloadFavourites();
    }
    m_bSearchPending = !text.isEmpty();
    m_strSearchText = text;
    m_pTree->RequestTree();
    m_pTreeSearch->SetLastSearch(text);
    m_pTree->SetFavModified(false);
}

void QDeviceTreeWnd::Search(const QString& text)
{
    m_strSearchText = text;
    // From the whole tree again; the search runs once it is read.
    if (text.isEmpty() || m_pTree->IsSearchView()) {
        m_bSearchPending = !text.isEmpty();
        m_pTree->RequestTree();
        return;
    }
    m_bSearchPending = false;
    m_pTree->FilterTreeByText(text);
    m_pTree->expandAll();
    if (m_nWndType == 1)
        m_pTree->m_bSearchView = true;
}

void QDeviceTreeWnd::SetSortMode(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    m_nSortMode = mode;
    // The tree read from the worker's document is sorted by the control itself.
    if (m_nWndType == 1 && (m_pTree->TreeMsgTransfer() || !TreeDataManager())) {
        m_pTree->SetSortMode(mode);
        return;
    }
    ITreeDataMgrComponent* manager = TreeDataManager();
    if (m_nWndType != 1 || !manager)
        return;
    // Devices sort by name while names are shown, by address while addresses are.
    const int deviceOrder = GetNameMode() == 0 ? 1 : 0;
    manager->LockTree();
    if (mode == 0) {
        // The delivered order: the manager reads the organisation again.
        manager->ClearTree();
        manager->SetSortType(-1, -1, deviceOrder);
    } else {
        manager->SetSortType(1, mode == 2 ? 1 : 2, deviceOrder);
    }
    manager->UnlockTree();
}

void QDeviceTreeWnd::ReloadTree(bool showDevices)
{
    if (m_nWndType != 1 || (showDevices && IsSecondTreeShown()))
        return;
    m_pTree->SetTypeFilter(showDevices);
    if (m_pTree->TreeMsgTransfer()) {
        m_pTree->RequestTree();
        return;
    }
    const int mask1 = showDevices ? (m_nMask1 | 0x2) : (m_nMask1 & ~0x2);
    // The manager reads the organisation again with the new masks.
    m_pTree->UnregisterTreeListener();
    if (ITreeDataMgrComponent* manager = TreeDataManager()) {
        manager->LockTree();
        manager->ClearTree();
        manager->UnlockTree();
    }
    InitDeviceTreeCtrl(mask1, m_nMask2, m_nTreeKind);
}

bool QDeviceTreeWnd::HasEncoderUnit(const QString& deviceId) const
{
    // A device with an encoder unit shows video channels.
    for (TreeItem* d : m_pTree->ItemsOfId(deviceId)) {
        if (!d->IsDevice())
            continue;
        for (TreeItem* c : d->children())
            if (c->IsVideoChannel())
                return true;
    }
    return false;
}

int QDeviceTreeWnd::DeleteItem(TreeItem* item)
{
    if (!item || m_nWndType != 2)
        return 0;
    if (item->childCount() > 0 &&
        QCommon::ShowMessageBox(this, tr("Node has child, delete or not"), QCommon::MsgOkCancel) != QCommon::AnswerOk)
        return 2;
    return m_pTree->DeleteFavouriteItem(item) ? 1 : 0;
}

void QDeviceTreeWnd::ClearTree()
{
    m_pTree->ClearTree();
}

bool QDeviceTreeWnd::HasEncoderUnit(const char* deviceId) const
{
    CTreeMsgTransfer* worker = m_pTree->TreeMsgTransfer();
    return deviceId && worker && worker->HasEncoderUnit(deviceId);
}

int QDeviceTreeWnd::SaveFavourites()
{
    if (m_nWndType != 2)
        return -1;
    return m_pTree->SaveFavourites();
}

bool QDeviceTreeWnd::ExportFavourites(const std::string& path)
{
    if (m_nWndType == 2 && m_pTree->TreeMsgTransfer()) {
        m_pTree->ExportFavourites(path);
        return true;
    }
    if (m_nWndType != 2 || !TreeDataManager())
        return false;
    const std::string text = TreeShared::OwnerFileText();
    pugi::xml_document doc;
    // The declaration is kept, so the file names its encoding as the server text does.
    if (text.empty() || !doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration)) {
        QBX_ERROR("QDeviceTreeWnd", "ExportFavourites:: no readable favourites to write");
        return false;
    }
    return doc.save_file(path.c_str(), "\t");
}

int QDeviceTreeWnd::ImportFavourites(const std::string& path)
{
    if (m_nWndType == 2 && m_pTree->TreeMsgTransfer()) {
        if (!m_pTree->ImportFavourites(path))
            return -2;
        // Not on the server yet: Save stores them.
        m_pTree->SetFavModified(true);
        return 0;
    }
    if (m_nWndType != 2 || !TreeDataManager())
        return -1;
    const QString file = QString::fromStdString(path);
    QFile f(file);
    QString refusal;
    std::string text;
    if (!f.open(QIODevice::ReadOnly)) {
        refusal = tr("The file %1 cannot be read.").arg(file);
    } else if (f.size() > kFavouritesFileMax) {
        refusal = tr("The file %1 is too large for a favourites file.").arg(file);
    } else {
        text = f.readAll().toStdString();
        std::string why;
        if (!IsFavouritesFileText(text.c_str(), &why))
            refusal = tr("The file %1 is not a favourites file (%2). The favourites are unchanged.")
                          .arg(file, QString::fromStdString(why));
    }
    if (!refusal.isEmpty()) {
        QBX_ERROR("QDeviceTreeWnd", "ImportFavourites:: %s refused", path.c_str());
        QCommon::ShowMessageBox(this, refusal, QCommon::MsgOk);
        return -2;
    }
    TreeShared::SetOwnerFileText(text);
    for (QDeviceTreeWnd* w : FavouriteWindows())
        if (ITreeDataMgrComponent* manager = w->TreeDataManager())
            manager->ReloadFavourites();
    if (CTreeMsgTransfer* worker = m_pTree->TreeMsgTransfer())
        worker->ImportFavourites(path);
    // Not on the server yet: Save stores them.
    m_pTree->SetFavModified(true);
    return 0;
}

void QDeviceTreeWnd::ChooseAndImportFavourites()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Import Favourites"), QString(), tr("Favourites (*.xml);;All files (*)"));
    if (!path.isEmpty())
        ImportFavourites(path.toStdString());
}

void QDeviceTreeWnd::ChooseAndExportFavourites()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Export Favourites"), QStringLiteral("favorite.xml"),
                                                      tr("Favourites (*.xml)"));
    if (!path.isEmpty() && !ExportFavourites(path.toStdString()))
        QCommon::ShowMessageBox(this, tr("The favourites could not be written to %1.").arg(path), QCommon::MsgOk);
}

int QDeviceTreeWnd::ExportTreeTable(const std::string& path)
{
    return m_pTree->ExportToTable(QString::fromStdString(path));
}

void QDeviceTreeWnd::ClearHistory()
{
    if (m_nWndType != 3)
        return;
    // A history tree of the manager keeps the manager's record file.
    if (m_pTree->TreeMsgTransfer() && !m_pTree->m_pManager) {
        m_pTree->ClearHistory();
        return;
    }
    if (ITreeDataMgrComponent* manager = TreeDataManager()) {
        manager->LockTree();
        manager->ClearHistory();
        manager->UnlockTree();
        for (QDeviceTreeWnd* w : HistoryWindows())
            w->TreeCtrl()->RequestTree();
        return;
    }
    if (TreeItem* top = GetRootItem())
        while (top->childCount() > 0)
            m_pTree->RemoveItem(top->child(top->childCount() - 1));
}

int QDeviceTreeWnd::UpdateHistory(std::vector<TreeItem*> items)
{
    if (m_nWndType == 3 && m_pTree->TreeMsgTransfer() && !m_pTree->m_pManager)
        return m_pTree->UpdateHistory(items);
    ITreeDataMgrComponent* manager = TreeDataManager();
    if (m_nWndType != 3 || !manager)
        return -1;
    std::vector<Device_Tree_Item_Chnl> records;
    for (TreeItem* i : items) {
        if (!i || !i->IsChannel())
            continue;
        Device_Tree_Item_Chnl r;
        r.nType =
            i->GetItemType() >= TREE_ITEM_CHNL_FIRST && i->GetItemType() <= TREE_ITEM_CHNL_LAST ? i->GetItemType() : 44;
        r.strName = i->GetName().toStdString();
        r.strChannelId = i->GetId().toStdString();
        r.nChannelIndex = QChannelId(i->GetId()).channelIndex;
        records.push_back(r);
    }
    if (records.empty()) {
        QBX_ERROR("QDeviceTreeWnd", "UpdateHistory:: no channel among the items");
        return -1;
    }
    // More than the window shows: only the last ones count.
    const size_t max = size_t(m_pTree->m_nMaxHistory);
    if (records.size() > max)
        records.erase(records.begin(), records.end() - long(max));
    std::vector<Device_Tree_Item_Chnl*> pointers;
    for (Device_Tree_Item_Chnl& r : records)
        pointers.push_back(&r);
    manager->LockTree();
    const int result = manager->UpdateHistory(pointers);
    manager->UnlockTree();
    if (result != 0)
        return -1;
    // The manager re-reads this window's tree; the others read the file again.
    for (QDeviceTreeWnd* w : HistoryWindows())
        if (w != this)
            w->TreeCtrl()->RequestTree();
    return 0;
}

int QDeviceTreeWnd::AddHistory(const NodeTypeMask& kind, const QString& name, const std::string& id, int status,
                               int unitType, int channelNo)
{
    if (m_nWndType == 3 && m_pTree->TreeMsgTransfer() && !m_pTree->m_pManager) {
        m_pTree->AddHistory(kind, name, QString::fromStdString(id), status, unitType, channelNo);
        return 0;
    }
    // Encoder channels of camera kinds 0, 1 and 2 are the item types 44 to 46
    // (bits 6, 7 and 8); other units keep the history's default.
    int itemType = 0;
    if (unitType == 1)
        itemType = kind.Test(8) ? 46 : kind.Test(7) ? 45 : 44;
    (void)channelNo; // the entry's number is the last field of its id
    return AddHistory(kind, name, QString::fromStdString(id), status, itemType);
}

int QDeviceTreeWnd::AddHistory(const NodeTypeMask& kind, const QString& name, const QString& id, int status,
                               int itemType)
{
    TreeItem entry(nullptr, nullptr);
    entry.SetTypeMask(kind);
    entry.SetName(name);
    entry.SetId(id);
    entry.SetStatus(status);
    entry.SetItemType(itemType);
    return UpdateHistory({&entry});
}

void QDeviceTreeWnd::OnBtnClicked(int button)
{
    if (m_nWndType != 2)
        return;
    TreeItem* current = GetCurrentItem();
    switch (button) {
    case QFavouriteBtnWnd::CmdAddChnl:
        if (!current || (!current->GetTypeMask().Test(KIND_FAV_ROOT) && !current->GetTypeMask().Test(KIND_FOLDER))) {
            QCommon::ShowMessageBox(this, tr("Please select a directory"), QCommon::MsgOk);
            return;
        }
        emit sgnBtnClicked(0, current, this);
        return;
    case QFavouriteBtnWnd::CmdAddDir:
        AddFavourite(NodeTypeMask::Bit(KIND_FOLDER), tr("New Directory"), QStringLiteral("0"), 0);
        return;
    case QFavouriteBtnWnd::CmdDel:
        if (current && current != GetRootItem())
            DeleteItem(current);
        return;
    case QFavouriteBtnWnd::CmdRefresh: {
        if (!m_pTree->m_bFavModified)
            return;
        if (QCommon::ShowMessageBox(this, tr("New change, do you want to quit save!"), QCommon::MsgOkCancel) !=
            QCommon::AnswerOk)
            return;
        if (m_pTree->TreeMsgTransfer()) {
            m_pTree->ReloadFavourites();
            return;
        }
        m_pTree->SetFavModified(false);
        ITreeDataMgrComponent* manager = TreeDataManager();
        if (!manager)
            return;
        // The tree is read again from the favourites the server sends.
        manager->LockTree();
        manager->ClearTree();
        manager->UnlockTree();
        if (manager->GetFavFromSvr() < 0)
            m_pTree->RequestTree();
        return;
    }
    case QFavouriteBtnWnd::CmdSave:
        if (m_pTree->m_bFavModified)
            SaveFavourites();
        return;
    default: return;
    }
}

namespace {
// The item of the tree whose address is that value, found by comparing addresses only.
TreeItem* FindItemByAddress(TreeItem* from, const void* address)
{
    if (!from)
        return nullptr;
    if (from == address)
        return from;
    for (TreeItem* child : from->children()) {
        if (TreeItem* found = FindItemByAddress(child, address))
            return found;
    }
    return nullptr;
}
} // namespace

void QDeviceTreeWnd::OnAcceptDropEvent(void* source, void* item)
{
    if (source != this || !item)
        return;
    // The value came from drag data: only an item this tree still holds is used.
    TreeItem* found = FindItemByAddress(m_pTree->GetInvisibleRoot(), item);
    if (!found) {
        QBX_ERROR("devicetree", "drop of an item this tree does not hold refused");
        return;
    }
    // The drop happens under the pointer: its screen point tells the receiver the window.
    const QPoint at = QCursor::pos();
    emit sgnItemDrag(found, at.x(), at.y(), this);
}

} // namespace Wyn
