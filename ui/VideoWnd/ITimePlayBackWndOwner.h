#pragma once
// The module a playback grid works for: the grid calls it for its windows'
// title buttons.
namespace Wyn {

class ITimePlayBackWndOwner {
public:
    virtual ~ITimePlayBackWndOwner() = default;
    // A window was clicked (or one of its title buttons, with x = y = 0).
    virtual void OnWndClick(int w, int x, int y) = 0;
    // Title buttons: 1 snapshot, 2 download, 3 tag, 4 tag manager, 5 reverse, 0 close.
    virtual void SnapFocusWnd() = 0;
    virtual void ShowDownloadByDlg(int w) = 0;
    virtual void OpenTagDlg(int w) = 0;
    virtual void OpenTagMgrDlg() = 0;
    virtual void OnBackBtnClicked() = 0;
    virtual void StopWnd(int w) = 0;
};

} // namespace Wyn
