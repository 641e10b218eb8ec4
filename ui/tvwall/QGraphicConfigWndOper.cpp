// Window operations of the layout canvas and the wall operations they send.
#include <QObject>
#include <cmath>

#include "components/Task/ITVMatrixTaskComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/common/QCommonMessage.h"
#include "ui/tvwall/DeviceAbility.h"
#include "ui/tvwall/QCommonScreenDlg.h"
#include "ui/tvwall/QGraphicConfigWnd.h"

namespace Wyn {

namespace {
const char* const kLog = "tvwall";

void LogCell(int i, const TVWallCell& c)
{
    QBX_INFO(kLog, "nIndex=%d fLef=%f fTop=%f fWidth=%f fHeight=%f", i, double(c.left), double(c.top), double(c.width),
             double(c.height));
}
} // namespace

void QGraphicConfigWnd::CalcLayoutCell(int n, int i, int rows, int cols, QRect& rect, TVWallCell* cell)
{
    if (i == -1) {
        rect = QRect();
        return;
    }
    int row = 0, column = 0, span = 1;
    if (rows != 1 || cols != 1) {
        rows = qMax(1, rows);
        cols = qMax(1, cols);
        column = i % cols;
        row = (i / cols) % rows;
    } else if (n == 6) {
        rows = cols = 3;
        if (i == 0) {
            span = 2;
        } else if (i == 1 || i == 2) {
            column = 2;
            row = i - 1;
        } else if (i >= 3 && i <= 5) {
            row = 2;
            column = i % 3;
        }
    } else if (n == 8) {
        rows = cols = 4;
        if (i == 0) {
            span = 3;
        } else if (i >= 1 && i <= 3) {
            column = 3;
            row = i - 1;
        } else if (i >= 4 && i <= 7) {
            row = 3;
            column = i % 4;
        }
    } else {
        const double root = std::sqrt(double(qMax(1, n)));
        rows = qMax(1, int(root + 0.5));
        cols = qMax(1, int(std::ceil(root)));
        column = i % cols;
        row = (i / cols) % rows;
    }
    const float cw = float(rect.right() - rect.left() + 1) / cols;
    const float ch = float(rect.bottom() - rect.top() + 1) / rows;
    cell->left = column * cw + rect.left();
    cell->top = row * ch + rect.top();
    cell->width = (cell->left + span * cw) - cell->left;
    cell->height = (cell->top + span * ch) - cell->top;
}

void QGraphicConfigWnd::SetOpenGrid(int rows, int cols)
{
    m_openRows = qMax(1, rows);
    m_openCols = qMax(1, cols);
}

void QGraphicConfigWnd::SendScreenOper(int wnd, int parameter, int kind, int screenId)
{
    if (!m_online || !m_task)
        return;
    TVWallSendParam p;
    p.kind = kind;
    p.wallId = m_wallId;
    p.screenId = screenId;
    p.value = wnd;
    p.extra[0] = parameter;
    m_task->SendTaskToMatrix(p);
}

int QGraphicConfigWnd::SendWndOper(int kind, int screenId, int wnd, float left, float top, float width, float height)
{
    if (!m_online || !m_task)
        return -1;
    TVWallSendParam p;
    p.kind = kind;
    p.wallId = m_wallId;
    p.screenId = screenId;
    p.value = wnd;
    p.rect[0] = left;
    p.rect[1] = top;
    p.rect[2] = width;
    p.rect[3] = height;
    return m_task->SendTaskToMatrix(p);
}

void QGraphicConfigWnd::ShowLimitMessage(QCommonScreenDlg* screen)
{
    const QString text = QStringLiteral("%1%2%3%4")
                             .arg(QObject::tr("the max open wnd of the screen is"), tr(" "),
                                  QString::number(screen->MaxOpenWnds()), tr("."));
    QCommon::ShowMessageBox(this, text, QCommon::MsgOk);
}

int QGraphicConfigWnd::CreateNewWindow(int count, int screenId, bool moveEnabled)
{
    QCommonScreenDlg* s = FindScreenDlg(screenId);
    if (!s)
        return -2;
    if (m_screens.find(screenId) == m_screens.end())
        return 0;
    const int free = s->GetFreeWndCount();
    if (free < 0)
        return -1;
    if (free == 0 && count == 1)
        return s->MaxOpenWnds();
    if (count != 1) {
        OnClearSingleScreen(screenId, false);
        m_nCurScreenNo = screenId;
    }
    bool useLayout = false;
    QRect area;
    if (s->OpenWndCount() == 0) {
        if (s->WndMode() != 1)
            ClearWndChannels(screenId, -1);
        if (count > 1) {
            useLayout = true;
            const QRect g = s->geometry();
            area = QRect(QPoint(1, 21), QPoint(g.width() - 2, g.height() - 2));
        }
    }
    const int rows = m_openRows, cols = m_openCols;
    m_openRows = m_openCols = 1;
    for (int i = 0; i < count; ++i) {
        TVWallCell c;
        if (useLayout) {
            CalcLayoutCell(count, i, rows, cols, area, &c);
            LogCell(i, c);
        }
        float x = c.left, y = c.top, w = c.width, h = c.height;
        const int id = s->OpenChildWnd(useLayout, &x, &y, &w, &h, moveEnabled);
        UpdateWndChnlNum(screenId, id);
        if (id != -1)
            SendWndOper(4, screenId, id, x, y, w, h);
    }
    OnSelectScreen(screenId, 0);
    return 0;
}

void QGraphicConfigWnd::OpenFullScreenWindow(QCommonScreenDlg* s, bool send)
{
    if (!s)
        return;
    if (s->GetFreeWndCount() <= 0) {
        ShowLimitMessage(s);
        return;
    }
    const int screenId = s->ScreenId();
    if (s->OpenWndCount() == 0 && s->WndMode() != 1)
        ClearWndChannels(screenId, -1);
    const QRect g = s->geometry();
    QRect area(QPoint(1, 21), QPoint(g.width() - 2, g.height() - 2));
    TVWallCell c;
    CalcLayoutCell(1, 0, 1, 1, area, &c);
    float x = c.left, y = c.top, w = c.width, h = c.height;
    const int id = s->OpenChildWnd(true, &x, &y, &w, &h, false);
    UpdateWndChnlNum(screenId, id);
    if (id != -1 && send)
        SendWndOper(4, screenId, id, x, y, w, h);
    OnSelectScreen(screenId, 0);
}

void QGraphicConfigWnd::OpenDefaultWindows()
{
    for (const auto& e : m_screens) {
        QCommonScreenDlg* s = FindScreenDlg(e.first);
        if (s && DeviceAbility::GetAbilityType(e.second.deviceType, e.second.isCombined ? 1 : 0) == 0)
            OpenFullScreenWindow(s, false);
    }
}

void QGraphicConfigWnd::OnChildWndOpen_4(int nScreenId, int nChildId, int nOpenNum)
{
    QCommonScreenDlg* s = FindScreenDlg(nScreenId);
    if (!s || m_screens.find(nScreenId) == m_screens.end())
        return;
    if (s->GetFreeWndCount() < nOpenNum - 1) {
        ShowLimitMessage(s);
        return;
    }
    std::vector<TVWallChannel_t> copied;
    CopyCurWndChannels(&copied);
    if (s->OpenWndCount() == 0 && s->WndMode() != 1)
        ClearWndChannels(nScreenId, -1);
    QRect child;
    s->GetChildWndRect(nChildId, &child);
    // The child's rectangle in the screen widget's own coordinates.
    child.translate(-s->pos());
    const bool moveEnabled = s->GetChildMoveEnabled(nScreenId, nChildId);
    for (int i = 0; i < nOpenNum; ++i) {
        TVWallCell c;
        CalcLayoutCell(nOpenNum, i, 1, 1, child, &c);
        LogCell(i, c);
        int id = -1;
        if (i > 0) {
            float x = c.left, y = c.top, w = c.width, h = c.height;
            id = s->OpenChildWnd(true, &x, &y, &w, &h, moveEnabled);
            if (id != -1)
                SendWndOper(4, nScreenId, id, x, y, w, h);
        } else if (s->SetChildWndRect(true, nChildId, c.left, c.top, c.width, c.height)) {
            id = nChildId;
        } else {
            s->CloseChildWnd(nChildId);
            float x = c.left, y = c.top, w = c.width, h = c.height;
            id = s->OpenChildWnd(true, &x, &y, &w, &h, moveEnabled);
            if (id != -1)
                SendWndOper(4, nScreenId, id, x, y, w, h);
            if (id == nChildId) {
                AppendWndChannels(nScreenId, id, copied);
                SendScreenTask(nScreenId, id);
            }
        }
        UpdateWndChnlNum(nScreenId, id);
    }
    OnSelectScreen(nScreenId, 0);
}

void QGraphicConfigWnd::SplitScreen(int count, int screenId)
{
    QCommonScreenDlg* s = FindScreenDlg(screenId);
    if (!s)
        return;
    if (s->WndMode() == 1)
        ClearWndChannels(screenId, -1);
    auto it = m_screens.find(screenId);
    if (it == m_screens.end())
        return;
    count = qMin(count, it->second.maxWndNum);
    if (s->SetSplitNum(count) != 0)
        return;
    for (int i = 0; i < count; ++i)
        UpdateWndChnlNum(screenId, i);
}

void QGraphicConfigWnd::OnSplitScreenMaxChanged(int nScreenId, int nChildWndId, bool bMaxed)
{
    if (nScreenId != m_nCurScreenNo) {
        QBX_ERROR(kLog, "OnSplitScreenMaxChanged:nScreenId[%d] != m_nCurScreenNo[%d]", nScreenId, m_nCurScreenNo);
        return;
    }
    if (bMaxed)
        SendScreenOper(nChildWndId, 1, 14, m_nCurScreenNo);
    else
        SendScreenOper(0, GetSplitNum(-1), 3, m_nCurScreenNo);
}

void QGraphicConfigWnd::OnChildWndClose(int nScreenId, int nWndId)
{
    ClearWndChannels(nScreenId, nWndId);
    SendScreenOper(nWndId, 0, 5, nScreenId);
    emit sgnOpenWndChange();
}

void QGraphicConfigWnd::OnWndSizeChanged(int nScreenId, int nWndId)
{
    QCommonScreenDlg* s = FindScreenDlg(nScreenId);
    float x, y, w, h;
    if (!s || s->GetChildPercentRect(nWndId, &x, &y, &w, &h) != 0)
        return;
    SendWndOper(6, nScreenId, nWndId, qMax(0.0f, x), qMax(0.0f, y), w, h);
}

void QGraphicConfigWnd::OnWndZOrderChanged(int nScreenId, int nWndId)
{
    SendScreenOper(nWndId, 0, 7, nScreenId);
}

void QGraphicConfigWnd::OnChildWndSound(int nScreenId, int nWndId, bool on)
{
    SendScreenOper(nWndId, on ? 1 : 0, 18, nScreenId);
}

void QGraphicConfigWnd::OnClearSingleScreen(int nScreenId, bool bHint)
{
    if (bHint && QCommon::ShowMessageBox(this, tr("Are you sure to clear the information of this screen?"),
                                         QCommon::MsgOkCancel) != QCommon::AnswerOk)
        return;
    m_taskScreens.erase(nScreenId);
    const std::string prefix = std::to_string(nScreenId) + "-";
    for (auto it = m_taskWnds.begin(); it != m_taskWnds.end();)
        it = it->first.compare(0, prefix.size(), prefix) == 0 ? m_taskWnds.erase(it) : std::next(it);
    emit SgnClearSingleScreen(nScreenId);
    auto info = m_screens.find(nScreenId);
    QCommonScreenDlg* s = FindScreenDlg(nScreenId);
    if (info == m_screens.end() || !s)
        return;
    s->ClearScreen(info->second.decoderId);
    m_nCurScreenNo = 0;
    if (bHint && DeviceAbility::GetAbilityType(info->second.deviceType, info->second.isCombined ? 1 : 0) == 0)
        OpenFullScreenWindow(s, true);
}

void QGraphicConfigWnd::ClearWndChannels(int screenId, int wndIndex)
{
    if (wndIndex != -1) {
        auto it = m_taskWnds.find(TVWallWndKey(screenId, wndIndex));
        if (it == m_taskWnds.end())
            return;
        const bool had = !it->second.empty();
        m_taskWnds.erase(it);
        if (had && m_selectedKey == QString::fromStdString(TVWallWndKey(screenId, wndIndex)))
            emit SgnReloadCurWndConfig();
        return;
    }
    // Every window of the screen, whatever its number.
    const std::string prefix = std::to_string(screenId) + "-";
    bool had = false;
    for (auto it = m_taskWnds.begin(); it != m_taskWnds.end();) {
        if (it->first.compare(0, prefix.size(), prefix) == 0) {
            had = had || !it->second.empty();
            it = m_taskWnds.erase(it);
        } else {
            ++it;
        }
    }
    if (had)
        emit SgnReloadCurWndConfig();
}

void QGraphicConfigWnd::UpdateWndChnlNum(int screenId, int wndIndex)
{
    auto it = m_taskWnds.find(TVWallWndKey(screenId, wndIndex));
    const int count = it == m_taskWnds.end() ? 0 : int(it->second.size());
    if (m_mode != 0)
        return;
    if (QCommonScreenDlg* s = FindScreenDlg(screenId))
        s->SetWndBindInfo(wndIndex, count);
}

void QGraphicConfigWnd::UpdateCurWndChnlNum()
{
    const int dash = m_selectedKey.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return;
    bool ok = false;
    const int w = m_selectedKey.mid(dash + 1).toInt(&ok);
    if (ok)
        UpdateWndChnlNum(m_nCurScreenNo, w);
}

} // namespace Wyn
