// The favourites tree of the tree control: entries and folders, renaming,
// the favourites document and table, and drops inside the tree.
#include <QDropEvent>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

#include "components/TreeDataManager/TreeItems.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/FavouriteRules.h"
#include "ui/DeviceTree/FavouriteXml.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/TreeIconTable.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/common/CExcelHtmlWriter.h"
#include "ui/common/QChannelId.h"
#include "ui/common/QCommonMessage.h"

namespace Wyn {

namespace {

const char* const kLog = "QDeviceTreeCtrl";

} // namespace

TreeItem* QDeviceTreeCtrl::AddToFavourite(const NodeTypeMask& kind, const QString& name, const QString& id, int status)
{
    if (m_nTreeType != 2)
        return nullptr;
    TreeItem* c = GetCurrentItem();
    if (!c)
        return nullptr;
    const QString refusal = FavouriteRules::AddRefusal(c, kind, id);
    if (!refusal.isEmpty()) {
        QCommon::ShowMessageBox(this, refusal, QCommon::MsgOk);
        return nullptr;
    }
    auto* item = new TreeItem(this, c);
    item->setData(0, name);
    item->SetName(name);
    item->SetTypeMask(kind);
    const bool folder = kind.Test(KIND_FOLDER);
    if (folder) {
        item->SetStatus(0);
        item->setIcon(0, GetTreeIcon(NodeTypeMask::Bit(KIND_FOLDER), 0, m_nIconFlags));
        item->SetId(QString::number(m_nNextFolderId++));
        item->SetItemType(TREE_ITEM_DIR);
        item->setFlags(63);
    } else {
        item->SetStatus(status);
        item->setIcon(0, GetTreeIcon(kind, status, m_nIconFlags));
        if (m_options.m_bCheckable)
            item->setCheckState(0, Qt::Unchecked);
        item->SetId(id);
    }
    Model()->BeginInsertRows(c, c->childCount(), c->childCount());
    c->appendChild(item);
    Model()->EndInsertRows();
    m_mapIdItem.insert(item);
    m_bFavModified = true;
    SetCurrentItem(item);
    if (folder) {
        ExpandToItem(item);
        EditItem(item);
    } else {
        ExpandToItem(c);
    }
    return item;
}

bool QDeviceTreeCtrl::DeleteFavouriteItem(TreeItem* item)
{
    if (m_nTreeType != 2 || !item || !item->parent() || item == GetRootItem())
        return false;
    m_removal.Remove(item);
    m_bFavModified = true;
    return true;
}

void QDeviceTreeCtrl::OnItemChanged(TreeItem* item, int)
{
    // Only the editor's change of the current item is a rename; repaints of
    // other items (status, check boxes) change no name.
    if (m_nTreeType != 2 || !item || item != GetCurrentItem())
        return;
    const QString now = item->data(0);
    const QString old = item->GetName();
    if (now == old)
        return;
    if (item == GetRootItem()) {
        item->setData(0, old);
        RefreshItem(item);
        return;
    }
    const QString refusal = m_entries.Rename(item, GetRootItem(), now, &m_bFavModified);
    if (refusal.isEmpty())
        return;
    item->setData(0, old);
    RefreshItem(item);
    if (refusal != QLatin1String("-"))
        QCommon::ShowMessageBox(this, refusal, QCommon::MsgOk);
}

int QDeviceTreeCtrl::ExportToTable(const QString& path)
{
    if (m_nTreeType != 2)
        return -1;
    static const char kCell[] =
        "  <td rowspan=1 class=xl10  style='border-bottom:.5pt solid black;border-top:none;' >\n";
    CExcelHtmlWriter table;
    const int opened = table.Open(path.toLocal8Bit().constData());
    table.SetColumn(1, 200);
    table.SetColumn(2, 200);
    QList<QString> ids = m_mapIdItem.uniqueKeys();
    std::sort(ids.begin(), ids.end());
    for (const QString& id : ids) {
        QList<TreeItem*> items = m_mapIdItem.values(id);
        std::reverse(items.begin(), items.end()); // in the order they were indexed
        for (TreeItem* item : items) {
            const NodeTypeMask m = item->GetTypeMask();
            if (m.Test(KIND_FAV_ROOT) || m.Test(KIND_FOLDER))
                continue;
            table.BeginRow(15);
            table.WriteCellText(kCell, item->parent() ? item->parent()->GetName().toLocal8Bit().constData() : "");
            table.WriteCellText(kCell, item->GetName().toLocal8Bit().constData());
            table.EndRow();
        }
    }
    table.Close();
    return opened;
}

void QDeviceTreeCtrl::WriteFavouriteNode(TreeItem* item, pugi::xml_node parent) const
{
    if (!item)
        return;
    const NodeTypeMask& kind = item->GetTypeMask();
    if (kind.Test(KIND_FOLDER)) {
        pugi::xml_node e = parent.append_child("Favourite");
        e.append_attribute("id") = item->GetId().toUtf8().constData();
        e.append_attribute("name") = item->GetName().toUtf8().constData();
        e.append_attribute("type") = 1;
        for (TreeItem* c : item->children())
            WriteFavouriteNode(c, e);
    } else if (kind.Test(KIND_VIDEO_CHANNEL) || kind.Test(KIND_CHANNEL)) {
        // Other channel entries than video ones are kept too: dropping them would lose them on the server.
        pugi::xml_node e = parent.append_child("Favourite");
        e.append_attribute("id") = item->GetId().toUtf8().constData();
        e.append_attribute("type") = 3;
    }
}

int QDeviceTreeCtrl::BuildFavouritesXml(qbx::DStr& out) const
{
    TreeItem* top = GetRootItem();
    if (m_nTreeType != 2 || !top)
        return -1;
    pugi::xml_document doc;
    FavouriteRules::BeginDocument(doc, "Favourite");
    for (TreeItem* c : top->children())
        WriteFavouriteNode(c, doc);
    pugi::xml_string_writer w;
    doc.print(w, "\t", pugi::format_indent);
    out = qbx::DStr(w.result.c_str());
    return 0;
}

int QDeviceTreeCtrl::SaveFavourites()
{
    if (m_nTreeType != 2)
        return -1;
    if (!m_pTreeMsgTransfer)
        return -1;
    if (!m_pTreeMsgTransfer->IsFavouritesReadable()) {
        // What the server keeps could not be read: the tree must not replace it.
        QBX_ERROR(kLog, "favourites not stored: the server's favourites were not readable");
        return -1;
    }
    qbx::DStr text;
    if (BuildFavouritesXml(text) != 0)
        return -1;
    m_pTreeMsgTransfer->SaveFavourites(text);
    m_bFavModified = false;
    return 0;
}

// ---- drops inside a favourites tree ----

void QDeviceTreeCtrl::dropEvent(QDropEvent* event)
{
    if (event->source() == this)
        event->accept();
    else
        event->ignore();
    if (m_nTreeType != 2 || event->source() != this)
        return;
    m_pDropTarget = ItemAt(event->pos());
    TreeItem* target = m_pDropTarget;
    TreeItem* dragged = m_pDragItem;
    if (!target || !dragged || target == dragged)
        return;
    const QString refusal = FavouriteRules::DropRefusal(m_nTreeType, dragged, target);
    if (!refusal.isEmpty()) {
        if (refusal != QLatin1String("-"))
            QCommon::ShowMessageBox(this, refusal, QCommon::MsgOk);
        return;
    }
    const int row = target->childCount();
    Model()->BeginInsertRows(target, row, row);
    CopyItemTree(dragged, target);
    Model()->EndInsertRows();
    // Every parent copied into opens, once its rows are announced.
    ExpandToItem(target);
    QList<TreeItem*> copied{target->child(row)};
    while (!copied.isEmpty()) {
        TreeItem* item = copied.takeFirst();
        if (item && item->childCount() > 0) {
            setExpanded(Model()->IndexFromItem(item), true);
            copied << item->children();
        }
    }
    // Told while the dragged item still lives; it goes right after.
    emit sgnItemDrag(dragged, event->pos().x(), event->pos().y());
    m_removal.Remove(dragged);
    m_pDragItem = nullptr;
    m_bFavModified = true;
}

void QDeviceTreeCtrl::CopyItemTree(TreeItem* source, TreeItem* parent)
{
    if (!source || !parent)
        return;
    auto* copy = new TreeItem(this, parent);
    copy->setData(0, source->GetName());
    copy->SetName(source->GetName());
    copy->SetTypeMask(source->GetTypeMask());
    copy->SetStatus(source->GetStatus());
    copy->SetId(source->GetId());
    copy->setIcon(0, GetTreeIcon(source->GetTypeMask(), source->GetStatus(), m_nIconFlags));
    if (source->GetTypeMask().Test(KIND_FOLDER))
        copy->setFlags(63);
    if (m_options.m_bCheckable)
        copy->setCheckState(0, Qt::Unchecked);
    parent->appendChild(copy);
    m_mapIdItem.insert(copy);
    for (TreeItem* c : source->children())
        CopyItemTree(c, copy);
}

// ---- favourites fed by the worker ----

void QDeviceTreeCtrl::NotifyFavourite(qbx::DStr favouritesXml)
{
    if (m_nTreeType != 2)
        return;
    TreeCtrlMsg m;
    m.nType = TreeCtrlMsg::Favourite;
    m.strData = favouritesXml.str();
    m_listMsg.PushMsg(std::move(m));
}

void QDeviceTreeCtrl::HandleFavourite(const TreeCtrlMsg& m)
{
    if (m_nTreeType != 2)
        return;
    const bool change = m.nType != TreeCtrlMsg::ReCreateTree;
    if (change)
        m_nNextFolderId = 0;
    pugi::xml_document doc;
    if (!doc.load_string(m.strData.c_str())) {
        if (!m.strData.empty())
            QBX_ERROR(kLog, "favourites tree not readable, shown empty");
        doc.reset();
    }
    QBX_TRACE(kLog, "Begin ReadNodeToTree");
    std::unique_ptr<TreeBuild::Built> built(new TreeBuild::Built);
    auto* root = new TreeItem(this, nullptr);
    root->setData(0, tr("Favourite"));
    root->SetName(QStringLiteral("Favourite"));
    if (change)
        root->SetId(QStringLiteral("Favourite"));
    root->SetTypeMask(NodeTypeMask::Bit(KIND_FAV_ROOT));
    root->SetStatus(0);
    root->setIcon(0, GetTreeIcon(root->GetTypeMask(), 0, m_nIconFlags));
    built->top = root;
    // The items read are indexed with the build, which replaces the tree whole.
    m_mapIdItem.swap(built->idItem);
    if (!root->GetId().isEmpty())
        m_mapIdItem.insert(root);
    TreeItem* prev = nullptr;
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
        if (TreeItem* made = ReadFavouriteNode(n, root, prev))
            prev = made;
    m_mapIdItem.swap(built->idItem);
    QBX_TRACE(kLog, "End ReadNodeToTree");
    if (!change)
        m_nSortMode = 0;
    m_pDropTarget = nullptr;
    m_build.Swap(std::move(built));
    if (TreeItem* top = GetRootItem()) {
        expand(Model()->IndexFromItem(top));
        emit sgnReCreateTree(!change);
    }
}

TreeItem* QDeviceTreeCtrl::ReadFavouriteNode(pugi::xml_node node, TreeItem* parent, TreeItem* after)
{
    if (!node || node.type() != pugi::node_element || !parent)
        return nullptr;
    const int type = node.attribute("type").as_int(0);
    if (type == 3)
        return ReadHistoryNode(node, parent, after);
    if (type != 1)
        return nullptr;
    auto* item = new TreeItem(this, parent);
    const QString name = QString::fromUtf8(node.attribute("name").as_string(""));
    item->setData(0, name);
    item->SetName(name);
    item->SetTypeMask(NodeTypeMask::Bit(KIND_FOLDER));
    item->SetStatus(0);
    item->setIcon(0, GetTreeIcon(item->GetTypeMask(), 0, m_nIconFlags));
    item->SetItemType(TREE_ITEM_DIR);
    item->setFlags(63);
    if (m_options.m_bCheckable)
        item->setCheckState(0, Qt::Unchecked);
    item->SetId(QString::fromUtf8(node.attribute("id").as_string("")));
    m_mapIdItem.insert(item);
    const int id = node.attribute("id").as_int(0);
    if (m_nNextFolderId <= id)
        m_nNextFolderId = id + 1;
    parent->insertChild(after && after->parent() == parent ? after->row() + 1 : 0, item);
    TreeItem* prev = nullptr;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (TreeItem* made = ReadFavouriteNode(c, item, prev))
            prev = made;
    return item;
}

void QDeviceTreeCtrl::ReloadFavourites()
{
    if (m_pTreeMsgTransfer)
        m_pTreeMsgTransfer->FetchFavourites();
    m_bFavModified = false;
}

void QDeviceTreeCtrl::ExportFavourites(const qbx::DStr& path)
{
    if (m_nTreeType == 2 && m_pTreeMsgTransfer)
        m_pTreeMsgTransfer->ExportFavourites(path);
}

namespace {

// Favourites files larger than this are not read.
const qint64 kFavouritesFileMax = 1048576;

} // namespace

bool QDeviceTreeCtrl::ImportFavourites(const qbx::DStr& path)
{
    if (m_nTreeType != 2 || !m_pTreeMsgTransfer)
        return false;
    const QString file = QString::fromStdString(path.str());
    QFile f(file);
    QString refusal;
    if (!f.open(QIODevice::ReadOnly)) {
        refusal = tr("The file %1 cannot be read.").arg(file);
    } else if (f.size() > kFavouritesFileMax) {
        refusal = tr("The file %1 is too large for a favourites file.").arg(file);
    } else {
        const std::string text = f.readAll().toStdString();
        std::string why;
        if (!IsFavouritesFileText(text.c_str(), &why))
            refusal = tr("The file %1 is not a favourites file (%2). The favourites are unchanged.")
                          .arg(file, QString::fromStdString(why));
    }
    if (!refusal.isEmpty()) {
        QBX_ERROR(kLog, "ImportFavourites:: %s refused", path.c_str());
        QCommon::ShowMessageBox(this, refusal, QCommon::MsgOk);
        return false;
    }
    m_pTreeMsgTransfer->ImportFavourites(path);
    return true;
}

} // namespace Wyn
