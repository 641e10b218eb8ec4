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
#include "components/TreeDataManager/TreeItems.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/FavouriteXml.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/common/QChannelId.h"

namespace Wyn {

namespace {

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
    // The control's own drops (favourites moved inside the tree) are no drag for
    // the modules: the window's sgnItemDrag comes from the video windows' drops.
    connect(m_pTree, &QDeviceTreeCtrl::sgnTreeDevStatusChanged, this, &QDeviceTreeWnd::sgnTreeDevStatusChanged);
    connect(m_pTree, &QDeviceTreeCtrl::sgnReCreateTree, this, &QDeviceTreeWnd::OnReCreateTree);
    // A tree read empty is re-created without a top item: told as loaded all the same.
    connect(&m_pTree->m_loadNotice, &TreeLoadNotice::sgnTreeLoaded, this, [this] {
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

int QDeviceTreeWnd::InitDeviceTreeCtrl(const NodeTypeMask& typeMask, bool checkable, bool showCount, int iconFlags,
                                       int checkAlone, bool allowSecondTree, const std::string& path, int extra)
{
    // A history tree reads and writes the history file of the path.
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
}

void QDeviceTreeWnd::SetShowCount(bool on)
{
    if (m_pTree->m_options.m_bShowCount == on)
        return;
    m_pTree->m_options.m_bShowCount = on;
    m_pTree->m_mapDepCount.RelabelAll();
}

void QDeviceTreeWnd::ClearHistoryItems()
{
    if (m_pTree->m_nTreeType == 3)
        m_pTree->m_entries.ClearItems(m_pTree->GetRootItem());
}

TreeItem* QDeviceTreeWnd::InsertHistoryItem(const NodeTypeMask& kind, const QString& name, const std::string& id,
                                            int status, int unitType, int channelNo)
{
    TreeItem* top = m_pTree->GetRootItem();
    if (m_pTree->m_nTreeType != 3 || !top)
        return nullptr;
    TreeItem* item = m_pTree->m_entries.InsertFirst(top, m_pTree->m_nMaxHistory, kind, name, QString::fromStdString(id),
                                                    status, unitType, channelNo);
    m_pTree->ExpandToItem(top);
    return item;
}

void QDeviceTreeWnd::SetMaxHistory(int max)
{
    m_pTree->SetMaxHistory(max);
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
    m_pTree->m_options.m_bSearchView = searched;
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
        // The changes go: the favourites are read again as the worker holds them.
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
    if (text.isEmpty() || m_pTree->m_options.m_bSearchView) {
        m_bSearchPending = !text.isEmpty();
        m_pTree->RequestTree();
        return;
    }
    m_bSearchPending = false;
    m_pTree->FilterTreeByText(text);
    m_pTree->expandAll();
    if (m_nWndType == 1)
        m_pTree->m_options.m_bSearchView = true;
}

void QDeviceTreeWnd::SetSortMode(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    m_nSortMode = mode;
    // The tree read from the worker's document is sorted by the control itself.
    if (m_nWndType == 1)
        m_pTree->SetSortMode(mode);
}

void QDeviceTreeWnd::ReloadTree(bool showDevices)
{
    if (m_nWndType != 1 || (showDevices && IsSecondTreeShown()))
        return;
    m_pTree->m_options.m_filter.m_bTypeFilter = showDevices;
    m_pTree->RequestTree();
}

bool QDeviceTreeWnd::HasEncoderUnit(const QString& deviceId) const
{
    // A device with an encoder unit shows video channels.
    for (TreeItem* d : m_pTree->m_mapIdItem.ItemsOfId(deviceId)) {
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
    if (!item)
        return 0;
    if (item->childCount() > 0 &&
        QCommon::ShowMessageBox(this, tr("Node has child, delete or not"), QCommon::MsgOkCancel) != QCommon::AnswerOk)
        return 2;
    // Only favourites are the operator's to delete: other trees keep the item.
    if (m_nWndType != 2)
        return 0;
    return m_pTree->DeleteFavouriteItem(item) ? 1 : 0;
}

void QDeviceTreeWnd::ClearTree()
{
    m_pTree->ClearTree();
}

bool QDeviceTreeWnd::HasEncoderUnit(const char* deviceId) const
{
    CTreeMsgTransfer* worker = m_pTree->m_pTreeMsgTransfer;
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
    if (m_nWndType != 2 || !m_pTree->m_pTreeMsgTransfer)
        return false;
    m_pTree->ExportFavourites(path);
    return true;
}

int QDeviceTreeWnd::ImportFavourites(const std::string& path)
{
    if (m_nWndType != 2 || !m_pTree->m_pTreeMsgTransfer)
        return -1;
    if (!m_pTree->ImportFavourites(path))
        return -2;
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
    if (m_pTree->m_pTreeMsgTransfer) {
        m_pTree->ClearHistory();
        return;
    }
    if (TreeItem* top = GetRootItem())
        while (top->childCount() > 0)
            m_pTree->m_removal.Remove(top->child(top->childCount() - 1));
}

int QDeviceTreeWnd::UpdateHistory(std::vector<TreeItem*> items)
{
    if (m_nWndType != 3)
        return -1;
    return m_pTree->UpdateHistory(items);
}

int QDeviceTreeWnd::AddHistory(const NodeTypeMask& kind, const QString& name, const std::string& id, int status,
                               int unitType, int channelNo)
{
    if (m_nWndType != 3 || !GetRootItem())
        return -1;
    m_pTree->AddHistory(kind, name, QString::fromStdString(id), status, unitType, channelNo);
    return 0;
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
        m_pTree->ReloadFavourites();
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
