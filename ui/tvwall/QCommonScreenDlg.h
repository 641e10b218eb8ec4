#pragma once
// One screen of a TV wall on the layout canvas: its title bar above either
// a split grid of cells or open windows placed freely over the content area
// (the widget less 1 pixel left, right and bottom and 21 pixels at the top).
#include <QColor>
#include <QMap>
#include <QRectF>
#include <QWidget>
#include <vector>

#include "components/Task/TVWallTaskRecords.h"

namespace Wyn {

class QCommonTitleDlg;
class QSmartWnd;
class QTVWallOpenWndDlg;

struct TVWallPercentRectD {
    double x = 0, y = 0, width = 0, height = 0;
};

class QCommonScreenDlg : public QWidget {
    Q_OBJECT
public:
    // canvasMode 0 editor, 1 screen switch.
    QCommonScreenDlg(int canvasMode, QWidget* parent);
    ~QCommonScreenDlg() override;

    void SetScreenInfo(const TVWallScreenCfg& info);
    void ResetScreen();
    void ClearScreen(const std::string& decoderId);
    void SetScreenName(const QString& name);
    QString GetScreenName() const { return m_name; }
    int GetSplitNum() const;
    int SetSplitNum(int count);
    // Inclusive corners in the parent's coordinates.
    void GetContentRect(QRect* rect) const;
    void SetWndBindInfo(int wnd, int count);
    void SetCellBindInfo(int cell, int count);
    void RefreshCellTexts();
    void ApplyOnlineState();
    void SetSwitchState(int state);
    void ToggleSwitchState();
    int SwitchState() const { return m_switchState; }
    void SetTitleButtonsVisible(bool on);
    bool IsScreenChecked() const;
    void SetCheckBoxesVisible(bool on);
    void SetAllChecked(bool on);
    void SetAllTaskStart(bool on);
    void SetCheckedTaskStart(bool start, bool report, bool all);
    void ClearTaskStart();
    void SelectWnd(int wnd);
    int GetSelectedWnd() const;
    int SelectWndAtPoint(const QPoint& p);
    void SetWndFrame(bool on);
    bool GetWndFrame(int screenId, int wnd) const;

    // Open windows.
    int GetFreeWndCount() const;
    bool HasWindows() const;
    int OpenChildWnd(bool useRect, float* x, float* y, float* width, float* height, bool moveEnabled);
    void CloseChildWnd(int id);
    void GetChildWndRect(int id, QRect* rect) const;
    bool SetChildWndRect(bool useRect, int id, float x, float y, float width, float height);
    int GetChildPercentRect(int id, float* x, float* y, float* width, float* height) const;
    bool GetChildMoveEnabled(int screenId, int id) const;
    void SetChildBindInfo(int id, int count);
    void SetMemberRects(const QMap<int, TVWallPercentRectD>& rects) { m_memberRects = rects; }
    void SetMemberMonitors(const std::vector<TVWallCombinedScreen_t>& monitors) { m_members = monitors; }
    int GetScreenLayout(TVWallScreenWnds* out) const;
    int LoadScreenLayout(const TVWallScreenWnds& layout);
    QTVWallOpenWndDlg* ChildWnd(int id) const { return m_openWnds.value(id); }
    int OpenWndCount() const { return m_openWnds.size(); }
    void ForgetLastRaised() { m_lastRaised = -1; }

    // Fields the canvas reads and writes.
    int ScreenId() const { return m_screenId; }
    int WndMode() const { return m_wndMode; }
    int CurrentWnd() const { return m_curWnd; }
    const std::string& DecoderId() const { return m_decoderId; }
    bool IsCombined() const { return m_combined; }
    int DecoderType() const { return m_decoderType; }
    int OutputIndex() const { return m_outputIndex; }
    int MaxOpenWnds() const { return m_maxOpen; }
    int MaxSplit() const { return m_maxSplit; }
    bool IsOnline() const { return m_online; }
    void SetState(bool state, bool online, int maxSplit);
    QSmartWnd* Grid() const { return m_grid; }
    QCommonTitleDlg* Title() const { return m_title; }
    // Text and colour of a grid cell.
    QString CellText(int cell) const;
    QColor CellColour(int cell) const;

signals:
    void sgnScreenSel(int nScreenId, int nChildWndId);
    void sgnChildWndClose(int nScreenId, int nChildId);
    void sgnWndZOrderChanged(int nScreenId, int nChildId);
    void sgnWndSizeChanged(int nScreenId, int nChildId);
    void sgnAcceptDropEvent(void* pDragWnd, void* pDragItem);
    void sgnClearSingleScreen(int ScreenId, bool bHint);
    void sgnChildWndOpen_4(int nScreenId, int nChildId, int num);
    void sgnSplitScreenMaxChanged(int nScreenId, int nChildWndId, bool bMaxed);
    void sgnTaskStartOrStop(int nScreenId, int nChileId, bool bStart);
    void sgnChildWndSound(int nScreenId, int nChildId, bool on);
    void sgnOpenWndChange();
    void sgnLockBtnChange(bool on);

public slots:
    void OnLClick(int nWndNum, int xPos, int yPos);
    void OnRClick(int nWndNum, int xPos, int yPos);
    void OnLDownClick(int nWndNum, int xPos, int yPos);
    void OnDblClick(int nWndNum, int xPos, int yPos, int eShowMode);
    void OnClearSingleScreen();
    void OnTitleSelCheckState(bool on);
    void OnTitleStartCheckState(bool on);
    void OnOpenTitleCheckState(bool on);
    void OnOpenTitleStartCheckState(bool on, int id);
    void OnChildWndSound(bool on, int id);
    void OnCheckDialogLockClick(bool on);
    void OnChildWndClose(int nScreenId, int nChildId);
    void OnWndZOrderChanged(int nScreenId, int nChildId);
    void OnWndSizeChanged(int nScreenId, int nChildId);
    void OnWndSelect(int nScreenId, int nChildId);
    void OnChildWndFull(int nScreenId, int nChildId);
    void OnChildWndOpen_4(int nScreenId, int nChildId, int num);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ApplySwitchColour();
    void SetCellState(int cell, int count);
    void DeleteOpenWnds();
    void ConnectChild(QTVWallOpenWndDlg* wnd);
    void PlaceOpenWnds();
    int AreaWidth() const { return width() - 2; }
    int AreaHeight() const { return height() - 22; }

    QSmartWnd* m_formGrid;
    QCommonTitleDlg* m_formTitle;
    QSmartWnd* m_grid = nullptr;
    QCommonTitleDlg* m_title = nullptr;
    bool m_combined = false;
    bool m_state = false;
    bool m_online = false;
    bool m_openScreen = false;
    int m_maxOpen = 0;
    int m_maxSplit = 0;
    int m_split = 1;
    int m_screenId = 0;
    int m_wndMode = 0;
    int m_curWnd = 0;
    int m_lastRaised = -1;
    const int m_canvasMode;
    QString m_name;
    QMap<int, QTVWallOpenWndDlg*> m_openWnds;
    std::vector<TVWallCombinedScreen_t> m_members;
    QMap<int, TVWallPercentRectD> m_memberRects;
    int m_switchState = 1;
    std::string m_decoderId;
    QColor m_boundColour{115, 139, 187};
    QColor m_unboundColour{92, 101, 118};
    int m_decoderType = 0;
    int m_outputIndex = 0;
    QMap<int, bool> m_framed;
};

} // namespace Wyn
