#pragma once
// Base of the skinned dialogs: frameless, shaped by its background picture,
// dragged by pressing anywhere, optionally resized by its borders; a drag
// always leaves a strip of it inside the available area of its screen. Shown, as a
// window of its own or inside its parent's, it takes the keyboard (unless shown
// without activating), so that Escape closes it; one without a title widget of its own gets the skin's
// title band behind its caption and close button.
#include <QDialog>
#include <QPixmap>

class QBmpDialog : public QDialog {
    Q_OBJECT
public:
    enum BorderEdge { Left = 0, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, None = -1 };

    explicit QBmpDialog(QWidget* parent = nullptr);
    ~QBmpDialog() override;

    void SetResizable(bool on) { m_bResizable = on; }
    bool IsResizable() const { return m_bResizable; }

    // Border code of a point in the dialog's coordinates, border width 5.
    int HitTestBorder(int x, int y) const;
    // Nine-slice stretch of src to w x h around the split point (a, b).
    static QPixmap StretchPixmap(const QPixmap& src, int w, int h, int a, int b);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // For a dialog whose form has no caption: its window title, drawn on the title band.
    void AddTitleCaption();

    QWidget* m_pBgWidget = nullptr;

private:
    bool UpdateBorderCursor(int code);
    void ResizeByBorder(int code, const QPoint& local);
    void UpdateMask();

    void AddTitleBand();
    void PlaceTitleBand();
    void ClearTitleRow();
    static bool IsCloseButton(const QWidget* b);

    QWidget* m_pTitleBand = nullptr;
    QPixmap m_pixBg;
    QPoint m_ptPressPos;
    QPoint m_ptPressGlobal;
    QPoint m_ptDragOffset;
    bool m_bDragging = false;
    bool m_bResizing = false;
    bool m_bOnBorder = false;
    int m_nBorderEdge = None;
    bool m_bResizable = false;
    bool m_bMovable = true;
    int m_nMinWidth = 100;
    int m_nMinHeight = 100;
};
