#pragma once
// The grid of video cells: standard and custom splits, focus by mouse and
// keyboard, double-click enlarge, full screen, drag and drop between cells
// and from the device tree, rubber-band range selection and mouse PTZ.
// Positions in click signals are grid coordinates; range rectangles are
// pixels of the cell.
#include <QMimeData>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include "ui/VideoWnd/SmartWndSplitInfo.h"

class QRubberBand;

namespace Wyn {

class QSmartWndVideo;

class QSmartWnd : public QWidget {
    Q_OBJECT
public:
    enum { kMaxCells = 100, kMouseDbClickEnlarge = 2 };
    // Mouse-PTZ directions (the PTZ panel's button codes).
    enum PtzDirection {
        PtzNone = -1,
        PtzUp = 0,
        PtzDown,
        PtzLeft,
        PtzRight,
        PtzUpLeft,
        PtzUpRight,
        PtzDownLeft,
        PtzDownRight
    };

    static const char* TreeMimeType() { return "QTreeWnd-Dragdrop"; }
    static const char* CellMimeType() { return "QSmartWnd-Dragdrop"; }

    explicit QSmartWnd(QWidget* parent = nullptr);
    ~QSmartWnd() override;

    static bool IsStandardSplit(int split);
    // 1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 64 or 100; -1 otherwise.
    int SetSplitNum(int split, int relayout = 1);
    // Any count from 1 to 100, laid out as the smallest square grid holding it.
    int SetWndNum(int count, int relayout = 1);
    int GetSplitNum() const { return m_split; }
    int GetWndCount() const { return m_cells.size(); }
    // Windows the current layout shows.
    int VisibleWndCount() const { return m_layout.size(); }
    int SetCustomSplit(const SmartWnd_SplitInfo_t& split);
    void SetCustomSplitFlag(bool on);
    bool GetCustomSplitFlag() const { return m_customFlag; }
    const SmartWnd_SplitInfo_t& GetCustomSplit() const { return m_custom; }
    void SetRowColFlag(bool on) { m_rowColFlag = on; }
    bool GetRowColFlag() const { return m_rowColFlag; }
    void Relayout();

    void SetCellMode(int mode) { m_cellMode = mode; }
    int GetCellMode() const { return m_cellMode; }
    void SetMouseOptions(int bits) { m_mouseOptions = bits; }
    void SetChangeOrderEnable(bool on) { m_changeOrder = on; }
    void SetCellsDragEnabled(bool on) { m_dragEnabled = on; }
    void SetCellsMouseTracking(bool on);

    // -1 removes the focus; repaints; emits nothing.
    int SetFocusWnd(int index);
    int GetFocusWnd() const { return m_focus; }
    int GetFocusWndHandle(int* index, QWidget** handle) const;
    QWidget* GetWndHandle(int index) const;
    QSmartWndVideo* Cell(int index) const;
    int WndAt(const QPoint& pos) const;
    // Rectangle of a window in grid coordinates (empty when not shown).
    QRect WndRect(int index) const;
    // 0 up, 1 down, 2 left, 3 right; up and down only in square splits.
    int MoveFocus(int direction);
    int SelectNextWnd(int index);
    int GetMouseInWnd() const { return m_mouseIn; }

    // 1 all windows shown, 0 only the focus window enlarged.
    int GetShowMode() const { return m_showMode; }
    int ToggleFocusWndShowMode();

    void SetFullScreen(bool on);
    bool IsFullScreen() const { return m_fullScreen; }

    int SetWndText(int index, const QString& text);
    int SetWndTextStyle(int index, const QColor& colour);
    int SetWndTextSize(int index, int points);
    int SetWndPixmap(int index, const QPixmap* pixmap, double x, double y, double w, double h, int mode);
    int SetWndBackground(int index, int repaint);
    void SetAllCellsScale(int mode);
    int SetCellAlarmFrame(int index, bool on);
    void ClearCellAlarmFrames();

    // Rubber-band range selection of a cell (off also hides the band).
    int SetCellRangeSelect(int index, bool on);
    bool CellRangeSelect(int index) const;
    // Mouse-driven PTZ of a cell.
    int SetCellMousePtz(int index, bool on);
    bool CellMousePtz(int index) const;
    // Direction and step (1 to 8) for a point of a cell of the size; the
    // cell is cut in thirds: the middle third is no move, the eight outer
    // parts the eight directions; the step grows with the distance from the centre.
    static void PtzZone(const QSize& cell, const QPoint& pos, int* direction, int* step);

    // Swaps the cells of two windows (their pictures, texts and surfaces).
    int ExchangeCells(int a, int b);

    // Drag data of a cell of this grid.
    QMimeData* CellMimeData(int index) const;

signals:
    void sgnClick(int wnd, int x, int y);
    void sngLBtnDownClick(int wnd, int x, int y);
    void sgnRClick(int wnd, int x, int y);
    void sgnDBClick(int wnd, int x, int y, int showMode);
    void sgnChangeWndOrder(int src, int dst);
    void sgnAcceptDropEvent(void* dragWnd, void* dragItem);
    void sgnRangeSelect(int wnd, int left, int top, int right, int bottom);
    void sgnPtzDirectStep(int wnd, int step);
    void sgnPtzMouseDirect(int wnd, int direction, int step);
    void sgnPtzMouseStop(int wnd);
    void sgnFocusChanged(int oldWnd, int newWnd);
    void sgnMouseIn(int wnd);
    void sgnKeyPressed(QKeyEvent* event);
    void sgnFullScreenChanged(bool on);
    void sgnSplitChanged(int split);

protected:
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void dragEnterEvent(QDragEnterEvent*) override;
    void dragMoveEvent(QDragMoveEvent*) override;
    void dropEvent(QDropEvent*) override;

private:
    void EnsureCells(int count);
    void Place();
    void ChangeFocus(int index);
    bool TakeLayout(int split);
    void PtzAt(int wnd, const QPoint& pos);

    QVector<QSmartWndVideo*> m_cells;
    QVector<QRect> m_layout; // grid-unit rectangle per shown window
    int m_rows = 1, m_cols = 1;
    int m_split = 0;
    bool m_customFlag = false;
    SmartWnd_SplitInfo_t m_custom;
    bool m_rowColFlag = false;
    int m_cellMode = 1;
    int m_mouseOptions = kMouseDbClickEnlarge;
    bool m_changeOrder = true;
    bool m_dragEnabled = true;
    int m_focus = -1;
    int m_mouseIn = -1;
    int m_showMode = 1;
    int m_scaleMode = 0;
    QVector<bool> m_rangeSelect;
    QVector<bool> m_mousePtz;

    // Press state.
    int m_pressWnd = -1;
    QPoint m_pressPos;
    bool m_dragging = false;
    bool m_ranging = false;
    bool m_ptzMoving = false;
    int m_ptzDirection = PtzNone;
    int m_ptzStep = 0;
    QRubberBand* m_band = nullptr;

    // Full screen: where the grid sat before.
    bool m_fullScreen = false;
    QPointer<QWidget> m_oldParent;
    QRect m_oldGeometry;
};

} // namespace Wyn
