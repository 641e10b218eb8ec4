#pragma once
// Base of the play windows: a grid of cells (QSmartWnd) with one
// information record per window, the title button bar over the window under
// the mouse and the right-click handling. Derived windows give the record
// type and what a window does with it.
#include <QPointer>
#include <QVector>
#include <QWidget>

#include "ui/VideoWnd/SmartWndSplitInfo.h"

#include <QKeyEvent>

namespace Wyn {

class BaseWndInfo;
class QBtnMgr;
class QSmartWnd;
class QWndRClickAction;

class QBasePlayWnd : public QWidget {
    Q_OBJECT
public:
    explicit QBasePlayWnd(QWidget* parent = nullptr);
    ~QBasePlayWnd() override;

    // Makes the records of windows 0 to count - 1 (once; 1 to 64).
    int CreateWnds(int count);
    int WndCount() const { return m_infos.size(); }
    QSmartWnd* SmartWnd() const { return m_pSmartWnd; }

    // 0 when the window's record was copied into info.
    int GetWndInfo(int index, BaseWndInfo* info) const;
    int GetFocusWndInfo(BaseWndInfo* info) const;
    int GetFocusWnd(int* index, QWidget** handle) const;
    int SetFocusWnd(int index);
    int GetWndRect(int index, QRect* rect, QPoint* origin) const;
    int GetGridGeometry(QRect* rect) const;
    int GetMouseInWnd() const;

    // 1, 4, 6, 8, 9, 13, 16, 20, 25, 36 or 64; -1 otherwise.
    int SetSplitNum(int split);
    int GetSplitNum() const;
    int SetCustomSplit(const SmartWnd_SplitInfo_t* split);
    void SetCustomSplitFlag(bool on);
    void SetRowColFlag(bool on);
    void SetAllCellsStyle(int mode);
    int GetShowMode() const;
    int ToggleFocusWndShowMode();
    void SetFullScreen(bool on);
    bool IsFullScreen() const;
    void SetWndOrderChangeable(bool on);
    // Task state the owning module keeps on its grid.
    void SetTaskPausedFlag(bool on) { m_bTaskPaused = on; }
    bool TaskPausedFlag() const { return m_bTaskPaused; }
    void SetProjRunning(bool on) { m_bProjRunning = on; }
    bool ProjRunning() const { return m_bProjRunning; }
    // The operator's custom split is in use: a saved layout records it.
    void SetCustomSplitInUse(bool on) { m_bCustomSplitInUse = on; }
    bool CustomSplitInUse() const { return m_bCustomSplitInUse; }

    // clear: the cell's pictures are removed; else the cell's surface is repainted empty.
    int ResetWnd(int index, bool clear);
    int SetWndText(int index, const QString& text);

    // Right-click handling: with useAction the action's DoAction gets every right click.
    void OnSWRClick(bool useAction, QWndRClickAction* action);
    // Installs the title button bar once.
    virtual int SetBtnMgr(QBtnMgr* bar);
    QBtnMgr* BtnMgr() const { return m_pBtnMgr; }

signals:
    void sgnWndClick(int wnd, int x, int y);
    void sgnRClick(int wnd, int x, int y);
    void sgnSWDbClicked(int wnd, int x, int y);
    void sgnSWRangeSelect(int wnd, int left, int top, int right, int bottom);
    void sgnScreenFoucsChanged(int oldWnd, int newWnd);
    void sgnVideoWndIn(int wnd);
    void sgnKeyPressed(QKeyEvent* event);
    void sgnChangeVideoScreen();
    void sgnWndChange(int a, int b);
    void sgnAcceptTreeDropEvent(void* source, void* item);

protected:
    virtual BaseWndInfo* NewWndInfo();
    virtual void DeleteWndInfo(BaseWndInfo* info);
    // 0 when copied, -1 for a null record.
    virtual int CopyWndInfo(BaseWndInfo* dst, const BaseWndInfo* src) const;
    // Swaps the records of two windows after the grid swapped their cells.
    virtual int ExchangeWnd(int a, int b);
    virtual void OnWndBtnClicked(int button);
    BaseWndInfo* Info(int index) const;
    void resizeEvent(QResizeEvent*) override;
    // Puts the bar in place of the one installed (which is deleted).
    int ReplaceBtnMgr(QBtnMgr* bar);

    QSmartWnd* m_pSmartWnd = nullptr;
    QVector<BaseWndInfo*> m_infos;

private:
    void PlaceBtnMgr(int wnd);

    QBtnMgr* m_pBtnMgr = nullptr;
    QPointer<QWndRClickAction> m_pRClickAction;
    int m_nBarWnd = -1;
    bool m_bTaskPaused = false;
    bool m_bProjRunning = false;
    bool m_bCustomSplitInUse = false;
};

} // namespace Wyn
