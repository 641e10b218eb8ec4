// Full screen of the time playback module, mouse and geometry handling.
#include <QApplication>
#include <QCursor>
#include <QDesktopWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/playback/QPlayBackCtrlBar.h"
#include "ui/playback/QPlaybackProgressModule.h"
#include "ui/playback/QTimePlayBackCtrl.h"
#include "ui/playback/PlayWndInfo.h"
#include "ui/playback/TimePlaybackMarks.h"
#include "ui/playback/TimePlaybackPlayState.h"
#include "ui/playback/TimePlaybackRecords.h"
#include "ui/playback/TimePlaybackScreen.h"
#include "ui/query/QQueryRecordCtrl.h"

namespace Wyn {

namespace {
// What stays on screen of the floating panel while the mouse is elsewhere.
const int kPanelStrip = 5;
} // namespace

void QTimePlayBackCtrl::OnFullScreenBtnClicked()
{
    // The grid's own change reports back through sgnChangeVideoScreen; the
    // module follows it once.
    if (m_pScreen->IsSwitching())
        return;
    ToggleFullScreen();
}

void QTimePlayBackCtrl::ToggleFullScreen()
{
    if (!m_pGrid || !m_pFloatPanel || !m_pPlayBackCtrlBar || !m_pProgress)
        return;
    // The grid may already have changed itself (Escape, its menu): follow it.
    const bool on = m_pScreen->NextFullScreen(m_pGrid->IsFullScreen());
    if (m_pGrid->IsFullScreen() != on) {
        m_pScreen->SetSwitching(true);
        m_pGrid->SetFullScreen(on);
        m_pScreen->SetSwitching(false);
    }
    QWidget* screenWnd = m_pGrid->SmartWnd();
    const QRect screen = QApplication::desktop()->screenGeometry(screenWnd);
    // Without a window manager a full-screen request keeps the old size.
    if (on && screenWnd->geometry() != screen)
        screenWnd->setGeometry(screen);
    m_pScreen->SetFullScreen(on);
    QPushButton* button = m_pPlayBackCtrlBar->GetUi()->fullScreenButton;
    auto* panelLayout = static_cast<QVBoxLayout*>(m_pFloatPanel->layout());
    if (on) {
        m_pOuterVLayout->removeWidget(m_pProgress);
        m_pInnerVLayout->removeWidget(m_pPlayBackCtrlBar);
        // The panel rides on the grid's full-screen window.
        m_pFloatPanel->setParent(screenWnd);
        panelLayout->addWidget(m_pPlayBackCtrlBar);
        panelLayout->addWidget(m_pProgress);
        button->setToolTip(tr("Exit Full Screen"));
        m_pFloatPanel->resize(screen.width(), m_pPlayBackCtrlBar->height() + m_pProgress->height());
        m_pFloatPanel->move(0, screen.height() - kPanelStrip);
        m_pPlayBackCtrlBar->show();
        m_pProgress->show();
        m_pFloatPanel->show();
        m_pFloatPanel->raise();
    } else {
        panelLayout->removeWidget(m_pPlayBackCtrlBar);
        panelLayout->removeWidget(m_pProgress);
        m_pFloatPanel->hide();
        m_pFloatPanel->setParent(m_pGrid);
        m_pOuterVLayout->addWidget(m_pProgress);
        m_pInnerVLayout->addWidget(m_pPlayBackCtrlBar);
        m_pPlayBackCtrlBar->show();
        m_pProgress->show();
        button->setToolTip(tr("FullScreen"));
    }
}

bool QTimePlayBackCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pFloatPanel && event->type() == QEvent::Enter) {
        const QRect screen = QApplication::desktop()->screenGeometry(m_pFloatPanel);
        m_pFloatPanel->move(0, screen.height() - m_pFloatPanel->height());
    } else if (watched == m_pFloatPanel && event->type() == QEvent::Leave &&
               !m_pFloatPanel->rect().contains(m_pFloatPanel->mapFromGlobal(QCursor::pos()))) {
        // Above the panel lies only the grid: the mouse went back into the window it came
        // from, which the grid does not report again.
        OnVideoWndIn(-1);
    }
    return QPlayBackBaseDlg::eventFilter(watched, event);
}

void QTimePlayBackCtrl::OnVideoWndIn(int)
{
    if (!m_pFloatPanel || !m_pFloatPanel->isVisible())
        return;
    const QRect screen = QApplication::desktop()->screenGeometry(m_pFloatPanel);
    m_pFloatPanel->move(0, screen.height() - kPanelStrip);
}

void QTimePlayBackCtrl::OnkeyPress(QKeyEvent* event)
{
    if (event && event->key() == Qt::Key_Escape && m_pGrid->IsFullScreen())
        ToggleFullScreen();
}

void QTimePlayBackCtrl::OnOpenShareVideoDlg(Pavo::ShareVideoInfo* info, int count)
{
    if (info && count > 0)
        emit sgnOpenUserNotifyDlg(this, info, count);
}

void QTimePlayBackCtrl::mouseMoveEvent(QMouseEvent* event)
{
    QPlayBackBaseDlg::mouseMoveEvent(event);
    if (m_pPreview)
        m_pPreview->hide();
}

void QTimePlayBackCtrl::resizeEvent(QResizeEvent* event)
{
    QPlayBackBaseDlg::resizeEvent(event);
    m_pScreen->Remember(m_pGrid ? m_pGrid->geometry() : QRect(), m_pQueryPanel ? m_pQueryPanel->geometry() : QRect());
}

} // namespace Wyn
