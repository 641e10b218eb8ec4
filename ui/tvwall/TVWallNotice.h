#pragma once
// Notices of the task editor, queued on its non-modal notice dialog.
class QString;

namespace Wyn {

class QNotifyDlg;

class TVWallNotice {
public:
    // The text joins the dialog's queue and the dialog shows; nothing for an
    // empty text or without a dialog.
    static void Queue(QNotifyDlg* dlg, const QString& text);
};

} // namespace Wyn
