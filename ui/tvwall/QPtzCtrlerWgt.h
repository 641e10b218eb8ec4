#pragma once
// Six buttons under the task editor's preview: zoom, focus and iris of the
// camera in the preview's window 0, started on press, repeated every 200 ms
// while held and stopped on release.
#include <QString>
#include <QWidget>

class QPushButton;
class QTimer;

namespace Wyn {

class IPtzComponent;
class QBasePlayWnd;

class QPtzCtrlerWgt : public QWidget {
    Q_OBJECT
public:
    explicit QPtzCtrlerWgt(QWidget* parent = nullptr);

    int SetPtzComponent(IPtzComponent* ptz, QBasePlayWnd* play);
    QPushButton* Button(const char* name) const;
    bool IsRepeating() const { return m_repeat != 0; }

public slots:
    void OnBtnPtzPressed();
    void OnBtnPtzReleased();
    void OnPtzTimeout();

private:
    // The camera of the preview's window 0; false without a record.
    bool CameraOfWindow0(std::string* camera) const;
    void Send(int command, const std::string& camera, int direction, bool stop);

    IPtzComponent* m_ptz = nullptr;
    QBasePlayWnd* m_play = nullptr;
    QTimer* m_timer;
    int m_repeat = 0;
    int m_lastCommand = 0; // 2 zoom, 3 focus, 4 iris
    int m_lastDirection = 0;
    int m_irisStop = 2;
    // The camera the running command was started on: its stop goes there.
    std::string m_startedCamera;
};

} // namespace Wyn
