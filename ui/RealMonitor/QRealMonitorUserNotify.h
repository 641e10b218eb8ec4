#pragma once
// The modal dialog in which the operator sends a share: the platform's users
// in their organisation tree with their online state, the first shared
// channel's device and channel, and a remark of at most 80 characters.
#include <QIcon>
#include <QList>
#include <QMap>
#include <QString>
#include <vector>

#include "qbx/DRefObj.h"
#include "qbx/DXml.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "ui/common/QBmpDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace Wyn {

// One user of the "UserOrgTree" document; shared by the user map and its item.
class DB_User_Info : public qbx::DRefObj {
public:
    QString loginName;
    int userId = 0;
    int status = 0; // 1 online
    int kind = 2;

protected:
    ~DB_User_Info() override = default;
};

class QRealMonitorUserNotify : public QBmpDialog {
    Q_OBJECT
public:
    // Item data: Qt::UserRole holds the record's address, kRoleKind its kind.
    static const int kRoleKind = Qt::UserRole + 1;
    enum ItemKind { KindNone = 0, KindOrganization = 1, KindUser = 2 };

    explicit QRealMonitorUserNotify(QWidget* parent = nullptr);
    ~QRealMonitorUserNotify() override;

    // Rebuilds the tree from a "UserOrgTree" document; one that does not parse
    // leaves the root item alone.
    void LoadUserOrgTree(QString text);
    // 1 live share, 3 plate-picture share.
    void SetMode(int mode);
    int Mode() const { return m_nMode; }
    // Takes over an array allocated with new[] (freed here in every case);
    // mobile and playback time of the copies are 0.
    void SetShareVideoInfo(Pavo::ShareVideoInfo* records, int count);
    const std::vector<Pavo::ShareVideoInfo>& ShareVideoInfo() const { return m_shareInfo; }
    void SetUserState(int userId, int state);
    // The user item of an id, null when there is none.
    QTreeWidgetItem* UserItem(int userId) const;
    QTreeWidgetItem* RootItem() const { return m_pRootItem; }
    static QString HintText();

    QPushButton* m_btnClose = nullptr;
    QLabel* Titlelabel = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QWidget* widget = nullptr;
    QTreeWidget* treeWidget = nullptr;
    QGroupBox* groupBox = nullptr;
    QGroupBox* m_groupBox_2 = nullptr;
    QLabel* SendIDLabel = nullptr;
    QLabel* DeviceInfoLabel = nullptr;
    QLineEdit* DeviceInfoLineEdit = nullptr;
    QLabel* ChannelInfoLabel = nullptr;
    QLineEdit* ChannelInfoLineEdit = nullptr;
    QLabel* AlarmDiscribe = nullptr;
    QTextEdit* DiscribeTextEdit = nullptr;

signals:
    // Pointers valid during the call only.
    void sgnVideoShareInfo(Pavo::ShareVideoInfo* pVideoInfo, int nVideoCount, int* pUserId, int nUserCount,
                           const char* str);

public slots:
    void InitUserNotifyDialog();
    void CancelUserNotify();
    void OnOkBtnClicked();
    void OnSetChannelAndDeviceName(QString strQDeviceName, QString strQChannelName);
    void on_treeWidget_itemClicked(QTreeWidgetItem* item, int column);
    void OnScrollbarchange(int value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct OrgRecord {
        QString name;
        QString coding;
        int kind = 1;
    };

    void setupUi();
    void ClearTree();
    void AddChildren(pugi::xml_node first, QTreeWidgetItem* parent);
    void CollectRecipients(QTreeWidgetItem* item);
    void UncheckAll(QTreeWidgetItem* item);
    QTreeWidgetItem* FindUser(QTreeWidgetItem* item, int userId) const;
    void ShowUserState(QTreeWidgetItem* item, int status);

    QTreeWidgetItem* m_pRootItem = nullptr;
    QIcon m_iconOnline;
    QIcon m_iconFolder;
    QIcon m_iconOffline;
    QList<int> m_lstRecipients;
    std::vector<Pavo::ShareVideoInfo> m_shareInfo;
    std::vector<int> m_recipientArray;
    OrgRecord* m_pOrg = nullptr;
    bool m_bTreeClicked = false;
    int m_nScrollPos = 0;
    QMap<int, qbx::DRef<DB_User_Info>> m_mapUsers;
    // The items' references to their records, dropped with the items.
    std::vector<qbx::DRef<DB_User_Info>> m_itemUsers;
    int m_nMode = 1;
};

} // namespace Wyn
