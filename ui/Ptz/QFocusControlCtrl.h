#pragma once
// Focus page of the camera-function area: absolute zoom and focus of
// motorised lenses, with a busy poll while the camera moves.
#include <QWidget>

#include "ui/Ptz/PtzPageLink.h"

class QPushButton;
class QSlider;
class QTimer;

namespace Wyn {

class IPtzComponent;
class QPtzListener;

class QFocusControlCtrl : public QWidget {
    Q_OBJECT
public:
    explicit QFocusControlCtrl(QWidget* parent = nullptr);
    ~QFocusControlCtrl() override;

    int SetPtzComponent(IPtzComponent* ptz);
    int ReleasePtzComponent();
    void SetCameraId(const char* cameraId);
    QByteArray CameraId() const { return QByteArray(m_szCameraId); }
    void RefreshFocusState();
    int GetPanelHeight() const { return 135; }
    bool IsBusy() const;
    QPtzListener* Listener() const { return m_link.Listener(); }

    QPushButton* m_btnZoomDec = nullptr;
    QSlider* m_slideZoom = nullptr;
    QPushButton* m_btnZoomAdd = nullptr;
    QPushButton* m_btnFocusDec = nullptr;
    QSlider* m_slideFocus = nullptr;
    QPushButton* m_btnFocusAdd = nullptr;
    QPushButton* m_btnAutoFocus = nullptr;
    QPushButton* m_btnRest = nullptr;

public slots:
    void OnBtnClick(QObject* pSdr);
    void OnBtnClick();
    void OnChangeFocus(int);
    void OnTimeOut();
    void OnQueryFocusStatue(QString szCameraId, float nZoom, float nFocus, int nStatue);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void BeginWait();
    void EnableButtons(bool on);
    void SetSliderQuietly(QSlider* slider, int value);

    PtzPageLink m_link;
    char m_szCameraId[64] = {};
    QTimer* m_pTimer = nullptr;
    int m_nTimerId = 0;
};

} // namespace Wyn
