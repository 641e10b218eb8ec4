#include "ui/VideoWnd/QSmartWnd.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <cmath>

#include "qbx/DPrintLog.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/VideoWnd/QWndSplitTable.h"

namespace Wyn {

namespace {

// "%1,%2": two whole unsigned decimal numbers.
bool ParsePair(const QByteArray& data, quint64* a, quint64* b)
{
    const QList<QByteArray> parts = data.split(',');
    if (parts.size() != 2)
        return false;
    for (const QByteArray& part : parts) {
        if (part.isEmpty() || part.size() > 20)
            return false;
        for (char ch : part)
            if (ch < '0' || ch > '9')
                return false;
    }
    bool ok1 = false, ok2 = false;
    *a = parts[0].toULongLong(&ok1, 10);
    *b = parts[1].toULongLong(&ok2, 10);
    return ok1 && ok2;
}

} // namespace

QSmartWnd::QSmartWnd(QWidget* parent) : QWidget(parent)
{
    setAcceptDrops(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    m_custom.count = -1;
    m_band = new QRubberBand(QRubberBand::Rectangle, this);
    m_band->hide();
    SetSplitNum(1, 1);
}

QSmartWnd::~QSmartWnd() = default;

bool QSmartWnd::IsStandardSplit(int split)
{
    static const int ok[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 64, 100};
    for (int s : ok)
        if (s == split)
            return true;
    return false;
}

void QSmartWnd::EnsureCells(int count)
{
    while (m_cells.size() < count && m_cells.size() < kMaxCells) {
        auto* cell = new QSmartWndVideo(this);
        cell->SetScaleMode(m_scaleMode);
        cell->hide();
        m_cells.append(cell);
        m_rangeSelect.append(false);
        m_mousePtz.append(false);
    }
}

bool QSmartWnd::TakeLayout(int split)
{
    SmartWnd_SplitInfo_t info;
    if (m_customFlag && QWndSplitTable::Check(m_custom).isEmpty()) {
        info = m_custom;
    } else if (split == 100) {
        m_rows = m_cols = 10;
        m_layout.clear();
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                m_layout.append(QRect(c, r, 1, 1));
        return true;
    } else if (split == 1) {
        info = QWndSplitTable::PlainSplit(1, 1);
    } else {
        const int entry = QWndSplitTable::EntryForCount(split);
        info = QWndSplitTable::NormalSplits()[entry];
        if (entry == 0 || info.count != split || !QWndSplitTable::Check(info).isEmpty())
            info = QWndSplitTable::BuiltInSplit(entry);
    }
    m_rows = info.row;
    m_cols = info.col;
    m_layout = QWndSplitTable::WindowCells(info);
    return !m_layout.isEmpty();
}

int QSmartWnd::SetSplitNum(int split, int relayout)
{
    if (!IsStandardSplit(split)) {
        QBX_ERROR("videownd", "split number %d refused", split);
        return -1;
    }
    if (split == m_split && !m_rowColFlag && !m_customFlag && m_showMode == 1)
        return 0;
    m_split = split;
    if (!TakeLayout(split))
        return -1;
    EnsureCells(m_layout.size());
    m_showMode = 1;
    if (m_focus >= m_layout.size())
        ChangeFocus(0);
    if (relayout == 1)
        Place();
    emit sgnSplitChanged(m_split);
    return 0;
}

int QSmartWnd::SetWndNum(int count, int relayout)
{
    if (count < 1 || count > kMaxCells)
        return -1;
    int k = 1;
    while (k * k < count)
        ++k;
    m_split = count;
    m_rows = m_cols = k;
    m_layout.clear();
    for (int i = 0; i < count; ++i)
        m_layout.append(QRect(i % k, i / k, 1, 1));
    EnsureCells(count);
    m_showMode = 1;
    if (m_focus >= count)
        ChangeFocus(0);
    if (relayout == 1)
        Place();
    return 0;
}

int QSmartWnd::SetCustomSplit(const SmartWnd_SplitInfo_t& split)
{
    const QString bad = QWndSplitTable::Check(split);
    if (!bad.isEmpty()) {
        QBX_ERROR("videownd", "custom split refused: %s", qPrintable(bad));
        return -1;
    }
    m_custom = split;
    if (m_customFlag)
        Relayout();
    return 0;
}

void QSmartWnd::SetCustomSplitFlag(bool on)
{
    m_customFlag = on;
}

void QSmartWnd::Relayout()
{
    if (!TakeLayout(m_split))
        return;
    if (m_customFlag && QWndSplitTable::Check(m_custom).isEmpty())
        m_split = m_custom.count;
    EnsureCells(m_layout.size());
    m_showMode = 1;
    if (m_focus >= m_layout.size())
        ChangeFocus(0);
    Place();
}

void QSmartWnd::Place()
{
    const QVector<QRect> rects = QWndSplitTable::GridRects(m_rows, m_cols, m_layout, size());
    for (int i = 0; i < m_cells.size(); ++i) {
        QSmartWndVideo* cell = m_cells[i];
        if (m_showMode == 0) {
            cell->setVisible(i == m_focus);
            if (i == m_focus)
                cell->setGeometry(rect());
        } else if (i < rects.size()) {
            cell->setGeometry(rects[i]);
            cell->show();
        } else {
            cell->hide();
        }
    }
    m_band->raise();
}

void QSmartWnd::resizeEvent(QResizeEvent*)
{
    Place();
}

void QSmartWnd::SetCellsMouseTracking(bool on)
{
    setMouseTracking(on);
}

QSmartWndVideo* QSmartWnd::Cell(int index) const
{
    return index >= 0 && index < m_cells.size() ? m_cells[index] : nullptr;
}

QWidget* QSmartWnd::GetWndHandle(int index) const
{
    QSmartWndVideo* cell = Cell(index);
    return cell ? cell->Surface() : nullptr;
}

int QSmartWnd::GetFocusWndHandle(int* index, QWidget** handle) const
{
    if (m_focus < 0)
        return -1;
    if (index)
        *index = m_focus;
    if (handle)
        *handle = GetWndHandle(m_focus);
    return 0;
}

QRect QSmartWnd::WndRect(int index) const
{
    QSmartWndVideo* cell = Cell(index);
    if (!cell || cell->isHidden())
        return QRect();
    return cell->geometry();
}

int QSmartWnd::WndAt(const QPoint& pos) const
{
    for (int i = 0; i < m_cells.size(); ++i)
        if (!m_cells[i]->isHidden() && m_cells[i]->geometry().contains(pos))
            return i;
    return -1;
}

int QSmartWnd::SetFocusWnd(int index)
{
    if (index < -1 || index >= m_layout.size())
        return -1;
    if (m_focus >= 0 && m_focus < m_cells.size())
        m_cells[m_focus]->SetFocused(false);
    m_focus = index;
    if (m_focus >= 0)
        m_cells[m_focus]->SetFocused(true);
    if (m_showMode == 0)
        Place();
    return 0;
}

void QSmartWnd::ChangeFocus(int index)
{
    const int old = m_focus;
    if (SetFocusWnd(index) == 0 && old != m_focus)
        emit sgnFocusChanged(old, m_focus);
}

int QSmartWnd::MoveFocus(int direction)
{
    const int n = m_layout.size();
    if (n == 0)
        return -1;
    if (m_focus < 0) {
        ChangeFocus(0);
        return 0;
    }
    int next = m_focus;
    const int side = int(std::lround(std::sqrt(double(n))));
    const bool square = side * side == n && !m_customFlag;
    switch (direction) {
    case 0: next = square ? m_focus - side : -1; break;
    case 1: next = square ? m_focus + side : n; break;
    case 2: next = m_focus - 1; break;
    case 3: next = m_focus + 1; break;
    default: return -1;
    }
    if (next < 0 || next >= n)
        return -1;
    ChangeFocus(next);
    return 0;
}

int QSmartWnd::SelectNextWnd(int index)
{
    const int n = m_layout.size();
    if (n == 0)
        return -1;
    const int from = index >= 0 ? index : m_focus;
    ChangeFocus((from + 1) % n);
    return m_focus;
}

int QSmartWnd::ToggleFocusWndShowMode()
{
    if (m_focus < 0)
        return -1;
    m_showMode = m_showMode == 1 ? 0 : 1;
    Place();
    return m_showMode;
}

void QSmartWnd::SetFullScreen(bool on)
{
    if (on == m_fullScreen)
        return;
    m_fullScreen = on;
    if (on) {
        m_oldParent = parentWidget();
        m_oldGeometry = geometry();
        setParent(nullptr, Qt::Window | Qt::FramelessWindowHint);
        showFullScreen();
        activateWindow();
        setFocus();
    } else {
        setParent(m_oldParent, Qt::Widget);
        setGeometry(m_oldGeometry);
        show();
    }
    Place();
    emit sgnFullScreenChanged(on);
}

int QSmartWnd::SetWndText(int index, const QString& text)
{
    QSmartWndVideo* cell = Cell(index);
    if (!cell)
        return -1;
    cell->SetText(text);
    return 0;
}

int QSmartWnd::SetWndTextStyle(int index, const QColor& colour)
{
    QSmartWndVideo* cell = Cell(index);
    if (!cell)
        return -1;
    cell->SetTextColor(colour);
    return 0;
}

int QSmartWnd::SetWndTextSize(int index, int points)
{
    QSmartWndVideo* cell = Cell(index);
    if (!cell)
        return -1;
    cell->SetTextSize(points);
    return 0;
}

int QSmartWnd::SetWndPixmap(int index, const QPixmap* pixmap, double x, double y, double w, double h, int mode)
{
    QSmartWndVideo* cell = Cell(index);
    if (!cell)
        return -1;
    cell->AddPixmap(pixmap ? *pixmap : QPixmap(), QRectF(x, y, w, h), mode);
    return 0;
}

int QSmartWnd::SetWndBackground(int index, int repaint)
{
    QSmartWndVideo* cell = Cell(index);
    if (!cell)
        return -1;
    cell->ClearPixmaps();
    if (repaint == 1)
        cell->repaint();
    return 0;
}

void QSmartWnd::SetAllCellsScale(int mode)
{
    if (mode == m_scaleMode)
        return;
    m_scaleMode = mode;
    for (QSmartWndVideo* cell : m_cells)
        cell->SetScaleMode(mode);
}

int QSmartWnd::SetCellAlarmFrame(int index, bool on)
{
    if (index < 0 || index > 35)
        return -1;
    QSmartWndVideo* cell = Cell(index);
    if (!cell)
        return -1;
    cell->SetAlarmFrame(on);
    return 0;
}

void QSmartWnd::ClearCellAlarmFrames()
{
    for (int i = 0; i < m_cells.size() && i < 36; ++i)
        m_cells[i]->SetAlarmFrame(false);
}

int QSmartWnd::SetCellRangeSelect(int index, bool on)
{
    if (index < 0 || index >= m_cells.size())
        return -1;
    m_rangeSelect[index] = on;
    if (!on) {
        m_band->hide();
        m_ranging = false;
    }
    return 0;
}

bool QSmartWnd::CellRangeSelect(int index) const
{
    return index >= 0 && index < m_rangeSelect.size() && m_rangeSelect[index];
}

int QSmartWnd::SetCellMousePtz(int index, bool on)
{
    if (index < 0 || index >= m_cells.size())
        return -1;
    m_mousePtz[index] = on;
    return 0;
}

bool QSmartWnd::CellMousePtz(int index) const
{
    return index >= 0 && index < m_mousePtz.size() && m_mousePtz[index];
}

void QSmartWnd::PtzZone(const QSize& cell, const QPoint& pos, int* direction, int* step)
{
    *direction = PtzNone;
    *step = 0;
    const int w = cell.width(), h = cell.height();
    if (w < 3 || h < 3 || pos.x() < 0 || pos.y() < 0 || pos.x() >= w || pos.y() >= h)
        return;
    const int col = pos.x() * 3 / w, row = pos.y() * 3 / h;
    static const int zones[3][3] = {
        {PtzUpLeft, PtzUp, PtzUpRight}, {PtzLeft, PtzNone, PtzRight}, {PtzDownLeft, PtzDown, PtzDownRight}};
    *direction = zones[row][col];
    if (*direction == PtzNone)
        return;
    // Distance from the centre as a fraction of half the cell, the larger of the two axes.
    const double dx = std::fabs(pos.x() + 0.5 - w / 2.0) / (w / 2.0);
    const double dy = std::fabs(pos.y() + 0.5 - h / 2.0) / (h / 2.0);
    const double d = std::max(dx, dy);
    *step = qBound(1, int(std::ceil(d * 8.0)), 8);
}

void QSmartWnd::PtzAt(int wnd, const QPoint& pos)
{
    const QRect r = WndRect(wnd);
    int direction = PtzNone, step = 0;
    PtzZone(r.size(), pos - r.topLeft(), &direction, &step);
    if (direction == PtzNone) {
        if (m_ptzDirection != PtzNone)
            emit sgnPtzMouseStop(wnd);
        m_ptzDirection = PtzNone;
        return;
    }
    const bool moved = direction != m_ptzDirection || step != m_ptzStep;
    if (step != m_ptzStep) {
        m_ptzStep = step;
        emit sgnPtzDirectStep(wnd, step);
    }
    if (moved) {
        m_ptzDirection = direction;
        emit sgnPtzMouseDirect(wnd, direction, step);
    }
}

int QSmartWnd::ExchangeCells(int a, int b)
{
    const int n = m_layout.size();
    if (a < 0 || b < 0 || a >= n || b >= n)
        return -1;
    if (a == b)
        return 0;
    std::swap(m_cells[a], m_cells[b]);
    m_cells[a]->SetFocused(a == m_focus);
    m_cells[b]->SetFocused(b == m_focus);
    Place();
    return 0;
}

QMimeData* QSmartWnd::CellMimeData(int index) const
{
    auto* mime = new QMimeData;
    mime->setData(CellMimeType(), QString("%1,%2").arg(quintptr(this)).arg(index).toLatin1());
    return mime;
}

void QSmartWnd::mousePressEvent(QMouseEvent* e)
{
    const int wnd = WndAt(e->pos());
    m_pressWnd = wnd;
    m_pressPos = e->pos();
    m_dragging = m_ranging = m_ptzMoving = false;
    if (wnd < 0)
        return;
    setFocus(Qt::MouseFocusReason);
    ChangeFocus(wnd);
    if (e->button() == Qt::RightButton) {
        emit sgnRClick(wnd, e->pos().x(), e->pos().y());
        return;
    }
    if (e->button() != Qt::LeftButton)
        return;
    emit sngLBtnDownClick(wnd, e->pos().x(), e->pos().y());
    if (CellMousePtz(wnd)) {
        m_ptzMoving = true;
        m_ptzDirection = PtzNone;
        m_ptzStep = 0;
        PtzAt(wnd, e->pos());
    } else if (CellRangeSelect(wnd)) {
        m_ranging = true;
        m_band->setGeometry(QRect(e->pos(), QSize()));
        m_band->show();
        m_band->raise();
    }
}

void QSmartWnd::mouseMoveEvent(QMouseEvent* e)
{
    const int over = WndAt(e->pos());
    if (over != m_mouseIn) {
        m_mouseIn = over;
        if (over >= 0)
            emit sgnMouseIn(over);
    }
    if (!(e->buttons() & Qt::LeftButton) || m_pressWnd < 0)
        return;
    if (m_ptzMoving) {
        PtzAt(m_pressWnd, e->pos());
        return;
    }
    if (m_ranging) {
        const QRect cell = WndRect(m_pressWnd);
        QPoint p = e->pos();
        p.setX(qBound(cell.left(), p.x(), cell.right()));
        p.setY(qBound(cell.top(), p.y(), cell.bottom()));
        m_band->setGeometry(QRect(m_pressPos, p).normalized());
        return;
    }
    if (m_dragEnabled && !m_dragging &&
        (e->pos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        m_dragging = true;
        auto* drag = new QDrag(this);
        drag->setMimeData(CellMimeData(m_pressWnd));
        drag->exec(Qt::MoveAction);
    }
}

void QSmartWnd::mouseReleaseEvent(QMouseEvent* e)
{
    const int wnd = m_pressWnd;
    m_pressWnd = -1;
    if (wnd < 0 || e->button() != Qt::LeftButton)
        return;
    if (m_ptzMoving) {
        m_ptzMoving = false;
        if (m_ptzDirection != PtzNone)
            emit sgnPtzMouseStop(wnd);
        m_ptzDirection = PtzNone;
        return;
    }
    if (m_ranging) {
        m_ranging = false;
        const QRect band = m_band->geometry();
        m_band->hide();
        const QPoint origin = WndRect(wnd).topLeft();
        if (band.width() > 1 && band.height() > 1) {
            const QRect r = band.translated(-origin);
            emit sgnRangeSelect(wnd, r.left(), r.top(), r.right(), r.bottom());
            return;
        }
    }
    if (!m_dragging && WndAt(e->pos()) == wnd)
        emit sgnClick(wnd, e->pos().x(), e->pos().y());
    m_dragging = false;
}

void QSmartWnd::mouseDoubleClickEvent(QMouseEvent* e)
{
    const int wnd = WndAt(e->pos());
    if (wnd < 0 || e->button() != Qt::LeftButton)
        return;
    ChangeFocus(wnd);
    if (m_mouseOptions & kMouseDbClickEnlarge)
        ToggleFocusWndShowMode();
    emit sgnDBClick(wnd, e->pos().x(), e->pos().y(), m_showMode);
}

void QSmartWnd::keyPressEvent(QKeyEvent* e)
{
    emit sgnKeyPressed(e);
    switch (e->key()) {
    case Qt::Key_Up: MoveFocus(0); break;
    case Qt::Key_Down: MoveFocus(1); break;
    case Qt::Key_Left: MoveFocus(2); break;
    case Qt::Key_Right: MoveFocus(3); break;
    case Qt::Key_Escape:
        if (m_fullScreen)
            SetFullScreen(false);
        else if (m_showMode == 0)
            ToggleFocusWndShowMode();
        break;
    default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

void QSmartWnd::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasFormat(TreeMimeType()) || e->mimeData()->hasFormat(CellMimeType()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void QSmartWnd::dragMoveEvent(QDragMoveEvent* e)
{
    if (WndAt(e->pos()) >= 0)
        e->acceptProposedAction();
    else
        e->ignore();
}

void QSmartWnd::dropEvent(QDropEvent* e)
{
    const int wnd = WndAt(e->pos());
    const QMimeData* mime = e->mimeData();
    quint64 a = 0, b = 0;
    if (wnd < 0) {
        QBX_ERROR("videownd", "drop outside the windows refused");
        e->ignore();
        return;
    }
    if (mime->hasFormat(TreeMimeType())) {
        if (!ParsePair(mime->data(TreeMimeType()), &a, &b) || a == 0 || b == 0) {
            QBX_ERROR("videownd", "tree drop refused: \"%s\"", mime->data(TreeMimeType()).left(64).constData());
            e->ignore();
            return;
        }
        ChangeFocus(wnd);
        e->acceptProposedAction();
        emit sgnAcceptDropEvent(reinterpret_cast<void*>(quintptr(a)), reinterpret_cast<void*>(quintptr(b)));
        return;
    }
    if (mime->hasFormat(CellMimeType())) {
        if (!ParsePair(mime->data(CellMimeType()), &a, &b) || a != quint64(quintptr(this)) ||
            b >= quint64(m_layout.size())) {
            QBX_ERROR("videownd", "window drop refused: \"%s\"", mime->data(CellMimeType()).left(64).constData());
            e->ignore();
            return;
        }
        const int src = int(b);
        if (!m_changeOrder || src == wnd) {
            e->ignore();
            return;
        }
        e->acceptProposedAction();
        ExchangeCells(src, wnd);
        ChangeFocus(wnd);
        emit sgnChangeWndOrder(src, wnd);
        return;
    }
    QBX_ERROR("videownd", "drop of %s refused", qPrintable(mime->formats().join(' ')));
    e->ignore();
}

} // namespace Wyn
