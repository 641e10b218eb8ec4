// The live pop-up's PTZ panel: buttons with their repeat, the step slider
// and its bubble, 3D positioning and mouse simulation.
#include "ui/emap/QRealPlayWnd.h"

#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "hub/ComponentResult.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/common/QNoDstDateTime.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace Wyn {

namespace {
const char* DirectionWord(int d)
{
    switch (d) {
    case 2: return QT_TRANSLATE_NOOP("Wyn::QRealPlayWnd", "down");
    case 3: return QT_TRANSLATE_NOOP("Wyn::QRealPlayWnd", "left");
    case 4: return QT_TRANSLATE_NOOP("Wyn::QRealPlayWnd", "right");
    default: return QT_TRANSLATE_NOOP("Wyn::QRealPlayWnd", "up");
    }
}
} // namespace

void QRealPlayWnd::SetPtzEnabled(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_pBtnUp, m_pBtnDown, m_pBtnLeft, m_pBtnRight, m_pBtnZoomIn,
                                                      m_pBtnZoomOut, m_pBtnFocusIn, m_pBtnFocusOut, m_pBtnApertureIn,
                                                      m_pBtnApertureOut, m_pSliderStep, m_pChx3DSit, m_pChxMouseSim})
        w->setEnabled(on);
}

bool QRealPlayWnd::IsPtzEnabled() const
{
    return m_pBtnUp->isEnabled();
}

bool QRealPlayWnd::HasPtzRight(const QString& channel) const
{
    return m_ptz && !channel.isEmpty() && m_ptz->HasPtzRight(channel.toUtf8().constData()) > 0;
}

int QRealPlayWnd::WriteOperationLog(const std::string& channelId, const QString& text)
{
    if (!m_oprLog)
        return COMP_BAD_ARGUMENT;
    return m_oprLog->UploadOprLog(4, QNoDstDateTime::currentDateTime().toMSecsSinceEpoch(), channelId.c_str(),
                                  text.toUtf8().constData(), -1);
}

void QRealPlayWnd::OnBtnPtzPressed()
{
    PtzOperate(sender(), false);
}

void QRealPlayWnd::OnBtnPtzReleased()
{
    PtzOperate(sender(), true);
}

void QRealPlayWnd::PtzOperate(QObject* button, bool release)
{
    RealWndInfo info;
    if (!m_ptz || !button || m_pRealWnd->GetFocusWndInfo(&info) != 0)
        return;
    if (!HasPtzRight(info.strCameraId))
        return;
    const QByteArray channel = info.strCameraId.toUtf8();
    const char* c = channel.constData();
    const struct {
        QPushButton* button;
        int kind, param;
    } table[] = {{m_pBtnUp, 1, 1},         {m_pBtnDown, 1, 2},       {m_pBtnLeft, 1, 3},    {m_pBtnRight, 1, 4},
                 {m_pBtnZoomIn, 2, 0},     {m_pBtnZoomOut, 2, 1},    {m_pBtnFocusIn, 3, 0}, {m_pBtnFocusOut, 3, 1},
                 {m_pBtnApertureIn, 4, 0}, {m_pBtnApertureOut, 4, 1}};
    for (const auto& row : table) {
        if (row.button != button)
            continue;
        m_opKind = row.kind;
        m_opParam = row.param;
        switch (row.kind) {
        case 1: m_ptz->ControlDirection(c, row.param, release); break;
        case 2: m_ptz->ChangeZoom(c, row.param, release); break;
        case 3: m_ptz->ChangeFocus(c, row.param, release); break;
        default:
            m_ptz->ChangeAperture(c, row.param, release);
            m_irisToggle = release;
            break;
        }
        const QString when = release ? tr("stop ") : tr("start ");
        static const char* const kWhat[] = {"", "", QT_TRANSLATE_NOOP("Wyn::QRealPlayWnd", "zoom"),
                                            QT_TRANSLATE_NOOP("Wyn::QRealPlayWnd", "focus"),
                                            QT_TRANSLATE_NOOP("Wyn::QRealPlayWnd", "aperture")};
        const QString text = row.kind == 1 ? tr("Ptz Direction Operation:") + when + tr(DirectionWord(row.param))
                                           : when + (row.param == 0 ? tr("add ") : tr("delete ")) + tr(kWhat[row.kind]);
        WriteOperationLog(info.strCameraId.toStdString(), text);
        break;
    }
    if (!release && !m_ptzTimer->isActive())
        m_ptzTimer->start();
    else if (release)
        m_ptzTimer->stop();
}

void QRealPlayWnd::OnPtzTimeout()
{
    RealWndInfo info;
    if (!m_ptz || m_pRealWnd->GetFocusWndInfo(&info) != 0 || !HasPtzRight(info.strCameraId))
        return;
    const QByteArray channel = info.strCameraId.toUtf8();
    switch (m_opKind) {
    case 1: m_ptz->ControlDirection(channel.constData(), m_opParam, false); break;
    case 2: m_ptz->ChangeZoom(channel.constData(), m_opParam, false); break;
    case 3: m_ptz->ChangeFocus(channel.constData(), m_opParam, false); break;
    case 4:
        m_irisToggle = !m_irisToggle;
        m_ptz->ChangeAperture(channel.constData(), m_opParam, m_irisToggle);
        break;
    default: break;
    }
}

void QRealPlayWnd::OnPtzStepStretch(int nStep)
{
    RealWndInfo info;
    if (!m_ptz || m_pRealWnd->GetWndInfo(0, &info) != 0)
        return;
    if (HasPtzRight(info.strCameraId))
        m_ptz->SetStep(info.strCameraId.toUtf8().constData(), nStep);
    ShowStepTip(nStep);
}

void QRealPlayWnd::On3DSitStateChanged(int state)
{
    const QString channel = QString::fromStdString(m_channelId);
    WriteOperationLog(m_channelId, tr("Ptz 3DSite"));
    if (state == Qt::Checked) {
        m_pRealWnd->SetPtz3DSite(true, 0, channel);
        m_pRealWnd->SetPtzMouseSimulate(false, 0, channel);
        m_pChxMouseSim->setChecked(false);
    } else {
        m_pRealWnd->SetPtz3DSite(false, 0, channel);
    }
}

void QRealPlayWnd::OnMouseSimChanged(int state)
{
    const QString channel = QString::fromStdString(m_channelId);
    WriteOperationLog(m_channelId, tr("Ptz MouseSimulate"));
    if (state == Qt::Checked) {
        m_pRealWnd->SetPtzMouseSimulate(true, 0, channel);
        m_pRealWnd->SetPtz3DSite(false, 0, channel);
        m_pChx3DSit->setChecked(false);
    } else {
        m_pRealWnd->SetPtzMouseSimulate(false, 0, channel);
    }
}

void QRealPlayWnd::OnMoveRealwndIn(int nWndNum)
{
    RealWndInfo info;
    if (m_ptz && m_pRealWnd->GetWndInfo(nWndNum, &info) == 0 && !info.strCameraId.isEmpty() &&
        info.nVideoState == RealWndInfo::VideoShown && HasPtzRight(info.strCameraId))
        m_ptz->SetStep(info.strCameraId.toUtf8().constData(), m_ptzStep);
}

void QRealPlayWnd::ShowStepTip(int n)
{
    if (n < m_pSliderStep->minimum() || n > m_pSliderStep->maximum()) {
        m_stepTip->resize(0, 0);
        return;
    }
    m_stepTip->resize(16, 16);
    m_stepTip->move(m_pSliderStep->pos() + QPoint(0, 16));
    m_stepTip->setText(QStringLiteral("%1").arg(n));
    m_stepTip->raise();
    m_stepTip->show();
}

int QRealPlayWnd::StepAt(int x, int width, int maximum)
{
    if (width <= 0)
        return 0;
    const float v = float(x) * float(maximum) / float(width);
    const int whole = int(v);
    return v - float(whole) > 0.5f ? whole + 1 : whole;
}

bool QRealPlayWnd::eventFilter(QObject* watched, QEvent* e)
{
    const bool button = qobject_cast<QPushButton*>(watched) && watched->parent() == this && watched != m_btnClose;
    if (watched != m_pSliderStep && !button)
        return QBmpDialog::eventFilter(watched, e);
    if (e->type() == QEvent::KeyPress) {
        SendArrowToMap(static_cast<QKeyEvent*>(e)->key());
        return true;
    }
    if (watched != m_pSliderStep)
        return false;
    if (e->type() == QEvent::HoverLeave) {
        ShowStepTip(0);
        return true;
    }
    if (e->type() == QEvent::MouseButtonPress && m_pSliderStep->isEnabled()) {
        const int x = static_cast<QMouseEvent*>(e)->pos().x();
        const int width = m_pSliderStep->width();
        if (x < 0 || x > width)
            return true;
        const int value = StepAt(x, width, m_pSliderStep->maximum());
        if (value != m_pSliderStep->value())
            m_pSliderStep->setValue(value);
    }
    return false;
}

void QRealPlayWnd::OnSetStepSlider(int, int nStep)
{
    m_pSliderStep->setValue(nStep);
}

QRealPlayWnd::PtzSitePoint QRealPlayWnd::SiteOfRange(const QRect& cell, int left, int top, int right, int bottom)
{
    const qint64 w = qint64(cell.right()) - cell.left() + 1;
    const qint64 h = qint64(cell.bottom()) - cell.top() + 1;
    const qint64 cx = (qint64(left) + right) / 2, cy = (qint64(top) + bottom) / 2;
    const qint64 mx = (qint64(cell.left()) + cell.right()) / 2, my = (qint64(cell.top()) + cell.bottom()) / 2;
    const qint64 area = (qint64(bottom) - top) * (qint64(right) - left);
    PtzSitePoint p{0, 0, 0};
    if (w <= 0 || h <= 0)
        return p;
    p.x = int((cx - mx) * 16384 / w);
    p.y = int((cy - my) * 16384 / h);
    qint64 zoom = area != 0 ? w * h / area : 0;
    if (left > right)
        zoom = -zoom;
    p.zoom = int(zoom);
    return p;
}

void QRealPlayWnd::OnWndRangeSelect(int nWndNum, int nLeft, int nTop, int nRight, int nBottom)
{
    QRect cell;
    if (!m_pChx3DSit->isChecked() || !m_ptz || nLeft == nRight || nTop == nBottom ||
        m_pRealWnd->GetWndRect(nWndNum, &cell, nullptr) != 0)
        return;
    // The grid reports the rectangle in the cell's own pixels.
    const PtzSitePoint p =
        SiteOfRange(cell, nLeft + cell.left(), nTop + cell.top(), nRight + cell.left(), nBottom + cell.top());
    m_ptz->PtzSite(m_currentChannel.toUtf8().constData(), p.x, p.y, p.zoom, 1);
}

void QRealPlayWnd::OnWndVideoClick(int nWndNum, int nPointX, int nPointY)
{
    QRect cell;
    if (!m_ptz || !m_pChx3DSit->isEnabled() || !m_pChx3DSit->isChecked() ||
        m_pRealWnd->GetWndRect(nWndNum, &cell, nullptr) != 0)
        return;
    // The clicked point as a rectangle of its own centre; its zoom is not sent.
    const PtzSitePoint p = SiteOfRange(cell, nPointX, nPointY, nPointX, nPointY);
    m_ptz->PtzSite(m_currentChannel.toUtf8().constData(), p.x, p.y, 0, 1);
}

} // namespace Wyn
