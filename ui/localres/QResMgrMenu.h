#pragma once
// The right-click menu of the local resources view, rebuilt before every showing.
#include <QMenu>

namespace Wyn {

enum ResMenuCommand {
    RESMENU_COPY = 1,
    RESMENU_CUT = 2,
    RESMENU_DELETE = 3,
    RESMENU_OPEN_CONTENT = 4,
    RESMENU_SEND_MAIL = 5,
    RESMENU_PRINT = 6
};

class QResMgrMenu : public QMenu {
public:
    explicit QResMgrMenu(QWidget* parent = nullptr) : QMenu(parent) {}
    void ResetMenu(bool anyPicture, bool several);
    // The entry carrying that command number, or null.
    QAction* Entry(int command) const;
};

} // namespace Wyn
