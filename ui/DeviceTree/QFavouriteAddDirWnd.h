#pragma once
// "Create Folder": a new favourites folder below a chosen folder.
#include <QString>
#include <map>

#include "ui/common/QBmpDialog.h"

class QLineEdit;
class QPushButton;

namespace Wyn {

class QDeviceTreeWnd;
class QSkinCombox;
class TreeItem;

class QFavouriteAddDirWnd : public QBmpDialog {
    Q_OBJECT
public:
    explicit QFavouriteAddDirWnd(QWidget* parent);
    int Init(QDeviceTreeWnd* tree);
    void FillFolders();
    // The message that refuses a folder name below parent; empty when it is taken.
    static QString Refusal(const QString& name, TreeItem* parent, TreeItem* top);
    QLineEdit* NameEdit() const { return m_pName; }
    QSkinCombox* Folders() const { return m_pFolders; }

public slots:
    void OnClickOk();
    void OnClickCancel() { reject(); }
    void OnSelectChanged();

signals:
    void sgnReGetDir();

private:
    void FitTexts();
    QDeviceTreeWnd* m_pFavTree = nullptr;
    std::map<int, TreeItem*> m_mapFolders;
    QLineEdit* m_pName;
    QSkinCombox* m_pFolders;
    QPushButton* m_pOk;
    QPushButton* m_pCancel;
    QPushButton* m_pClose;
};

// Lists the favourites top item and its folders, indented by level, into the combo box.
void FillFavouriteFolders(QDeviceTreeWnd* tree, QSkinCombox* combo, std::map<int, TreeItem*>& rows);

} // namespace Wyn
