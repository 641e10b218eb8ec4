#pragma once
// The tree control: shows one tree of the tree message worker (organisation,
// favourites or history), keeps it current from the worker's documents, keeps
// the department counts and icons, filters by search text and checks drops.
//
// The worker calls the listener on its own thread; each call moves its texts
// into the control's queue (TreeCtrlMsgQueue), and the queue is emptied on the
// user-interface thread, one message per signal.
#include <QHash>
#include <QMultiHash>
#include <QPointer>
#include <QVector>
#include <atomic>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "components/Common/Subscription.h"
#include "qbx/DXml.h"
#include "ui/DeviceTree/FavouriteHistoryEntries.h"
#include "ui/DeviceTree/ITreeMsgListener.h"
#include "ui/DeviceTree/QTreeCtrlEx.h"
#include "ui/DeviceTree/TreeBuild.h"
#include "ui/DeviceTree/TreeCheckSpread.h"
#include "ui/DeviceTree/TreeCtrlMsgQueue.h"
#include "ui/DeviceTree/TreeCtrlOptions.h"
#include "ui/DeviceTree/TreeDepCounts.h"
#include "ui/DeviceTree/TreeIdIndex.h"
#include "ui/DeviceTree/TreeItemRemoval.h"
#include "ui/DeviceTree/TreeItemRules.h"
#include "ui/DeviceTree/TreeKeptDepartments.h"
#include "ui/DeviceTree/TreeLoadNotice.h"
#include "ui/DeviceTree/TreeNodeFilter.h"
#include "ui/DeviceTree/TreeStatusChange.h"

namespace Wyn {

class ITreeCtrlFilter;
class CTreeMsgTransfer;

class QDeviceTreeCtrl : public QTreeCtrlEx, public ITreeMsgListener {
    Q_OBJECT
    // The window sets and reads the control's options directly.
    friend class QDeviceTreeWnd;
    // Tests read the control's state through it.
    friend struct TreeCtrlProbe;

public:
    // treeType: 1 organisation, 2 favourites, 3 history.
    QDeviceTreeCtrl(QWidget* parent, int treeType);
    ~QDeviceTreeCtrl() override;

    // Stores the tree options, registers with the worker (a history tree with
    // its file's path) and asks for the tree: 0, or -1 without a worker
    // (logged; the options stay). extra is kept and not read.
    int InitDeviceTreeCtrl(const NodeTypeMask& typeMask, bool checkable, bool showCount, int treeType, int iconFlags,
                           int checkAlone, bool allowSecondTree, const qbx::DStr& path, int extra);
    // Listens to the tree message worker too: status documents (live video,
    // playback, talk, doors, alarm hosts), the show-empty-departments setting
    // and, where allowed, the second organisation tree. historyPath: the
    // history file of a history tree. Null stops listening.
    void SetTreeMsgTransfer(CTreeMsgTransfer* worker, const std::string& historyPath = std::string());
    // Drops every queued event unhandled and leaves the worker; 0.
    int UnregisterListener();
    // Tells once a whole tree (possibly empty) replaced the one shown.
    TreeLoadNotice m_loadNotice;

    // The options modules set: node kinds, module number, type filter, check
    // boxes, counts, second tree (see TreeCtrlOptions for when each applies).
    TreeCtrlOptions& Options() { return m_options; }
    const TreeCtrlOptions& Options() const { return m_options; }
    bool IsSecondTreeAllowed() const { return m_options.m_bSecondTreeAllowed; }
    bool IsSecondTreeShown() const { return m_bSecondTree; }
    // Organisation trees: whether a search result shows.
    void SetSearchView(bool on)
    {
        if (m_nTreeType == 1)
            m_options.m_bSearchView = on;
    }
    // Asks the worker for the whole tree again; a hidden control in an area
    // of late trees (TreeLateAreas) asks once shown.
    void RequestTree();

    // Organisation trees: false hides the departments that hold no device
    // (they show again once one does); true shows them all.
    void SetShowEmptyDep(bool on);
    // Moves every department without devices (not the top item) out of the
    // tree into the document of kept departments.
    void CheckDepWithoutDev();
    // A kept department of that id back in the tree, with the kept ones above
    // it, each after its parent's leading departments; the department's item,
    // null when none was made.
    TreeItem* ReadDepXMLToTree(const std::string& id);
    // 0: devices show their names; 1: their addresses (names where they have none);
    // other modes relabel nothing. 0, or the mode when it is the present one.
    int SetNameMode(int mode);
    // The first item of the id, null when none.
    TreeItem* FindItemById(const std::string& id) const
    {
        return m_mapIdItem.FirstItemOfId(QString::fromStdString(id));
    }

    // Keeps what matches the text (with its subtree) and what holds a match.
    bool FilterTreeByText(const QString& text, TreeItem* parent = nullptr);
    // Adds a favourites folder (kind with the folder bit) or entry under the
    // current item (its folder when the current item is an entry); the new item.
    TreeItem* AddToFavourite(const NodeTypeMask& kind, const QString& name, const QString& id, int status);
    // Removes a favourites item; false on another tree, for the top item or null.
    bool DeleteFavouriteItem(TreeItem* item);
    // The owning module's number (rights filters; 0 none); applies from the next read of the tree.
    void SetTreeOption(int module) { m_options.m_filter.m_nModuleType = module; }
    // The owning module's node filter (not owned, null for none); applied
    // from the next read of the tree, also off the user-interface thread.
    void SetTreeCtrlFilter(ITreeCtrlFilter* filter) { m_pFilter = filter; }
    // Whether devices are tested as single-channel cameras (on) or every
    // device gives its place to its channels (off, while the second tree shows).
    bool IsTypeFilterOn() const { return m_options.m_filter.m_bTypeFilter; }
    // Check boxes: sets one item's state (spreading as a click does, when
    // asked, the tree has check boxes and they are not alone); by id, spread
    // (false for an empty or unknown id).
    void SetItemChecked(TreeItem* item, bool checked, bool spread = false);
    bool SetItemCheckedById(const std::string& id, bool checked);
    // Every checked item, each before its children, children in row order.
    void GetCheckedItems(std::list<TreeItem*>& out) const;
    // Favourites trees: every entry (not the top item or folders) as a row of
    // its folder's and its own name, in id order, as a spreadsheet table file.
    // The writer's result (0 written, 1 the file cannot be made, 2 no page head),
    // -1 on another tree.
    int ExportToTable(const QString& path);
    // Favourites tree: its document ("Favourite" root of version 311, the
    // entries as further top-level elements); -1 without a top item.
    int BuildFavouritesXml(qbx::DStr& out) const;
    // Hands the favourites document to the worker, which stores it on the
    // server; 0, or -1 without a worker, on another tree or while the server's
    // favourites were not readable.
    int SaveFavourites();
    void SetFavModified(bool on) { m_bFavModified = on; }
    bool IsFavModified() const { return m_bFavModified; }
    // History trees: the label of the top item (the translated "History" when
    // empty) and the most entries shown, the oldest going first (20 unless
    // set, at least 1).
    void SetHistoryTitle(const QString& title);
    void SetMaxHistory(int max);
    // True without a top item, or when n more entries would exceed the most shown.
    bool IsHistoryFull(int n) const;
    // Deletes the item with its subtree, out of the maps and counts; the caller announces the row.
    void DeleteItem(TreeItem* item);
    // The icon of an item of that kind and status (never null).
    const QIcon* GetIcon(const NodeTypeMask& mask, int status) const;
    // Removes every item (the tree is read again on the next delivery).
    void ClearTree();
    // Makes the item of that id current and opens it and its ancestors; nothing for an unknown id.
    void LocateItem(const std::string& id);
    // The dynamic channels (node kind 47) below an item (the top item for null), each before its children.
    void GetDynamicChannels(std::list<TreeItem*>& out, TreeItem* from) const;
    // Trees read from the worker's document: 0 as delivered (the worker sends
    // the tree again), 1 descending, 2 ascending by name (by address for
    // devices while addresses are shown); the mode set.
    int SetSortMode(int mode);
    // Writes the item and its subtree as tree XML under parent, before the
    // given node (null: at the end), each level in the order of the sort mode.
    void WriteTreeNode(TreeItem* item, pugi::xml_node parent, pugi::xml_node before);
    // A folder with its children, or a channel entry, as favourites elements under parent.
    void WriteFavouriteNode(TreeItem* item, pugi::xml_node parent) const;

    // Devices (and single-channel cameras standing for theirs): the address
    // and the maker's name; the address alone in language 2; channels of NVR
    // devices their address; empty otherwise.
    QString BuildToolTip(TreeItem* item) const;

    // ---- favourites and history trees fed by the worker ----
    // Worker's thread: the favourites tree changed or was imported; another
    // history tree of the same file saved it.
    void NotifyFavourite(qbx::DStr favouritesXml) override;
    void NotifyHistory(qbx::DStr historyXml) override;
    // The favourites file fetched again from the server; the changes are dropped.
    void ReloadFavourites();
    // Favourites trees with a worker: the server's favourites written to the
    // file, or the file read as the new favourites (refused with a message
    // when it is missing or no favourites file; false then).
    void ExportFavourites(const qbx::DStr& path);
    bool ImportFavourites(const qbx::DStr& path);
    // History trees: the entries written as the history document and handed
    // to the worker, which stores them in the tree's history file.
    void SaveHistory();
    // History trees: one entry appended (the oldest going beyond the most
    // entries), copies of other trees' items appended (0, -1 when nothing
    // was done), every entry removed; each then saves the history.
    void AddHistory(const NodeTypeMask& kind, const QString& name, const QString& id, int status, int unitType,
                    int channelNo);
    int UpdateHistory(const std::vector<TreeItem*>& items);
    void ClearHistory();
    // A copy of the source and its subtree appended under the parent (the caller announces the rows).
    void CopyItemTree(TreeItem* source, TreeItem* parent);
    // The organisation text of the message read into the tree (first or
    // second, as shown); whether a top item shows.
    bool ReadOrgTree(TreeCtrlMsg& m);
    // The tree text of a favourites or history message: the answer to the
    // tree's request (code 0) or a later change (code 1).
    void HandleFavourite(const TreeCtrlMsg& m);
    void HandleHistory(const TreeCtrlMsg& m);
    // One node of the favourites or history text read under the parent,
    // after the given item (null: first place); the item made, null for none.
    TreeItem* ReadFavouriteNode(pugi::xml_node node, TreeItem* parent, TreeItem* after);
    TreeItem* ReadHistoryNode(pugi::xml_node node, TreeItem* parent, TreeItem* after);

    // ITreeMsgListener, on the worker's thread.
    void NotifyReCreateTree(qbx::DStr treeXml, qbx::DStr secondTreeXml) override;
    void NotifyReCreateTreeShared(SharedTreeText treeXml, SharedTreeText secondTreeXml) override;
    void NotifyGroupInfo(qbx::DStr treeXml, qbx::DStr secondTreeXml, bool hasSecondTree) override;
    void NotifyGroupInfoShared(SharedTreeText treeXml, SharedTreeText secondTreeXml, bool hasSecondTree) override;
    bool ReadsTextWhileWritten() const override;
    void NotifyReCreateTreeWhileWritten(TreeTextStream::Reader treeXml, SharedTreeText secondTreeXml) override;
    void NotifyGroupInfoWhileWritten(TreeTextStream::Reader treeXml, SharedTreeText secondTreeXml,
                                     bool hasSecondTree) override;
    void NotifyStatusChange(int level, qbx::DStr statusXml) override;
    void NotifyDeviceChange(int changeType, qbx::DStr xml) override;
    void NotifyDepartmentChange(int changeType, qbx::DStr xml) override;
    void NotifySecondTree(int hasSecondTree) override;
    void NotifyDeviceDocument(qbx::DStr deviceXml) override;
    void NotifyShowEmptyDepartments(bool show) override;

signals:
    void sgnDevTreeCtrlMsg();
    // The tree was read again: true after a tree request, false after the organisation arrived.
    void sgnReCreateTree(bool bFromCtrl);
    void sgnTreeDevStatusChanged();
    void sgnTreeDataChanged();
    void sgnItemDrag(Wyn::TreeItem* item, int x, int y);
    void sgnItemCheck(Wyn::TreeItem* item, bool checked);
    void sgnItemDbClicked(Wyn::TreeItem* item);
    void sgnItemClicked(Wyn::TreeItem* item);
    void sgnItemRClicked(Wyn::TreeItem* item);
    // A right press anywhere but on the organisation root (id "001").
    void sgnWndRClicked();

public slots:
    // Check boxes: a left click that toggled an item's box.
    void OnItemClicked(Wyn::TreeItem* item, int column);
    void OnItemDoubleClicked(Wyn::TreeItem* item, int column);
    // A press on an item: sgnItemClicked for a button other than the right one.
    void OnItemPressed(Wyn::TreeItem* item, int column);
    // An item's label changed: in a favourites tree the editor's new name
    // passes the rename rules or the old one is put back.
    void OnItemChanged(Wyn::TreeItem* item, int column);

protected:
    void showEvent(QShowEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // A right click or the menu key: sgnItemRClicked for the item under the
    // mouse, or the current item from the keyboard; then, for a right click
    // anywhere but on the organisation root, sgnWndRClicked.
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void OnDevTreeCtrlMsg();
    void HandleStatusNotify(const TreeCtrlMsg& m);
    // The organisation (re)loaded, and the answer to a tree request.
    void HandleGetGroupInfo(TreeCtrlMsg& m);
    void HandleReCreateTree(TreeCtrlMsg& m);
    // Device (codes 1 to 3) and department (4 to 6) changes of the second tree, in place.
    void HandleDeviceNotify(const TreeCtrlMsg& m);
    void HandleDepartmentNotify(const TreeCtrlMsg& m);
    // Reads one element of a tree XML document (and its children) into items of the build.
    // prev: the item after which the new one goes (null: first place); the
    // result is the item after which the next sibling element goes.
    TreeItem* ReadNodeToTree(TreeBuild::Built* built, pugi::xml_node element, TreeItem* parent, TreeItem* prev);
    // The document of kept departments: a node out with its branch (the
    // other children along it kept under top-level copies of their parents);
    // a department item's subtree placed under the parent element.
    void ExtractXmlNode(pugi::xml_node node);
    void MoveDepartmentToXml(TreeItem* item, pugi::xml_node parent);

    int m_nTreeType;
    int m_nNextFolderId = 0;
    int m_nNameMode = 0;
    int m_nSortMode = 0;
    int m_nIconFlags = 0xF;
    bool m_bLoaded = false;
    bool m_bTreeWaiting = false;
    bool m_bFavModified = false;
    TreeItem* m_pDropTarget = nullptr; // the item of the last drop in a favourites tree
    bool m_bShowEmptyDep = false;
    int m_nPressButton = 0;
    bool m_bRootPressed = false;
    int m_nLanguage = 1;
    TreeCtrlOptions m_options;
    // Every checked item with its id, and the spreading of checks.
    TreeCheckSpread m_mapCheckedItems;
    std::atomic<ITreeCtrlFilter*> m_pFilter{nullptr};
    CTreeMsgTransfer* m_pTreeMsgTransfer = nullptr;
    Subscription m_treeListening; // this control's, with m_pTreeMsgTransfer
    bool m_bSecondTree = false;
    QString m_strHistory;
    int m_nMaxHistory = 20;
    int m_nExtra = 0;

    // Every item with an id, by id.
    TreeIdIndex m_mapIdItem;
    // Device counts of every department item, shown in the labels.
    TreeDepCounts m_mapDepCount{m_options};
    // Status changes of items, with their icons and the online counts.
    TreeStatusChange m_itemStatus{m_mapDepCount, m_nTreeType, m_nIconFlags};
    // The departments kept out of an organisation tree while they hold no
    // device: top-level "Department" elements of shown departments, holding
    // the kept ones as they nest.
    pugi::xml_document m_xmlDoc;
    TreeKeptDepartments m_keptDeps;
    FavouriteHistoryEntries m_entries;
    // Items out of the tree with their rows, counts and map entries.
    TreeItemRemoval m_removal;
    // Trees read beside the model: swapped in whole, or change elements read under a parent.
    TreeBuild m_build{m_mapIdItem, m_mapDepCount, m_mapCheckedItems, m_pModel};

    // The messages of the worker, one signal each, handled on the user-interface thread.
    TreeCtrlMsgQueue m_listMsg;
};

} // namespace Wyn
