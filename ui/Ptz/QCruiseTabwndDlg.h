#pragma once
// Cruise page of the PTZ panel: the bound camera's cruises in a combo box
// with start, stop, add, modify and delete.
#include <vector>

#include <QWidget>

#include "components/Ptz/PtzRecords.h"

class QPushButton;
class QStandardItemModel;
class QTableView;

namespace Wyn {

class IPtzComponent;
class QPtzCtrl;
class QSkinCombox;

class QCruiseTabwndDlg : public QWidget {
    Q_OBJECT
public:
    explicit QCruiseTabwndDlg(QWidget* parent = nullptr);
    ~QCruiseTabwndDlg() override;

    virtual void InitTable();

    void SetPtzCtrl(QPtzCtrl* panel) { m_pPanel = panel; }
    void OnQueryCruiseListAck(IPtzComponent* ptz);
    void ClearCruises();
    void SetCruiseRunning(bool running, int number);
    void SetEditButtonsEnabled(bool on);
    int ResetCruiseSelection(int index);
    int FindCruise(int number, PtzCruise* out) const;
    void AddCruise(const PtzCruise& cruise);
    // Appends to the list only; the combo box follows with the next cruise list.
    void AppendCruise(const PtzCruise& cruise) { m_vecCruises.push_back(cruise); }
    void RemoveCruise(const PtzCruise& cruise);
    void UpdatePrePointName(int number, const QString& name);
    void HandlePtzCommand(int cmd, int step, int param);
    void StopRunningCruise();
    void StopCruiseOnDevice(const char* cameraId, int number);
    void SetControlsEnabled(bool on);
    const std::vector<PtzCruise>& Cruises() const { return m_vecCruises; }
    bool IsCruiseRunning() const { return m_bRunning; }
    int CurrentCruiseNumber() const { return m_nCurCruise; }
    QStandardItemModel* PointsModel() const { return m_pModel; }

    QSkinCombox* m_comboBoxCruise = nullptr;
    QPushButton* m_btnCruiseTabWndStart = nullptr;
    QPushButton* m_btnCruiseTabWndStop = nullptr;
    QTableView* m_tabviewCruise = nullptr;
    QPushButton* m_btnCruiseTabWndAdd = nullptr;
    QPushButton* m_btnCruiseTabWndModify = nullptr;
    QPushButton* m_btnCruiseTabWndDel = nullptr;

signals:
    void sgnQueryCruiseRequest();

public slots:
    void OnBnClickedStart();
    void OnBnClickedStop();
    void OnBnClickedAdd();
    void OnBnClickedModify();
    void OnBnClickedDel();
    void OnCbnSelchangeCruise(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void ConnectCombo(bool on);
    static QString EntryText(const PtzCruise& cruise);
    static int EntryNumber(const QString& text);
    void AppendPointRows(const PtzCruise& cruise);
    void ClearPointRows();
    bool CanSend() const;

    std::vector<PtzCruise> m_vecCruises;
    bool m_bRunning = false;
    int m_nCurCruise = -1;
    QStandardItemModel* m_pModel = nullptr;
    QPtzCtrl* m_pPanel = nullptr;
};

} // namespace Wyn
