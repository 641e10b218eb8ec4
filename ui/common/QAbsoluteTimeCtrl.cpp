#include "ui/common/QAbsoluteTimeCtrl.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/common/QCommonSkin.h"
#include "ui/common/QThumbContainer.h"
#include "ui/common/QTimeBarHoverWidget.h"

namespace Wyn {

QAbsoluteTimeCtrl::QAbsoluteTimeCtrl(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setObjectName(QStringLiteral("QAbsoluteTimeCtrl"));
    QCommon::LoadSkin(this, QStringLiteral("QCommonCtrl"));
}

QAbsoluteTimeCtrl::~QAbsoluteTimeCtrl()
{
    delete m_pPainter;
}

int QAbsoluteTimeCtrl::BarWidth() const
{
    if (m_nRowCount <= 0)
        return 0;
    return m_nRowCount * ((width() - LeftMargin() - 30) / m_nRowCount);
}

QRect QAbsoluteTimeCtrl::RowRect(int row) const
{
    if (row < 0 || row >= m_nRowCount || m_nRowHeight <= 0 || m_nRowCount <= 0 ||
        (width() - LeftMargin() - 30) / m_nRowCount <= 0)
        return QRect();
    const int top = 30 + row * (m_nRowHeight + 20);
    return QRect(LeftMargin(), top, BarWidth(), m_nRowHeight);
}

QRect QAbsoluteTimeCtrl::SectionRect(int row, const TimeSection& s) const
{
    const QRect r = RowRect(row);
    if (r.isNull())
        return QRect();
    const qint64 B = BarWidth();
    const int x1 = LeftMargin() + int(B * s.begin / 86400);
    const int x2 = LeftMargin() + int(B * s.end / 86400) - 1;
    return QRect(QPoint(x1, r.top()), QPoint(x2, r.bottom()));
}

void QAbsoluteTimeCtrl::SetRowCount(int count, bool rowLabels)
{
    m_nRowCount = count;
    m_bRowLabels = rowLabels;
    if (!m_pPainter)
        return;
    PaintScale();
    if (count >= 1 && count <= kMaxRows) {
        for (int r = 0; r < count; ++r)
            PaintRowEmpty(r);
    }
    update();
}

void QAbsoluteTimeCtrl::SetRowHeight(int h)
{
    if (h > 0)
        m_nRowHeight = h;
}

void QAbsoluteTimeCtrl::SetHoverWidgetEnabled(bool on)
{
    if (m_pHover)
        m_pHover->setEnabled(on);
}

void QAbsoluteTimeCtrl::ClearSections()
{
    for (TimeSectionList& list : m_rows)
        list.clear();
    for (int r = 0; r < qMin(m_nRowCount, int(kMaxRows)); ++r)
        PaintRowEmpty(r);
    update();
}

void QAbsoluteTimeCtrl::SetRowSections(int row, const TimeSectionList& sections)
{
    if (row < 0 || row >= m_nRowCount || row >= kMaxRows)
        return;
    for (const TimeSection& s : sections) {
        if (s.end < s.begin)
            continue;
        // Seconds outside the day are clamped so a section never paints past its row.
        TimeSection kept = s;
        kept.begin = qBound(0, kept.begin, 86400);
        kept.end = qBound(0, kept.end, 86400);
        m_rows[row].append(kept);
    }
    PaintRowSections(row);
    update();
}

void QAbsoluteTimeCtrl::GetRowSections(TimeSectionList& out, int row) const
{
    if (row < 0 || row >= m_nRowCount || row >= kMaxRows) {
        out.clear();
        return;
    }
    out = m_rows[row];
}

void QAbsoluteTimeCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    delete m_pPainter;
    m_pPainter = nullptr;
    m_canvas = QPixmap(qMax(1, width()), qMax(1, height()));
    m_canvas.fill(m_colorBack);
    m_pPainter = new QPainter(&m_canvas);
    m_pPainter->setFont(font());
    PaintScale();
    for (int r = 0; r < qMin(m_nRowCount, int(kMaxRows)); ++r) {
        PaintRowEmpty(r);
        PaintRowSections(r);
    }
    update();
}

void QAbsoluteTimeCtrl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_canvas);
}

void QAbsoluteTimeCtrl::PaintScale()
{
    if (!m_pPainter)
        return;
    QPainter& p = *m_pPainter;
    // The hours in the control's text colour: readable on the ground its owner gives it.
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm = p.fontMetrics();
    const qint64 B = BarWidth();
    const int L = LeftMargin();
    for (int i = 0; i <= 24; ++i) {
        const QString text = QString::number(i);
        const int tw = fm.horizontalAdvance(text);
        const int left = L + int(i * B * 3600 / 86400) - tw / 2;
        p.drawText(QRect(QPoint(left, 29 - fm.height()), QPoint(left + tw - 1, 28)), text);
    }
    if (!m_bRowLabels)
        return;
    for (int r = 0; r < qMin(m_nRowCount, int(kMaxRows)); ++r) {
        const QString text = tr("row%1").arg(r + 1);
        const int top = 30 + r * (m_nRowHeight + 20) + (m_nRowHeight - fm.height()) / 2;
        p.drawText(QRect(5, top, fm.horizontalAdvance(text), fm.height()), text);
    }
}

void QAbsoluteTimeCtrl::PaintRowEmpty(int row)
{
    const QRect r = RowRect(row);
    if (!m_pPainter || r.isNull())
        return;
    m_pPainter->save();
    m_pPainter->setPen(m_colorBorder);
    m_pPainter->setBrush(m_colorBack);
    m_pPainter->drawRect(r.adjusted(0, 0, -1, -1));
    m_pPainter->restore();
}

void QAbsoluteTimeCtrl::PaintSection(int row, const TimeSection& s, const QColor& fill)
{
    const QRect r = SectionRect(row, s);
    if (!m_pPainter || r.isNull() || r.width() <= 0)
        return;
    m_pPainter->save();
    m_pPainter->setPen(m_colorBorder);
    m_pPainter->setBrush(fill);
    m_pPainter->drawRect(r.adjusted(0, 0, -1, -1));
    m_pPainter->restore();
}

void QAbsoluteTimeCtrl::PaintRowSections(int row)
{
    if (row < 0 || row >= m_nRowCount || row >= kMaxRows)
        return;
    for (const TimeSection& s : m_rows[row])
        PaintSection(row, s, m_colorSection);
}

void QAbsoluteTimeCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bBusy)
        return;
    m_bBusy = true;
    const QPoint pos = event->pos();
    for (int r = 0; r < qMin(m_nRowCount, int(kMaxRows)); ++r) {
        if (RowRect(r).contains(pos)) {
            m_nHoverRow = r;
            break;
        }
    }
    if (m_nHoverRow >= 0 && m_nHoverRow < kMaxRows) {
        int task = -1;
        for (const TimeSection& s : m_rows[m_nHoverRow]) {
            if (SectionRect(m_nHoverRow, s).contains(pos))
                task = s.taskId;
            else
                PaintSection(m_nHoverRow, s, m_colorSection);
        }
        if (task != -1) {
            for (const TimeSection& s : m_rows[m_nHoverRow]) {
                if (s.taskId == task)
                    PaintSection(m_nHoverRow, s, m_colorHighlight);
            }
        }
        update();
        QWidget::mouseMoveEvent(event);
        emit sgnMouseHover(task, pos);
    }
    m_bBusy = false;
}

void QAbsoluteTimeCtrl::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (m_pHover)
        m_pHover->hide();
    if (m_nHoverRow >= 0 && m_nHoverRow < kMaxRows) {
        for (const TimeSection& s : m_rows[m_nHoverRow])
            PaintSection(m_nHoverRow, s, m_colorSection);
        update();
    }
}

void QAbsoluteTimeCtrl::EnsureHover()
{
    if (!m_pHover)
        m_pHover = new QTimeBarHoverWidget(parentWidget());
}

void QAbsoluteTimeCtrl::ShowHoverWidget(bool show, int x, int y, QWidget* thumb, bool add)
{
    EnsureHover();
    if (!show) {
        m_pHover->hide();
        m_pHover->ClearThumbs();
        return;
    }
    if (!thumb)
        return; // a null thumbnail has no size to show
    if (add)
        m_pHover->AddThumb(thumb);
    m_pHover->resize(thumb->width() + 40, thumb->height() + 20);
    const int w = m_pHover->width();
    int left = x - w / 2;
    if (left < 0)
        left = 0;
    else if (left + w > width())
        left = width() - w;
    m_pHover->move(left, y);
    m_pHover->show();
    m_pHover->raise();
}

QWidget* QAbsoluteTimeCtrl::GetHoverThumb() const
{
    return m_pHover ? m_pHover->GetThumb(0) : nullptr;
}

QThumbWidget* QAbsoluteTimeCtrl::GetHoverThumbView()
{
    EnsureHover();
    return m_pHover->GetThumbView();
}

} // namespace Wyn
