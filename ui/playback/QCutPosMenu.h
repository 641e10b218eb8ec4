#pragma once
// Context menu of a window's time axis: start and stop of a cut, begin and
// end of a record lock. The owner tells the items apart by their texts.
#include <QMenu>

namespace Wyn {

class QCutPosMenu : public QMenu {
    Q_OBJECT
public:
    explicit QCutPosMenu(QWidget* parent = nullptr);
    // Shows or hides the two lock items together.
    void SetLockActionsVisible(bool visible);

private:
    QAction* m_pLockBeginAction = nullptr;
    QAction* m_pLockEndAction = nullptr;
};

} // namespace Wyn
