#pragma once
// A tree window: a search box above one tree control. Modules create one of
// the three kinds, hand it the tree data manager, and take items from its
// signals, which carry the window.
#include <QWidget>

#include "ui/DeviceTree/QDeviceTreeCtrl.h"

class QLineEdit;

namespace Wyn {

class QDeviceTreeWnd : public QWidget {
    Q_OBJECT
public:
    // windowType: 1 organisation, 2 favourites, 3 history.
    QDeviceTreeWnd(QWidget* parent, int windowType);
    ~QDeviceTreeWnd() override;

    void SetTreeDataManager(ITreeDataMgrComponent* manager) { m_pManager = manager; }
    // Builds the tree with these show masks.
    void InitDeviceTreeCtrl(int mask1, int mask2, int treeKind);
    void UnregisterTreeListener();
    QDeviceTreeCtrl* TreeCtrl() const { return m_pTree; }
    QLineEdit* SearchBox() const { return m_pSearch; }
    int WindowType() const { return m_nWindowType; }
    TreeItem* GetCurrentItem() const { return m_pTree->GetCurrentItem(); }

    // Narrows the tree to the text; an empty text shows the whole tree again.
    void Search(const QString& text);
    void SetShowCount(bool on) { m_pTree->SetShowCount(on); }

    int GetNameMode() const { return m_pTree->NameMode(); }
    void SetNameMode(int mode) { m_pTree->SetNameMode(mode); }
    int GetSortMode() const { return m_nSortMode; }
    void SetSortMode(int mode) { m_nSortMode = mode; }
    bool IsTypeFilterOn() const { return m_bTypeFilter; }
    void ReloadTree(bool showDevices);
    bool IsSecondTreeShown() const { return false; }
    bool HasEncoderUnit(const QString& deviceId) const;
    void DeleteItem(TreeItem* item) { m_pTree->RemoveItem(item); }
    void SetCurrentItem(TreeItem* item) { m_pTree->SetCurrentItem(item); }
    TreeItem* GetRootItem() const { return m_pTree->GetRootItem(); }
    TreeItem* AddFavourite(const NodeTypeMask& kind, const QString& name, const QString& id, int status)
    {
        return m_pTree->AddFavourite(kind, name, id, status);
    }
    void EditItem(TreeItem* item) { m_pTree->EditItem(item); }

public slots:
    // A drop of this window's drag on a video window.
    void OnAcceptDropEvent(void* source, void* item);

signals:
    void sgnItemClicked(Wyn::TreeItem* item, QWidget* wnd);
    void sgnItemDbClicked(Wyn::TreeItem* item, QWidget* wnd);
    void sgnItemRClicked(Wyn::TreeItem* item, QWidget* wnd);
    void sgnItemDrag(Wyn::TreeItem* item, int x, int y, QWidget* wnd);
    void sgnTreeLoaded(QWidget* wnd);
    void sgnTreeDevStatusChanged(QWidget* wnd);

private:
    int m_nWindowType;
    int m_nSortMode = 0;
    bool m_bTypeFilter = true;
    int m_nMask1 = 0x7, m_nMask2 = 0, m_nTreeKind = 1;
    QLineEdit* m_pSearch;
    QDeviceTreeCtrl* m_pTree;
    ITreeDataMgrComponent* m_pManager = nullptr;
    QString m_strFilter;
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
