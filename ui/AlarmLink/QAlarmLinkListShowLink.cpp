// The link-video actions and the alarm-output switching of the source list.
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "components/picaccess/SanitizeFileName.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoPowerEnergy.h"
#include "ui/AlarmLink/QAlarmLinkListShowDlg.h"
#include "model/ChannelInfo.h"

namespace Wyn {

namespace {
const int kPowerEnergyModule = 20;
const int kPowerEnergyDevice = 801;
const char kLog[] = "QAlarmLinkListShowDlg";
} // namespace

void QAlarmLinkListShowDlg::OpenLinkVideo(const AlarmSource_t& key, const std::string& sourceName,
                                          const std::string& cameraId, int stayTime)
{
    auto it = m_store.find(key);
    if (it == m_store.end())
        return;
    const Record held = it->second;
    const auto videos = held->m_mapLinkVideo;
    auto v = videos.find(cameraId);
    if (v == videos.end())
        return;
    ChannelInfo channel;
    if (m_pDeviceInfo && m_pDeviceInfo->GetChannelInfo(cameraId.c_str(), &channel) != 0)
        return;
    if (v->second.nState != 0)
        emit sgnUpdateWndInfo(v->second.nWndIndex);
    else
        emit sgnOpenVideo(key, sourceName.c_str(), stayTime, cameraId.c_str());
}

void QAlarmLinkListShowDlg::OnOpenVideoResult(const AlarmSource_t& alarmSource, const char* strCameraId, int nResult)
{
    auto it = m_store.find(alarmSource);
    if (it == m_store.end() || !strCameraId)
        return;
    const Record held = it->second;
    AlarmLinkVideoInfo& v = held->m_mapLinkVideo[strCameraId];
    v.nState = nResult != 0 ? 2 : 1;
    if (v.m_nPrePoint != 0 && m_pPtz)
        m_pPtz->GotoPrePoint(strCameraId, v.m_nPrePoint, "");
    RefreshLinkVideoRows(alarmSource);
}

void QAlarmLinkListShowDlg::OnCloseLinkVideo(const AlarmSource_t& alarmSource, const char* strCameraId)
{
    auto it = m_store.find(alarmSource);
    if (it == m_store.end())
        return;
    auto v = it->second->m_mapLinkVideo.find(strCameraId ? strCameraId : "");
    if (v != it->second->m_mapLinkVideo.end())
        ResetLinkVideo(v->second);
    RefreshLinkVideoRows(alarmSource);
}

void QAlarmLinkListShowDlg::OnUpdateLinkVideoInfo(const char* strCameraId, const AlarmSource_t& alarmSource,
                                                  AlarmLinkVideoInfo& videoInfo)
{
    auto it = m_store.find(alarmSource);
    if (it == m_store.end() || !strCameraId)
        return;
    auto v = it->second->m_mapLinkVideo.find(strCameraId);
    if (v == it->second->m_mapLinkVideo.end())
        return;
    v->second.nState = videoInfo.nState;
    v->second.nWndIndex = videoInfo.nWndIndex;
    v->second.m_nStayTime = videoInfo.m_nStayTime;
}

void QAlarmLinkListShowDlg::OnLinkVideoBtnClicked()
{
    AlarmLinkInfo* s = m_pVideoModel->rowCount() > 0 ? RecordOfRow(m_pVideoModel, 0) : nullptr;
    if (!s)
        return;
    const Record held(s);
    const AlarmSource_t key = AlarmSource_t::Of(s);
    bool opened = false;
    for (const auto& v : s->m_mapLinkVideo)
        opened = opened || v.second.nState == 1 || v.second.nState == 2;
    if (opened) {
        for (auto& v : s->m_mapLinkVideo)
            if (v.second.nWndIndex >= 0) {
                emit sgnListDlgCloseVideo(v.second.nWndIndex);
                ResetLinkVideo(v.second);
            }
    } else {
        std::vector<std::string> cameras;
        for (const auto& v : s->m_mapLinkVideo)
            cameras.push_back(v.first);
        const std::string name = s->m_strSourceName;
        for (const std::string& c : cameras)
            emit sgnOpenVideo(key, name.c_str(), 0, c.c_str());
    }
    RefreshLinkVideoRows(key);
}

void QAlarmLinkListShowDlg::RefreshLinkVideoRows(const AlarmSource_t& key)
{
    AlarmLinkInfo* s = m_pVideoModel->rowCount() > 0 ? RecordOfRow(m_pVideoModel, 0) : nullptr;
    if (!key.Matches(s))
        return;
    emit sgnUpdateVideoBtnText(tr("open video"), true);
    for (int row = 0; row < m_pVideoModel->rowCount(); ++row) {
        const std::string camera = CutUtf8(m_pVideoModel->item(row, 2)->text().toStdString(), 1023);
        auto v = s->m_mapLinkVideo.find(camera);
        if (v == s->m_mapLinkVideo.end())
            continue;
        const int state = v->second.nState;
        m_pVideoModel->item(row, 4)->setText(state == 1   ? tr("open success")
                                             : state == 2 ? tr("open failed")
                                                          : tr("close"));
        if (state == 1 || state == 2)
            emit sgnUpdateVideoBtnText(tr("close video"), true);
        m_pVideoModel->item(row, 1)->setText(v->second.nWndIndex >= 0 ? QString::number(v->second.nWndIndex + 1)
                                                                      : QString());
    }
}

void QAlarmLinkListShowDlg::OnSwitchAlarmSource(int nWndIndex, const AlarmSource_t& alarmSource)
{
    emit sgnUpdateVideoBtnText(tr("open video"), false);
    for (int row = 0; row < m_pSourceModel->rowCount(); ++row) {
        AlarmLinkInfo* s = RecordOfRow(m_pSourceModel, row);
        if (!alarmSource.Matches(s))
            continue;
        m_listAlarmSource->setCurrentIndex(m_pSourceModel->index(row, 1));
        ShowAlarmSourceInfo(s);
        const QString wnd = QString::number(nWndIndex + 1);
        for (int r = 0; r < m_pVideoModel->rowCount(); ++r)
            if (m_pVideoModel->item(r, 1)->text() == wnd)
                m_listLinkVideo->setCurrentIndex(m_pVideoModel->index(r, 1));
    }
}

void QAlarmLinkListShowDlg::OnListAlarmLinkVideoClicked(QModelIndex index)
{
    if (!index.isValid() || index.row() < 0)
        return;
    bool ok = false;
    const int n = m_pVideoModel->index(index.row(), 1).data().toString().toInt(&ok);
    if (ok && n > 0)
        emit sgnSetSelectWnd(n - 1);
}

bool QAlarmLinkListShowDlg::OutputAllowed(const std::string& channelId) const
{
    if (!m_pDeviceInfo)
        return false;
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfoByChannel(channelId.c_str(), &device) == 0 && device.nType == kPowerEnergyDevice) {
        QBX_INFO(kLog, "alarm output %s of a power device is switched without the output right", channelId.c_str());
        return true;
    }
    return m_pDeviceInfo->IsRight(channelId.c_str(), Zqo::RIGHT_ALARM_OUT, Zqo::UNIT_ALARM_OUT);
}

void QAlarmLinkListShowDlg::SetAlarmOutState(const QString& channelId, bool on)
{
    if (!m_pDeviceInfo)
        return;
    const QByteArray id = channelId.toUtf8();
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfoByChannel(id.constData(), &device) != 0) {
        QBX_INFO(kLog, "alarm output %s: no device, nothing sent", id.constData());
        return;
    }
    if (device.nType == kPowerEnergyDevice) {
        auto* power =
            m_pEntity ? dynamic_cast<Pavo::IPavoPowerEnergy*>(m_pEntity->GetFuncMdl(kPowerEnergyModule)) : nullptr;
        if (power)
            power->PowerEnergyCtrl(device.strDeviceId.c_str(), id.constData(), on ? 1 : 0, 1);
        return;
    }
    if (m_pPtz)
        m_pPtz->PtzCtrlOut(id.constData(), on);
}

// An output that leaves the list while it runs no longer counts as pending.
void QAlarmLinkListShowDlg::ReleaseRunningTime(AlarmLinkOutInfo& o)
{
    if (o.bOn && o.nStartTime != 0 && m_nPendingOut > 0 && --m_nPendingOut < 1)
        StopTimer();
    o.bOn = false;
    o.nStartTime = 0;
}

void QAlarmLinkListShowDlg::SwitchOffOutputs(AlarmLinkInfo* s)
{
    for (auto& o : s->m_mapLinkAction)
        if (o.second.bOn) {
            SetAlarmOutState(QString::fromStdString(o.first), false);
            ReleaseRunningTime(o.second);
        }
}

void QAlarmLinkListShowDlg::OnTimer()
{
    if (m_nPendingOut < 1)
        StopTimer();
    const qint64 now = AlarmLinkNow();
    for (auto& entry : m_store) {
        const Record held = entry.second;
        for (auto& o : held->m_mapLinkAction) {
            AlarmLinkOutInfo& out = o.second;
            if (!out.bOn || out.nStartTime == 0)
                continue;
            if (uint64_t(now) - uint64_t(out.nStartTime) < uint64_t(uint32_t(out.m_nStayTime)))
                continue;
            out.m_nStayTime = 0;
            out.nStartTime = 0;
            out.m_bAutoOpen = false;
            out.bOn = false;
            SetAlarmOutState(QString::fromStdString(o.first), false);
            if (--m_nPendingOut < 1)
                StopTimer();
            if (m_pOutModel->rowCount() == 0 || RecordOfRow(m_pOutModel, 0) != held.get())
                return;
            const QString id = QString::fromStdString(o.first);
            for (int row = 0; row < m_pOutModel->rowCount(); ++row)
                if (m_pOutModel->item(row, 1)->text() == id)
                    m_pOutModel->item(row, 0)->setCheckState(Qt::Unchecked);
        }
    }
}

void QAlarmLinkListShowDlg::OnOutCheckBox(QStandardItem* item)
{
    if (m_bWritingRows)
        return;
    AlarmLinkInfo* s = RecordOfRow(m_pOutModel, item->row());
    QStandardItem* idItem = m_pOutModel->item(item->row(), 1);
    if (!s || !idItem || idItem->text().isEmpty())
        return;
    const bool on = item->checkState() == Qt::Checked;
    const QString id = idItem->text();
    const std::string channel = id.toUtf8().toStdString();
    if (!OutputAllowed(channel))
        return;
    auto o = s->m_mapLinkAction.find(channel);
    if (o == s->m_mapLinkAction.end())
        return;
    if (o->second.nStartTime != 0) {
        if (m_nPendingOut-- == 1)
            StopTimer();
    }
    SetAlarmOutState(id, on);
    o->second.bOn = on;
    o->second.m_bAutoOpen = false;
    o->second.nStartTime = 0;
}

} // namespace Wyn
