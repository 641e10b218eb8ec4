#pragma once
// One open window of a TV-wall screen: a title bar over a one-cell grid,
// placed, moved and resized over the screen's content area, with its
// rectangle kept in pixels and in percent of that area.
#include <QColor>
#include <QRect>
#include <QWidget>

#include "ui/tvwall/QOpenWndTitleDlg.h"

namespace Wyn {

class QSmartWnd;

struct TVWallPercentRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class QTVWallOpenWndDlg : public QWidget {
    Q_OBJECT
public:
    // Resize bands of the border, 10 pixels thick.
    static int ResizeRegion(int x, int y, int w, int h);
    static constexpr int kMinWidth = 20;
    static constexpr int kMinHeight = 40;

    explicit QTVWallOpenWndDlg(QWidget* screen);

    void Init(int screenId, int childId);
    void SetMoveEnabled(bool on) { m_moveEnabled = on; }
    bool IsMoveEnabled() const { return m_moveEnabled; }
    void SetLayer(int layer) { m_layer = layer; }
    int GetLayer() const { return m_layer; }
    int ChildId() const { return m_childId; }
    void SetTitleText(const QString& text);
    QString GetTitleText() const { return m_title; }
    int SetBindText(int cell, int count, bool online);
    QString CellText() const;
    QColor CellTextColour() const;
    void SetFocusCell(int index);
    int FocusCell() const;
    // x, y in the screen widget's coordinates.
    void SetPixelRect(float x, float y, float width, float height);
    // Relative to the content area's origin.
    QRectF GetPixelRect() const { return QRectF(m_px, m_py, m_pw, m_ph); }
    void UpdatePercentRect();
    void GetPercentRect(float* x, float* y, float* width, float* height) const;
    void SetPercentRect(float x, float y, float width, float height);
    void EmitSizeChanged();
    void SetStartChecked(bool on);
    bool IsStartChecked() const;
    void SetSelectChecked(bool on);
    bool IsSelectChecked() const;
    void SetSelectVisible(bool on);
    void SetSoundChecked(bool on);
    bool IsSoundChecked() const;
    void SetMarked(bool on);
    bool IsMarked() const { return m_marked; }
    bool IsMaximised() const { return m_maximised; }
    QSmartWnd* Grid() const { return m_grid; }
    QOpenWndTitleDlg* Title() const { return m_titleBar; }

signals:
    void sgnWndSizeChanged(int screenId, int childId);
    void sgnChildWndClose(int screenId, int childId);
    void sgnWndSelect(int screenId, int childId);
    void sgnWndZOrderChanged(int screenId, int childId);
    void sgnAcceptDropEvent(void* dragWnd, void* dragItem);
    void sgnChildWndFull(int screenId, int childId);
    void sgnChildWndOpen_4(int screenId, int childId, int num);
    void sgnOpenTitleSelect(bool checked);
    void sgnOpenTitileStart(bool checked, int childId);
    void sgnChildWndSound(bool checked, int childId);
    void sgnOpenWndChange();

public slots:
    void OnOperateTitleWnd(Wyn::TVMatrix_Child_Wnd operation);
    void OnLBtnDownClick(int cell, int x, int y);
    void OnLBtnReleseClick(int cell, int x, int y);
    void OnLDBCilck(int cell, int x, int y, int showMode);
    void OnCheckDialogLockClick(bool on) { m_moveEnabled = on; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Moves over the grid drive the border cursor, resizing and dragging.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MouseMoved(const QPoint& pos, const QPoint& global, Qt::MouseButtons buttons);
    int AreaWidth() const;
    int AreaHeight() const;
    void ToggleMaximise();
    void ResizeTo(const QPoint& global);
    void SetGeometryShifted(const QRect& r);

    float m_px = 0, m_py = 0, m_pw = 0, m_ph = 0;
    bool m_moveEnabled = false;
    QSmartWnd* m_grid = nullptr;
    QOpenWndTitleDlg* m_titleBar = nullptr;
    bool m_maximised = false;
    bool m_dragging = false;
    int m_layer = 0;
    int m_screenId = 0;
    int m_childId = 0;
    QString m_title;
    QRect m_titleRect;
    TVWallPercentRect m_percent;
    TVWallPercentRect m_saved;
    QPoint m_dragOffset;
    int m_region = 0;
    bool m_resized = false;
    QColor m_boundColour{115, 139, 187};
    QColor m_unboundColour{92, 101, 118};
    bool m_marked = false;
};

} // namespace Wyn
