#pragma once
// Right-click menu of the local-file playback window: close the video, switch
// its sound, full screen. The owner carries out close and sound, so that its
// bar and progress follow.
#include <QPointer>

#include "ui/VideoWnd/QGridRClickAction.h"

namespace Wyn {

class QLocalPlayBackWnd;

class QLPBRClickAction : public QGridRClickAction {
    Q_OBJECT
public:
    enum Command { CmdClose = 1, CmdAudio = 4, CmdFullScreen = 6 };

    explicit QLPBRClickAction(QLocalPlayBackWnd* wnd, QObject* parent = nullptr);
    ~QLPBRClickAction() override;

    QMenu* BuildMenu(int window) override;
    void ExecCommand(QAction* action) override;

signals:
    void sgnCloseVideo();
    void sgnSoundSwitch();

protected:
    int FocusWnd(int window) override;

private:
    QPointer<QLocalPlayBackWnd> m_pWnd;
};

} // namespace Wyn
