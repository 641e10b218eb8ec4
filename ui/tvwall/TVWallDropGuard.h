#pragma once
// Event filter for the grids of TV-wall screens: drags that did not begin
// in this process are refused before the grid reads their data.
#include <QObject>

namespace Wyn {

class TVWallDropGuard : public QObject {
public:
    static TVWallDropGuard* Instance();
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Wyn
