#pragma once
// Preset page of the PTZ panel: the bound camera's presets in a combo box
// with locate, add, modify and delete.
#include <vector>

#include <QWidget>

#include "components/Ptz/PtzRecords.h"

class QPushButton;

namespace Wyn {

class IPtzComponent;
class QPtzCtrl;
class QSkinCombox;

class QPresetposTabwndDlg : public QWidget {
    Q_OBJECT
public:
    explicit QPresetposTabwndDlg(QWidget* parent = nullptr);

    void SetPtzCtrl(QPtzCtrl* panel) { m_pPanel = panel; }
    void OnQueryPresetPosAck(IPtzComponent* ptz);
    int FindPrePoint(int number, PtzPrePoint* out) const;
    void AddPrePoint(const PtzPrePoint& point);
    void RemovePrePoint(const PtzPrePoint& point);
    int ClearPrePoints();
    int HandlePtzCommand(int cmd, int step, int param);
    void GotoPrePointByNumber(int number);
    void SetPrePointByNumber(int number, const QString& name = QString());
    void DelPrePointByNumber(int number);
    void RemovePrePointFromCruises(int number);
    void SetControlsEnabled(bool on);
    const std::vector<PtzPrePoint>& PrePoints() const { return m_vecPrePoints; }

    QSkinCombox* StabcomBox = nullptr;
    QPushButton* fixButton = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* changeButton = nullptr;
    QPushButton* deleteButton = nullptr;

signals:
    void sgnQueryPresetposRequest();

public slots:
    void OnBnClickedAdd();
    void OnBnClickedModfiy();
    void OnBnClickedDel();
    void OnBnClickedLocate();
    void OnCbnDropdownCmbPrepoint(int nIndex);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void ConnectCombo(bool on);
    void RefillCombo();
    bool CruiseRunning() const;
    // Number and name of an entry text "<number> <name>".
    static void SplitEntry(const QString& text, int* number, QString* name);
    static QString EntryText(const PtzPrePoint& point);
    void RemoveFromCruises(int number);

    std::vector<PtzPrePoint> m_vecPrePoints;
    int m_nRememberedIndex = 0;
    QPtzCtrl* m_pPanel = nullptr;
};

} // namespace Wyn
