#include "ui/VideoWnd/QGridRClickAction.h"

#include <QCursor>

#include "hub/ComponentResult.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

QGridRClickAction::QGridRClickAction(QWidget* grid, const QString& menuName, const QString& skin, QObject* parent)
    : QWndRClickAction(parent)
{
    m_pMenu = new QMenu(grid);
    m_pMenu->setObjectName(menuName);
    QCommon::LoadSkin(m_pMenu, skin);
}

QGridRClickAction::~QGridRClickAction()
{
    delete m_pMenu;
}

QAction* QGridRClickAction::Add(QMenu* menu, const QString& text, int command, bool enabled)
{
    QAction* a = menu->addAction(text);
    a->setData(command);
    a->setEnabled(enabled);
    return a;
}

int QGridRClickAction::DoAction(int window, int, int)
{
    if (!m_pMenu)
        return COMP_BAD_ARGUMENT;
    const int rc = FocusWnd(window);
    if (rc != 0)
        return rc;
    BuildMenu(window);
    ExecCommand(m_pMenu->exec(QCursor::pos()));
    return 0;
}

} // namespace Wyn
