#include "ui/talk/TalkPrompts.h"

#include <QCursor>
#include <QMenu>

#include "ui/talk/QTalkMediaTranDlg.h"

namespace Wyn {

int TalkPrompts::RunFormatDialog(QWidget* parent, int mode, int* rate, int* bits, int* type) const
{
    QTalkMediaTranDlg dlg(parent);
    dlg.SetMediaParam(*rate, *bits, *type, mode);
    const int result = m_dialogRunner ? m_dialogRunner(&dlg) : dlg.exec();
    if (result != 1)
        return result;
    dlg.GetMediaParam(rate, bits, type);
    return 1;
}

void TalkPrompts::PopUp(QMenu* menu) const
{
    if (!menu)
        return;
    if (m_menuRunner)
        m_menuRunner(menu);
    else
        menu->popup(QCursor::pos());
}

} // namespace Wyn
