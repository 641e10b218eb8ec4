#pragma once
// The task editor's state that tests check and no module asks for.
#include <string>

#include "ui/tvwall/QSetMatrixTaskDlg.h"

namespace Wyn {

struct TVWallEditorProbe {
    // What is being edited: the current wall and task and the edit's flags.
    static const TVWallEditState& State(const QSetMatrixTaskDlg& e) { return e.m_state; }
    // The walls offered and the current wall's stored tasks.
    static const TVWallTaskBook& Book(const QSetMatrixTaskDlg& e) { return e.m_book; }
    // The wall and task thumbnails of the list area by id.
    static const TVWallThumbs& Thumbs(const QSetMatrixTaskDlg& e) { return e.m_thumbs; }
    // The temporary tree's history file, "" when refused.
    static const std::string& HistoryFile(const QSetMatrixTaskDlg& e) { return e.m_strHistoryFile; }
};

} // namespace Wyn
