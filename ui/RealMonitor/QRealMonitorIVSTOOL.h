#pragma once
// The small tool bar that the face-detection and speed-dome live views put
// in the bar's free space: the face button or the "follow" check box.
#include <QWidget>

class QCheckBox;
class QPushButton;

namespace Wyn {

class QRealMonitorIVSTOOL : public QWidget {
    Q_OBJECT
public:
    explicit QRealMonitorIVSTOOL(QWidget* parent = nullptr);

    void ShowFaceMode();
    void ShowTrackMode();
    // Qt::Unchecked 0, Qt::Checked 2.
    void SetTrackCheckState(int state);

    QPushButton* m_btnFaceDection = nullptr;
    QPushButton* m_btnPersonCount = nullptr;
    QCheckBox* m_btnCheckLock = nullptr;

signals:
    void FaceDectionBtnClicked();
    void TrackBtnClicked(Qt::CheckState state);

public slots:
    void OnBtnFaceDectionClicked();
    void OnBtnPersonCountClicked();
    void OnBtnTrackClicked();
};

} // namespace Wyn
