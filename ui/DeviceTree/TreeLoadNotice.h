#pragma once
// The notice of a tree control that a whole tree was read in (the window's loaded state follows it).
#include <QObject>

namespace Wyn {

class TreeLoadNotice : public QObject {
    Q_OBJECT
signals:
    // A whole tree (possibly empty) replaced the one shown.
    void sgnTreeLoaded();
};

} // namespace Wyn
