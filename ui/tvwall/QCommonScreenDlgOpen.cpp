// Open windows of a screen widget: opening, stacking, placing, closing, and
// the screen's layout as a task screen record.
#include <QCheckBox>
#include <cmath>

#include "components/picaccess/SanitizeFileName.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/tvwall/DeviceAbility.h"
#include "ui/tvwall/QCommonScreenDlg.h"
#include "ui/tvwall/QCommonTitleDlg.h"
#include "ui/tvwall/QTVWallOpenWndDlg.h"

namespace Wyn {

namespace {
const int kTop = 21;
const int kMaxFramedCells = 36;
} // namespace

int QCommonScreenDlg::GetFreeWndCount() const
{
    return m_openScreen ? m_maxOpen - m_openWnds.size() : -1;
}

bool QCommonScreenDlg::HasWindows() const
{
    return !(DeviceAbility::GetAbilityType(m_decoderType, m_combined ? 1 : 0) == 0 && m_openWnds.isEmpty());
}

void QCommonScreenDlg::DeleteOpenWnds()
{
    for (QTVWallOpenWndDlg* w : m_openWnds) {
        w->hide();
        delete w;
    }
    m_openWnds.clear();
}

void QCommonScreenDlg::ConnectChild(QTVWallOpenWndDlg* w)
{
    connect(w, &QTVWallOpenWndDlg::sgnWndSizeChanged, this, &QCommonScreenDlg::OnWndSizeChanged);
    connect(w, &QTVWallOpenWndDlg::sgnChildWndClose, this, &QCommonScreenDlg::OnChildWndClose);
    connect(w, &QTVWallOpenWndDlg::sgnWndZOrderChanged, this, &QCommonScreenDlg::OnWndZOrderChanged);
    connect(w, &QTVWallOpenWndDlg::sgnWndSelect, this, &QCommonScreenDlg::OnWndSelect);
    connect(w, &QTVWallOpenWndDlg::sgnAcceptDropEvent, this, &QCommonScreenDlg::sgnAcceptDropEvent);
    connect(w, &QTVWallOpenWndDlg::sgnChildWndFull, this, &QCommonScreenDlg::OnChildWndFull);
    connect(w, &QTVWallOpenWndDlg::sgnChildWndOpen_4, this, &QCommonScreenDlg::OnChildWndOpen_4);
    connect(w, &QTVWallOpenWndDlg::sgnOpenTitleSelect, this, &QCommonScreenDlg::OnOpenTitleCheckState);
    connect(w, &QTVWallOpenWndDlg::sgnOpenTitileStart, this, &QCommonScreenDlg::OnOpenTitleStartCheckState);
    connect(w, &QTVWallOpenWndDlg::sgnChildWndSound, this, &QCommonScreenDlg::OnChildWndSound);
    connect(w, &QTVWallOpenWndDlg::sgnOpenWndChange, this, &QCommonScreenDlg::sgnOpenWndChange);
    connect(this, &QCommonScreenDlg::sgnLockBtnChange, w, &QTVWallOpenWndDlg::OnCheckDialogLockClick);
}

int QCommonScreenDlg::OpenChildWnd(bool useRect, float* x, float* y, float* width, float* height, bool moveEnabled)
{
    if (m_grid)
        m_grid->hide();
    int id = -1;
    for (int i = 0; i < m_maxOpen; ++i)
        if (!m_openWnds.contains(i)) {
            id = i;
            break;
        }
    if (id < 0)
        return -1;
    auto* w = new QTVWallOpenWndDlg(this);
    w->SetMoveEnabled(moveEnabled);
    w->Init(m_screenId, id);
    if (useRect)
        w->SetPixelRect(*x, *y, *width, *height);
    else
        w->SetPixelRect(1, kTop, this->width() / 2, this->height() / 2);
    w->SetLayer(m_openWnds.size());
    w->UpdatePercentRect();
    w->show();
    m_openWnds.insert(id, w);
    m_curWnd = id;
    m_lastRaised = id;
    ConnectChild(w);
    w->GetPercentRect(x, y, width, height);
    if (m_title) {
        const bool visible = m_title->IsSelectVisible();
        m_title->SetStartChecked(false);
        m_title->SetSelectChecked(false);
        w->SetSelectVisible(visible);
    } else {
        w->SetSelectVisible(false);
    }
    m_wndMode = 1;
    return id;
}

void QCommonScreenDlg::CloseChildWnd(int id)
{
    OnChildWndClose(m_screenId, id);
}

void QCommonScreenDlg::OnChildWndClose(int nScreenId, int nChildId)
{
    QTVWallOpenWndDlg* w = m_openWnds.value(nChildId);
    if (!w)
        return;
    const int z = w->GetLayer();
    m_openWnds.remove(nChildId);
    w->hide();
    w->deleteLater();
    emit sgnChildWndClose(nScreenId, nChildId);
    if (z < 0)
        return;
    for (QTVWallOpenWndDlg* o : m_openWnds)
        if (o->GetLayer() > z)
            o->SetLayer(qMax(0, o->GetLayer() - 1));
}

void QCommonScreenDlg::OnWndZOrderChanged(int nScreenId, int nChildId)
{
    if (nChildId == m_lastRaised)
        return;
    m_lastRaised = nChildId;
    emit sgnWndZOrderChanged(nScreenId, nChildId);
    QTVWallOpenWndDlg* w = m_openWnds.value(nChildId);
    if (!w)
        return;
    const int z = w->GetLayer();
    for (QTVWallOpenWndDlg* o : m_openWnds)
        if (o->GetLayer() > z)
            o->SetLayer(o->GetLayer() - 1);
    w->SetLayer(m_openWnds.size() - 1);
}

void QCommonScreenDlg::OnWndSizeChanged(int nScreenId, int nChildId)
{
    emit sgnWndSizeChanged(nScreenId, nChildId);
}

void QCommonScreenDlg::OnWndSelect(int nScreenId, int nChildId)
{
    emit sgnScreenSel(nScreenId, nChildId);
}

void QCommonScreenDlg::OnChildWndOpen_4(int nScreenId, int nChildId, int num)
{
    emit sgnChildWndOpen_4(nScreenId, nChildId, num);
}

void QCommonScreenDlg::OnChildWndFull(int, int nChildId)
{
    QTVWallOpenWndDlg* w = m_openWnds.value(nChildId);
    if (!w)
        return;
    const QRect g = w->geometry();
    const double ax = g.x(), ay = g.y();
    const double bx = g.x() + g.width() - 1, by = g.y() + g.height();
    const double W = AreaWidth(), H = AreaHeight();
    bool haveTopLeft = false, haveBottomRight = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    for (const TVWallPercentRectD& m : m_memberRects) {
        const double l = W * m.x / 100 + 1, t = H * m.y / 100 + kTop;
        const double mw = W * m.width / 100, mh = H * m.height / 100;
        auto contains = [&](double px, double py) { return px >= l && px <= l + mw && py >= t && py <= t + mh; };
        if (ax != l + mw && ay != t + mh && contains(ax + 1, ay + 1)) {
            left = haveTopLeft ? qMin(left, l) : l;
            top = haveTopLeft ? qMin(top, t) : t;
            haveTopLeft = true;
        }
        if (bx != l && by != t && contains(bx - 1, by - 1)) {
            right = haveBottomRight ? qMax(right, l + mw) : l + mw;
            bottom = haveBottomRight ? qMax(bottom, t + mh) : t + mh;
            haveBottomRight = true;
        }
    }
    // Without member monitors around its corners the window fills the content area.
    if (!haveTopLeft) {
        left = 1;
        top = kTop;
    }
    if (!haveBottomRight) {
        right = 1 + W;
        bottom = kTop + H;
    }
    w->SetPixelRect(float(left), float(top), float(right - left), float(bottom - top));
    w->UpdatePercentRect();
    emit sgnWndSizeChanged(m_screenId, m_curWnd);
}

void QCommonScreenDlg::PlaceOpenWnds()
{
    QList<QTVWallOpenWndDlg*> order = m_openWnds.values();
    std::stable_sort(order.begin(), order.end(),
                     [](QTVWallOpenWndDlg* a, QTVWallOpenWndDlg* b) { return a->GetLayer() < b->GetLayer(); });
    const int W = AreaWidth(), H = AreaHeight();
    for (QTVWallOpenWndDlg* w : order) {
        float x, y, pw, ph;
        w->GetPercentRect(&x, &y, &pw, &ph);
        const int left = x == 0 ? 1 : 1 + int(x * W / 100);
        const int top = y == 0 ? kTop : kTop + int(y * H / 100);
        const int width = int(W * pw / 100 + left) - left + 1;
        const int height = int(H * ph / 100 + top) - top + 1;
        // The percentages stay as stored, so repeated resizes do not drift;
        // the operator selected nothing.
        const bool blocked = w->blockSignals(true);
        w->SetPixelRect(left, top, width, height);
        w->blockSignals(blocked);
    }
}

void QCommonScreenDlg::GetChildWndRect(int id, QRect* rect) const
{
    QTVWallOpenWndDlg* w = m_openWnds.value(id);
    if (!w)
        return;
    const QRectF p = w->GetPixelRect();
    const QPoint at = parentWidget() ? mapToParent(QPoint(int(p.x() + 1), int(p.y() + kTop)))
                                     : QPoint(int(p.x() + 1), int(p.y() + kTop));
    *rect = QRect(at, QPoint(at.x() + int(p.width()) - 1, at.y() + int(p.height()) - 1));
}

bool QCommonScreenDlg::SetChildWndRect(bool useRect, int id, float x, float y, float width, float height)
{
    QTVWallOpenWndDlg* w = m_openWnds.value(id);
    if (!w)
        return false;
    w->blockSignals(true);
    if (useRect)
        w->SetPixelRect(x, y, width, height);
    else
        w->SetPixelRect(1, kTop, this->width() / 2, this->height() / 2);
    w->UpdatePercentRect();
    w->blockSignals(false);
    w->EmitSizeChanged();
    return true;
}

int QCommonScreenDlg::GetChildPercentRect(int id, float* x, float* y, float* width, float* height) const
{
    QTVWallOpenWndDlg* w = m_openWnds.value(id);
    if (!w)
        return -1;
    w->GetPercentRect(x, y, width, height);
    return 0;
}

bool QCommonScreenDlg::GetChildMoveEnabled(int, int id) const
{
    QTVWallOpenWndDlg* w = m_openWnds.value(id);
    return w && w->IsMoveEnabled();
}

void QCommonScreenDlg::SetChildBindInfo(int id, int count)
{
    if (QTVWallOpenWndDlg* w = m_openWnds.value(id))
        w->SetBindText(0, count, m_online);
}

int QCommonScreenDlg::GetScreenLayout(TVWallScreenWnds* out) const
{
    out->mode = m_wndMode;
    out->windows.clear();
    if (m_wndMode == 0) {
        out->wndNum = qMin(m_split, m_maxSplit);
        for (int i = 0; i < out->wndNum; ++i) {
            TVWallSubTv_t p;
            p.isAlarm = 0;
            p.isHighLight = m_framed.value(i, false) ? 1 : 0;
            p.isOpenAudio = -1;
            out->windows[i] = p;
        }
        return 0;
    }
    out->wndNum = m_openWnds.size();
    const float W = float(AreaWidth()), H = float(AreaHeight());
    for (auto it = m_openWnds.constBegin(); it != m_openWnds.constEnd(); ++it) {
        const QTVWallOpenWndDlg* w = it.value();
        if (w->isHidden())
            continue;
        const QRectF r = w->GetPixelRect();
        TVWallSubTv_t p;
        p.left = r.x() > 0 ? float(r.x()) * 100 / W : 0;
        p.top = r.y() > 0 ? float(r.y()) * 100 / H : 0;
        p.width = float(r.width()) * 100 / W;
        p.height = float(r.height()) * 100 / H;
        if (p.left + p.width > 100)
            p.width = 100 - p.left;
        if (p.top + p.height > 100)
            p.height = 100 - p.top;
        p.zorder = w->GetLayer();
        p.name = CutUtf8(w->GetTitleText().toStdString(), 127);
        p.isAlarm = 0;
        p.isHighLight = w->IsMarked() ? 1 : 0;
        p.isOpenAudio = w->IsSoundChecked() ? 1 : 0;
        out->windows[it.key()] = p;
    }
    return 0;
}

int QCommonScreenDlg::LoadScreenLayout(const TVWallScreenWnds& layout)
{
    if (layout.mode != 0) {
        const QPoint origin(1, kTop);
        const float W = float(AreaWidth()), H = float(AreaHeight());
        int taken = 0;
        QList<QTVWallOpenWndDlg*> added;
        for (const auto& e : layout.windows) {
            if (taken++ >= layout.wndNum)
                break;
            if (e.first < 0 || e.first >= qMax(m_maxOpen, DeviceAbility::kMaxWindows) || m_openWnds.contains(e.first))
                continue;
            const TVWallSubTv_t& p = e.second;
            auto* w = new QTVWallOpenWndDlg(this);
            w->Init(m_screenId, e.first);
            w->SetPercentRect(p.left, p.top, p.width, p.height);
            w->SetPixelRect(p.left * W / 100 + origin.x(), p.top * H / 100 + origin.y(), p.width * W / 100,
                            p.height * H / 100);
            w->SetPercentRect(p.left, p.top, p.width, p.height);
            w->show();
            w->SetLayer(p.zorder);
            m_openWnds.insert(e.first, w);
            w->SetMarked(p.isHighLight == 1);
            w->SetSoundChecked(p.isOpenAudio == 1);
            ConnectChild(w);
            added.append(w);
        }
        std::stable_sort(added.begin(), added.end(),
                         [](QTVWallOpenWndDlg* a, QTVWallOpenWndDlg* b) { return a->GetLayer() < b->GetLayer(); });
        for (QTVWallOpenWndDlg* w : added) {
            w->raise();
            m_lastRaised = w->ChildId();
        }
        if (m_grid)
            m_grid->hide();
    } else if (m_grid) {
        m_grid->SetSplitNum(layout.wndNum, 1);
        m_split = layout.wndNum;
        m_framed.clear();
        for (int i = 0; i < layout.wndNum; ++i) {
            auto it = layout.windows.find(i);
            const bool framed = it != layout.windows.end() && it->second.isHighLight == 1;
            if (framed)
                m_framed[i] = true;
            if (i < kMaxFramedCells)
                m_grid->SetCellAlarmFrame(i, framed);
        }
    }
    m_wndMode = layout.mode;
    return 0;
}

} // namespace Wyn
