#include "ui/tvwall/TVWallNotice.h"

#include <QString>

#include "ui/common/QNotifyDlg.h"

namespace Wyn {

void TVWallNotice::Queue(QNotifyDlg* dlg, const QString& text)
{
    if (!dlg || text.isEmpty())
        return;
    dlg->ShowNotify(text);
    dlg->show();
}

} // namespace Wyn
