#pragma once
// Right-click menu of the talk module's video windows.
#include <QMenu>

namespace Wyn {

class QTalkMonitorMenu : public QMenu {
    Q_OBJECT
public:
    enum { CmdCloseVideo = 1, CmdCloseAll = 2 };
    explicit QTalkMonitorMenu(QWidget* parent = nullptr) : QMenu(parent) {}
    void FillMenu(bool closeAllEnabled, bool closeVideoEnabled, bool closeAllOffered);
};

} // namespace Wyn
