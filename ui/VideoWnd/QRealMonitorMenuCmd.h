#pragma once
// The commands of a live window's right-click menu, carried out on the
// window control's selected window.
#include <QObject>

namespace Wyn {

class QRealMonitorWnd;

class QRealMonitorMenuCmd : public QObject {
    Q_OBJECT
public:
    explicit QRealMonitorMenuCmd(QObject* parent = nullptr);

    void SetWndCtrl(QRealMonitorWnd* wnd) { m_pWnd = wnd; }
    QRealMonitorWnd* WndCtrl() const { return m_pWnd; }

    virtual void CloseSelectedVideo();
    // Asks first; Cancel keeps the videos.
    virtual void CloseAllVideo();
    virtual void SwitchStream(int streamType);
    virtual void Snapshot();
    // A continuous capture of the selected window through the snapshot manager.
    virtual void MultiSnapshot();
    virtual void SwitchRecord();
    virtual void SwitchAudio();
    virtual void SwitchTalk();
    virtual void InstantPlayback();
    virtual void SwitchFisheye();
    virtual void SwitchFullScreen();
    // The overlay's rules or objects of the focus window on or off.
    virtual void SwitchIvsRule();
    virtual void SwitchIvsObject();
    // The alarm-output list of the device of the focus window's channel, modal.
    virtual void OpenAlarmOutList();

private:
    int Selected() const;

    QRealMonitorWnd* m_pWnd = nullptr;
};

} // namespace Wyn
