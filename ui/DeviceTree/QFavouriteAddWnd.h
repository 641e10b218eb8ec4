#pragma once
// "Add Favourite": puts channel items into a chosen favourites folder.
#include <map>
#include <vector>

#include "ui/common/QBmpDialog.h"

class QPushButton;

namespace Wyn {

class QDeviceTreeWnd;
class QFavouriteAddDirWnd;
class QNotifyDlg;
class QSkinCombox;
class TreeItem;

class QFavouriteAddWnd : public QBmpDialog {
    Q_OBJECT
public:
    explicit QFavouriteAddWnd(QWidget* parent);
    int SetFavouriteTree(QDeviceTreeWnd* tree);
    // -1 while the dialog is shown; otherwise the items join the waiting ones.
    int SetChannelItems(std::vector<TreeItem*> items);
    int FillFolders();
    QSkinCombox* Folders() const { return m_pFolders; }
    QFavouriteAddDirWnd* AddDirWnd() const { return m_pAddDirWnd; }
    QNotifyDlg* NotifyDlg() const { return m_pNotifyDlg; }
    size_t Waiting() const { return m_vecItems.size(); }

public slots:
    void OnClickCreateFolder();
    void OnClickOk();
    void OnClickCancel();
    void OnInsertDir();
    void OnSelectChanged();

private:
    void FitTexts();
    QDeviceTreeWnd* m_pFavTree = nullptr;
    QFavouriteAddDirWnd* m_pAddDirWnd;
    std::vector<TreeItem*> m_vecItems;
    std::map<int, TreeItem*> m_mapFolders;
    QNotifyDlg* m_pNotifyDlg = nullptr;
    QSkinCombox* m_pFolders;
    QPushButton* m_pOk;
    QPushButton* m_pCancel;
    QPushButton* m_pClose;
    QPushButton* m_pCreateDir;
};

} // namespace Wyn
