#pragma once
// Push button that draws a small picture of a TV wall or of a TV-wall task:
// the screens in place, their split cells or open windows; or the add and
// unknown pictures. As the eye's miniature it draws and drags a view frame.
#include <QColor>
#include <QImage>
#include <QPushButton>
#include <QRect>
#include <QRectF>
#include <QVector>

class QPainter;

#include "components/Task/TVWallTaskRecords.h"

namespace Wyn {

class ITVMatrixTaskComponent;

class QThumbnailButton : public QPushButton {
    Q_OBJECT
public:
    explicit QThumbnailButton(QWidget* parent = nullptr);

    void SetWallLayout(TVWallScreenMap screens, TVWallScreenWndMap taskScreens);
    // The task's layout on those screens, refilled in place by the component;
    // false (the picture kept) when it has none.
    bool LoadTaskLayout(ITVMatrixTaskComponent& component, int taskId, const TVWallScreenMap& screens);
    // A blank picture, as an empty layout draws; the task layout's nodes stay for the next load.
    void ShowBlankLayout();
    void ShowAddState();
    // The look of a wall or task: the dark ground, the layout drawn at the next paint.
    void ShowScreenState();
    void ShowUnknownState();
    void SetHoverFrameEnabled(bool on) { m_hoverFrame = on; }
    void SetViewRectEnabled(bool on) { m_viewEnabled = on; }
    void SetViewRect(int left, int top, int right, int bottom);
    QRect ViewRect() const { return m_viewRect; }
    // The picture's rectangles, computed at the next paint after SetWallLayout
    // (a loaded task layout has them already for the button's size then).
    const QVector<QRectF>& Rects() const { return m_rects; }
    // Draws the picture, hover frame and view frame at the painter's origin, as a paint does.
    void Paint(QPainter& painter);
    // The rectangles of the layout for a button of that size, in drawing order.
    static QVector<QRectF> ComputeRects(const TVWallScreenMap& screens, const TVWallScreenWndMap& taskScreens,
                                        int width, int height);

signals:
    void sgnMousePress(QPoint pos);
    void sgnDrag();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The button's size in device pixels at that ratio.
    QSize PictureSize(qreal ratio) const;
    // The layout's rectangles for the button's present size; none while blank.
    QVector<QRectF> LaidRects() const;
    // Empties the rectangles, with none laid out ahead.
    void ForgetRects();
    // Draws the background, the icon and the cells into m_picture.
    void DrawPicture(qreal ratio);

    QVector<QRectF> m_rects;
    // The size m_rects were laid out for ahead of the next paint; none otherwise.
    QSize m_rectsSize;
    // The picture as last drawn, in device pixels; blitted at every paint.
    QImage m_picture;
    // Set when the picture's colours or icon change; a layout's cells are
    // compared with the ones it was drawn from (m_pictureRects, of look
    // m_pictureLook: 1 add, 2 unknown, 3 a layout).
    bool m_pictureDirty = true;
    QVector<QRectF> m_pictureRects;
    int m_pictureLook = 0;
    QColor m_background{53, 59, 72};
    QColor m_line{255, 255, 255};
    QColor m_fill{92, 101, 118};
    bool m_hover = false;
    bool m_hoverFrame = true;
    int m_look = -1;
    // A blank picture: the screens kept for the next load are not drawn.
    bool m_blank = false;
    TVWallScreenMap m_screens;
    TVWallScreenWndMap m_taskScreens;
    bool m_viewEnabled = false;
    QRect m_viewRect;
    QPoint m_press;
    bool m_draggingView = false;
};

} // namespace Wyn
