#include "ui/playback/QCutPosMenu.h"

#include <QCoreApplication>

namespace Wyn {

namespace {
QAction* AddItem(QMenu* menu, const char* text, const char* name)
{
    auto* action = new QAction(menu);
    action->setText(QCoreApplication::translate("QObject", text));
    action->setObjectName(QString::fromLatin1(name));
    menu->addAction(action);
    return action;
}
} // namespace

QCutPosMenu::QCutPosMenu(QWidget* parent) : QMenu(parent)
{
    AddItem(this, QT_TRANSLATE_NOOP("QObject", "Start Pos"), "START_RECORD");
    AddItem(this, QT_TRANSLATE_NOOP("QObject", "Stop Pos"), "STOP_RECORD");
    m_pLockBeginAction = AddItem(this, QT_TRANSLATE_NOOP("QObject", "Lock BeginTime"), "BEGIN_LOCKREC");
    m_pLockEndAction = AddItem(this, QT_TRANSLATE_NOOP("QObject", "Lock EndTime"), "End_LOCKREC");
}

void QCutPosMenu::SetLockActionsVisible(bool visible)
{
    m_pLockBeginAction->setVisible(visible);
    m_pLockEndAction->setVisible(visible);
}

} // namespace Wyn
