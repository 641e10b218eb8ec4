#include "ui/tvwall/QCommonScreenDlg.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <cstring>

#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/tvwall/DeviceAbility.h"
#include "ui/tvwall/QCommonTitleDlg.h"
#include "ui/tvwall/QTVWallOpenWndDlg.h"
#include "ui/tvwall/TVWallDropGuard.h"

namespace Wyn {

namespace {
const int kTop = 21;

QColor SwitchColour(int state)
{
    switch (state) {
    case 0: return QColor(169, 169, 169);
    case 2: return QColor(92, 101, 118);
    default: return QColor(114, 139, 187);
    }
}
} // namespace

QCommonScreenDlg::QCommonScreenDlg(int canvasMode, QWidget* parent) : QWidget(parent), m_canvasMode(canvasMode)
{
    setObjectName(QStringLiteral("QCommonScreenDlg"));
    setWindowTitle(QStringLiteral("QCommonScreenDlg"));
    resize(400, 300);
    setAttribute(Qt::WA_OpaquePaintEvent); // paints its whole area
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(1);
    layout->setContentsMargins(1, 1, 1, 1);
    m_formTitle = new QCommonTitleDlg(this);
    m_formTitle->setObjectName(QStringLiteral("m_pDlgTitle"));
    m_formTitle->setMinimumHeight(19);
    m_formTitle->setMaximumHeight(19);
    layout->addWidget(m_formTitle);
    auto* container = new QWidget(this);
    container->setObjectName(QStringLiteral("widget"));
    auto* inner = new QVBoxLayout(container);
    inner->setObjectName(QStringLiteral("verticalLayout_2"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    m_formGrid = new QSmartWnd(container);
    m_formGrid->setObjectName(QStringLiteral("m_pSmartWnd"));
    m_formGrid->installEventFilter(TVWallDropGuard::Instance());
    m_formGrid->SetCellsDragEnabled(false);
    m_formGrid->SetChangeOrderEnable(false);
    inner->addWidget(m_formGrid);
    layout->addWidget(container);
    connect(m_formTitle, &QCommonTitleDlg::SgnClearSingleScreen, this, &QCommonScreenDlg::OnClearSingleScreen);
    connect(m_formTitle, &QCommonTitleDlg::sgnSelectCheck, this, &QCommonScreenDlg::OnTitleSelCheckState);
    connect(m_formTitle, &QCommonTitleDlg::sgnStartCheck, this, &QCommonScreenDlg::OnTitleStartCheckState);
}

QCommonScreenDlg::~QCommonScreenDlg()
{
    DeleteOpenWnds();
}

void QCommonScreenDlg::SetScreenInfo(const TVWallScreenCfg& info)
{
    m_combined = info.isCombined;
    m_state = info.enabled;
    m_online = info.online;
    m_decoderId = info.decoderId;
    m_screenId = info.screenId;
    m_maxOpen = info.wndNum;
    m_maxSplit = info.maxWndNum;
    m_decoderType = info.deviceType;
    m_outputIndex = info.tvIdx;
    m_openScreen = DeviceAbility::GetAbilityType(m_decoderType, m_combined ? 1 : 0) == 0;
    if (!m_grid) {
        m_grid = m_formGrid;
        connect(m_grid, &QSmartWnd::sgnAcceptDropEvent, this, &QCommonScreenDlg::sgnAcceptDropEvent);
    }
    m_grid->SetSplitNum(1, 1);
    m_grid->SetCellMode(0);
    m_grid->SetFocusWnd(-1);
    m_grid->setEnabled(true);
    m_formTitle->SetButtonsEnabled(true);
    connect(m_grid, &QSmartWnd::sgnClick, this, &QCommonScreenDlg::OnLClick);
    connect(m_grid, &QSmartWnd::sgnRClick, this, &QCommonScreenDlg::OnRClick);
    connect(m_grid, &QSmartWnd::sgnDBClick, this, &QCommonScreenDlg::OnDblClick);
    if (m_canvasMode == 0) {
        if (m_decoderId.empty()) {
            m_grid->SetWndText(0, tr("No decoder binded"));
            m_switchState = 0;
            m_grid->setEnabled(false);
            m_formTitle->SetButtonsEnabled(false);
        } else if (m_online) {
            m_grid->SetWndText(0, tr("No video binded"));
            m_switchState = 1;
        } else {
            m_grid->SetWndText(0, tr("Device is offline"));
            m_switchState = 0;
        }
        m_grid->SetWndTextStyle(0, m_unboundColour);
    } else {
        // Only combined screens of decoder types 101 and 301 can be switched;
        // they keep the state they had.
        if (!m_combined || (m_decoderType != 101 && m_decoderType != 301))
            m_switchState = 0;
        m_grid->setEnabled(m_switchState != 0);
        m_formTitle->SetButtonsEnabled(m_switchState != 0);
        ApplySwitchColour();
    }
    m_grid->show();
    if (!m_title)
        m_title = m_formTitle;
    SetScreenName(QString::fromStdString(info.name));
    m_title->show();
}

void QCommonScreenDlg::ResetScreen()
{
    if (m_grid) {
        disconnect(m_grid, &QSmartWnd::sgnAcceptDropEvent, this, &QCommonScreenDlg::sgnAcceptDropEvent);
        disconnect(m_grid, &QSmartWnd::sgnClick, this, nullptr);
        disconnect(m_grid, &QSmartWnd::sngLBtnDownClick, this, nullptr);
        disconnect(m_grid, &QSmartWnd::sgnRClick, this, nullptr);
        disconnect(m_grid, &QSmartWnd::sgnDBClick, this, nullptr);
    }
    m_grid = nullptr;
    m_title = nullptr;
    m_combined = false;
    m_state = false;
    m_online = false;
    m_openScreen = false;
    m_maxOpen = 0;
    m_maxSplit = 0;
    m_split = 1;
    m_screenId = 0;
    m_wndMode = 0;
    m_curWnd = 0;
    m_lastRaised = -1;
    m_switchState = 1;
    m_boundColour = QColor(115, 139, 187);
    m_unboundColour = QColor(92, 101, 118);
    m_decoderId.clear();
    m_decoderType = 0;
}

void QCommonScreenDlg::ClearScreen(const std::string& decoderId)
{
    if (!m_grid)
        return;
    m_grid->SetSplitNum(1, 1);
    m_grid->SetFocusWnd(-1);
    m_grid->setEnabled(true);
    if (m_title)
        m_title->SetButtonsEnabled(true);
    m_grid->ClearCellAlarmFrames();
    m_framed.clear();
    if (m_canvasMode == 0) {
        if (decoderId.empty()) {
            m_grid->SetWndText(0, tr("No decoder binded"));
            m_grid->setEnabled(false);
            if (m_title)
                m_title->SetButtonsEnabled(false);
        } else {
            m_grid->SetWndText(0, m_online ? tr("No video binded") : tr("Device is offline"));
        }
        m_grid->SetWndTextStyle(0, m_unboundColour);
    }
    m_grid->show();
    m_wndMode = 0;
    m_split = 1;
    DeleteOpenWnds();
}

void QCommonScreenDlg::SetScreenName(const QString& name)
{
    m_name = name;
    if (m_title)
        m_title->SetScreenName(name);
}

int QCommonScreenDlg::GetSplitNum() const
{
    return m_wndMode == 1 ? 1 : qMax(1, m_split);
}

int QCommonScreenDlg::SetSplitNum(int count)
{
    if (!m_grid)
        return -1;
    DeleteOpenWnds();
    m_curWnd = -1;
    m_grid->SetFocusWnd(0);
    m_grid->ClearCellAlarmFrames();
    m_framed.clear();
    m_grid->SetSplitNum(count, 1);
    m_split = count;
    m_wndMode = 0;
    m_grid->show();
    emit sgnScreenSel(m_screenId, 0);
    return 0;
}

void QCommonScreenDlg::GetContentRect(QRect* rect) const
{
    const QRect g = geometry();
    *rect = QRect(QPoint(g.left() + 1, g.top() + kTop), QPoint(g.right() - 1, g.bottom() - 1));
}

void QCommonScreenDlg::SetCellState(int cell, int count)
{
    if (!m_grid)
        return;
    if (!m_online) {
        m_grid->SetWndTextStyle(cell, m_unboundColour);
        m_grid->SetWndText(cell, tr("Device is offline"));
    } else if (count >= 1) {
        m_grid->SetWndTextStyle(cell, m_boundColour);
        m_grid->SetWndText(cell, tr("%d video binded").replace(QLatin1String("%d"), QString::number(count)));
    } else {
        m_grid->SetWndTextStyle(cell, m_unboundColour);
        m_grid->SetWndText(cell, tr("No video binded"));
    }
}

void QCommonScreenDlg::SetWndBindInfo(int wnd, int count)
{
    if (!m_grid)
        return;
    if (m_wndMode == 1) {
        m_grid->SetWndTextStyle(wnd, count >= 1 && m_online ? m_boundColour : m_unboundColour);
        if (QTVWallOpenWndDlg* w = m_openWnds.value(wnd))
            w->SetBindText(0, count, m_online);
        return;
    }
    SetCellState(wnd, count);
}

void QCommonScreenDlg::SetCellBindInfo(int cell, int count)
{
    SetCellState(cell, count);
}

void QCommonScreenDlg::RefreshCellTexts()
{
    if (!m_grid)
        return;
    if (m_canvasMode == 1) {
        ApplySwitchColour();
        return;
    }
    for (int i = 0; i < m_grid->GetSplitNum(); ++i) {
        m_grid->SetWndTextStyle(i, m_unboundColour);
        m_grid->SetWndText(i, m_online ? tr("No video binded") : tr("Device is offline"));
    }
}

void QCommonScreenDlg::ApplySwitchColour()
{
    if (!m_grid)
        return;
    m_grid->SetWndTextStyle(0, SwitchColour(m_switchState));
    // The switch canvas names the state in cell 0, in the state's colour.
    if (m_canvasMode == 1)
        m_grid->SetWndText(0, m_switchState == 1 ? tr("On") : m_switchState == 2 ? tr("Off") : QString());
}

void QCommonScreenDlg::ApplyOnlineState()
{
    m_switchState = m_online ? 1 : 0;
    if (m_grid)
        m_grid->setEnabled(m_online);
    if (m_title)
        m_title->SetButtonsEnabled(m_online);
    ApplySwitchColour();
}

void QCommonScreenDlg::SetSwitchState(int state)
{
    m_switchState = state;
    ApplySwitchColour();
}

void QCommonScreenDlg::ToggleSwitchState()
{
    if (m_switchState == 1)
        m_switchState = 2;
    else if (m_switchState == 2)
        m_switchState = 1;
    ApplySwitchColour();
}

void QCommonScreenDlg::SetState(bool state, bool online, int maxSplit)
{
    m_state = state;
    m_online = online;
    m_maxSplit = maxSplit;
}

void QCommonScreenDlg::SetTitleButtonsVisible(bool on)
{
    if (m_title)
        m_title->SetButtonsVisible(on);
}

bool QCommonScreenDlg::IsScreenChecked() const
{
    return m_title && m_title->IsSelectChecked();
}

void QCommonScreenDlg::SetCheckBoxesVisible(bool on)
{
    if (!m_title)
        return;
    m_title->SetSelectVisible(on);
    for (QTVWallOpenWndDlg* w : m_openWnds)
        w->SetSelectVisible(on);
}

void QCommonScreenDlg::SetAllChecked(bool on)
{
    if (!m_title)
        return;
    m_title->SetSelectChecked(on);
    for (QTVWallOpenWndDlg* w : m_openWnds)
        w->SetSelectChecked(on);
}

void QCommonScreenDlg::SetAllTaskStart(bool on)
{
    if (!m_title)
        return;
    m_title->SetStartChecked(on);
    for (QTVWallOpenWndDlg* w : m_openWnds)
        w->SetStartChecked(on);
}

void QCommonScreenDlg::SetCheckedTaskStart(bool start, bool report, bool all)
{
    if (!m_title)
        return;
    if (all || m_title->IsSelectChecked()) {
        m_title->SetStartChecked(start);
        if (report) {
            emit sgnTaskStartOrStop(m_screenId, -1, start);
            report = false;
        }
    }
    for (auto it = m_openWnds.begin(); it != m_openWnds.end(); ++it) {
        if (!all && !it.value()->IsSelectChecked())
            continue;
        it.value()->SetStartChecked(start);
        if (report)
            emit sgnTaskStartOrStop(m_screenId, it.key(), start);
    }
}

void QCommonScreenDlg::ClearTaskStart()
{
    if (m_title)
        m_title->SetStartChecked(false);
    if (QTVWallOpenWndDlg* w = m_openWnds.value(m_curWnd))
        w->SetStartChecked(false);
}

void QCommonScreenDlg::SelectWnd(int wnd)
{
    if (!m_grid)
        return;
    if (m_wndMode == 1) {
        m_grid->SetFocusWnd(wnd);
        m_curWnd = wnd;
        for (auto it = m_openWnds.begin(); it != m_openWnds.end(); ++it)
            it.value()->SetFocusCell(it.key() == wnd ? 0 : -1);
    } else {
        m_grid->SetFocusWnd(wnd);
    }
    update();
}

int QCommonScreenDlg::GetSelectedWnd() const
{
    if (!m_grid)
        return -1;
    if (!m_grid->isHidden())
        return m_grid->GetFocusWnd();
    QTVWallOpenWndDlg* w = m_openWnds.value(m_curWnd);
    return w && !w->isHidden() ? m_curWnd : -1;
}

int QCommonScreenDlg::SelectWndAtPoint(const QPoint& p)
{
    if (!m_grid)
        return -1;
    if (!m_grid->isHidden()) {
        if (m_grid->GetFocusWnd() >= 0 && rect().contains(p)) {
            m_grid->SetFocusWnd(m_grid->GetFocusWnd());
            return 0;
        }
        return -1;
    }
    QTVWallOpenWndDlg* top = nullptr;
    for (QTVWallOpenWndDlg* w : m_openWnds)
        if (!w->isHidden() && w->geometry().contains(p) && (!top || w->GetLayer() > top->GetLayer()))
            top = w;
    if (!top)
        return -1;
    m_curWnd = top->ChildId();
    for (QTVWallOpenWndDlg* w : m_openWnds)
        w->SetFocusCell(w == top ? 0 : -1);
    return 0;
}

void QCommonScreenDlg::SetWndFrame(bool on)
{
    if (m_wndMode == 1) {
        if (QTVWallOpenWndDlg* w = m_openWnds.value(m_curWnd))
            w->SetMarked(on);
        return;
    }
    if (!m_grid || m_grid->GetFocusWnd() < 0)
        return;
    const int c = m_grid->GetFocusWnd();
    m_grid->SetCellAlarmFrame(c, on);
    m_framed[c] = on;
}

bool QCommonScreenDlg::GetWndFrame(int screenId, int wnd) const
{
    if (m_wndMode == 0 && screenId == m_screenId)
        return m_framed.value(wnd, false);
    QTVWallOpenWndDlg* w = m_openWnds.value(wnd);
    return w && w->IsMarked();
}

QString QCommonScreenDlg::CellText(int cell) const
{
    QSmartWndVideo* c = m_formGrid->Cell(cell);
    return c ? c->Text() : QString();
}

QColor QCommonScreenDlg::CellColour(int cell) const
{
    QSmartWndVideo* c = m_formGrid->Cell(cell);
    return c ? c->TextColor() : QColor();
}

void QCommonScreenDlg::OnLClick(int nWndNum, int, int)
{
    emit sgnScreenSel(m_screenId, nWndNum);
}
void QCommonScreenDlg::OnRClick(int nWndNum, int, int)
{
    emit sgnScreenSel(m_screenId, nWndNum);
}
void QCommonScreenDlg::OnLDownClick(int nWndNum, int, int)
{
    emit sgnScreenSel(m_screenId, nWndNum);
}

void QCommonScreenDlg::OnDblClick(int nWndNum, int, int, int eShowMode)
{
    emit sgnSplitScreenMaxChanged(m_screenId, nWndNum, eShowMode == 0);
}

void QCommonScreenDlg::OnClearSingleScreen()
{
    emit sgnClearSingleScreen(m_screenId, true);
    emit sgnOpenWndChange();
}

void QCommonScreenDlg::OnTitleSelCheckState(bool on)
{
    for (QTVWallOpenWndDlg* w : m_openWnds)
        w->SetSelectChecked(on);
}

void QCommonScreenDlg::OnTitleStartCheckState(bool on)
{
    for (QTVWallOpenWndDlg* w : m_openWnds)
        w->SetStartChecked(on);
    emit sgnTaskStartOrStop(m_screenId, -1, on);
}

void QCommonScreenDlg::OnOpenTitleCheckState(bool on)
{
    if (!m_title)
        return;
    bool all = on;
    for (QTVWallOpenWndDlg* w : m_openWnds)
        if (!w->IsSelectChecked())
            all = false;
    m_title->SetSelectChecked(all);
}

void QCommonScreenDlg::OnOpenTitleStartCheckState(bool on, int id)
{
    if (!m_title)
        return;
    bool all = on;
    for (QTVWallOpenWndDlg* w : m_openWnds)
        if (!w->IsStartChecked())
            all = false;
    m_title->SetStartChecked(all);
    emit sgnTaskStartOrStop(m_screenId, id, on);
}

void QCommonScreenDlg::OnChildWndSound(bool on, int id)
{
    emit sgnChildWndSound(m_screenId, id, on);
    if (!on)
        return;
    for (auto it = m_openWnds.begin(); it != m_openWnds.end(); ++it)
        if (it.key() != id)
            it.value()->SetSoundChecked(false);
}

void QCommonScreenDlg::OnCheckDialogLockClick(bool on)
{
    emit sgnLockBtnChange(on);
}

void QCommonScreenDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(53, 59, 72));
    if (!m_combined || m_members.empty())
        return;
    QPen pen(QColor(119, 124, 133));
    pen.setStyle(Qt::DotLine);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const double W = AreaWidth(), H = AreaHeight();
    for (const TVWallPercentRectD& r : m_memberRects)
        p.drawRect(QRectF(W * r.x / 100 + 1, H * r.y / 100 + kTop, W * r.width / 100, H * r.height / 100));
}

void QCommonScreenDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceOpenWnds();
}

void QCommonScreenDlg::mousePressEvent(QMouseEvent* event)
{
    // On the switch canvas a selection toggles the screen: only the release counts.
    if (event->button() == Qt::LeftButton && m_canvasMode == 0)
        emit sgnScreenSel(m_screenId, -1);
    QWidget::mousePressEvent(event);
}

void QCommonScreenDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit sgnScreenSel(m_screenId, -1);
    QWidget::mouseReleaseEvent(event);
}

} // namespace Wyn
