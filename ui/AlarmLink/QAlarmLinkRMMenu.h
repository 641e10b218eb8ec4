#pragma once
// The right-click menu of a link video window: "IVS Cover" with its rule
// (data 21) and object (data 22) overlay switches.
#include <QMenu>

namespace Wyn {

class QAlarmLinkRMMenu : public QMenu {
    Q_OBJECT
public:
    enum { DATA_IVS_RULE = 21, DATA_IVS_OBJECT = 22 };
    explicit QAlarmLinkRMMenu(QWidget* parent);
    // unused is not read. "IVS Cover" is enabled only for a complete video of an IVS channel.
    int BuildMenu(bool videoComplete, bool unused, bool ivsChannel, bool ruleShown, bool objectShown);
    int ApplyStyle();
};

} // namespace Wyn
