#pragma once
// Right-click menu of the playback windows: what it offers depends on the
// clicked window's play state and the user's download right.
#include <QPointer>

#include "ui/VideoWnd/QGridRClickAction.h"

namespace Wyn {

class QTimePlayBackWnd;

class QPBRClickAction : public QGridRClickAction {
    Q_OBJECT
public:
    enum Command {
        CmdClose = 1,
        CmdCloseAll = 2,
        CmdSnapshot = 3,
        CmdAudio = 4,
        CmdDownload = 5,
        CmdFullScreen = 6,
        CmdMatrix = 7
    };

    explicit QPBRClickAction(QTimePlayBackWnd* grid, QObject* parent = nullptr);
    ~QPBRClickAction() override;

    // Folder of the snapshots taken from the menu.
    void SetPicturePath(const QString& folder) { m_strPicturePath = folder; }

    QMenu* BuildMenu(int window) override;
    void ExecCommand(QAction* action) override;

protected:
    int FocusWnd(int window) override;

private:
    QPointer<QTimePlayBackWnd> m_pGrid;
    QString m_strPicturePath;
};

} // namespace Wyn
