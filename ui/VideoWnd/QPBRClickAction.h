#pragma once
// Right-click menu of the playback windows: what it offers depends on the
// clicked window's play state and the user's download right.
#include <QMenu>
#include <QPointer>

#include "ui/common/QWndRClickAction.h"

class QAction;

namespace Wyn {

class QTimePlayBackWnd;

class QPBRClickAction : public QWndRClickAction {
    Q_OBJECT
public:
    enum Command { CmdClose = 1, CmdCloseAll = 2, CmdSnapshot = 3, CmdAudio = 4, CmdDownload = 5, CmdFullScreen = 6 };

    explicit QPBRClickAction(QTimePlayBackWnd* grid, QObject* parent = nullptr);
    ~QPBRClickAction() override;

    void SetDeviceInfoComponent(IDeviceInfoComponent* deviceInfo) override { m_pDeviceInfo = deviceInfo; }
    // Folder of the snapshots taken from the menu.
    void SetPicturePath(const QString& folder) { m_strPicturePath = folder; }
    QMenu* Menu() const { return m_pMenu; }

    QMenu* BuildMenu(int window);
    void ExecCommand(QAction* action);

public slots:
    int DoAction(int window, int, int) override;

private:
    QAction* Add(const QString& text, int command, bool enabled);

    QPointer<QTimePlayBackWnd> m_pGrid;
    QPointer<QMenu> m_pMenu;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QString m_strPicturePath;
};

} // namespace Wyn
