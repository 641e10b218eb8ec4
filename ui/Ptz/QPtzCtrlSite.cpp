// The PTZ panel's 3D positioning and mouse simulation on the video windows.
#include "ui/Ptz/QPtzCtrl.h"

#include <QCheckBox>

#include "ui/VideoWnd/QBasePlayWnd.h"

namespace Wyn {

void QPtzCtrl::OnBnClkPtzCenter()
{
    m_b3DOn = m_pUi->m_btnCenter->isChecked();
    if (m_b3DOn) {
        m_pUi->m_btnMouse->setChecked(false);
        m_bMouseSimulate = false;
    }
    QString camera = QString::fromStdString(m_strCameraId);
    emit sgnPtzStatusEx(m_b3DOn ? PTZ_CMD_3DSITE_ON : PTZ_CMD_3DSITE_OFF, -1, camera);
    WriteOprLog(m_strCameraId.c_str(), QObject::tr("Ptz 3DSite").toUtf8().constData());
    if (m_b3DOn) {
        PtzCamState& state = m_mapCamState[m_strCameraId];
        state.windows[m_nCurWnd] = 0;
        state.b3DOn = true;
        state.bMouseSimulate = false;
    } else {
        auto it = m_mapCamState.find(m_strCameraId);
        if (it != m_mapCamState.end())
            it->second.b3DOn = false;
    }
}

void QPtzCtrl::OnBnClkMouseSimu()
{
    m_bMouseSimulate = m_pUi->m_btnMouse->isChecked();
    if (m_bMouseSimulate) {
        m_pUi->m_btnCenter->setChecked(false);
        m_b3DOn = false;
    }
    QString camera = QString::fromStdString(m_strCameraId);
    emit sgnPtzStatusEx(m_bMouseSimulate ? PTZ_CMD_MOUSE_ON : PTZ_CMD_MOUSE_OFF, -1, camera);
    WriteOprLog(m_strCameraId.c_str(), QObject::tr("Ptz MouseSimulate").toUtf8().constData());
    if (m_bMouseSimulate) {
        PtzCamState& state = m_mapCamState[m_strCameraId];
        state.windows[m_nCurWnd] = 0;
        state.bMouseSimulate = true;
        state.b3DOn = false;
    } else {
        auto it = m_mapCamState.find(m_strCameraId);
        if (it != m_mapCamState.end())
            it->second.bMouseSimulate = false;
    }
}

void QPtzCtrl::PtzSiteByClick(int wnd, int x, int y, QBasePlayWnd* playWnd)
{
    if (!playWnd)
        return;
    bool on = false;
    auto it = m_mapCamState.find(m_strCameraId);
    if (it != m_mapCamState.end())
        on = it->second.b3DOn && it->second.windows.count(wnd) > 0;
    m_b3DOn = on;
    m_pUi->m_btnCenter->setChecked(on);
    if (!on || !m_pIPtz)
        return;
    QRect r;
    if (playWnd->GetWndRect(wnd, &r, nullptr) != 0)
        return;
    const int X = ((x - (r.left() + r.right()) / 2) * 16384) / (r.right() - r.left() + 1);
    const int Y = ((y - (r.top() + r.bottom()) / 2) * 16384) / (r.bottom() - r.top() + 1);
    m_pIPtz->PtzSite(m_strCameraId.c_str(), X, Y, 0, 1);
}

int QPtzCtrl::PtzSiteByRange(int wnd, int x1, int y1, int x2, int y2, QBasePlayWnd* playWnd)
{
    if (!m_b3DOn || !playWnd || x1 == x2 || y1 == y2)
        return -1;
    QRect r;
    if (playWnd->GetWndRect(wnd, &r, nullptr) != 0)
        return -1;
    const int W = r.right() - r.left() + 1;
    const int H = r.bottom() - r.top() + 1;
    const int X = (((x1 + x2) / 2 - (r.left() + r.right()) / 2) * 16384) / W;
    const int Y = (((y1 + y2) / 2 - (r.top() + r.bottom()) / 2) * 16384) / H;
    int Z = (W * H) / ((x2 - x1) * (y2 - y1));
    if (x1 > x2)
        Z = -Z;
    if (m_pIPtz)
        m_pIPtz->PtzSite(m_strCameraId.c_str(), X, Y, Z, 1);
    return 0;
}

void QPtzCtrl::Resync3DSite(bool hidden)
{
    for (const auto& entry : m_mapCamState) {
        if (!entry.second.b3DOn)
            continue;
        for (const auto& w : entry.second.windows) {
            QString camera = QString::fromStdString(entry.first);
            emit sgnPtzStatusEx(hidden ? PTZ_CMD_3DSITE_OFF : PTZ_CMD_3DSITE_ON, w.first, camera);
        }
    }
}

} // namespace Wyn
