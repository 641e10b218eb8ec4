#include "ui/plate/QANPRPicPlayMenu.h"

#include <QAction>

#include "ui/common/QCommonSkin.h"
#include "ui/plate/QANPRMonitorCtrl.h"
#include "ui/plate/QPicPlayWnd.h"

namespace Wyn {

namespace {
enum Command {
    CLOSE_BAY = 1,
    CLOSE_ALL = 2,
    SAVE = 4,
    FULL_SCREEN = 8,
    EXIT_FULL_SCREEN = 16,
    SHARE_CURRENT = 256,
    SHARE_ALL = 257,
};
} // namespace

int QANPRPicPlayMenuCmd::Init(QPicPlayWnd* grid, QANPRMonitorCtrl* module)
{
    if (!grid || !module)
        return -1;
    m_grid = grid;
    m_module = module;
    return 0;
}

void QANPRPicPlayMenuCmd::Run(int command)
{
    if (!m_grid || !m_module)
        return;
    switch (command) {
    case CLOSE_BAY: m_grid->CloseBay(m_grid->GetFocusBay()); break;
    case CLOSE_ALL: m_grid->CloseAllBays(); break;
    case SAVE: m_grid->SaveBayPictures(); break;
    case FULL_SCREEN: m_module->SetPicWndFullScreen(true); break;
    case EXIT_FULL_SCREEN: m_module->SetPicWndFullScreen(false); break;
    case SHARE_CURRENT: m_grid->ShareCurrentBay(); break;
    case SHARE_ALL: m_grid->ShareAllBays(); break;
    default: break;
    }
}

QANPRPicPlayMenu::QANPRPicPlayMenu(QWidget* parent, QANPRPicPlayMenuCmd* command, bool closeAll, bool shareSubmenu)
    : QMenu(parent), m_command(command), m_closeAll(closeAll), m_shareSubmenu(shareSubmenu)
{
}

QAction* QANPRPicPlayMenu::Add(QMenu* to, const char* text, int data, const char* name)
{
    QAction* action = to->addAction(QObject::tr(text));
    action->setData(data);
    if (name)
        action->setObjectName(QString::fromLatin1(name));
    return action;
}

void QANPRPicPlayMenu::BuildMenu(bool cellHasBay, bool anyBay, bool fullScreen)
{
    if (!isEmpty())
        clear();
    QAction* close = Add(this, QT_TRANSLATE_NOOP("QObject", "Close bay"), CLOSE_BAY, "MENU_CLOSE_BAY");
    QAction* closeAll = nullptr;
    if (m_closeAll)
        closeAll = Add(this, QT_TRANSLATE_NOOP("QObject", "Close ALL bays"), CLOSE_ALL, "MENU_CLOSE_ALL_BAY");
    QAction* save = Add(this, QT_TRANSLATE_NOOP("QObject", "save"), SAVE, "MENU_SAVE");
    if (!fullScreen)
        Add(this, QT_TRANSLATE_NOOP("QObject", "Full screen"), FULL_SCREEN, "MENU_FULL_SCREEN");
    else
        Add(this, QT_TRANSLATE_NOOP("QObject", "Exit full screen"), EXIT_FULL_SCREEN, "MENU_EXIT_FULL_SCREEN");
    QAction* share = nullptr;
    if (m_shareSubmenu) {
        QMenu* sub = addMenu(QObject::tr("VideoShare"));
        share = sub->menuAction();
        share->setObjectName(QStringLiteral("MENU_VIDEO_SHARE"));
        Add(sub, QT_TRANSLATE_NOOP("QObject", "VideoShareCurrent"), SHARE_CURRENT, nullptr);
        Add(sub, QT_TRANSLATE_NOOP("QObject", "VideoShareAll"), SHARE_ALL, nullptr);
    } else {
        share = Add(this, QT_TRANSLATE_NOOP("QObject", "VideoShareCurrent"), SHARE_CURRENT, "ITEM_ANPRVIDEOSHARE");
    }
    if (!cellHasBay) {
        close->setEnabled(false);
        save->setEnabled(false);
        share->setEnabled(false);
    }
    if (!anyBay && closeAll)
        closeAll->setEnabled(false);
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QANPRMonitorCtrl/") + objectName() + ".qss", sheet))
        setStyleSheet(sheet);
}

void QANPRPicPlayMenu::OnMenuAction(QAction* action)
{
    if (!m_command || !action)
        return;
    m_command->Run(action->data().toInt());
}

} // namespace Wyn
