#include "ui/plate/QANPRDevTreeMenu.h"

#include <QAction>

#include "ui/plate/QANPRMonitorCtrl.h"
#include "ui/plate/QPicPlayWnd.h"

namespace Wyn {

namespace {

enum Entry {
    CLOSE_BAY = 0x1,
    EMAP = 0x20,
    OPEN_ALL = 0x80,
    CLOSE_ALL = 0x100,
    LITTLE_MAP = 0x200,
    IVS_DEV = 0x400,
    IVS_CHNL = 0x800,
    SHOW_DEV = 0x1000,
    HIDE_DEV = 0x2000,
};

enum Disabled { NEVER, UNLESS_GROUP, UNLESS_CLOSE };

struct MenuEntry {
    int bit;
    const char* text;
    const char* name;
    Disabled disabled;
};

const MenuEntry kEntries[] = {
    {IVS_DEV, QT_TRANSLATE_NOOP("QObject", "Show IVSDev"), "MENU_SHOW_IVSDEV", UNLESS_GROUP},
    {IVS_CHNL, QT_TRANSLATE_NOOP("QObject", "Show IVSChnl"), "MENU_SHOW_IVSCHNL", UNLESS_GROUP},
    {CLOSE_BAY, QT_TRANSLATE_NOOP("QObject", "Close Bay"), "MENU_CLOSE_BAY", UNLESS_CLOSE},
    {LITTLE_MAP, QT_TRANSLATE_NOOP("QObject", "Open little Map"), "MENU_LITTLE_MAP", NEVER},
    {EMAP, QT_TRANSLATE_NOOP("QObject", "Go to EMap"), "MENU_EMAP", NEVER},
    {SHOW_DEV, QT_TRANSLATE_NOOP("QObject", "Show Device"), "MENU_SHOW_DEV", NEVER},
    {HIDE_DEV, QT_TRANSLATE_NOOP("QObject", "Hide Device"), "MENU_HIDE_DEV", NEVER},
    {OPEN_ALL, QT_TRANSLATE_NOOP("QObject", "Open all bays"), "MENU_OPEN_ALL_BAYS", UNLESS_GROUP},
    {CLOSE_ALL, QT_TRANSLATE_NOOP("QObject", "Close all bays"), "MENU_CLOSE_ALL_BAYS", UNLESS_GROUP},
};

} // namespace

QANPRDevTreeMenuCmd::QANPRDevTreeMenuCmd(QWidget* parent, QPicPlayWnd* grid, QANPRMonitorCtrl* module)
    : QWidget(parent), m_grid(grid), m_module(module)
{
    hide();
}

void QANPRDevTreeMenuCmd::Run(int command)
{
    const bool item = m_treeWnd && m_item;
    switch (command) {
    case CLOSE_BAY:
        if (m_grid)
            m_grid->CloseBayByCameraId(m_cameraId.c_str());
        return;
    case LITTLE_MAP:
        if (m_module)
            m_module->LoadEmapLocation();
        return;
    case EMAP:
        if (m_module)
            m_module->SwitchToEmap(m_cameraId.c_str());
        return;
    case SHOW_DEV:
    case HIDE_DEV:
        if (m_module)
            m_module->ShowTreeDevice(command == SHOW_DEV);
        return;
    default: break;
    }
    if (!m_module || !item)
        return;
    switch (command) {
    case IVS_DEV: m_module->ShowIVSDevSetting(m_treeWnd, m_item); break;
    case IVS_CHNL: m_module->ShowIVSChnlSetting(m_treeWnd, m_item); break;
    case OPEN_ALL: m_module->OpenBaysOfItem(m_treeWnd, m_item); break;
    case CLOSE_ALL: m_module->CloseBaysOfItem(m_treeWnd, m_item); break;
    default: break;
    }
}

QANPRDevTreeMenu::QANPRDevTreeMenu(QWidget* parent, QANPRDevTreeMenuCmd* command) : QMenu(parent), m_command(command) {}

void QANPRDevTreeMenu::BuildMenu(const DevTreeMenuParam& param)
{
    if (!isEmpty())
        clear();
    for (const MenuEntry& e : kEntries) {
        if (!(param.entries & e.bit))
            continue;
        QAction* action = addAction(QObject::tr(e.text));
        action->setObjectName(QString::fromLatin1(e.name));
        action->setData(e.bit);
        if ((e.disabled == UNLESS_GROUP && !param.groupEnabled) ||
            (e.disabled == UNLESS_CLOSE && !param.closeBayEnabled))
            action->setEnabled(false);
    }
}

int QANPRDevTreeMenu::OnMenuAction(QAction* action)
{
    if (!m_command || !action)
        return 0;
    m_command->Run(action->data().toInt());
    return 0;
}

} // namespace Wyn
