#pragma once
// Pieces of the query panels' built-in sheets that all three share: the tree
// frame's picture, the fold buttons' pictures, the search button's picture
// and the time edits' arrows.

namespace Wyn {
namespace QueryPanelSheet {

// The tree's frame, drawn from the tree window's background picture.
inline const char* TreeFrame()
{
    return "QWidget#wgtTreeTop { background: transparent; border-width: 15px; "
           "border-image: url(skin/theme/QTreeWnd/TReeBK.svg) 15 15 15 15 stretch stretch; }\n";
}

// The fold bars: the show and hide pictures, no frame.
inline const char* FoldButtons()
{
    return "QPushButton#m_btnShow, QPushButton#m_btnHide { border: none; border-image: none; "
           "background: transparent; padding: 0px; }\n"
           "QPushButton#m_btnShow { image: url(skin/theme/QQueryCtrl/cShow.svg); }\n"
           "QPushButton#m_btnShow:hover { image: url(skin/theme/QQueryCtrl/cShow_hover.svg); }\n"
           "QPushButton#m_btnShow:pressed { image: url(skin/theme/QQueryCtrl/cShow_pressed.svg); }\n"
           "QPushButton#m_btnShow:disabled { image: url(skin/theme/QQueryCtrl/cShow_disable.svg); }\n"
           "QPushButton#m_btnHide { image: url(skin/theme/QQueryCtrl/cHide.svg); }\n"
           "QPushButton#m_btnHide:hover { image: url(skin/theme/QQueryCtrl/cHide_hover.svg); }\n"
           "QPushButton#m_btnHide:pressed { image: url(skin/theme/QQueryCtrl/cHide_pressed.svg); }\n"
           "QPushButton#m_btnHide:disabled { image: url(skin/theme/QQueryCtrl/cHide_disable.svg); }\n";
}

// The form's push button (the search button) from the common 12-pixel button
// pictures. Scoped to it: the tree's and the calendar's buttons keep their own.
// No radius: the picture has its corners, and a radius would hide its edges.
inline const char* PushButtons()
{
    return "QPushButton#m_btnSearch { color: #e6e9ee; background: transparent; padding: 0px; "
           "border-radius: 0px; border-width: 5px 6px 5px 6px; "
           "border-image: url(skin/theme/public/button.svg) 12 12 12 12 stretch stretch; }\n"
           "QPushButton#m_btnSearch:hover { "
           "border-image: url(skin/theme/public/button_hover.svg) 12 12 12 12 stretch stretch; }\n"
           "QPushButton#m_btnSearch:pressed { "
           "border-image: url(skin/theme/public/button_pressed.svg) 12 12 12 12 stretch stretch; }\n"
           "QPushButton#m_btnSearch:disabled { color: #7d8699; "
           "border-image: url(skin/theme/public/button_disabled.svg) 12 12 12 12 stretch stretch; }\n";
}

// Time edits white on #161B22 with the playback skin's arrows, 15 pixels wide.
inline const char* TimeEdits()
{
    return "QTimeEdit { color: white; background-color: #161B22; }\n"
           "QTimeEdit::up-button, QTimeEdit::down-button { width: 15px; border: none; background: transparent; }\n"
           "QTimeEdit::up-arrow { image: url(skin/theme/QPlayBackCtrl/time_up.svg); width: 9px; height: 6px; }\n"
           "QTimeEdit::up-arrow:disabled, QTimeEdit::up-arrow:off { "
           "image: url(skin/theme/QPlayBackCtrl/time_up_disable.svg); }\n"
           "QTimeEdit::down-arrow { image: url(skin/theme/QPlayBackCtrl/time_down.svg); width: 9px; height: 6px; }\n"
           "QTimeEdit::down-arrow:disabled, QTimeEdit::down-arrow:off { "
           "image: url(skin/theme/QPlayBackCtrl/time_down_disable.svg); }\n";
}

} // namespace QueryPanelSheet
} // namespace Wyn
