#pragma once
// The eye of the task editor: a miniature of the whole wall with a frame
// that marks the part of the canvas in view; a click moves the view, the
// wheel is passed on.
#include <QRect>
#include <QWidget>

#include "components/Task/TVWallTaskRecords.h"

namespace Wyn {

class QThumbnailButton;

class QEyeControlDlg : public QWidget {
    Q_OBJECT
public:
    explicit QEyeControlDlg(QWidget* parent = nullptr);

    void SetWallLayout(const TVWallScreenMap& screens, const TVWallScreenWndMap& taskScreens);
    // Both rectangles as inclusive corners in the coordinates of the canvas's parent.
    void UpdateViewRect(int cl, int ct, int cr, int cb, int vl, int vt, int vr, int vb);
    QRect ViewRect() const { return m_view; }
    QThumbnailButton* Screen() const { return m_btnScreen; }

signals:
    void sgnEyePosChange(QRect eyeArea, QRect viewFrame);
    void sgnWheelEvent(int delta, QPoint pos, QRect eyeArea);

public slots:
    void OnMousePress(QPoint pos);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    QThumbnailButton* m_btnScreen;
    QRect m_view;
};

} // namespace Wyn
