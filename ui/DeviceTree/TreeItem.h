#pragma once
// One department, device, channel, favourites folder or history entry of a
// device tree; owns its children.
#include <QIcon>
#include <QList>
#include <QMetaType>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <QVariant>

#include "ui/DeviceTree/NodeTypeMask.h"

namespace Wyn {

class QTreeCtrlEx;

// The device texts of an item (a channel's are copies of its device's), its
// device's type and kinds and the kind numbers of a channel, which its
// device's channels mostly share: one block, shared by the items whose values
// are all the same, copied on change.
struct TreeItemTexts : public QSharedData {
    QString chnlDevId;
    QString user;
    QString password;
    QString ip;
    QString chnlIp;
    QString provider;
    QString sn;
    QString model;
    QString chnlDevIp;
    int type = 0;
    int unitType = 0;
    int cameraType = 0;
    int chnlRight = 0;
    int deviceType = 0;
    NodeTypeMask kindMask;
    bool operator==(const TreeItemTexts& o) const;
};

class TreeItem {
public:
    TreeItem(QTreeCtrlEx* view, TreeItem* parent);
    ~TreeItem();
    TreeItem(const TreeItem&) = delete;
    TreeItem& operator=(const TreeItem&) = delete;

    TreeItem* child(int row) const;
    int childCount() const { return m_listChildren.size(); }
    int columnCount() const { return 1; }
    TreeItem* parent() const { return m_pParent; }
    void setParent(TreeItem* p) { m_pParent = p; }
    // Index among the parent's children; 0 without a parent, -1 when the parent does not list it.
    int row() const;
    // The label's text (column 0); empty for any other column.
    QString data(int column) const;
    // False when the text equals the label without regard to case.
    bool setData(int column, const QString& text);
    void appendChild(TreeItem* child) { m_listChildren.append(child); }
    void insertChild(int row, TreeItem* child) { m_listChildren.insert(row, child); }
    bool removeChild(TreeItem* child);
    const QList<TreeItem*>& children() const { return m_listChildren; }

    const QIcon* icon() const { return m_pIcon; }
    void setIcon(int column, const QIcon* icon);
    void setCheckState(int column, int state);
    int checkState(int column) const { return column == 0 ? m_nCheckState : -1; }
    void setFlags(int flags) { m_nFlags = flags; }
    int flags() const { return m_nFlags; }

    QString GetId() const { return m_strId; }
    void SetId(const QString& id) { m_strId = id; }
    QString GetName() const { return m_strName; }
    void SetName(const QString& name);
    NodeTypeMask GetTypeMask() const { return m_typeMask; }
    void SetTypeMask(const NodeTypeMask& m) { m_typeMask = m; }
    NodeTypeMask GetKindMask() const { return Field(&TreeItemTexts::kindMask); }
    void SetKindMask(const NodeTypeMask& m) { SetField(&TreeItemTexts::kindMask, m); }
    int GetStatus() const { return m_nStatus; }
    void SetStatus(int s) { m_nStatus = s; }
    int GetChnlRight() const { return Field(&TreeItemTexts::chnlRight); }
    void SetChnlRight(int r) { SetField(&TreeItemTexts::chnlRight, r); }
    QString GetChnlDevId() const { return Field(&TreeItemTexts::chnlDevId); }
    void SetChnlDevId(const QString& id) { SetField(&TreeItemTexts::chnlDevId, id); }
    int GetDeviceType() const { return Field(&TreeItemTexts::deviceType); }
    void SetDeviceType(int t) { SetField(&TreeItemTexts::deviceType, t); }
    QString GetIp() const { return Field(&TreeItemTexts::ip); }
    void SetIp(const QString& ip) { SetField(&TreeItemTexts::ip, ip); }
    QString GetSn() const { return Field(&TreeItemTexts::sn); }
    void SetSn(const QString& sn) { SetField(&TreeItemTexts::sn, sn); }
    QString GetProvider() const { return Field(&TreeItemTexts::provider); }
    void SetProvider(const QString& p) { SetField(&TreeItemTexts::provider, p); }
    QString GetChnlIp() const { return Field(&TreeItemTexts::chnlIp); }
    void SetChnlIp(const QString& ip) { SetField(&TreeItemTexts::chnlIp, ip); }
    QString GetChnlDevIp() const { return Field(&TreeItemTexts::chnlDevIp); }
    void SetChnlDevIp(const QString& ip) { SetField(&TreeItemTexts::chnlDevIp, ip); }
    int GetPort() const { return m_nPort; }
    void SetPort(int port) { m_nPort = port; }
    QString GetModel() const { return Field(&TreeItemTexts::model); }
    void SetModel(const QString& model) { SetField(&TreeItemTexts::model, model); }
    QString GetUser() const { return Field(&TreeItemTexts::user); }
    void SetUser(const QString& user) { SetField(&TreeItemTexts::user, user); }
    QString GetPassword() const { return Field(&TreeItemTexts::password); }
    void SetPassword(const QString& password) { SetField(&TreeItemTexts::password, password); }
    // The "type" of a channel element, its unit type, camera kind and number.
    int GetType() const { return Field(&TreeItemTexts::type); }
    void SetType(int t) { SetField(&TreeItemTexts::type, t); }
    int GetUnitType() const { return Field(&TreeItemTexts::unitType); }
    void SetUnitType(int t) { SetField(&TreeItemTexts::unitType, t); }
    int GetCameraType() const { return Field(&TreeItemTexts::cameraType); }
    void SetCameraType(int t) { SetField(&TreeItemTexts::cameraType, t); }
    int GetChnlNo() const { return m_nChnlNo; }
    void SetChnlNo(int n) { m_nChnlNo = n; }
    int GetItemType() const { return m_nItemType; }
    void SetItemType(int t) { m_nItemType = t; }

    bool IsDepartment() const { return m_typeMask.Test(KIND_DEPARTMENT); }
    bool IsDepartment2() const { return m_typeMask.Test(KIND_TOP_DEPARTMENT); }
    bool IsDevice() const { return m_typeMask.Test(KIND_DEVICE); }
    bool IsChannel() const { return m_typeMask.Test(KIND_CHANNEL); }
    bool IsVideoChannel() const { return m_typeMask.Test(KIND_VIDEO_CHANNEL); }
    bool IsTypeUnset() const { return IsMaskUnset(m_typeMask); }
    // Expands or collapses the item's row in its view.
    void setExpanded(bool expanded);
    // Takes the other item's block of device texts when they are all the same as its own.
    void ShareTextsWith(const TreeItem* other);

private:
    // Column data. A label equal to the item's name is not stored again:
    // m_bLabelIsName says so and the list stays empty (no list per channel).
    QList<TreeItem*> m_listChildren;
    QList<QVariant> m_listData;
    TreeItem* m_pParent;
    const QIcon* m_pIcon = nullptr;
    QTreeCtrlEx* m_pView;
    // A field of the shared block; the empty value (an empty text, 0, no bits) while there is none.
    template <class T>
    T Field(T TreeItemTexts::*field) const
    {
        return m_texts ? (*m_texts).*field : T();
    }
    // An empty value makes no block; a shared block is copied first.
    template <class T>
    void SetField(T TreeItemTexts::*field, const T& value)
    {
        if (!m_texts) {
            if (value == T())
                return;
            m_texts = new TreeItemTexts;
        }
        (*m_texts).*field = value;
    }

    QString m_strId;
    QString m_strName;
    // Device and channel attributes, null while all are empty, 0 or unset; a
    // channel's copies of its device's values share the device's text.
    QSharedDataPointer<TreeItemTexts> m_texts;
    NodeTypeMask m_typeMask;
    int m_nFlags = 61;
    int m_nCheckState = -1;
    int m_nStatus = 0;
    int m_nPort = 0;
    int m_nChnlNo = 0;
    int m_nItemType = 0;
    bool m_bHasCheck = false;
    bool m_bLabelIsName = false;
};

// The kind tests of TreeItem on the three words of a node-type mask, word 0 first.
bool IsDepartment(uint32_t w0, uint32_t w1, uint32_t w2);
bool IsDepartment2(uint32_t w0, uint32_t w1, uint32_t w2);
bool IsDevice(uint32_t w0, uint32_t w1, uint32_t w2);
bool IsChannel(uint32_t w0, uint32_t w1, uint32_t w2);
bool IsVideoChannel(uint32_t w0, uint32_t w1, uint32_t w2);
bool IsTypeUnset(uint32_t w0, uint32_t w1, uint32_t w2);

} // namespace Wyn

Q_DECLARE_METATYPE(Wyn::TreeItem*)
