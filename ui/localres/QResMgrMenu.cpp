#include "ui/localres/QResMgrMenu.h"

namespace Wyn {

void QResMgrMenu::ResetMenu(bool anyPicture, bool several)
{
    if (!isEmpty())
        clear();
    const struct {
        int command;
        const char* text;
    } entries[] = {{RESMENU_COPY, QT_TRANSLATE_NOOP("QObject", "Copy")},
                   {RESMENU_CUT, QT_TRANSLATE_NOOP("QObject", "Cut")},
                   {RESMENU_DELETE, QT_TRANSLATE_NOOP("QObject", "Delete")},
                   {0, nullptr},
                   {RESMENU_OPEN_CONTENT, QT_TRANSLATE_NOOP("QObject", "Open Content")},
                   {RESMENU_SEND_MAIL, QT_TRANSLATE_NOOP("QObject", "Send Mail")},
                   {RESMENU_PRINT, QT_TRANSLATE_NOOP("QObject", "Print")}};
    for (const auto& e : entries) {
        if (!e.text) {
            addSeparator();
            continue;
        }
        QAction* a = addAction(QObject::tr(e.text));
        a->setData(e.command);
        a->setEnabled(e.command <= RESMENU_DELETE);
        a->setVisible(e.command != RESMENU_SEND_MAIL && e.command != RESMENU_PRINT);
    }
    if (several)
        return;
    Entry(RESMENU_OPEN_CONTENT)->setEnabled(true);
    if (anyPicture) {
        Entry(RESMENU_SEND_MAIL)->setEnabled(true);
        Entry(RESMENU_PRINT)->setEnabled(true);
    }
}

QAction* QResMgrMenu::Entry(int command) const
{
    for (QAction* a : actions())
        if (!a->isSeparator() && a->data().toInt() == command)
            return a;
    return nullptr;
}

} // namespace Wyn
