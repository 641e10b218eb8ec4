#pragma once
// A tree window: a search box above one tree control. Modules create one of
// the three kinds, hand it the tree message worker, and take items from its
// signals, which carry the window.
#include <QWidget>
#include <memory>
#include <vector>

#include "ui/DeviceTree/QDeviceTreeCtrl.h"

class QLineEdit;

namespace Wyn {

class QFavouriteBtnWnd;
class QHistoryBtnWnd;
class QTreeSearch;

class QDeviceTreeWnd : public QWidget {
    Q_OBJECT
public:
    // windowType: 1 organisation, 2 favourites, 3 history.
    QDeviceTreeWnd(QWidget* parent, int windowType);
    ~QDeviceTreeWnd() override;

    // The hub's tree message worker: status documents, the show-empty
    // setting and the second organisation tree reach the tree through it.
    void SetTreeMsgTransfer(CTreeMsgTransfer* worker);
    // Organisation windows: show the second organisation tree when there is one (before SetTreeMsgTransfer).
    void SetSecondTreeAllowed(bool on) { m_pTree->Options().m_bSecondTreeAllowed = on; }
    bool IsSecondTreeAllowed() const { return m_pTree->IsSecondTreeAllowed(); }
    // Builds the tree of the node kinds (departments bit 0, devices 1,
    // channels 2, favourites folders 3 or 53) with check boxes (alone: checks
    // do not spread), department counts, the status pictures of iconFlags and,
    // when allowed, the second organisation tree; a history window registers
    // its path with the worker. 0, or -1 without a worker (logged; nothing is read).
    int InitDeviceTreeCtrl(const NodeTypeMask& typeMask, bool checkable, bool showCount, int iconFlags, int checkAlone,
                           bool allowSecondTree, const std::string& path, int extra);
    // Asks for the tree again.
    void RegisterTreeListener() { m_pTree->RequestTree(); }
    void UnregisterTreeListener();
    QDeviceTreeCtrl* TreeCtrl() const { return m_pTree; }
    // True once the tree was built.
    bool IsTreeLoaded() const { return m_pTree->m_bLoaded; }
    QLineEdit* SearchBox() const { return m_pSearch; }
    QTreeSearch* TreeSearch() const { return m_pTreeSearch; }
    int WindowType() const { return m_nWndType; }
    TreeItem* GetCurrentItem() const { return m_pTree->GetCurrentItem(); }

    // Narrows the tree to the text; an empty text shows the whole tree again.
    void Search(const QString& text);
    // Department labels with their device counts, or without.
    void SetShowCount(bool on);
    // Organisation trees: whether departments without devices are shown.
    void SetShowEmptyDepartments(bool on) { m_pTree->SetShowEmptyDep(on); }

    int GetNameMode() const { return m_pTree->m_nNameMode; }
    int SetNameMode(int mode) { return m_pTree->SetNameMode(mode); }
    int GetSortMode() const { return m_nSortMode; }
    // 0 as delivered (read again), 1 descending, 2 ascending; organisation trees.
    void SetSortMode(int mode);
    bool IsTypeFilterOn() const { return m_pTree->IsTypeFilterOn(); }
    // The owning module's node filter object (not owned; before InitDeviceTreeCtrl).
    void SetTreeCtrlFilter(ITreeCtrlFilter* filter) { m_pTree->SetTreeCtrlFilter(filter); }
    void ReloadTree(bool showDevices);
    bool IsSecondTreeShown() const { return m_pTree->IsSecondTreeShown(); }
    // Whether devices can be shown or hidden: not while the second tree is shown.
    bool IsDeviceDisplayFixed() const { return IsSecondTreeShown(); }
    // Whether device nodes are shown (the flag ReloadTree sets).
    bool IsDeviceShown() const { return IsTypeFilterOn(); }
    bool HasEncoderUnit(const QString& deviceId) const;
    // Whether the worker's organisation holds the device with its first
    // encoder unit; false for a null id or without a worker.
    bool HasEncoderUnit(const char* deviceId) const;
    // Favourites trees: removes the item (asking first when it holds others):
    // 1 removed, 2 cancelled, 0 nothing (a null item or another tree).
    int DeleteItem(TreeItem* item);
    // Removes every item (the tree is read again on the next delivery).
    void ClearTree();
    void SetCurrentItem(TreeItem* item)
    {
        if (item)
            m_pTree->SetCurrentItem(item);
    }
    // The item's parent; the top item for null.
    TreeItem* GetParentItem(TreeItem* item) const { return item ? item->parent() : GetRootItem(); }
    // The item of that id, or null.
    TreeItem* FindItem(const std::string& id) const { return m_pTree->FindItemById(id); }
    // Makes the item of that id current and opens its ancestors.
    void LocateItem(const std::string& id);
    // Empties the search box and the search it remembers.
    void ClearSearch();
    // The dynamic channels (node kind 47) below an item (the top item for null), each before its children.
    void GetDynamicChannels(std::list<TreeItem*>& out, TreeItem* from) const;
    TreeItem* GetRootItem() const { return m_pTree->GetRootItem(); }
    TreeItem* AddFavourite(const NodeTypeMask& kind, const QString& name, const QString& id, int status)
    {
        return m_pTree->AddToFavourite(kind, name, id, status);
    }
    // Favourites trees: stores the favourites on the server; 0, or the failure.
    int SaveFavourites();
    bool IsFavouritesModified() const { return m_pTree->m_bFavModified; }
    // Favourites trees: the favourites as the server holds them, written to the
    // file by the worker; false on another window or without a worker.
    bool ExportFavourites(const std::string& path);
    // Favourites trees: the file (as ExportFavourites writes it) replaces the
    // favourites of every favourites window, to be stored with Save. 0; -1 on
    // another window or without a worker; -2 when the file is no favourites
    // file (a message says so and the favourites stay as they were).
    int ImportFavourites(const std::string& path);
    // Asks the operator for the file, then ImportFavourites or ExportFavourites.
    void ChooseAndImportFavourites();
    void ChooseAndExportFavourites();
    // Favourites trees: the entries as a spreadsheet table file (see QDeviceTreeCtrl::ExportToTable).
    int ExportTreeTable(const std::string& path);
    // History trees: removes every entry and stores the empty history.
    void ClearHistory();
    // History trees: appends the channels (the last SetMaxHistory ones at
    // most, the oldest entries going first) and stores them; every history window reads its
    // file again. -1 when nothing was done.
    int UpdateHistory(std::vector<TreeItem*> items);
    // History windows: the label of the history's top item, and the most entries shown.
    void SetHistoryTitle(const QString& title) { m_pTree->SetHistoryTitle(title); }
    // History windows, the items only (the file is left alone).
    // Every item under the top item removed; a channel item put first under
    // it, the last items going beyond the most entries (null without a top item).
    void ClearHistoryItems();
    TreeItem* InsertHistoryItem(const NodeTypeMask& kind, const QString& name, const std::string& id, int status,
                                int unitType, int channelNo);
    void SetMaxHistory(int max);
    // History windows: one entry appended and the history stored; -1 on
    // another window or before the history was read.
    int AddHistory(const NodeTypeMask& kind, const QString& name, const std::string& id, int status, int unitType,
                   int channelNo);
    void SetItemChecked(TreeItem* item, bool checked, int = 0) { m_pTree->SetItemChecked(item, checked, false); }
    bool SetItemCheckedById(const std::string& id, bool checked) { return m_pTree->SetItemCheckedById(id, checked); }
    void GetCheckedItems(std::list<TreeItem*>& out) const { m_pTree->GetCheckedItems(out); }
    // The owning module's number, for the rights filters (before InitDeviceTreeCtrl).
    void SetTreeOption(int module) { m_pTree->SetTreeOption(module); }
    // The node kinds the module shows (before InitDeviceTreeCtrl); empty shows nothing.
    void SetTreeTypeMask(const NodeTypeMask& kinds) { m_pTree->Options().m_filter.typeMask = kinds; }
    bool IsChannelShown(TreeItem* item) const { return m_pTree->Options().m_filter.IsChannelShown(item); }
    bool IsDeviceTypeShown(int deviceType) const
    {
        return m_pTree->Options().m_filter.IsDeviceKindShown(GetDeviceKindMask(deviceType));
    }
    QFavouriteBtnWnd* FavouriteBar() const { return m_pFavBtnWnd; }
    QHistoryBtnWnd* HistoryBar() const { return m_pBtnWnd; }
    void EditItem(TreeItem* item) { m_pTree->EditItem(item); }

public slots:
    // A drop of this window's drag on a video window: sgnItemDrag with the
    // pointer's screen point.
    void OnAcceptDropEvent(void* source, void* item);
    // A favourites bar button (0 add, 1 new folder, 2 delete, 3 refresh, 4 save).
    void OnBtnClicked(int button);
    void OnClearHisClicked() { ClearHistory(); }
    // The search box's search: asks first when favourites changes would be lost.
    void OnSearchBtnClicked(const QString& text);
    // The item slots re-emit the control's signal with this window added.
    void OnItemClicked(Wyn::TreeItem* item) { emit sgnItemClicked(item, this); }
    void OnItemDbClicked(Wyn::TreeItem* item) { emit sgnItemDbClicked(item, this); }
    void OnItemRClicked(Wyn::TreeItem* item) { emit sgnItemRClicked(item, this); }
    void OnItemCheck(Wyn::TreeItem* item, bool checked) { emit sgnItemCheck(item, checked, this); }
    // The control read its tree again: a stored search is run over it.
    void OnReCreateTree(bool ok);

signals:
    void sgnItemClicked(Wyn::TreeItem* item, QWidget* wnd);
    void sgnItemDbClicked(Wyn::TreeItem* item, QWidget* wnd);
    void sgnItemRClicked(Wyn::TreeItem* item, QWidget* wnd);
    void sgnItemDrag(Wyn::TreeItem* item, int x, int y, QWidget* wnd);
    void sgnTreeLoaded(QWidget* wnd);
    void sgnTreeDevStatusChanged();
    // After the tree was read again: true, or false when it shows a search result.
    void sgnReCreateTree(bool ok, QWidget* wnd);
    void sgnItemCheck(Wyn::TreeItem* item, bool checked, QWidget* wnd);
    void sgnTreeDataChanged();
    // A right press anywhere but on the organisation root.
    void sgnTreeWndRClicked();
    // "Add to Favourite" with a folder selected: (0, folder, this).
    void sgnBtnClicked(int button, Wyn::TreeItem* item, QWidget* wnd);

private:
    // The form: search row, bars and tree control; the window's style sheet and skin.
    void SetupForm();

    int m_nWndType;
    int m_nSortMode = 0;
    QTreeSearch* m_pTreeSearch;
    QLineEdit* m_pSearch;
    QHistoryBtnWnd* m_pBtnWnd;
    QFavouriteBtnWnd* m_pFavBtnWnd;
    QDeviceTreeCtrl* m_pTree;
    // A search text waiting for the next reading of the tree.
    bool m_bSearchPending = false;
    QString m_strSearchText;
};

class QDeviceTreeWndOrg : public QDeviceTreeWnd {
public:
    explicit QDeviceTreeWndOrg(QWidget* parent) : QDeviceTreeWnd(parent, 1) {}
};

class QDeviceTreeWndFav : public QDeviceTreeWnd {
public:
    explicit QDeviceTreeWndFav(QWidget* parent) : QDeviceTreeWnd(parent, 2) {}
};

class QDeviceTreeWndHistory : public QDeviceTreeWnd {
public:
    explicit QDeviceTreeWndHistory(QWidget* parent) : QDeviceTreeWnd(parent, 3) {}
};

} // namespace Wyn
