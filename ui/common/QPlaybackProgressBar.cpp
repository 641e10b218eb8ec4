#include "ui/common/QPlaybackProgressBar.h"

#include <cmath>

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWheelEvent>

#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoRecordsMedia.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QCommonText.h"

namespace Wyn {

namespace {
const int kDay = 86400;
const int kHalfDay = 43200;
const QColor kLightGrey(216, 216, 216);

QNoDstDateTime Epoch()
{
    QNoDstDateTime t;
    t.fromDateAndTime(QDate(1970, 1, 1), QTime(0, 0, 0));
    return t;
}
} // namespace

QPlaybackProgressBar::QPlaybackProgressBar(QWidget* parent) : QWidget(parent)
{
    m_tPlay = Epoch();
    m_tMarkBegin = Epoch();
    m_tMarkEnd = Epoch();

    m_pPainter = new QPainter;
    m_pVideoTypeBtn = new QPushButton(this);
    m_pVideoTypeBtn->setObjectName(QStringLiteral("m_pVideoTypeBtn"));
    m_pChannelInfoBtn = new QRadioButton(tr("test"), this);
    m_pChannelInfoBtn->setObjectName(QStringLiteral("m_pChannelInfoBtn"));
    m_strLockInfo = tr("");
    m_pTimeBtnTimer = new QTimer(this);
    m_btnTime = new QPushButton(this);
    m_btnTime->setObjectName(QStringLiteral("m_btnTime"));
    m_btnTime->hide();
    m_pPreviewTimer = new QTimer(this);

    connect(m_pTimeBtnTimer, &QTimer::timeout, this, &QPlaybackProgressBar::OnShowTimeBtn);
    connect(m_pPreviewTimer, &QTimer::timeout, this, &QPlaybackProgressBar::OnShowPlayPreview);
    connect(m_pVideoTypeBtn, &QPushButton::clicked, this, &QPlaybackProgressBar::OnFilterBtnClicked);
    connect(m_pChannelInfoBtn, &QRadioButton::clicked, this, &QPlaybackProgressBar::OnInfoBtnClicked);

    setAttribute(Qt::WA_MouseTracking, true);
    m_pixTag.load(QDir::currentPath() + QStringLiteral("/skin/theme/QCommonCtrl/tag_01.png"));
    setObjectName(QStringLiteral("QPlayProgressDrawer"));
    QCommon::LoadSkin(this, QStringLiteral("QCommonCtrl"));
}

QPlaybackProgressBar::~QPlaybackProgressBar()
{
    delete m_pCanvas;
    delete m_pPainter;
}

void QPlaybackProgressBar::SetBarGeometry(int width, int height, int leftWidth, bool showFilter, int mode, int style)
{
    m_nMode = mode;
    m_nStyle = style;
    m_nScaleWidth = qMax(1, width);
    m_bShowFilter = showFilter;
    m_nScaleHeight = height;
    m_nLeftWidth = leftWidth;
    if (leftWidth > 0)
        m_pChannelInfoBtn->setGeometry(0, style == 0 ? 19 : 0, leftWidth, height);
    if (showFilter) {
        const int y = style == 0 ? 16 : -3;
        m_pVideoTypeBtn->setGeometry(leftWidth + 1, y, 23, 22);
        FitFilterToRow((style == 0 ? 19 : 0) - y, height);
    }

    delete m_pCanvas;
    m_pCanvas = nullptr;
    int canvasHeight = -1;
    if ((style == 0 || style == 1) && mode == 1)
        canvasHeight = height + 20;
    else if ((style == 0 || style == 1) && mode == 0)
        canvasHeight = height + 10;
    else if (style == 2)
        canvasHeight = height;
    // Absurd sizes are clamped so a bad owner value never asks for a huge pixmap.
    const int canvasWidth = qBound(1, m_nScaleWidth + qMax(0, leftWidth) + 26, 8192);
    if (canvasHeight > 0)
        m_pCanvas = new QPixmap(canvasWidth, qMin(canvasHeight, 512));
}

void QPlaybackProgressBar::FitFilterToRow(int rowTop, int rowHeight)
{
    // The button stands taller than the row: its frame and picture are kept to the row's band, so that a
    // column of rows shows one filter picture per row, none over its neighbours.
    const int top = qBound(0, rowTop, 22);
    const int bottom = qBound(0, 22 - top - qMax(0, rowHeight), 22);
    const QString sheet =
        bottom > 0 || top > 0
            ? QStringLiteral("QPushButton#m_pVideoTypeBtn { margin: %1px 1px %2px 1px; padding: 0px; }")
                  .arg(top)
                  .arg(bottom)
            : QString();
    if (m_pVideoTypeBtn->styleSheet() != sheet)
        m_pVideoTypeBtn->setStyleSheet(sheet);
}

void QPlaybackProgressBar::SetButtonsEnabled(bool on)
{
    m_pVideoTypeBtn->setEnabled(on);
    m_pChannelInfoBtn->setEnabled(on);
}

QAbstractButton* QPlaybackProgressBar::InfoButton() const
{
    return m_pChannelInfoBtn;
}

int QPlaybackProgressBar::LeftMargin() const
{
    return (m_nLeftWidth > 0 ? m_nLeftWidth + 1 : 0) + (m_bShowFilter ? 24 : 0);
}

int QPlaybackProgressBar::ScaleTop() const
{
    if (m_nStyle == 0)
        return m_nMode == 1 ? 18 : 10;
    return 0;
}

void QPlaybackProgressBar::SetCentreTime(const QNoDstDateTime& t)
{
    m_tCentre = t;
    m_tLower = t.addSecs(-kHalfDay);
    m_tUpper = t.addSecs(kHalfDay);
}

void QPlaybackProgressBar::ShiftTime(int seconds)
{
    m_tCentre = m_tCentre.addSecs(seconds);
    m_tLower = m_tLower.addSecs(seconds);
    m_tUpper = m_tUpper.addSecs(seconds);
    m_tPlay = m_tPlay.addSecs(seconds);
}

QNoDstDateTime QPlaybackProgressBar::TimeAt(float x) const
{
    const float W = float(m_nScaleWidth);
    const float L = float(LeftMargin());
    if (2.0f * x == W + 2.0f * L)
        return m_tCentre;
    const double d = (2.0 * x - W - 2.0 * L) * kDay / (2.0 * W * m_fScale);
    return m_tCentre.addSecs(qint64(std::trunc(d)));
}

int QPlaybackProgressBar::XOfTime(const QNoDstDateTime& t) const
{
    const qint64 s = t.secsTo(m_tCentre);
    const qint64 ws = qint64(m_nScaleWidth) * s;
    return int(double(m_nScaleWidth / 2 + LeftMargin()) - double(ws) * m_fScale / kDay);
}

int QPlaybackProgressBar::DurationToPixels(int seconds) const
{
    return int(double(seconds) * m_nScaleWidth * m_fScale / kDay);
}

int QPlaybackProgressBar::Zoom(int steps, float x)
{
    if ((m_nZoomLevel == 96 && steps > 0) || (m_nZoomLevel == 1 && steps < 0))
        return 0;
    m_nZoomLevel = qBound(1, m_nZoomLevel + steps, 96);
    QNoDstDateTime anchor = TimeAt(x);
    m_fScale = float(kDay) / float(97 - m_nZoomLevel) / 900.0f;

    const int W = m_nScaleWidth;
    const int L = LeftMargin();
    const QNoDstDateTime left = TimeAt(float(L));
    const QNoDstDateTime right = TimeAt(float(L + W));
    if (left < m_tLower) {
        anchor = m_tLower;
        x = float(L);
        if (m_fScale == 1.0f) {
            m_tCentre = m_tLower.addSecs(kHalfDay);
            return 0;
        }
    } else if (m_tUpper < right) {
        anchor = m_tUpper;
        x = float(L + W);
        if (m_fScale == 1.0f) {
            m_tCentre = m_tLower.addSecs(kHalfDay);
            return 0;
        }
    }
    if (2.0f * x != float(W) + 2.0f * L) {
        const double d = (W / 2.0 + L - x) * (97 - m_nZoomLevel) * 900.0 / W;
        m_tCentre = anchor.addSecs(qint64(std::trunc(d)));
    }
    return 0;
}

void QPlaybackProgressBar::ResetMarks()
{
    m_tCentre = Epoch();
    m_tMarkBegin = Epoch();
    m_tMarkEnd = Epoch();
}

void QPlaybackProgressBar::ResetPlayMarks()
{
    m_tPlay = Epoch();
    m_tMarkBegin = Epoch();
    m_tMarkEnd = Epoch();
}

bool QPlaybackProgressBar::SetPlayTime(const QNoDstDateTime& t)
{
    if (m_bDragging)
        return false;
    m_tPlay = t;
    return true;
}

bool QPlaybackProgressBar::SetMarks(const QNoDstDateTime& begin, const QNoDstDateTime& end)
{
    if (m_bDragging)
        return false;
    m_tMarkBegin = begin;
    m_tMarkEnd = end;
    return true;
}

void QPlaybackProgressBar::AddRecordType(int type, const QPixmap& picture)
{
    for (RecordTypePicture& known : m_vecTypes) {
        if (known.type == type) {
            known.picture = picture;
            return;
        }
    }
    m_vecTypes.append(RecordTypePicture{type, picture});
    m_mapRanges.insert(type, QVector<TimeRange>());
}

int QPlaybackProgressBar::AddRecordRange(int type, qint64 begin, qint64 end)
{
    auto it = m_mapRanges.find(type);
    if (it == m_mapRanges.end())
        return -1;
    it->append(TimeRange{uint(quint64(begin) & 0xFFFFFFFFu), uint(quint64(end) & 0xFFFFFFFFu)});
    return 0;
}

void QPlaybackProgressBar::ClearRecordRanges()
{
    for (auto it = m_mapRanges.begin(); it != m_mapRanges.end(); ++it)
        it->clear();
}

void QPlaybackProgressBar::AddTagMark(int id, qint64 time)
{
    m_mapTags[id] = uint(quint64(time) & 0xFFFFFFFFu);
}

void QPlaybackProgressBar::AddTagMark(int id, const Pavo::RecordTagInfo* tag)
{
    if (tag)
        AddTagMark(id, tag->nTime);
}

void QPlaybackProgressBar::DeleteTagMark(int id)
{
    m_mapTags.remove(id);
}

void QPlaybackProgressBar::ChangeTagMarkId(int oldId, int newId)
{
    auto it = m_mapTags.find(oldId);
    if (it == m_mapTags.end())
        return;
    const uint t = it.value();
    m_mapTags.erase(it);
    m_mapTags[newId] = t;
}

void QPlaybackProgressBar::ClearTagMarks()
{
    m_mapTags.clear();
}

void QPlaybackProgressBar::SetTagPicture(const QString& path)
{
    if (!m_pixTag.load(path))
        m_pixTag = QPixmap();
}

void QPlaybackProgressBar::AddLockRange(const LockRangeInfo& lock)
{
    QList<LockRangeInfo> same;
    for (const LockRangeInfo& stored : m_vecLocks) {
        if (stored.strLockId.compare(lock.strLockId, Qt::CaseInsensitive) == 0)
            same.append(stored);
    }
    uint b = lock.begin;
    uint e = lock.end;
    if (!ShouldAddLockTimeRange(same, &b, &e))
        return;
    LockRangeInfo added = lock;
    added.begin = b;
    added.end = e;
    m_vecLocks.append(added);
}

bool QPlaybackProgressBar::ShouldAddLockTimeRange(QList<LockRangeInfo> list, uint* begin, uint* end)
{
    if (!begin || !end)
        return false;
    if (list.isEmpty())
        return true;
    const LockRangeInfo r = list.takeFirst();
    const uint rb = r.begin;
    const uint re = r.end;
    uint& b = *begin;
    uint& e = *end;
    if (re <= b || rb >= e)
        return ShouldAddLockTimeRange(list, begin, end);
    if (rb <= b && re >= e) {
        QBX_INFO("ui_common", "ShouldAddLockTimeRange:%d->%d==>%d->%d", int(b), int(e), int(rb), int(re));
        return false;
    }
    if (rb <= b && re < e) {
        b = re;
        return ShouldAddLockTimeRange(list, begin, end);
    }
    if (rb > b && re > e) {
        e = rb;
        return ShouldAddLockTimeRange(list, begin, end);
    }
    // R lies inside: keep the part before it when that part passes, else the part after it.
    const uint e0 = e;
    const uint b0 = b;
    uint pb = b0;
    uint pe = rb;
    const bool before = ShouldAddLockTimeRange(list, &pb, &pe);
    if (re == e0) {
        b = pb;
        e = pe;
        return before;
    }
    b = re;
    e = e0;
    return ShouldAddLockTimeRange(list, begin, end);
}

void QPlaybackProgressBar::ClearLockRanges()
{
    m_vecLocks.clear();
}

void QPlaybackProgressBar::RedrawBar()
{
    if (!m_pCanvas)
        return;
    const int W = m_nScaleWidth;
    const int H = m_nScaleHeight;
    const int L = LeftMargin();
    const int T = ScaleTop();
    m_pCanvas->fill(m_colorFill);
    QPainter& p = *m_pPainter;
    p.begin(m_pCanvas);

    p.setPen(m_colorBar);
    p.setBrush(m_colorBar);
    p.drawRect(QRect(QPoint(L, T), QPoint(L + W - 2, T + H - 1)));

    DrawRuler(p);

    const uint tl = TimeAt(float(L)).toTime_t();
    const uint tr = TimeAt(float(L + W)).toTime_t();
    for (const RecordTypePicture& type : m_vecTypes) {
        for (const TimeRange& r : m_mapRanges.value(type.type)) {
            if (!(r.begin < tr && r.end > tl))
                continue;
            int x1 = L;
            int x2 = L + W;
            if (r.begin >= tl && r.end <= tr) {
                const QNoDstDateTime b = QNoDstDateTime::fromTime_t(r.begin);
                x1 = XOfTime(b);
                x2 = x1 + int(double(b.secsTo(QNoDstDateTime::fromTime_t(r.end))) * W * m_fScale / kDay);
            } else if (r.begin < tl && r.end <= tr) {
                x2 = XOfTime(QNoDstDateTime::fromTime_t(r.end));
            } else if (r.begin >= tl) {
                x1 = XOfTime(QNoDstDateTime::fromTime_t(r.begin));
            }
            if (!type.picture.isNull())
                p.drawPixmap(QRect(QPoint(x1, T), QPoint(x2, T + H)), type.picture);
        }
    }

    for (auto it = m_mapTags.cbegin(); it != m_mapTags.cend(); ++it) {
        const int x = XOfTime(QNoDstDateTime::fromTime_t(it.value()));
        if (x < L || x > L + W || m_pixTag.isNull())
            continue;
        const int w = m_pixTag.width();
        const int h = m_pixTag.height();
        p.drawPixmap(QRect(QPoint(x, T + H - h), QPoint(x + w, T + H)), m_pixTag);
    }

    DrawMark(p, m_tPlay, m_colorPlay);
    DrawMark(p, m_tMarkBegin, m_colorMark);
    DrawMark(p, m_tMarkEnd, m_colorMark);
    p.end();

    m_pVideoTypeBtn->setVisible(m_bShowFilter);
    m_pChannelInfoBtn->setVisible(m_nLeftWidth > 0);
}

void QPlaybackProgressBar::DrawMark(QPainter& p, const QNoDstDateTime& t, const QColor& colour)
{
    const int x = XOfTime(t);
    if (x < LeftMargin())
        return;
    const int T = ScaleTop();
    p.setPen(colour);
    p.setBrush(Qt::transparent);
    p.drawRect(QRect(QPoint(x - 1, T), QPoint(x - 1 + m_nMarkerWidth - 1, T + m_nScaleHeight - 1)));
}

void QPlaybackProgressBar::DrawRuler(QPainter& p)
{
    const bool full = m_nStyle == 0 && m_nMode == 1;
    const bool coarse = (m_nStyle == 0 || m_nStyle == 1) && m_nMode == 0;
    const bool slim = m_nStyle == 2;
    if (!full && !coarse && !slim)
        return;
    const int W = m_nScaleWidth;
    const int H = m_nScaleHeight;
    const int L = LeftMargin();
    const int T = ScaleTop();
    const qint64 S = coarse ? 7200 : 360;
    const QTime ct = m_tCentre.time();
    const qint64 c = ct.hour() * 3600 + ct.minute() * 60 + ct.second();
    const qint64 M = (c / S) * S;
    const double pxPerSec = double(W) * m_fScale / kDay;
    const float halfW = float(W / 2);
    const int labelY = coarse ? (m_nStyle == 0 ? H - 2 : H + 10) : 0;

    auto hourOf = [](qint64 t) {
        const qint64 h = t >= 0 ? t / 3600 : -((-t + 3599) / 3600);
        return ((h % 24) + 24) % 24;
    };
    auto hourLabel = [&](qint64 t) { return QString::number(hourOf(t)); };
    // The label band is 12 pixels high: a 10-pixel font keeps the digits whole.
    QFont labelFont = p.font();
    labelFont.setPixelSize(10);
    p.setFont(labelFont);
    // Labels closer than their own width would run into each other: then
    // only every second, third, ... hour keeps its label (its tick stays).
    const double labelRoom = p.fontMetrics().horizontalAdvance(QStringLiteral("00")) + 4;
    qint64 labelEvery = 1;
    for (qint64 k : {1, 2, 3, 4, 6, 12, 24}) {
        labelEvery = k;
        if (double(k) * 3600 * pxPerSec >= labelRoom)
            break;
    }
    auto labelled = [&](qint64 t) { return hourOf(t) % labelEvery == 0; };
    auto drawTick = [&](qint64 t, int x, bool lower) {
        const int X = x + L;
        const bool hour = t % 3600 == 0;
        if (slim) {
            if (hour) {
                p.setPen(kLightGrey);
                p.setBrush(kLightGrey);
                p.drawLine(X, 0, X, H);
            }
            return;
        }
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        if (coarse) {
            int lx = X - 3;
            if (lower && x - 3 <= 0)
                lx = X;
            else if (!lower && x + 11 >= W)
                lx = X - 11;
            if (labelled(t))
                p.drawText(lx, labelY, hourLabel(t));
            p.setPen(kLightGrey);
            p.setBrush(kLightGrey);
            p.drawLine(X, T + 1, X, T + H);
            p.setPen(Qt::black);
            p.setBrush(Qt::black);
            return;
        }
        if (hour) {
            int lx = X - 3;
            if (lower && !(x - 3 > 0))
                lx = X;
            else if (!lower && !(x + 11 < W))
                lx = X - 11;
            if (labelled(t))
                p.drawText(QRect(lx, 0, 16, 12), Qt::AlignLeft | Qt::AlignTop, hourLabel(t));
            p.drawLine(X, T - 5, X, T);
            p.setPen(kLightGrey);
            p.setBrush(kLightGrey);
            p.drawLine(X, T + 1, X, T + H);
            p.setPen(Qt::black);
            p.setBrush(Qt::black);
        } else if ((t - 1800) % 3600 == 0) {
            p.drawLine(X, T - 3, X, T);
        } else {
            p.drawLine(X, T - 2, X, T);
        }
    };

    const float lowest = float(c) - float(kHalfDay) / m_fScale;
    // The walk covers the visible span; a bound keeps a broken scale from looping.
    for (qint64 k = 0; k <= 2 * kDay / S + 2; ++k) {
        const qint64 D = M - k * S;
        if (!(lowest <= float(D)))
            break;
        const qint64 U = M + (k + 1) * S;
        const int xd = int(halfW - double(c - M + k * S) * pxPerSec);
        const int xu = int(halfW - double(c - M) * pxPerSec + double((k + 1) * S) * pxPerSec);
        drawTick(D, xd, true);
        drawTick(U, xu, false);
    }
}

void QPlaybackProgressBar::paintEvent(QPaintEvent*)
{
    if (!m_pCanvas)
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, *m_pCanvas);
}

void QPlaybackProgressBar::wheelEvent(QWheelEvent* event)
{
    const int x = event->position().toPoint().x();
    if (m_nMode != 1 || x < LeftMargin())
        return;
    emit wheelSignal(this, event->angleDelta().y() / 120, x);
}

void QPlaybackProgressBar::mousePressEvent(QMouseEvent* event)
{
    const int x = event->pos().x();
    if (event->button() == Qt::LeftButton) {
        const int px = XOfTime(m_tPlay);
        if (px - 1 <= x && x <= px + 1)
            m_bDragging = true;
    } else if (event->button() == Qt::RightButton) {
        if (x >= LeftMargin())
            emit sgnRightClickSignal(this, TimeAt(float(x)));
    }
}

void QPlaybackProgressBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_bDragging)
        emit doubleclickSignal(this, m_tPlay);
    m_bDragging = false;
}

void QPlaybackProgressBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    const int x = event->pos().x();
    const int L = LeftMargin();
    if (L <= x && x <= L + m_nScaleWidth)
        emit doubleclickSignal(this, TimeAt(float(x)));
}

void QPlaybackProgressBar::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove();
    m_ptMouseGlobal = event->globalPos();
    const int x = event->pos().x();
    const int L = LeftMargin();
    if (x < L || x > L + m_nScaleWidth) {
        m_pTimeBtnTimer->stop();
        m_btnTime->hide();
        m_pPreviewTimer->stop();
        return;
    }
    if (m_bDragging) {
        m_tPlay = TimeAt(float(x));
        RedrawBar();
        update();
    }
    if (m_nMode == 1) {
        m_nHoverX = x;
        m_pTimeBtnTimer->start(100);
        m_pPreviewTimer->start(1500);
    }
}

void QPlaybackProgressBar::leaveEvent(QEvent*)
{
    emit MouseLeave();
    m_pTimeBtnTimer->stop();
    m_pPreviewTimer->stop();
    m_btnTime->hide();
}

void QPlaybackProgressBar::OnFilterBtnClicked()
{
    emit FilterBtnClicked(this);
}

void QPlaybackProgressBar::OnInfoBtnClicked()
{
    emit InfoBtnClicked(this);
}

void QPlaybackProgressBar::OnShowTimeBtn()
{
    m_pTimeBtnTimer->stop();
    const QNoDstDateTime t = TimeAt(float(m_nHoverX));
    m_btnTime->setText(t.toString(QStringLiteral("hh:mm:ss")));
    const int x = (m_nHoverX - LeftMargin() > m_nScaleWidth - 100) ? m_nHoverX - 80 : m_nHoverX + 10;
    m_btnTime->setGeometry(x, ScaleTop(), 70, 15);
    m_btnTime->show();

    m_strLockInfo = tr("");
    const uint u = t.toTime_t();
    for (const LockRangeInfo& lock : m_vecLocks) {
        if (!(lock.begin < u && u < lock.end))
            continue;
        const QString op = QCoreApplication::translate("QObject", "Operator:");
        const QString ip = QCoreApplication::translate("QObject", "operatorIP:");
        const QString why = QCoreApplication::translate("QObject", "reason:");
        QString block;
        if (lock.strReason.size() > 40) {
            block = QStringLiteral("%1%2\r\n%3%4\r\n%5%6\r\n%7\r\n")
                        .arg(op, lock.strOperator, ip, lock.strOperatorIP, why, lock.strReason.left(40),
                             lock.strReason.mid(40));
        } else {
            block = QStringLiteral("%1%2\r\n%3%4\r\n%5%6\r\n")
                        .arg(op, lock.strOperator, ip, lock.strOperatorIP, why, lock.strReason);
        }
        m_strLockInfo = block + QStringLiteral("\r\n") + m_strLockInfo;
    }
    if (!m_strLockInfo.isEmpty() && !m_vecLocks.isEmpty())
        QCommon::ShowToolTip(m_ptMouseGlobal, m_strLockInfo, QColor(71, 79, 119));
    else
        QCommon::ShowToolTip(QPoint(0, 0), QString(), QColor(71, 79, 119));
}

void QPlaybackProgressBar::OnShowPlayPreview()
{
    m_pPreviewTimer->stop();
    const uint u = TimeAt(float(m_nHoverX)).toTime_t();
    for (auto it = m_mapRanges.cbegin(); it != m_mapRanges.cend(); ++it) {
        for (const TimeRange& r : it.value()) {
            if (r.begin <= u && u <= r.end) {
                emit MouseStayTimeUp(u, mapToGlobal(QPoint(m_nHoverX, 0)).x(), ScaleTop() - 10);
                return;
            }
        }
    }
}

} // namespace Wyn
