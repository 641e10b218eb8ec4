#include "ui/VideoWnd/QBasePlayWnd.h"

#include "qbx/DPrintLog.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/common/QBtnMgr.h"
#include "ui/common/QWndRClickAction.h"

namespace Wyn {

namespace {
const int kBarHeight = 24;
}

QBasePlayWnd::QBasePlayWnd(QWidget* parent) : QWidget(parent)
{
    m_pSmartWnd = new QSmartWnd(this);
    QSmartWnd* g = m_pSmartWnd;
    connect(g, &QSmartWnd::sgnClick, this, &QBasePlayWnd::sgnWndClick);
    connect(g, &QSmartWnd::sgnRClick, this, &QBasePlayWnd::sgnRClick);
    connect(g, &QSmartWnd::sgnDBClick, this, [this](int w, int x, int y, int) { emit sgnSWDbClicked(w, x, y); });
    connect(g, &QSmartWnd::sgnRangeSelect, this, &QBasePlayWnd::sgnSWRangeSelect);
    connect(g, &QSmartWnd::sgnFocusChanged, this, &QBasePlayWnd::sgnScreenFoucsChanged);
    connect(g, &QSmartWnd::sgnKeyPressed, this, &QBasePlayWnd::sgnKeyPressed);
    connect(g, &QSmartWnd::sgnFullScreenChanged, this, [this] { emit sgnChangeVideoScreen(); });
    connect(g, &QSmartWnd::sgnAcceptDropEvent, this, &QBasePlayWnd::sgnAcceptTreeDropEvent);
    connect(g, &QSmartWnd::sgnChangeWndOrder, this, [this](int a, int b) {
        if (ExchangeWnd(a, b) == 0)
            emit sgnWndChange(a, b);
        PlaceBtnMgr(m_nBarWnd);
    });
    connect(g, &QSmartWnd::sgnMouseIn, this, [this](int w) {
        PlaceBtnMgr(w);
        emit sgnVideoWndIn(w);
    });
    connect(g, &QSmartWnd::sgnSplitChanged, this, [this] { PlaceBtnMgr(-1); });
}

QBasePlayWnd::~QBasePlayWnd()
{
    for (BaseWndInfo* info : m_infos)
        DeleteWndInfo(info);
}

BaseWndInfo* QBasePlayWnd::NewWndInfo()
{
    return new BaseWndInfo;
}

void QBasePlayWnd::DeleteWndInfo(BaseWndInfo* info)
{
    delete info;
}

int QBasePlayWnd::CopyWndInfo(BaseWndInfo* dst, const BaseWndInfo* src) const
{
    if (!dst || !src)
        return -1;
    *dst = *src;
    return 0;
}

int QBasePlayWnd::CreateWnds(int count)
{
    if (count < 1 || count > 64 || !m_infos.isEmpty())
        return -1;
    if (m_pSmartWnd->GetWndCount() < count)
        m_pSmartWnd->SetWndNum(count, 0);
    for (int i = 0; i < count; ++i) {
        BaseWndInfo* info = NewWndInfo();
        info->nWndIndex = i;
        info->pCellWnd = m_pSmartWnd->GetWndHandle(i);
        m_infos.append(info);
    }
    m_pSmartWnd->SetSplitNum(1);
    m_pSmartWnd->SetFocusWnd(0);
    return 0;
}

BaseWndInfo* QBasePlayWnd::Info(int index) const
{
    return index >= 0 && index < m_infos.size() ? m_infos[index] : nullptr;
}

int QBasePlayWnd::GetWndInfo(int index, BaseWndInfo* info) const
{
    const BaseWndInfo* src = Info(index);
    if (!src || !info)
        return -1;
    return CopyWndInfo(info, src);
}

int QBasePlayWnd::GetFocusWndInfo(BaseWndInfo* info) const
{
    const int focus = m_pSmartWnd->GetFocusWnd();
    if (focus < 0)
        return -1;
    return GetWndInfo(focus, info);
}

int QBasePlayWnd::GetFocusWnd(int* index, QWidget** handle) const
{
    return m_pSmartWnd->GetFocusWndHandle(index, handle);
}

int QBasePlayWnd::SetFocusWnd(int index)
{
    return m_pSmartWnd->SetFocusWnd(index);
}

int QBasePlayWnd::GetWndRect(int index, QRect* rect, QPoint* origin) const
{
    const QRect r = m_pSmartWnd->WndRect(index);
    if (r.isEmpty())
        return -1;
    if (rect)
        *rect = r;
    if (origin)
        *origin = m_pSmartWnd->mapToGlobal(r.topLeft());
    return 0;
}

int QBasePlayWnd::GetGridGeometry(QRect* rect) const
{
    if (!rect)
        return -1;
    *rect = m_pSmartWnd->geometry();
    return 0;
}

int QBasePlayWnd::GetMouseInWnd() const
{
    return m_pSmartWnd->GetMouseInWnd();
}

int QBasePlayWnd::SetSplitNum(int split)
{
    if (split == 100 || !QSmartWnd::IsStandardSplit(split) || (!m_infos.isEmpty() && split > m_infos.size())) {
        QBX_ERROR("videownd", "split number %d refused", split);
        return -1;
    }
    return m_pSmartWnd->SetSplitNum(split, 1);
}

int QBasePlayWnd::GetSplitNum() const
{
    return m_pSmartWnd->GetSplitNum();
}

int QBasePlayWnd::SetCustomSplit(const SmartWnd_SplitInfo_t* split)
{
    if (!split)
        return -1;
    return m_pSmartWnd->SetCustomSplit(*split);
}

void QBasePlayWnd::SetCustomSplitFlag(bool on)
{
    m_pSmartWnd->SetCustomSplitFlag(on);
}

void QBasePlayWnd::SetRowColFlag(bool on)
{
    m_pSmartWnd->SetRowColFlag(on);
}

void QBasePlayWnd::SetAllCellsStyle(int mode)
{
    m_pSmartWnd->SetAllCellsScale(mode);
}

int QBasePlayWnd::GetShowMode() const
{
    return m_pSmartWnd->GetShowMode();
}

int QBasePlayWnd::ToggleFocusWndShowMode()
{
    return m_pSmartWnd->ToggleFocusWndShowMode();
}

void QBasePlayWnd::SetFullScreen(bool on)
{
    m_pSmartWnd->SetFullScreen(on);
}

bool QBasePlayWnd::IsFullScreen() const
{
    return m_pSmartWnd->IsFullScreen();
}

void QBasePlayWnd::SetWndOrderChangeable(bool on)
{
    m_pSmartWnd->SetChangeOrderEnable(on);
}

int QBasePlayWnd::ResetWnd(int index, bool clear)
{
    if (index < 0 || index > 64 || !m_pSmartWnd->Cell(index))
        return -1;
    if (clear)
        m_pSmartWnd->SetWndBackground(index, 1);
    else if (QWidget* surface = m_pSmartWnd->GetWndHandle(index))
        surface->update();
    return 0;
}

int QBasePlayWnd::SetWndText(int index, const QString& text)
{
    return m_pSmartWnd->SetWndText(index, text);
}

void QBasePlayWnd::OnSWRClick(bool useAction, QWndRClickAction* action)
{
    if (m_pRClickAction)
        disconnect(m_pSmartWnd, &QSmartWnd::sgnRClick, m_pRClickAction, &QWndRClickAction::DoAction);
    m_pRClickAction = useAction ? action : nullptr;
    if (m_pRClickAction)
        connect(m_pSmartWnd, &QSmartWnd::sgnRClick, m_pRClickAction, &QWndRClickAction::DoAction);
}

int QBasePlayWnd::SetBtnMgr(QBtnMgr* bar)
{
    if (!bar || m_pBtnMgr)
        return -1;
    m_pBtnMgr = bar;
    bar->setParent(m_pSmartWnd);
    bar->SetPlayWnd(this);
    bar->hide();
    connect(bar, &QBtnMgr::OnBtnClicked, this, &QBasePlayWnd::OnWndBtnClicked);
    return 0;
}

int QBasePlayWnd::ReplaceBtnMgr(QBtnMgr* bar)
{
    if (!bar || bar == m_pBtnMgr)
        return -1;
    delete m_pBtnMgr;
    m_pBtnMgr = nullptr;
    const int result = QBasePlayWnd::SetBtnMgr(bar);
    PlaceBtnMgr(m_nBarWnd);
    return result;
}

void QBasePlayWnd::PlaceBtnMgr(int wnd)
{
    m_nBarWnd = wnd;
    if (!m_pBtnMgr)
        return;
    const QRect r = m_pSmartWnd->WndRect(wnd);
    if (r.isEmpty() || r.height() < 2 * kBarHeight) {
        m_pBtnMgr->hide();
        return;
    }
    m_pBtnMgr->setGeometry(r.x() + 2, r.y() + 2, r.width() - 4, kBarHeight);
    m_pBtnMgr->UpdateBtnState();
    m_pBtnMgr->show();
    m_pBtnMgr->raise();
}

void QBasePlayWnd::OnWndBtnClicked(int) {}

int QBasePlayWnd::ExchangeWnd(int a, int b)
{
    BaseWndInfo* ia = Info(a);
    BaseWndInfo* ib = Info(b);
    if (!ia || !ib)
        return -1;
    std::swap(m_infos[a], m_infos[b]);
    m_infos[a]->nWndIndex = a;
    m_infos[b]->nWndIndex = b;
    m_infos[a]->pCellWnd = m_pSmartWnd->GetWndHandle(a);
    m_infos[b]->pCellWnd = m_pSmartWnd->GetWndHandle(b);
    return 0;
}

void QBasePlayWnd::resizeEvent(QResizeEvent*)
{
    if (!m_pSmartWnd->IsFullScreen())
        m_pSmartWnd->setGeometry(rect());
}

} // namespace Wyn
