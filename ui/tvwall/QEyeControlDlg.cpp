#include "ui/tvwall/QEyeControlDlg.h"

#include <QVBoxLayout>
#include <QWheelEvent>

#include "ui/tvwall/QThumbnailButton.h"

namespace Wyn {

QEyeControlDlg::QEyeControlDlg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QEyeControlDlg"));
    setWindowTitle(QStringLiteral("QEyeControlDlg"));
    resize(209, 166);
    setStyleSheet(QStringLiteral("QWidget#wgtBk\n{\n\tborder: 5px solid #FFFFFF;\n}"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("wgtBk"));
    frame->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(frame);
    auto* inner = new QVBoxLayout(frame);
    inner->setSpacing(0);
    inner->setContentsMargins(4, 4, 4, 4);
    m_btnScreen = new QThumbnailButton(frame);
    m_btnScreen->setObjectName(QStringLiteral("m_btnScreen"));
    m_btnScreen->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_btnScreen->setMouseTracking(true);
    m_btnScreen->SetHoverFrameEnabled(false);
    m_btnScreen->SetViewRectEnabled(true);
    inner->addWidget(m_btnScreen);
    connect(m_btnScreen, &QThumbnailButton::sgnMousePress, this, &QEyeControlDlg::OnMousePress);
}

void QEyeControlDlg::SetWallLayout(const TVWallScreenMap& screens, const TVWallScreenWndMap& taskScreens)
{
    m_btnScreen->SetWallLayout(screens, taskScreens);
}

void QEyeControlDlg::UpdateViewRect(int cl, int ct, int cr, int cb, int vl, int vt, int vr, int vb)
{
    const int W = m_btnScreen->width(), H = m_btnScreen->height();
    const int cw = cr - cl + 1, ch = cb - ct + 1;
    if (cw <= 0 || ch <= 0)
        return;
    const int left = -(cl * W / cw);
    const int top = -(ct * H / ch);
    const int right = W * (vr - vl + 1) / cw + left - 1;
    const int bottom = (vb - vt + 1) * H / ch + top - 1;
    m_view = QRect(QPoint(left, top), QPoint(right, bottom));
    m_btnScreen->SetViewRect(left, top, right, bottom);
    m_btnScreen->update();
}

void QEyeControlDlg::OnMousePress(QPoint p)
{
    const int w = m_view.right() - m_view.left(), h = m_view.bottom() - m_view.top();
    const QRect b = m_btnScreen->rect();
    const int x = qBound(0, p.x() - (w + 1) / 2, qMax(0, (b.right() - b.left()) - w));
    const int y = qBound(0, p.y() - (h + 1) / 2, qMax(0, (b.bottom() - b.top()) - h));
    m_btnScreen->SetViewRect(x, y, x + w, y + h);
    m_btnScreen->update();
    emit sgnEyePosChange(b, QRect(QPoint(x, y), QPoint(x + w, y + h)));
}

void QEyeControlDlg::wheelEvent(QWheelEvent* event)
{
    QWidget::wheelEvent(event);
    emit sgnWheelEvent(event->angleDelta().y(), event->position().toPoint(), m_btnScreen->rect());
}

} // namespace Wyn
