#pragma once
// Right-click menu of a video window grid: the menu, the entries' command ids
// and the focus, build, show and carry out sequence; the entries and their
// commands are the subclass's.
#include <QMenu>
#include <QPointer>

#include "ui/common/QWndRClickAction.h"

class QAction;
class QWidget;

namespace Wyn {

class QGridRClickAction : public QWndRClickAction {
    Q_OBJECT
public:
    // The menu belongs to the grid and wears the skin's sheet.
    QGridRClickAction(QWidget* grid, const QString& menuName, const QString& skin, QObject* parent);
    ~QGridRClickAction() override;

    void SetDeviceInfoComponent(IDeviceInfoComponent* deviceInfo) override { m_pDeviceInfo = deviceInfo; }
    QMenu* Menu() const { return m_pMenu; }

    // Fills the menu for the window; the menu, or null without grid.
    virtual QMenu* BuildMenu(int window) = 0;
    // Carries out a chosen entry of the menu (null: nothing).
    virtual void ExecCommand(QAction* action) = 0;

public slots:
    // Focuses the window, shows its menu at the cursor and carries out the choice; -7001 without grid.
    int DoAction(int window, int, int) override;

protected:
    // 0 once the window has the focus; -7001 without grid, -1 when it cannot have it.
    virtual int FocusWnd(int window) = 0;
    static QAction* Add(QMenu* menu, const QString& text, int command, bool enabled);

    QPointer<QMenu> m_pMenu;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
};

} // namespace Wyn
