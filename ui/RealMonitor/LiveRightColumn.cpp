#include "ui/RealMonitor/LiveRightColumn.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QEvent>
#include <QLayout>
#include <QScreen>

#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"

namespace Wyn {

LiveRightColumn::LiveRightColumn(QWidget* owner, QWidget* home, QWidget* column, QWidget* edgePanel)
    : QObject(owner), m_pOwner(owner), m_pHome(home), m_pColumn(column), m_pEdgePanel(edgePanel)
{
    m_pEdgePanel->installEventFilter(this);
}

void LiveRightColumn::ToggleGridFullScreen()
{
    if (!m_pGrid || m_bSwitching)
        return;
    // The grid reports its own change; the column follows it below, once.
    m_bSwitching = true;
    m_pGrid->SetFullScreen(!m_pGrid->IsFullScreen());
    m_bSwitching = false;
    FollowGridFullScreen();
}

void LiveRightColumn::FollowGridFullScreen()
{
    if (!m_pGrid || m_bSwitching)
        return;
    const bool on = m_pGrid->IsFullScreen();
    if (on) {
        // Without a window manager a full-screen request keeps the old size.
        QWidget* screenWnd = m_pGrid->SmartWnd();
        const QRect screen = QApplication::desktop()->screenGeometry(screenWnd);
        if (screenWnd->geometry() != screen)
            screenWnd->setGeometry(screen);
        screenWnd->raise();
    }
    if (on == m_bOnEdge)
        return;
    m_bOnEdge = on;
    if (on) {
        // The column rides on the full-screen window, only a strip of it on screen.
        const QRect screen = QApplication::desktop()->screenGeometry(m_pOwner);
        const int column = m_pColumn->width();
        m_pEdgePanel->setParent(m_pGrid->SmartWnd());
        m_pEdgePanel->layout()->addWidget(m_pColumn);
        m_pEdgePanel->resize(column, screen.height());
        m_pEdgePanel->move(screen.right() - screen.left() - 4, 0);
        m_pEdgePanel->show();
        m_pEdgePanel->raise();
    } else {
        m_pEdgePanel->layout()->removeWidget(m_pColumn);
        m_pColumn->setParent(m_pHome);
        m_pHome->layout()->addWidget(m_pColumn);
        m_pColumn->show();
        m_pEdgePanel->hide();
        m_pEdgePanel->setParent(m_pGrid);
    }
}

void LiveRightColumn::ShowStrip()
{
    if (!m_pEdgePanel->isVisible() || !m_pGrid)
        return;
    const QRect screen = m_pGrid->screen() ? m_pGrid->screen()->geometry() : QRect();
    m_pEdgePanel->move(screen.right() - screen.left() - 4, 0);
}

bool LiveRightColumn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pEdgePanel && event->type() == QEvent::Enter) {
        const QRect screen = QApplication::desktop()->screenGeometry(m_pOwner);
        const QRect panel = m_pEdgePanel->geometry();
        m_pEdgePanel->move(screen.right() + panel.left() - screen.left() - panel.right(), 0);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Wyn
