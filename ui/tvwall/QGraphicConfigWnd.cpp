#include "ui/tvwall/QGraphicConfigWnd.h"

#include <QPainter>

#include "components/DeviceInfo/DeviceInfoRecords.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Task/ITVMatrixTaskComponent.h"
#include "ui/tvwall/DeviceAbility.h"
#include "ui/tvwall/QCommonScreenDlg.h"

namespace Wyn {

QGraphicConfigWnd::QGraphicConfigWnd(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QGraphicConfigWnd"));
    setWindowTitle(QStringLiteral("QGraphicConfigWnd"));
    resize(400, 300);
}

QGraphicConfigWnd::~QGraphicConfigWnd()
{
    for (QCommonScreenDlg* s : m_slots)
        delete s;
    m_slots.clear();
    m_screens.clear();
    m_taskScreens.clear();
    m_taskWnds.clear();
}

QRect QGraphicConfigWnd::PercentToRect(int width, int height, float left, float top, float w, float h)
{
    const int l = int(width * left * 0.01);
    const int t = int(height * top * 0.01);
    const int r = int(width * w * 0.01) + l;
    const int b = int(height * h * 0.01) + t;
    return QRect(QPoint(l, t), QPoint(r, b));
}

int QGraphicConfigWnd::SetComponents(ITVMatrixTaskComponent* task, IDeviceInfoComponent* deviceInfo, IPtzComponent* ptz)
{
    m_task = task;
    m_pDeviceInfo = deviceInfo;
    m_ptz = ptz;
    return 0;
}

void QGraphicConfigWnd::ClearComponents()
{
    m_task = nullptr;
    m_pDeviceInfo = nullptr;
}

void QGraphicConfigWnd::SetOnlineMode(bool online)
{
    m_online = online;
    if (!online)
        for (QCommonScreenDlg* s : m_slots)
            s->ForgetLastRaised();
}

QCommonScreenDlg* QGraphicConfigWnd::AddScreen()
{
    QCommonScreenDlg* s = m_slots.value(m_slotsInUse);
    if (!s) {
        s = new QCommonScreenDlg(m_mode, this);
        m_slots.insert(m_slotsInUse, s);
        connect(s, &QCommonScreenDlg::sgnScreenSel, this, &QGraphicConfigWnd::OnSelectScreen);
        connect(s, &QCommonScreenDlg::sgnChildWndClose, this, &QGraphicConfigWnd::OnChildWndClose);
        connect(s, &QCommonScreenDlg::sgnWndSizeChanged, this, &QGraphicConfigWnd::OnWndSizeChanged);
        connect(s, &QCommonScreenDlg::sgnWndZOrderChanged, this, &QGraphicConfigWnd::OnWndZOrderChanged);
        connect(s, &QCommonScreenDlg::sgnAcceptDropEvent, this, &QGraphicConfigWnd::SgnAcceptDropEvent);
        connect(s, &QCommonScreenDlg::sgnClearSingleScreen, this, &QGraphicConfigWnd::OnClearSingleScreen);
        connect(s, &QCommonScreenDlg::sgnChildWndOpen_4, this, &QGraphicConfigWnd::OnChildWndOpen_4);
        connect(s, &QCommonScreenDlg::sgnSplitScreenMaxChanged, this, &QGraphicConfigWnd::OnSplitScreenMaxChanged);
        connect(s, &QCommonScreenDlg::sgnTaskStartOrStop, this, &QGraphicConfigWnd::OnTaskStartOrStop);
        connect(s, &QCommonScreenDlg::sgnChildWndSound, this, &QGraphicConfigWnd::OnChildWndSound);
        connect(s, &QCommonScreenDlg::sgnOpenWndChange, this, &QGraphicConfigWnd::sgnOpenWndChange);
        connect(this, &QGraphicConfigWnd::sgnLockBtnChange, s, &QCommonScreenDlg::OnCheckDialogLockClick);
    }
    s->show();
    ++m_slotsInUse;
    return s;
}

void QGraphicConfigWnd::SetScreenSubRects(QCommonScreenDlg* screen, const TVWallScreenCfg& info)
{
    QMap<int, TVWallPercentRectD> rects;
    if (info.isCombined && info.width > 0 && info.height > 0) {
        int k = 0;
        for (const TVWallCombinedScreen_t& m : info.combined) {
            TVWallPercentRectD r;
            r.x = (double(m.left) - info.left) / info.width * 100;
            r.y = (double(m.top) - info.top) / info.height * 100;
            r.width = double(m.width) / info.width * 100;
            r.height = double(m.height) / info.height * 100;
            rects.insert(k++, r);
        }
    }
    screen->SetMemberRects(rects);
}

int QGraphicConfigWnd::LoadTVWallScreens()
{
    if (!m_task)
        return 0;
    if (m_mode == 0)
        m_task->BuildScreenInfo();
    m_screens.clear();
    m_task->GetWallScreens(&m_screens);
    m_slotsInUse = 0;
    for (const auto& e : m_screens) {
        const TVWallScreenCfg& info = e.second;
        const QRect r = PercentToRect(width(), height(), info.left, info.top, info.width, info.height);
        QCommonScreenDlg* s = AddScreen();
        SetScreenSubRects(s, info);
        s->SetScreenInfo(info);
        s->setGeometry(r);
        if (info.isCombined)
            s->SetMemberMonitors(info.combined);
        if (m_mode == 1)
            s->SetTitleButtonsVisible(false);
    }
    SelectFirstBoundScreen();
    return 0;
}

void QGraphicConfigWnd::ClearScreens()
{
    m_nCurScreenNo = 0;
    m_selectedKey.clear();
    m_screens.clear();
    m_taskScreens.clear();
    // A widget being put away reports nothing: its windows resize with it.
    for (QCommonScreenDlg* s : m_slots)
        if (!s->isHidden()) {
            const bool blocked = s->blockSignals(true);
            s->setGeometry(QRect());
            s->hide();
            s->ResetScreen();
            s->blockSignals(blocked);
        }
}

QCommonScreenDlg* QGraphicConfigWnd::FindScreenDlg(int screenId) const
{
    for (int i = 0; i < m_slotsInUse; ++i) {
        QCommonScreenDlg* s = m_slots.value(i);
        if (s && s->ScreenId() == screenId)
            return s;
    }
    return nullptr;
}

void QGraphicConfigWnd::OnSelectScreen(int nScreenId, int nWndId)
{
    m_nCurScreenNo = nScreenId;
    m_selectedKey = nWndId == -1 ? QString() : QString::fromStdString(TVWallWndKey(nScreenId, nWndId));
    if (m_mode == 1)
        ToggleScreenSwitch(nScreenId);
    else
        SelectScreenWindow(nScreenId, nWndId);
    NotifyScreenClick();
}

void QGraphicConfigWnd::SelectScreenWindow(int screenId, int wndIndex)
{
    for (int i = 0; i < m_slotsInUse; ++i) {
        QCommonScreenDlg* s = m_slots.value(i);
        if (!s)
            continue;
        if (s->ScreenId() == screenId) {
            s->SelectWnd(wndIndex);
            emit SgnUpdateDivision(GetSplitNum(-1));
        } else {
            s->SelectWnd(-1);
        }
    }
    emit SgnReloadCurWndConfig();
}

void QGraphicConfigWnd::SelectFirstBoundScreen()
{
    for (QCommonScreenDlg* s : m_slots)
        if (!s->DecoderId().empty()) {
            m_nCurScreenNo = s->ScreenId();
            m_selectedKey = QString::fromStdString(TVWallWndKey(m_nCurScreenNo, 0));
            SelectScreenWindow(m_nCurScreenNo, 0);
            NotifyScreenClick();
            return;
        }
}

int QGraphicConfigWnd::SelectWindowAtPoint(const QPoint& p)
{
    if (p.x() < 0 || p.y() < 0)
        return -1;
    for (int i = 0; i < m_slotsInUse; ++i) {
        QCommonScreenDlg* s = m_slots.value(i);
        if (!s || s->isHidden() || !s->geometry().contains(p))
            continue;
        s->SelectWndAtPoint(p - s->pos());
        m_nCurScreenNo = s->ScreenId();
        const int w = s->GetSelectedWnd();
        if (w < 0)
            return -1;
        m_selectedKey = QString::fromStdString(TVWallWndKey(m_nCurScreenNo, w));
        SelectScreenWindow(m_nCurScreenNo, w);
        return 0;
    }
    return -1;
}

void QGraphicConfigWnd::NotifyScreenClick()
{
    if (!m_pDeviceInfo)
        return;
    auto it = m_screens.find(m_nCurScreenNo);
    if (it == m_screens.end())
        return;
    DeviceInfo dev;
    if (m_pDeviceInfo->GetDeviceInfo(it->second.decoderId.c_str(), &dev) == 0)
        emit SgnOnScreenClick(dev.nType, it->second.isCombined);
    else
        emit SgnOnScreenClick(200, false);
}

int QGraphicConfigWnd::GetCurSelWnd(int* screenId, int* wndIndex) const
{
    QCommonScreenDlg* s = FindScreenDlg(m_nCurScreenNo);
    if (!s)
        return -1;
    *screenId = m_nCurScreenNo;
    *wndIndex = s->GetSelectedWnd();
    return 0;
}

int QGraphicConfigWnd::GetCurWndName(QString* key, QString* name) const
{
    QCommonScreenDlg* s = FindScreenDlg(m_nCurScreenNo);
    if (!s || m_selectedKey.isEmpty())
        return -1;
    *key = m_selectedKey;
    const int w = m_selectedKey.section(QLatin1Char('-'), 1).toInt();
    *name = s->GetScreenName() + QStringLiteral("-%1").arg(w + 1);
    return 0;
}

int QGraphicConfigWnd::GetCurScreenDecoderId(std::string* id) const
{
    QCommonScreenDlg* s = FindScreenDlg(m_nCurScreenNo);
    if (!s)
        return -1;
    *id = s->DecoderId();
    return 0;
}

int QGraphicConfigWnd::GetSplitNum(int screenId) const
{
    QCommonScreenDlg* s = FindScreenDlg(screenId == -1 ? m_nCurScreenNo : screenId);
    return s ? s->GetSplitNum() : 1;
}

int QGraphicConfigWnd::GetMaxOpenWndNum(int screenId) const
{
    QCommonScreenDlg* s = FindScreenDlg(screenId);
    return s ? s->MaxOpenWnds() : -1;
}

int QGraphicConfigWnd::GetMaxSplitNum(int screenId) const
{
    QCommonScreenDlg* s = FindScreenDlg(screenId);
    return s ? s->MaxSplit() : -1;
}

int QGraphicConfigWnd::HasScreenDecoder(int screenId) const
{
    auto it = m_screens.find(screenId);
    return it != m_screens.end() && !it->second.decoderId.empty() ? 0 : -1;
}

bool QGraphicConfigWnd::IsSplitScreen(int screenId) const
{
    auto it = m_screens.find(screenId);
    if (!FindScreenDlg(screenId) || it == m_screens.end() || it->second.decoderId.empty())
        return false;
    return DeviceAbility::GetAbilityType(it->second.deviceType, it->second.isCombined ? 1 : 0) == 1;
}

void QGraphicConfigWnd::SetOperatorMode(bool on)
{
    for (QCommonScreenDlg* s : m_slots)
        s->SetCheckBoxesVisible(on);
}

void QGraphicConfigWnd::SetAllChecked(bool on)
{
    for (QCommonScreenDlg* s : m_slots)
        s->SetAllChecked(on);
}

void QGraphicConfigWnd::SetAllTaskStart(bool on)
{
    for (QCommonScreenDlg* s : m_slots)
        s->SetAllTaskStart(on);
}

void QGraphicConfigWnd::StartOrStopAll(bool start, bool all)
{
    if (all)
        emit sgnOnTaskStartOrStop(start, m_wallId, -1, -1);
    for (QCommonScreenDlg* s : m_slots)
        if (s->Title())
            s->SetCheckedTaskStart(start, !all, all);
}

void QGraphicConfigWnd::GetCheckedScreens(std::vector<TVWallCheckedScreen>* out) const
{
    for (QCommonScreenDlg* s : m_slots)
        if (s->IsScreenChecked())
            out->push_back({s->ScreenId(), -1, s->DecoderType(), s->IsCombined()});
}

void QGraphicConfigWnd::UpdateScreenState(const std::string& decoderId, unsigned char state, unsigned char online)
{
    if (!m_pDeviceInfo || decoderId.empty())
        return;
    for (auto& e : m_screens) {
        TVWallScreenCfg& info = e.second;
        if (info.decoderId != decoderId)
            continue;
        info.enabled = state != 0;
        const bool changed = info.online != (online != 0);
        info.online = online != 0;
        if (m_mode == 0) {
            if (!info.isCombined) {
                DecChannelInfo output;
                if (m_pDeviceInfo->GetChnlInfoByIndex(decoderId.c_str(), 2, info.unit, info.tvIdx, &output) == 0)
                    info.maxWndNum = output.nMaxSplitScreen;
            }
            if (m_task)
                m_task->SetScreenState(info.screenId, 0, info.enabled, info.online, info.maxWndNum);
        }
        for (QCommonScreenDlg* s : m_slots) {
            if (s->ScreenId() != info.screenId || s->DecoderId().empty())
                continue;
            s->SetState(info.enabled, info.online, info.maxWndNum);
            if (!changed)
                continue;
            if (m_mode == 1) {
                if (s->IsCombined())
                    s->ApplyOnlineState();
                s->RefreshCellTexts();
                continue;
            }
            const bool open = s->WndMode() == 1;
            const int n = open ? s->MaxOpenWnds() : s->MaxSplit();
            for (int w = 0; w < n; ++w) {
                auto it = m_taskWnds.find(TVWallWndKey(info.screenId, w));
                const int count = it == m_taskWnds.end() ? 0 : int(it->second.size());
                if (open)
                    s->SetChildBindInfo(w, count);
                else
                    s->SetCellBindInfo(w, count);
            }
        }
    }
}

void QGraphicConfigWnd::ToggleScreenSwitch(int screenId)
{
    if (!m_task)
        return;
    for (int i = 0; i < m_slotsInUse; ++i) {
        QCommonScreenDlg* s = m_slots.value(i);
        if (!s || s->isHidden() || s->SwitchState() == 0 || s->ScreenId() != screenId)
            continue;
        s->ToggleSwitchState();
        TVWallScreenPowerInfo p;
        p.decoderId = s->DecoderId();
        p.screenId = screenId;
        p.on = s->SwitchState() == 1 ? 1 : 0;
        p.wallId = m_wallId;
        m_task->PowerControl(&p);
        return;
    }
}

void QGraphicConfigWnd::SwitchAllScreens(int state)
{
    if (!m_task)
        return;
    for (int i = 0; i < m_slotsInUse; ++i) {
        QCommonScreenDlg* s = m_slots.value(i);
        if (!s || s->isHidden() || s->SwitchState() == 0)
            continue;
        s->SetSwitchState(state);
        TVWallScreenPowerInfo p;
        p.decoderId = s->DecoderId();
        p.screenId = s->ScreenId();
        p.on = state == 1 ? 1 : 0;
        p.wallId = m_wallId;
        m_task->PowerControl(&p);
    }
}

int QGraphicConfigWnd::AddFrame(bool add)
{
    QCommonScreenDlg* s = FindScreenDlg(m_nCurScreenNo);
    if (!s || s->isHidden())
        return -1;
    s->SetWndFrame(add);
    const int w = s->GetSelectedWnd();
    if (w == -1 || !m_online || !m_task)
        return -1;
    TVWallFrameParam p;
    p.decoderId = s->DecoderId().substr(0, 31);
    p.wallId = m_wallId;
    p.screenId = m_nCurScreenNo;
    p.wndIndex = w;
    p.target = s->IsCombined() ? m_nCurScreenNo : s->OutputIndex();
    p.combined = s->IsCombined() ? 1 : 0;
    p.add = add ? 1 : 0;
    return m_task->AddScreenFrame(p);
}

bool QGraphicConfigWnd::GetWndFrameState(int screenId, int wnd) const
{
    for (QCommonScreenDlg* s : m_slots)
        if (!s->isHidden() && s->ScreenId() == screenId)
            return s->GetWndFrame(screenId, wnd);
    return false;
}

void QGraphicConfigWnd::OnTaskStartOrStop(int nScreenId, int nChildId, bool bStart)
{
    emit sgnOnTaskStartOrStop(bStart, m_wallId, nScreenId, nChildId);
}

void QGraphicConfigWnd::OnCheckDialogLockClick(bool on)
{
    emit sgnLockBtnChange(on);
}

void QGraphicConfigWnd::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r(QPoint(0, 0), QPoint(width() - 2, height() - 2));
    // Darker than the screens on it, as the rest of the console.
    p.fillRect(r, QColor(22, 27, 34));
    QPen pen(QColor(91, 107, 133), 0, Qt::DotLine);
    p.setPen(pen);
    p.drawRect(r);
}

void QGraphicConfigWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (const auto& e : m_screens) {
        QCommonScreenDlg* s = FindScreenDlg(e.first);
        if (s)
            s->setGeometry(
                PercentToRect(width(), height(), e.second.left, e.second.top, e.second.width, e.second.height));
    }
}

} // namespace Wyn
