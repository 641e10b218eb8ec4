#pragma once
// Line-scan and track pages of the PTZ panel; works on the panel's form.
#include <QObject>

class QAction;
class QMenu;

namespace Wyn {

class QPtzCtrl;

class QLineScanTrackDlg : public QObject {
    Q_OBJECT
public:
    explicit QLineScanTrackDlg(QPtzCtrl* panel);

    void SetTrackState(bool lineScanRunning, bool trackRunning, int trackNumber);
    void StartRecordTrack();
    void StopRecordTrack();
    void DispatchCmd(int code, int step, int param);
    int CurrentTrack() const { return m_nCurTrack; }
    QMenu* TrackMenu() const { return m_pTrackMenu; }

public slots:
    void OnBnClickedBtnSetLeftborder();
    void OnBnClickedBtnSetRightborder();
    void OnBnClickedBtnAssisStopStart();
    void OnBnClickedBtnAssisTrackSet();
    void OnBnClickedBtnAssisStopRun();
    void OnBnClickedClose() {}
    void OnCbnSelchange(int nIndex);
    void OnContextMenuClick(QAction* act);

private:
    void SelectTrackQuietly(int index);
    void RecordTrack(bool start);

    int m_nCurTrack = -1;
    QMenu* m_pTrackMenu = nullptr;
    QPtzCtrl* m_pPanel;
};

} // namespace Wyn
