#pragma once
// Fish-eye page of the camera-function area: reports button presses and the
// step to the live view, which steers the focused fish-eye window.
#include <QWidget>

#include "ui/Ptz/PtzPageLink.h"
#include "ui/Ptz/PtzTypes.h"

class QLabel;
class QSlider;

namespace Wyn {

class IPtzComponent;
class QNotifyDlg;
class QPtzListener;
class QPushButtonEx;

class QFishEyeCtrl : public QWidget {
    Q_OBJECT
public:
    explicit QFishEyeCtrl(QWidget* parent = nullptr);
    ~QFishEyeCtrl() override;

    int SetPtzComponent(IPtzComponent* ptz);
    int ReleasePtzComponent();
    void EnableControls(bool on);
    void ShowFisheyeMode(int fitMode, int displayMode, int quadrant);
    int GetPanelHeight() const { return 230; }
    QPtzListener* Listener() const { return m_link.Listener(); }
    QNotifyDlg* NotifyDlg() const { return m_pNotifyDlg; }

    QWidget* wgtTop = nullptr;
    QWidget* widget = nullptr;
    QLabel* m_labelBk = nullptr;
    QLabel* labCenter = nullptr;
    QPushButtonEx* m_btnUp = nullptr;
    QPushButtonEx* m_btnDown = nullptr;
    QPushButtonEx* m_btnLeft = nullptr;
    QPushButtonEx* m_btnRight = nullptr;
    QPushButtonEx* m_btnS = nullptr;
    QPushButtonEx* m_btnN = nullptr;
    QPushButtonEx* m_btnAdd = nullptr;
    QPushButtonEx* m_btnDec = nullptr;
    QLabel* m_labelStep = nullptr;
    QSlider* m_btnPTZSlider = nullptr;

signals:
    void FisheyeControlCmd(Wyn::Fisheye_FuncBtnType btnType, int step);

public slots:
    void OnBtnUpClicked();
    void OnBtnLeftClicked();
    void OnBtnDownClicked();
    void OnBtnRightClicked();
    void OnBtnSClicked();
    void OnBtnNClicked();
    void OnBtnAddClicked();
    void OnBtnDecClicked();
    void OnBtnRelease();
    void OnFishEyeSetInfoResult(bool ok, QString error);
    void OnFishEyeControlResult(bool ok, QString error);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void ShowFailure(const QString& text);

    PtzPageLink m_link;
    QNotifyDlg* m_pNotifyDlg = nullptr;
};

} // namespace Wyn
