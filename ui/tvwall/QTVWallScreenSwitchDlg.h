#pragma once
// Floating dialog that switches the screens of the current TV wall on and
// off: the wall on its own canvas in switch mode, "Open All" and "Close All".
#include <QWidget>
#include <string>

class QPushButton;

namespace Wyn {

class IDeviceInfoComponent;
class IPtzComponent;
class ITVMatrixTaskComponent;
class QGraphicConfigWnd;

class QTVWallScreenSwitchDlg : public QWidget {
    Q_OBJECT
public:
    explicit QTVWallScreenSwitchDlg(QWidget* parent = nullptr);

    int InitScreenSwitch(ITVMatrixTaskComponent* task, IDeviceInfoComponent* deviceInfo, IPtzComponent* ptz);
    void UnInitScreenSwitch();
    void SetTVWallId(int wallId);
    void ClearSwitchWall();
    int ReloadSwitchWall();
    void UpdateScreenState(const std::string& decoderId, unsigned char state, unsigned char online, int deviceType);
    QGraphicConfigWnd* Canvas() const { return m_pWndGraphicConfig; }
    QPushButton* OpenAllButton() const { return m_btnOpenAll; }
    QPushButton* CloseAllButton() const { return m_btnCloseAll; }

public slots:
    void OnBnClickedOpenAll();
    void OnBnClickedCloseAll();
    void OnBnClickedExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_wgtBg;
    QGraphicConfigWnd* m_pWndGraphicConfig;
    QPushButton* m_btnOpenAll;
    QPushButton* m_btnCloseAll;
    bool m_dragging = false;
    int m_lastX = 0;
    int m_lastY = 0;
};

} // namespace Wyn
