// Video windows the page opens through the hub: live pop-ups, linked-record
// playback pop-ups and camera-lock notices.
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopWidget>
#include <QStringList>
#include <QWidget>
#include <cstring>

#include "components/Login/IClientInitComponent.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "control/WynData/WynData.h"
#include "qbx/DPrintLog.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/emap/IPlaybackPopup.h"
#include "ui/emap/IRealPlayPopup.h"

using namespace Wyn;

void WynData::OpenVideoWindows(QString strChannelID, int nPosX, int nPosY)
{
    if (strChannelID.isEmpty())
        return;
    auto* dev = m_hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO);
    EncChannelInfo channel;
    if (!dev || dev->GetChnlInfo(strChannelID.toUtf8().constData(), &channel) != 0) {
        QBX_ERROR("WynData::OpenVideoWindows", "channel %s not found", strChannelID.toUtf8().left(64).constData());
        QCommon::ShowMessageBox(Control(), tr("This Chanel not exist!"), QCommon::MsgOk);
        return;
    }
    auto known = m_realPlayByChannel.find(strChannelID);
    if (known != m_realPlayByChannel.end()) {
        if (auto* w = qobject_cast<QWidget*>(m_realPlays.value(known.value()).data())) {
            w->move(nPosX, nPosY);
            w->show();
        }
        return;
    }
    HubModuleCreator creator = FindHubModule(MOD_REAL_PLAY_POPUP);
    if (!creator) {
        QBX_ERROR("WynData::OpenVideoWindows", "module %s not available", HubModuleName(MOD_REAL_PLAY_POPUP));
        return;
    }
    ModuleArgs args;
    args.id = m_nextRealPlayId++;
    args.x = nPosX;
    args.y = nPosY;
    args.snapPic = Module(MOD_SNAP_PIC);
    // Made on the desktop widget, a pop-up is a window of its own.
    QObject* popup = creator(QApplication::desktop(), m_hub, args);
    if (!popup || !AcceptModule(MOD_REAL_PLAY_POPUP, popup))
        return;
    auto* play = dynamic_cast<IRealPlayPopup*>(popup);
    m_realPlayByChannel.insert(strChannelID, args.id);
    play->ConnectCloseRealPlay(
        this, [this](int id) { OnCloseRealPlay(id); }, Qt::AutoConnection);
    if (auto* w = qobject_cast<QWidget*>(popup)) {
        w->setWindowModality(Qt::NonModal);
        w->show();
    }
    play->OpenChannel(strChannelID);
    m_realPlays.insert(args.id, popup);
}

int WynData::OnCloseRealPlay(int nRealPlayid)
{
    const qint64 id = qint64(nRealPlayid);
    auto it = m_realPlays.find(id);
    if (it == m_realPlays.end())
        return -1;
    QPointer<QObject> popup = it.value();
    m_realPlays.erase(it);
    if (popup)
        popup->deleteLater();
    for (auto c = m_realPlayByChannel.begin(); c != m_realPlayByChannel.end(); ++c) {
        if (c.value() == id) {
            m_realPlayByChannel.erase(c);
            break;
        }
    }
    return 0;
}

void WynData::CloseAllVideoWindows()
{
    for (auto& popup : m_realPlays) {
        if (!popup)
            continue;
        if (auto* play = dynamic_cast<IRealPlayPopup*>(popup.data())) {
            play->CloseAllCells();
            play->ReleaseComponents();
        }
        delete popup.data();
    }
    m_realPlays.clear();
    m_realPlayByChannel.clear();
}

QList<LinkedPlaybackRequest> WynData::LinkedRequests(uint captureTime, int span, int kind)
{
    QList<LinkedPlaybackRequest> out;
    for (int i = 0; i < 4; ++i) {
        LinkedPlaybackRequest r;
        r.begin = uint(qint64(double(captureTime) - span / 2.0));
        r.end = uint(qint64(double(captureTime) + span / 2.0));
        r.source = kind == 1 ? 2 : 3;
        r.x = 100 + 200 * i;
        r.y = 200 + 40 * i;
        out << r;
    }
    return out;
}

void WynData::BayLinkRecord(QString InfoStr)
{
    auto* dev = m_hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO);
    if (!dev)
        return;
    const QStringList parts = InfoStr.split(QLatin1Char(','));
    const QStringList timeParts = parts.value(1).split(QLatin1Char('-'));
    if (parts.size() < 2 || timeParts.size() < 6) {
        QBX_ERROR("WynData::BayLinkRecord", "link record text without channel and capture time refused");
        return;
    }
    int t[6];
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        t[i] = timeParts[i].trimmed().toInt(&ok);
        if (!ok) {
            QBX_ERROR("WynData::BayLinkRecord", "capture time is not six numbers");
            return;
        }
    }
    const QNoDstDateTime capture(QDate(t[0], t[1], t[2]), QTime(t[3], t[4], t[5]));
    if (!capture.isValid()) {
        QBX_ERROR("WynData::BayLinkRecord", "capture time is not a valid date");
        return;
    }

    const QByteArray bayId = parts[0].toUtf8();
    BayChannel_Info bay;
    dev->GetBayChannelInfo(bayId.constData(), &bay, int(sizeof bay));
    const QString bayName = QString::fromStdString(bay.strName);
    const std::string* links[4] = {&bay.strLinkChl1, &bay.strLinkChl2, &bay.strLinkChl3, &bay.strLinkChl4};
    if (links[0]->empty()) {
        ShowNotice(bayName + QCoreApplication::translate("", " has no linked record!"));
        return;
    }
    bool kindOk = false;
    int kind = QString::fromStdString(bay.strRecordLocation).toInt(&kindOk);
    if (!kindOk)
        kind = 0;
    const QList<LinkedPlaybackRequest> templates = LinkedRequests(capture.toTime_t(), m_linkSpan, kind);

    QList<LinkedPlaybackRequest> requests;
    QStringList missing;
    for (int i = 0; i < 4; ++i) {
        const QString channel = QString::fromStdString(*links[i]);
        std::string devId;
        int state = 0;
        dev->GetDeviceIdOfChannel(channel.toUtf8().toStdString(), &devId);
        if (dev->GetDeviceStatus(devId.c_str(), &state) != 0) {
            if (!channel.isEmpty())
                missing << channel;
        } else if (kind == 1 && state == 2) {
            DeviceInfo info;
            const QString name = dev->GetDeviceInfo(devId.c_str(), &info) == 0 ? QString::fromStdString(info.strName)
                                                                               : QString::fromUtf8(devId.c_str());
            ShowNotice(name + QCoreApplication::translate("", " is offline, donot support playbacking!"));
        } else if (!channel.isEmpty()) {
            LinkedPlaybackRequest r = templates[i];
            r.channel = channel;
            requests << r;
        }
    }
    if (requests.isEmpty()) {
        ShowNotice(bayName + QCoreApplication::translate("", "linked channels has been deleted!"));
        return;
    }
    if (!missing.isEmpty())
        ShowNotice(missing.join(QLatin1Char(',')) + QCoreApplication::translate("", "device can not find!"));

    HubModuleCreator creator = FindHubModule(MOD_PLAYBACK_POPUP);
    if (!creator) {
        QBX_ERROR("WynData::BayLinkRecord", "module %s not available", HubModuleName(MOD_PLAYBACK_POPUP));
        return;
    }
    ModuleArgs args;
    const int key = m_nextPlaybackKey++;
    args.id = key;
    args.snapPic = Module(MOD_SNAP_PIC);
    // Made on the desktop widget, a pop-up is a window of its own.
    QObject* popup = creator(QApplication::desktop(), m_hub, args);
    if (!popup || !AcceptModule(MOD_PLAYBACK_POPUP, popup))
        return;
    auto* playback = dynamic_cast<IPlaybackPopup*>(popup);
    if (requests.size() == 1)
        playback->SetWindowCount(1);
    if (auto* w = qobject_cast<QWidget*>(popup)) {
        // Slot 0 stays unfilled when the first link is not requested.
        const bool slot0 = !requests.isEmpty() && requests.first().x == 100;
        w->move(slot0 ? QPoint(100, 200) : QPoint(0, 0));
        w->show();
    }
    QVariantList list;
    for (const LinkedPlaybackRequest& r : requests) {
        QVariantMap m;
        m[QStringLiteral("begin")] = r.begin;
        m[QStringLiteral("end")] = r.end;
        m[QStringLiteral("source")] = r.source;
        m[QStringLiteral("channel")] = r.channel;
        m[QStringLiteral("reserved")] = r.reserved;
        m[QStringLiteral("x")] = r.x;
        m[QStringLiteral("y")] = r.y;
        m[QStringLiteral("flag")] = r.flag;
        list << m;
    }
    playback->StartPlayback(list);
    playback->ConnectClosePlayback(
        this, [this](int id) { OnClosePlayback(id); }, Qt::AutoConnection);
    m_playbacks.insert(key, popup);
}

int WynData::OnClosePlayback(int key)
{
    auto it = m_playbacks.find(key);
    if (it == m_playbacks.end())
        return -1;
    QPointer<QObject> popup = it.value();
    m_playbacks.erase(it);
    if (popup) {
        if (auto* w = qobject_cast<QWidget*>(popup.data()))
            w->hide();
        if (auto* playback = dynamic_cast<IPlaybackPopup*>(popup.data()))
            playback->StopPlayback();
        popup->deleteLater();
    }
    return 0;
}

void WynData::CloseAllPlaybackPopups()
{
    for (auto& popup : m_playbacks) {
        if (!popup)
            continue;
        if (auto* playback = dynamic_cast<IPlaybackPopup*>(popup.data()))
            playback->StopPlayback();
        delete popup.data();
    }
    m_playbacks.clear();
}

void WynData::OnLockVideoNotify(QString strCameraId)
{
    auto* login = m_hub.get<IClientInitComponent>(HUB_LOGIN);
    auto* dev = m_hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO);
    if (!login || !dev)
        return;
    ClientInfo client;
    login->GetClientInfo(&client);
    if (client.userKind == 1)
        return;
    EncChannelInfo channel;
    if (dev->GetChnlInfo(strCameraId.toUtf8().constData(), &channel) != 0)
        return;
    ShowNotice(
        QCoreApplication::translate("", "Camera [%1] has been locked!").arg(QString::fromStdString(channel.strName)));
}

void WynData::OnLockVideoFailed(QString strCameraId)
{
    auto* login = m_hub.get<IClientInitComponent>(HUB_LOGIN);
    auto* dev = m_hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO);
    if (!login || !dev)
        return;
    ClientInfo client;
    login->GetClientInfo(&client);
    if (client.userKind == 1)
        return;
    EncChannelInfo channel;
    if (dev->GetChnlInfo(strCameraId.toUtf8().constData(), &channel) != 0)
        return;
    ShowNotice(
        QCoreApplication::translate("", "Camera [%1] lock failed!").arg(QString::fromStdString(channel.strName)));
}
