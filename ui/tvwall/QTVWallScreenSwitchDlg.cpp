#include "ui/tvwall/QTVWallScreenSwitchDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/QCommonSkin.h"
#include "ui/tvwall/QGraphicConfigWnd.h"

namespace Wyn {

QTVWallScreenSwitchDlg::QTVWallScreenSwitchDlg(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("QTVWallScreenSwitchDlg"));
    setWindowTitle(QStringLiteral("QTVWallScreenSwitchDlg"));
    setAttribute(Qt::WA_TranslucentBackground);
    resize(660, 520);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_wgtBg = new QWidget(this);
    m_wgtBg->setObjectName(QStringLiteral("wgtBg"));
    outer->addWidget(m_wgtBg);
    auto* column = new QVBoxLayout(m_wgtBg);
    auto* title = new QWidget(m_wgtBg);
    title->setObjectName(QStringLiteral("widget"));
    title->setFixedHeight(30);
    auto* titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("config screen on/off"), title);
    label->setObjectName(QStringLiteral("label"));
    titleRow->addWidget(label);
    titleRow->addStretch();
    auto* close = new QPushButton(title);
    close->setObjectName(QStringLiteral("m_btnClose"));
    close->setFixedSize(20, 20);
    titleRow->addWidget(close);
    column->addWidget(title);
    m_pWndGraphicConfig = new QGraphicConfigWnd(m_wgtBg);
    m_pWndGraphicConfig->setObjectName(QStringLiteral("m_pWndGraphicConfig"));
    column->addWidget(m_pWndGraphicConfig, 1);
    auto* buttons = new QWidget(m_wgtBg);
    buttons->setObjectName(QStringLiteral("widget_3"));
    auto* row = new QHBoxLayout(buttons);
    row->addStretch();
    m_btnOpenAll = new QPushButton(tr("Open All"), buttons);
    m_btnOpenAll->setObjectName(QStringLiteral("btnOpenAll"));
    m_btnCloseAll = new QPushButton(tr("Close All"), buttons);
    m_btnCloseAll->setObjectName(QStringLiteral("btnCloseAll"));
    auto* quit = new QPushButton(tr("Quit"), buttons);
    quit->setObjectName(QStringLiteral("btnQuit"));
    row->addWidget(m_btnOpenAll);
    row->addWidget(m_btnCloseAll);
    row->addWidget(quit);
    column->addWidget(buttons);
    setStyleSheet(
        QStringLiteral("QWidget#wgtBg { background: #2d3340; } QLabel#label { color: #dfe3ea; }"
                       "QPushButton#m_btnClose { border: none; padding: 0; background: transparent;"
                       " image: url(skin/theme/QTVMatrixTaskCtrl/dlg_close_n.svg); }"
                       "QPushButton#m_btnClose:hover { image: url(skin/theme/QTVMatrixTaskCtrl/dlg_close_h.svg); }"
                       "QPushButton#m_btnClose:pressed { image: url(skin/theme/QTVMatrixTaskCtrl/dlg_close_p.svg); }"));
    QCommon::LoadSkin(this, QStringLiteral("QTVMatrixTaskCtrl"));
    connect(m_btnOpenAll, &QPushButton::clicked, this, &QTVWallScreenSwitchDlg::OnBnClickedOpenAll);
    connect(m_btnCloseAll, &QPushButton::clicked, this, &QTVWallScreenSwitchDlg::OnBnClickedCloseAll);
    connect(quit, &QPushButton::clicked, this, &QTVWallScreenSwitchDlg::OnBnClickedExit);
    connect(close, &QPushButton::clicked, this, &QTVWallScreenSwitchDlg::OnBnClickedExit);
    m_wgtBg->installEventFilter(this);
}

int QTVWallScreenSwitchDlg::InitScreenSwitch(ITVMatrixTaskComponent* task, IDeviceInfoComponent* deviceInfo,
                                             IPtzComponent* ptz)
{
    m_pWndGraphicConfig->SetMode(1);
    return m_pWndGraphicConfig->SetComponents(task, deviceInfo, ptz);
}

void QTVWallScreenSwitchDlg::UnInitScreenSwitch()
{
    m_pWndGraphicConfig->ClearComponents();
}

void QTVWallScreenSwitchDlg::SetTVWallId(int wallId)
{
    m_pWndGraphicConfig->SetTVWallId(wallId);
}

void QTVWallScreenSwitchDlg::ClearSwitchWall()
{
    m_pWndGraphicConfig->ClearTask();
    m_pWndGraphicConfig->ClearScreens();
}

int QTVWallScreenSwitchDlg::ReloadSwitchWall()
{
    ClearSwitchWall();
    return m_pWndGraphicConfig->LoadTVWallScreens();
}

void QTVWallScreenSwitchDlg::UpdateScreenState(const std::string& decoderId, unsigned char state, unsigned char online,
                                               int)
{
    m_pWndGraphicConfig->UpdateScreenState(decoderId, state, online);
}

void QTVWallScreenSwitchDlg::OnBnClickedOpenAll()
{
    m_pWndGraphicConfig->SwitchAllScreens(1);
}

void QTVWallScreenSwitchDlg::OnBnClickedCloseAll()
{
    m_pWndGraphicConfig->SwitchAllScreens(2);
}

void QTVWallScreenSwitchDlg::OnBnClickedExit()
{
    hide();
}

bool QTVWallScreenSwitchDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_wgtBg)
        return QWidget::eventFilter(watched, event);
    auto* m = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (m->button() != Qt::LeftButton)
            break;
        m_dragging = true;
        m_lastX = m->globalPos().x();
        m_lastY = m->globalPos().y();
        return true;
    case QEvent::MouseMove:
        if (!(m->buttons() & Qt::LeftButton) || !m_dragging)
            break;
        move(pos() + QPoint(m->globalPos().x() - m_lastX, m->globalPos().y() - m_lastY));
        m_lastX = m->globalPos().x();
        m_lastY = m->globalPos().y();
        return true;
    case QEvent::MouseButtonRelease:
        if (m->button() != Qt::LeftButton)
            break;
        m_dragging = false;
        return true;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Wyn
