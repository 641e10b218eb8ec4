#include "ui/tvwall/QTVWallOpenWndDlg.h"

#include <QCheckBox>
#include <QCursor>
#include <QDebug>
#include <QMouseEvent>

#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/tvwall/TVWallDropGuard.h"

namespace Wyn {

namespace {
const int kBand = 10;
const int kTop = 21;
} // namespace

int QTVWallOpenWndDlg::ResizeRegion(int x, int y, int w, int h)
{
    auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    if (in(x, w - kBand, w - 1) && in(y, h - kBand, h - 1))
        return 5;
    if (in(x, kBand, w - kBand - 1) && in(y, 0, kBand - 1))
        return 1;
    if (in(x, kBand, w - kBand - 1) && in(y, h - kBand, h - 1))
        return 2;
    if (in(x, 0, kBand - 1) && in(y, kBand, h - kBand - 1))
        return 3;
    if (in(x, w - kBand, w - 1) && in(y, kBand, h - kBand - 1))
        return 4;
    if (in(x, w - kBand, w - 1) && in(y, 0, kBand - 1))
        return 6;
    if (in(x, 0, kBand - 1) && in(y, h - kBand, h - 1))
        return 7;
    if (in(x, 0, kBand - 1) && in(y, 0, kBand - 1))
        return 8;
    return 0;
}

QTVWallOpenWndDlg::QTVWallOpenWndDlg(QWidget* screen) : QWidget(screen)
{
    setObjectName(QStringLiteral("QTVWallOpenWndDlg"));
    setWindowTitle(QStringLiteral("QTVWallOpenWndDlg"));
    resize(326, 125);
    setMouseTracking(true);
}

void QTVWallOpenWndDlg::Init(int screenId, int childId)
{
    m_screenId = screenId;
    m_childId = childId;
    m_grid = new QSmartWnd(this);
    m_grid->SetSplitNum(1, 1);
    m_grid->SetFocusWnd(-1);
    m_grid->SetCellMode(0);
    m_grid->SetCellsMouseTracking(true);
    m_grid->SetCellsDragEnabled(false);
    m_grid->setMouseTracking(true);
    m_grid->installEventFilter(this);
    m_grid->installEventFilter(TVWallDropGuard::Instance());
    m_grid->setGeometry(1, 19, width() / 2, height() - 19);
    m_grid->show();
    connect(m_grid, &QSmartWnd::sngLBtnDownClick, this, &QTVWallOpenWndDlg::OnLBtnDownClick);
    connect(m_grid, &QSmartWnd::sgnClick, this, &QTVWallOpenWndDlg::OnLBtnReleseClick);
    connect(m_grid, &QSmartWnd::sgnDBClick, this, &QTVWallOpenWndDlg::OnLDBCilck);
    connect(m_grid, &QSmartWnd::sgnAcceptDropEvent, this, &QTVWallOpenWndDlg::sgnAcceptDropEvent);
    m_titleBar = new QOpenWndTitleDlg(this);
    SetTitleText(tr("Window") + QString::number(childId + 1));
    m_titleBar->show();
    connect(m_titleBar, &QOpenWndTitleDlg::OperatorTitleWnd, this, &QTVWallOpenWndDlg::OnOperateTitleWnd);
}

void QTVWallOpenWndDlg::SetTitleText(const QString& text)
{
    m_title = text;
    if (m_titleBar)
        m_titleBar->SetTitleText(text);
}

int QTVWallOpenWndDlg::SetBindText(int cell, int count, bool online)
{
    if (!m_grid)
        return -1;
    QString text;
    if (!online) {
        text = tr("Device is offline");
    } else if (count < 1) {
        text = tr("No video binded");
        m_grid->SetWndTextStyle(cell, m_unboundColour);
    } else {
        text = tr("%d video binded").replace(QLatin1String("%d"), QString::number(count));
        m_grid->SetWndTextStyle(cell, m_boundColour);
    }
    return m_grid->SetWndText(cell, text);
}

QString QTVWallOpenWndDlg::CellText() const
{
    QSmartWndVideo* cell = m_grid ? m_grid->Cell(0) : nullptr;
    return cell ? cell->Text() : QString();
}

QColor QTVWallOpenWndDlg::CellTextColour() const
{
    QSmartWndVideo* cell = m_grid ? m_grid->Cell(0) : nullptr;
    return cell ? cell->TextColor() : QColor();
}

void QTVWallOpenWndDlg::SetFocusCell(int index)
{
    if (m_grid)
        m_grid->SetFocusWnd(index);
    update();
}

int QTVWallOpenWndDlg::FocusCell() const
{
    return m_grid ? m_grid->GetFocusWnd() : -1;
}

int QTVWallOpenWndDlg::AreaWidth() const
{
    return parentWidget() ? parentWidget()->width() - 2 : 0;
}

int QTVWallOpenWndDlg::AreaHeight() const
{
    return parentWidget() ? parentWidget()->height() - 22 : 0;
}

void QTVWallOpenWndDlg::SetPixelRect(float x, float y, float width, float height)
{
    m_px = x - 1;
    m_py = y - kTop;
    m_pw = width;
    m_ph = height;
    setGeometry(int(x), int(y), int(width), int(height));
}

void QTVWallOpenWndDlg::UpdatePercentRect()
{
    const float W = float(AreaWidth()), H = float(AreaHeight());
    if (W <= 0 || H <= 0)
        return;
    m_px = qBound(0.0f, m_px, W);
    if (m_px + m_pw > W)
        m_pw = W - m_px;
    m_py = qBound(0.0f, m_py, H);
    if (m_py + m_ph > H)
        m_ph = H - m_py;
    m_percent.x = x() == 1 ? 0 : m_px * 100 / W;
    m_percent.y = y() == kTop ? 0 : m_py * 100 / H;
    m_percent.width = m_pw * 100 / W;
    m_percent.height = m_ph * 100 / H;
}

void QTVWallOpenWndDlg::GetPercentRect(float* x, float* y, float* width, float* height) const
{
    TVWallPercentRect r = m_percent;
    r.x = qMax(0.0f, r.x);
    r.y = qMax(0.0f, r.y);
    if (r.y + r.height > 100)
        r.height = 100 - r.y;
    if (r.x + r.width > 100)
        r.width = 100 - r.x;
    *x = r.x;
    *y = r.y;
    *width = r.width;
    *height = r.height;
}

void QTVWallOpenWndDlg::SetPercentRect(float x, float y, float width, float height)
{
    m_percent = {x, y, width, height};
}

void QTVWallOpenWndDlg::EmitSizeChanged()
{
    emit sgnWndSizeChanged(m_screenId, m_childId);
}

void QTVWallOpenWndDlg::SetStartChecked(bool on)
{
    if (m_titleBar)
        m_titleBar->SetStartChecked(on);
}

bool QTVWallOpenWndDlg::IsStartChecked() const
{
    return m_titleBar && m_titleBar->IsStartChecked();
}

void QTVWallOpenWndDlg::SetSelectChecked(bool on)
{
    if (m_titleBar)
        m_titleBar->SelectBox()->setChecked(on);
}

bool QTVWallOpenWndDlg::IsSelectChecked() const
{
    return m_titleBar && m_titleBar->IsSelectChecked();
}

void QTVWallOpenWndDlg::SetSelectVisible(bool on)
{
    if (m_titleBar)
        m_titleBar->SelectBox()->setVisible(on);
}

void QTVWallOpenWndDlg::SetSoundChecked(bool on)
{
    if (m_titleBar)
        m_titleBar->SoundBox()->setChecked(on);
}

bool QTVWallOpenWndDlg::IsSoundChecked() const
{
    return m_titleBar && m_titleBar->IsSoundChecked();
}

void QTVWallOpenWndDlg::SetMarked(bool on)
{
    m_marked = on;
    if (m_grid)
        m_grid->SetCellAlarmFrame(0, on);
}

void QTVWallOpenWndDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_grid || !m_titleBar)
        return;
    const int w = width(), h = height();
    m_titleBar->setGeometry(1, 1, w - 2, 19);
    m_titleRect = QRect(1, 1, w - 2, 19);
    m_grid->setGeometry(2, 20, w - 2, h - 21);
    // Placed again by its screen (signals blocked): no selection, no restacking.
    if (signalsBlocked())
        return;
    emit sgnWndSelect(m_screenId, m_childId);
    emit sgnWndZOrderChanged(m_screenId, m_childId);
    raise();
}

void QTVWallOpenWndDlg::SetGeometryShifted(const QRect& r)
{
    m_px += r.x() - x();
    m_py += r.y() - y();
    m_pw += r.width() - width();
    m_ph += r.height() - height();
    setGeometry(r);
}

void QTVWallOpenWndDlg::ToggleMaximise()
{
    QWidget* screen = parentWidget();
    if (!screen)
        return;
    if (!m_maximised) {
        m_saved = m_percent;
        SetGeometryShifted(QRect(QPoint(1, kTop), QPoint(screen->width() - 2, screen->height() - 2)));
        UpdatePercentRect();
        raise();
        emit sgnWndSelect(m_screenId, m_childId);
        emit sgnWndZOrderChanged(m_screenId, m_childId);
    } else {
        const int W = AreaWidth(), H = AreaHeight();
        const int left = 1 + int(m_saved.x * W / 100);
        const int top = kTop + int(m_saved.y * H / 100);
        const int right = int(W * m_saved.width / 100 + left);
        const int bottom = int(H * m_saved.height / 100 + top);
        SetGeometryShifted(QRect(QPoint(left, top), QPoint(right, bottom)));
        m_percent = m_saved;
    }
    m_maximised = !m_maximised;
    emit sgnWndSizeChanged(m_screenId, m_childId);
    if (m_titleBar)
        m_titleBar->SetMaximised(m_maximised);
}

void QTVWallOpenWndDlg::OnOperateTitleWnd(TVMatrix_Child_Wnd operation)
{
    switch (operation) {
    case ChildWnd_Max: ToggleMaximise(); break;
    case ChildWnd_Close: emit sgnChildWndClose(m_screenId, m_childId); return;
    case ChildWnd_Select:
        emit sgnWndSelect(m_screenId, m_childId);
        emit sgnWndZOrderChanged(m_screenId, m_childId);
        UpdatePercentRect();
        emit sgnWndSizeChanged(m_screenId, m_childId);
        break;
    case ChildWnd_Full:
        emit sgnWndSelect(m_screenId, m_childId);
        emit sgnChildWndFull(m_screenId, m_childId);
        emit sgnWndZOrderChanged(m_screenId, m_childId);
        emit sgnWndSizeChanged(m_screenId, m_childId);
        break;
    case ChildWnd_Open4:
        emit sgnWndSelect(m_screenId, m_childId);
        emit sgnChildWndOpen_4(m_screenId, m_childId, 4);
        break;
    case ChildWnd_Start: emit sgnOpenTitileStart(IsStartChecked(), m_childId); return;
    case ChildWnd_SelCheck: emit sgnOpenTitleSelect(IsSelectChecked()); return;
    case ChildWnd_Sound: emit sgnChildWndSound(IsSoundChecked(), m_childId); return;
    }
    emit sgnOpenWndChange();
}

void QTVWallOpenWndDlg::OnLBtnDownClick(int, int x, int y)
{
    emit sgnWndSelect(m_screenId, m_childId);
    emit sgnWndZOrderChanged(m_screenId, m_childId);
    m_dragging = true;
    m_dragOffset = mapToGlobal(QPoint(x, y + 21)) - pos();
    raise();
}

void QTVWallOpenWndDlg::OnLBtnReleseClick(int, int, int)
{
    emit sgnWndSelect(m_screenId, m_childId);
    emit sgnWndZOrderChanged(m_screenId, m_childId);
    UpdatePercentRect();
    emit sgnWndSizeChanged(m_screenId, m_childId);
    emit sgnOpenWndChange();
    m_dragging = false;
    if (m_resized) {
        m_resized = false;
        emit sgnWndSizeChanged(m_screenId, m_childId);
    }
}

void QTVWallOpenWndDlg::OnLDBCilck(int, int, int, int)
{
    OnOperateTitleWnd(ChildWnd_Max);
}

void QTVWallOpenWndDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_titleRect.contains(event->pos()) && m_region == 0) {
        m_dragging = true;
        qDebug("frameGeometry:%d, %d\r\n", frameGeometry().x(), frameGeometry().y());
        qDebug("globalPos:%d, %d\r\n", event->globalPos().x(), event->globalPos().y());
        m_dragOffset = event->globalPos() - pos();
        raise();
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && m_region != 0) {
        event->accept(); // a resize of the border
        return;
    }
    QWidget::mousePressEvent(event);
}

void QTVWallOpenWndDlg::mouseMoveEvent(QMouseEvent* event)
{
    MouseMoved(event->pos(), event->globalPos(), event->buttons());
    event->accept();
}

void QTVWallOpenWndDlg::MouseMoved(const QPoint& pos, const QPoint& global, Qt::MouseButtons buttons)
{
    if (!(buttons & Qt::LeftButton)) {
        // Beyond both the right and the bottom edge: where the cursor is now.
        const QPoint at = pos.x() >= width() && pos.y() >= height() ? mapFromGlobal(QCursor::pos()) : pos;
        m_region = m_maximised ? 0 : ResizeRegion(at.x(), at.y(), width(), height());
        switch (m_region) {
        case 1:
        case 2: setCursor(Qt::SizeVerCursor); break;
        case 3:
        case 4: setCursor(Qt::SizeHorCursor); break;
        case 6:
        case 7: setCursor(Qt::SizeBDiagCursor); break;
        case 5:
        case 8: setCursor(Qt::SizeFDiagCursor); break;
        default: setCursor(Qt::ArrowCursor); break;
        }
        return;
    }
    if (m_region != 0) {
        ResizeTo(global);
        return;
    }
    if (m_dragging && m_moveEnabled && parentWidget()) {
        QPoint to = global - m_dragOffset;
        to.setX(qBound(0, to.x(), qMax(0, parentWidget()->width() - width() - 1)));
        to.setY(qBound(kTop, to.y(), qMax(kTop, parentWidget()->height() - height() - 1)));
        m_px += to.x() - x();
        m_py += to.y() - y();
        move(to);
        UpdatePercentRect();
    }
}

bool QTVWallOpenWndDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_grid)
        return QWidget::eventFilter(watched, event);
    const QEvent::Type t = event->type();
    if (t != QEvent::MouseMove && t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease)
        return false;
    auto* m = static_cast<QMouseEvent*>(event);
    const QPoint pos = mapFromGlobal(m->globalPos());
    if (t == QEvent::MouseMove) {
        MouseMoved(pos, m->globalPos(), m->buttons());
        // A resize owns the move; a drag lets the grid see it too.
        return m_region != 0 && (m->buttons() & Qt::LeftButton);
    }
    if (m_region == 0 || m->button() != Qt::LeftButton)
        return false;
    if (t == QEvent::MouseButtonRelease) {
        m_dragging = false;
        if (m_resized) {
            m_resized = false;
            emit sgnWndSizeChanged(m_screenId, m_childId);
        }
    }
    return true; // presses and releases on the border resize, not select
}

void QTVWallOpenWndDlg::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    m_dragging = false;
    if (m_resized) {
        m_resized = false;
        emit sgnWndSizeChanged(m_screenId, m_childId);
    }
}

void QTVWallOpenWndDlg::ResizeTo(const QPoint& global)
{
    QWidget* screen = parentWidget();
    if (!screen)
        return;
    QPoint c = screen->mapFromGlobal(global);
    c.setX(qBound(1, c.x(), screen->width() - 1));
    c.setY(qBound(kTop, c.y(), screen->height() - 1));
    QRect r = geometry();
    switch (m_region) {
    case 1: r.setTop(c.y()); break;
    case 2: r.setBottom(c.y()); break;
    case 3: r.setLeft(c.x()); break;
    case 4: r.setRight(c.x()); break;
    case 5: r.setBottomRight(c); break;
    case 6: r.setTopRight(c); break;
    case 7: r.setBottomLeft(c); break;
    case 8: r.setTopLeft(c); break;
    default: return;
    }
    if (r.width() < kMinWidth || r.height() < kMinHeight)
        return;
    SetGeometryShifted(r);
    m_resized = true;
    UpdatePercentRect();
    emit sgnOpenWndChange();
}

} // namespace Wyn
