#pragma once
// The one-cell play window of the local-file module: plays a recorded file
// through the render component and steers it (pause, steps, speed, sound).
#include "ui/VideoWnd/QBasePlayWnd.h"

namespace Wyn {

class IIvsDrawComponent;
class IRenderComponent;
class LocalPlayWndInfo;
struct RenderMsg;

class QLocalPlayBackWnd : public QBasePlayWnd {
    Q_OBJECT
public:
    explicit QLocalPlayBackWnd(QWidget* parent = nullptr);
    ~QLocalPlayBackWnd() override;

    // -1 for null; the window then hears the component's notifications.
    int SetRender(IRenderComponent* render);
    int UnsetRender();
    int SetIvsDraw(IIvsDrawComponent* ivsDraw);
    // Copies the record into cell 0's record (the index selects nothing else).
    int SetWndInfo(int index, const LocalPlayWndInfo* info);

    // Opens and plays the file in cell 0: 0, or -1 for a null path, without
    // render component, while cell 0 plays or when the file cannot be played;
    // 0 and nothing done while it is paused or stepping.
    int OpenPlay(const QString& path, int provider);
    int StopPlay();
    int Pause();
    int Resume();
    int StepForward();
    int StepBackward();
    // Speed in 1/1024 of normal: 64, 128, ... 16384.
    int SetSpeed(int speed);
    // Level 0 to 5.
    int SetVolume(int index, int level);
    int ToggleSound();
    void ToggleReverse();

signals:
    // The player is ready to seek in the open file.
    void sgnRefFinishNotify();
    // Cell 0 stopped at the end of its file.
    void sgnPlayFinish();
    void sgnRenderNotify(int port, int dataType);

protected:
    BaseWndInfo* NewWndInfo() override;
    int CopyWndInfo(BaseWndInfo* dst, const BaseWndInfo* src) const override;

private:
    LocalPlayWndInfo* Cell() const;
    void BackToNormalPace(LocalPlayWndInfo* info);
    void OnRenderNotify(int port, int dataType);
    static int OnRenderMsg(int, RenderMsg* msg, void* user);

    IRenderComponent* m_pRender = nullptr;
    IIvsDrawComponent* m_pIvsDraw = nullptr;
};

} // namespace Wyn
