#pragma once
// Common base of the playback modules: a skinned dialog with the slots every
// module fills (control bar, play window, progress widget, components),
// three layouts the module arranges its children in, and the build sequence
// InitCtrl that its creator runs once after construction.
#include "ui/common/QBmpDialog.h"

class QHBoxLayout;
class QVBoxLayout;

namespace Wyn {

class BaseWndInfo;
class IOprLogHandleComponent;
class IPlaybackComponent;
class IRenderComponent;
class QBasePlayWnd;
class QPlayBackCtrlBar;
struct LocalRecInfo;

class QPlayBackBaseDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QPlayBackBaseDlg(QWidget* parent = nullptr);
    ~QPlayBackBaseDlg() override;

    // CreateChildren(60, 120), DoLayout, ConnectListeners; always 0.
    int InitCtrl();

    // Copies the record of the play window's cell into info: -1 without a
    // play window, else the play window's result.
    virtual int GetWndInfo(int index, BaseWndInfo* info);
    // Opens a recording described by a record; the base does nothing.
    virtual int PlayRecord(const LocalRecInfo* record);

protected:
    virtual int CreateChildren(int barHeight, int second) = 0;
    // 0, or -1 when a layout is missing.
    virtual int DoLayout() = 0;
    virtual int ConnectListeners();

    // An embedded module is neither dragged nor resized with the mouse.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QPlayBackCtrlBar* m_pPlayBackCtrlBar = nullptr;
    QBasePlayWnd* m_pPlayer = nullptr;
    QWidget* m_pPlayProgress = nullptr;
    IRenderComponent* m_pRender = nullptr;
    IPlaybackComponent* m_pPlayback = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    QHBoxLayout* m_pHLayout = nullptr;
    QVBoxLayout* m_pInnerVLayout = nullptr;
    QVBoxLayout* m_pOuterVLayout = nullptr;
};

} // namespace Wyn
