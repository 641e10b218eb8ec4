#pragma once
// The alarm outputs of one device, each switched open or closed from its
// "Operation" cell through the PTZ component (the SDK's power-and-energy
// module for devices of type 801).
#include <QModelIndex>

#include "ui/common/QBmpDialog.h"

class QComboBox;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class IDeviceInfoComponent;
class IPtzComponent;

class QAlarmManageAlarmOutListDlg : public QBmpDialog {
    Q_OBJECT
public:
    enum { COLUMN_ID = 0, COLUMN_NAME = 1, COLUMN_OP = 2 };

    explicit QAlarmManageAlarmOutListDlg(QWidget* parent);
    ~QAlarmManageAlarmOutListDlg() override;

    void Init(Pavo::IPavoEntity* sdk, IPtzComponent* ptz, IDeviceInfoComponent* deviceInfo, QString deviceId);

    QStandardItemModel* Model() const { return m_pModel; }
    QTableView* Table() const { return m_pTable; }
    QComboBox* OperationBox() const { return m_pCombo; }

public slots:
    void OnTableViewClicked(QModelIndex index);
    void OnOperationOkClicked();

private:
    void LoadOutputs();
    void RemoveOperationWidget();

    Pavo::IPavoEntity* m_pEntity = nullptr;
    IPtzComponent* m_pPtz = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QString m_strDeviceId;
    QStandardItemModel* m_pModel;
    QTableView* m_pTable;
    QPushButton* m_btnClose;
    QPushButton* m_btnOk;
    QPushButton* m_btnCancel;
    int m_nRow = 0;
    int m_nColumn = 0;
    QComboBox* m_pCombo = nullptr;
};

} // namespace Wyn
