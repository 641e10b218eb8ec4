#pragma once
// The talk module's questions to the operator: the audio format dialog and
// the talk tree's menu; a test may answer them with runners of its own in
// place of the dialog's exec and the menu's popup.
#include <functional>

class QMenu;
class QWidget;

namespace Wyn {

class QTalkMediaTranDlg;

class TalkPrompts {
public:
    // Runs the format dialog: its result.
    void SetDialogRunner(std::function<int(QTalkMediaTranDlg*)> runner) { m_dialogRunner = std::move(runner); }
    // Pops the menu up.
    void SetMenuRunner(std::function<void(QMenu*)> runner) { m_menuRunner = std::move(runner); }

    // The format dialog of the mode (0 talk, 1 broadcast) over parent, showing
    // the format: its result; on 1 the format becomes the one chosen.
    int RunFormatDialog(QWidget* parent, int mode, int* rate, int* bits, int* type) const;
    // The menu at the cursor.
    void PopUp(QMenu* menu) const;

private:
    std::function<int(QTalkMediaTranDlg*)> m_dialogRunner;
    std::function<void(QMenu*)> m_menuRunner;
};

} // namespace Wyn
