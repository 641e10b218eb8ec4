#pragma once
// Light, rain brush, infrared, auto rotation and the two assistant buttons of
// the PTZ panel; works on the panel's form.
#include <QObject>

#include "ui/Ptz/PtzTypes.h"

namespace Wyn {

class QPtzCtrl;

class QPtzAssisFuncDlg : public QObject {
    Q_OBJECT
public:
    explicit QPtzAssisFuncDlg(QPtzCtrl* panel);

    void EnableButtons(bool on);
    void SetCamState(const PtzCamState& state);
    const PtzCamState& CamState() const { return m_camState; }
    bool InfraredOn() const { return m_bInfrared; }
    void HandlePtzCommand(int code, int step, int param);

public slots:
    void OnBnClickedAssisDlgBtnLight();
    void OnBnClickedAssisDlgBtnRainbrush();
    void OnBnClickedAssisDlgBtnPtzmenu();
    void OnBnClickedAssisDlgBtnAutoRotate();
    void OnBnClickedAssisDlgBtnAssistantOne();
    void OnBnClickedAssisDlgBtnAssistantTwo();
    void OnBnClickedAssisDlgBtnInfrared();

private:
    QPtzCtrl* m_pPanel;
    bool m_bInfrared = false;
    PtzCamState m_camState;
};

} // namespace Wyn
