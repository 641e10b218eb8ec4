// The map's pop-up commands and the registries that tie pop-ups to channels
// and page windows.
#include "ui/emap/QEmapCtrl.h"

#include "components/Query/IQueryComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/emap/EmapAddress.h"
#include "ui/emap/IEmapLivePopup.h"
#include "ui/emap/IEmapPlaybackPopup.h"
#include "ui/emap/IEmapPopupFactory.h"
#include "ui/query/QQuerySubsscriber.h"
#include "model/ChannelInfo.h"

#include <algorithm>

#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace Wyn {

namespace {
const int kMaxPopups = 10;
const int kQueryBusy = -7308;

bool IsAlarmHostOrDoor(int type)
{
    return (type >= 600 && type <= 602) || (type >= 700 && type <= 702);
}

// Seconds since 1970 of a page time, 0 when the page gave none.
int64_t Seconds(const std::string& text)
{
    if (text.empty())
        return 0;
    const QDateTime t = QDateTime::fromString(QString::fromStdString(text), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return t.isValid() ? t.toSecsSinceEpoch() : 0;
}
} // namespace

void QEmapCtrl::SetSnapPic(ISnapPic* snap)
{
    if (m_popupFactory)
        m_popupFactory->SetSnapPic(snap);
}

int QEmapCtrl::Message(const QString& text)
{
    QBX_INFO("QEmapCtrl", "message: %s", text.toUtf8().constData());
    return m_message ? m_message(text) : 1;
}

QRect QEmapCtrl::PopupArea() const
{
    const QScreen* screen = isVisible() ? QGuiApplication::screenAt(mapToGlobal(rect().center())) : nullptr;
    if (!screen)
        screen = window()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QPoint QEmapCtrl::GetPopupPos(int n, int total, const QRect& popup) const
{
    return EmapAddress::SpreadPopupPos(PopupArea(), n, total, popup);
}

// Keeps a pop-up wholly inside its map's area when it takes another size after it was placed (its
// layout on the first show, a longer title or bar): it is moved back as far as needed, no further.
class PopupAreaKeeper : public QObject {
public:
    PopupAreaKeeper(QWidget* popup, const QEmapCtrl* map) : QObject(popup), m_popup(popup), m_map(map) {}

    void Fit()
    {
        if (!m_popup->isWindow() || !m_popup->isVisible() || !m_map)
            return;
        const QRect area = m_map->PopupArea();
        // As PlacePopup measures it: its place and its size.
        const QRect at(m_popup->pos(), m_popup->size());
        if (!area.contains(at))
            m_popup->move(EmapAddress::FitInArea(area, at.topLeft(), at.size()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_popup && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            Fit();
        return false;
    }

private:
    QWidget* m_popup;
    QPointer<const QEmapCtrl> m_map;
};

void QEmapCtrl::PlacePopup(QWidget* popup, QPoint at) const
{
    if (!popup)
        return;
    popup->move(EmapAddress::FitInArea(PopupArea(), at, popup->size()));
    static const char kKept[] = "emapAreaKept";
    if (!popup->property(kKept).toBool()) {
        popup->setProperty(kKept, true);
        popup->installEventFilter(new PopupAreaKeeper(popup, this));
    }
}

IEmapLivePopup* QEmapCtrl::NewLivePopup(qint64 id, QPoint at)
{
    IEmapLivePopup* popup = m_popupFactory ? m_popupFactory->CreateLive(id, at, this) : nullptr;
    if (!popup) {
        QBX_ERROR("QEmapCtrl", "%s", "live pop-up not available");
        return nullptr;
    }
    popup->SetModuleName(m_recordFolder);
    if (QWidget* w = popup->Widget()) {
        w->setWindowModality(Qt::NonModal);
        PlacePopup(w, at);
    }
    popup->SetMultiCast(m_multicast);
    popup->SetPtzBtnShow(m_ptzBtnShow);
    popup->ConnectCloseRealPlay(
        this, [this](int low) { OnCloseRealPlay(low); }, Qt::QueuedConnection);
    popup->ConnectSendMessToMap(
        this, [this](int key) { OnSendMessToMap(key); }, Qt::AutoConnection);
    return popup;
}

void QEmapCtrl::DeleteLivePopup(IEmapLivePopup* popup)
{
    if (!popup)
        return;
    QWidget* w = popup->Widget();
    if (w)
        delete w;
    else
        delete popup;
}

void QEmapCtrl::DeletePlaybackPopup(IEmapPlaybackPopup* popup)
{
    if (!popup)
        return;
    QWidget* w = popup->Widget();
    if (w)
        delete w;
    else
        delete popup;
}

int QEmapCtrl::OnOpenVideo(EMapOpenVideo* entries, int num)
{
    if (!m_deviceInfo)
        return -1;
    int placed = 0;
    for (const EMapOpenVideo& e : EmapCommands::Entries(entries, num)) {
        if (m_livePopups.size() >= size_t(kMaxPopups)) {
            Message(QObject::tr("The max wnds of Video Played is %1!").arg(kMaxPopups));
            return -1;
        }
        if (e.dialogFlag == 1) {
            OpenVideoInWnd(const_cast<EMapOpenVideo*>(&e), 1);
            continue;
        }
        EncChannelInfo channel;
        if (m_deviceInfo->GetEncChannelInfo(e.channelId.c_str(), &channel) != 0)
            continue;
        auto known = m_liveChannels.find(e.channelId);
        if (known == m_liveChannels.end()) {
            const qint64 id = m_liveCounter;
            IEmapLivePopup* popup = NewLivePopup(id, QPoint(e.screenX, e.screenY));
            if (!popup)
                continue;
            m_liveChannels[e.channelId] = id;
            QWidget* w = popup->Widget();
            if (w && num > 1)
                w->move(GetPopupPos(++placed, std::min(num, kMaxPopups), w->rect()));
            if (w)
                w->show();
            auto preset = m_presetTasks.find(e.channelId);
            if (preset != m_presetTasks.end())
                popup->SetGotoPrePoint(preset->second.prePoint, preset->second.prePointName);
            popup->OpenVideo(e);
            m_livePopups[id] = popup;
            ++m_liveCounter;
            continue;
        }
        auto it = m_livePopups.find(known->second);
        QWidget* w = it == m_livePopups.end() ? nullptr : it->second->Widget();
        if (!w)
            continue;
        w->setGeometry(QRect(EmapAddress::FitInArea(PopupArea(), QPoint(e.screenX, e.screenY), w->size()), w->size()));
        if (isVisible()) {
            if (num > 1)
                w->move(GetPopupPos(++placed, std::min(num, kMaxPopups), w->rect()));
            w->show();
        } else {
            w->hide();
        }
    }
    return 0;
}

int QEmapCtrl::OpenVideoInWnd(EMapOpenVideo* entries, int num)
{
    if (!m_deviceInfo)
        return -1;
    for (const EMapOpenVideo& e : EmapCommands::Entries(entries, num))
        OpenVideoInWnd(e);
    return 0;
}

void QEmapCtrl::OpenVideoInWnd(const EMapOpenVideo& e)
{
    EncChannelInfo channel;
    if (m_deviceInfo->GetEncChannelInfo(e.channelId.c_str(), &channel) != 0)
        return;
    auto preset = m_presetTasks.find(e.channelId);
    auto window = m_windowPopups.find(e.windowID);
    if (window == m_windowPopups.end()) {
        const qint64 id = m_liveCounter;
        IEmapLivePopup* popup = NewLivePopup(id, QPoint(e.screenX, e.screenY));
        if (!popup)
            return;
        if (QWidget* w = popup->Widget())
            w->show();
        if (preset != m_presetTasks.end())
            popup->SetGotoPrePoint(preset->second.prePoint, preset->second.prePointName);
        popup->OpenVideo(e);
        m_pageWindows[e.windowID] = e.channelId;
        m_windowPopups[e.windowID] = popup;
        m_livePopups[id] = popup;
        ++m_liveCounter;
        return;
    }
    IEmapLivePopup* popup = window->second;
    QWidget* w = popup->Widget();
    const std::string shown = m_pageWindows[e.windowID];
    if (shown == e.channelId) {
        if (w)
            w->show();
        return;
    }
    EMapCloseVideo close;
    close.channelId = shown;
    close.windowID = e.windowID;
    close.dialogFlag = 1;
    CloseVideoInWnd(&close, 1);
    if (w && !popup->IsFullScreen() && w->width() <= 600 && w->height() <= 600 && m_windowPopups.size() == 1)
        PlacePopup(w, QPoint(e.screenX, e.screenY));
    if (w)
        w->show();
    if (preset != m_presetTasks.end())
        popup->SetGotoPrePoint(preset->second.prePoint, preset->second.prePointName);
    popup->OpenVideo(e);
    m_pageWindows[e.windowID] = e.channelId;
}

int QEmapCtrl::OnOpenLinkVideo(EMapOpenVideo* entries, int num)
{
    for (const EMapOpenVideo& e : EmapCommands::Entries(entries, num)) {
        DeviceInfo dev;
        if (!m_deviceInfo || m_deviceInfo->GetDeviceInfoOfChannel(e.channelId.c_str(), &dev) != 0)
            return -1;
        if (!IsAlarmHostOrDoor(dev.nType))
            continue;
        std::vector<std::string> cameras;
        if (m_deviceInfo->GetLinkResource(e.channelId.c_str(), &cameras) != 0 || cameras.empty()) {
            Message(QObject::tr("No Linking Camera!"));
            continue;
        }
        auto known = m_liveChannels.find(e.channelId);
        if (known != m_liveChannels.end()) {
            auto it = m_livePopups.find(known->second);
            if (it != m_livePopups.end() && it->second->Widget())
                it->second->Widget()->show();
            continue;
        }
        const qint64 id = m_liveCounter;
        IEmapLivePopup* popup = NewLivePopup(id, QPoint(e.screenX, e.screenY));
        if (!popup)
            continue;
        m_liveChannels[e.channelId] = id;
        if (QWidget* w = popup->Widget())
            w->show();
        popup->OpenLinkVideo(e.channelId, cameras);
        m_livePopups[id] = popup;
        ++m_liveCounter;
    }
    return 0;
}

int QEmapCtrl::OnCloseAllVideo()
{
    {
        std::lock_guard<std::mutex> lock(m_windowMutex);
        for (auto& w : m_windowPopups) {
            for (auto it = m_livePopups.begin(); it != m_livePopups.end(); ++it) {
                if (it->second == w.second) {
                    m_livePopups.erase(it);
                    break;
                }
            }
            w.second->CloseAllVideo();
            w.second->UnInit();
            DeleteLivePopup(w.second);
        }
        m_windowPopups.clear();
    }
    for (auto& p : m_livePopups) {
        p.second->CloseAllVideo();
        p.second->UnInit();
        DeleteLivePopup(p.second);
    }
    m_livePopups.clear();
    m_pageWindows.clear();
    m_liveChannels.clear();
    m_presetTasks.clear();
    return 0;
}

int QEmapCtrl::OnOpenRecord(EMapOpenRecord* entries, int num)
{
    if (!entries || num <= 0)
        return 0;
    std::vector<RecordQueryItem> conditions;
    int placed = 0;
    for (const EMapOpenRecord& e : EmapCommands::Entries(entries, num)) {
        if (m_playbackPopups.size() >= size_t(kMaxPopups)) {
            Message(QObject::tr("The max wnds of Record Played is %1!").arg(kMaxPopups));
            break;
        }
        DeviceInfo dev;
        int status = 0;
        ChannelInfo channel;
        if (!m_deviceInfo || m_deviceInfo->GetDeviceInfoOfChannel(e.channelId.c_str(), &dev) != 0 ||
            m_deviceInfo->GetDeviceStatus(dev.strDeviceId.c_str(), &status) != 0 ||
            m_deviceInfo->GetChannelInfo(e.channelId.c_str(), &channel) != 0)
            continue;
        int workState = 0;
        if (m_deviceInfo->GetChnlStatus(e.channelId.c_str(), &workState) != 0)
            workState = 0;
        if (e.source == 2 && (status != 1 || workState == 8)) {
            const std::string& name = status != 1 ? dev.strName : channel.strName;
            Message(QObject::tr("%1 is offline, donot support playbacking!").arg(QString::fromStdString(name)));
            continue;
        }
        if (!m_deviceInfo->IsRight(e.channelId.c_str(), Zqo::RIGHT_PLAYBACK, Zqo::UNIT_ENCODER)) {
            Message(QObject::tr("%1 has no right to playback!").arg(QString::fromStdString(channel.strName)));
            continue;
        }
        RecordQueryItem condition;
        qstrncpy(condition.szChannelId, e.channelId.c_str(), sizeof condition.szChannelId);
        condition.nRecordSource = e.source;
        condition.nBeginTime = Seconds(e.beginTime);
        condition.nEndTime = Seconds(e.endTime);
        condition.nStreamType = e.streamType;
        auto known = m_playbackChannels.find(e.channelId);
        auto registered =
            known == m_playbackChannels.end() ? m_playbackPopups.end() : m_playbackPopups.find(known->second);
        if (registered == m_playbackPopups.end()) {
            const qint64 id = m_playbackCounter;
            IEmapPlaybackPopup* popup =
                m_popupFactory ? m_popupFactory->CreatePlayback(id, QPoint(e.screenX, e.screenY), this) : nullptr;
            if (!popup) {
                QBX_ERROR("QEmapCtrl", "%s", "playback pop-up not available");
                continue;
            }
            m_playbackChannels[e.channelId] = id;
            popup->ConnectClosePlayback(
                this, [this](int low) { OnClosePlayback(low); }, Qt::QueuedConnection);
            if (QWidget* w = popup->Widget()) {
                w->setWindowModality(Qt::NonModal);
                PlacePopup(w, QPoint(e.screenX, e.screenY));
                if (num > 1)
                    w->move(GetPopupPos(++placed, std::min(num, kMaxPopups), w->rect()));
                w->show();
            }
            popup->FillQueryRequest(e, &condition);
            m_playbackPopups[id] = popup;
            ++m_playbackCounter;
        } else {
            registered->second->StopAllPlayback();
            registered->second->FillQueryRequest(e, &condition);
        }
        condition.pSubscriber = m_querySubscriber;
        conditions.push_back(condition);
    }
    if (conditions.empty())
        return 0;
    if (!m_query)
        return -1;
    int result = m_query->QueryRecord(conditions.data(), int(conditions.size()));
    if (result == kQueryBusy) {
        Message(QObject::tr("Querying now,cancel or not!"));
        m_query->CanncelQueryRequest();
        return m_query->QueryRecord(conditions.data(), int(conditions.size()));
    }
    if (result == 0) {
        for (const EMapOpenRecord& e : EmapCommands::Entries(entries, num)) {
            auto known = m_playbackChannels.find(e.channelId);
            auto it = known == m_playbackChannels.end() ? m_playbackPopups.end() : m_playbackPopups.find(known->second);
            if (it != m_playbackPopups.end())
                it->second->ShowQuerying(0, e.channelId);
        }
    }
    return result;
}

int QEmapCtrl::OnCloseAllRecord()
{
    for (auto& p : m_playbackPopups) {
        p.second->StopAllPlayback();
        p.second->UnInit();
        DeletePlaybackPopup(p.second);
    }
    m_playbackPopups.clear();
    m_playbackChannels.clear();
    return 0;
}

int QEmapCtrl::OnCloseVideo(EMapCloseVideo* entries, int num)
{
    for (EMapCloseVideo& e : EmapCommands::Entries(entries, num)) {
        if (e.dialogFlag == 1) {
            CloseVideoInWnd(&e, 1);
            continue;
        }
        auto channel = m_liveChannels.find(e.channelId);
        if (channel == m_liveChannels.end())
            return -1;
        const qint64 id = channel->second;
        m_liveChannels.erase(channel);
        auto it = m_livePopups.find(id);
        if (it == m_livePopups.end())
            return -1;
        IEmapLivePopup* popup = it->second;
        m_livePopups.erase(it);
        popup->CloseAllVideo();
        popup->UnInit();
        DeleteLivePopup(popup);
        m_presetTasks.erase(e.channelId);
    }
    return 0;
}

int QEmapCtrl::CloseVideoInWnd(EMapCloseVideo* entries, int num)
{
    for (const EMapCloseVideo& e : EmapCommands::Entries(entries, num))
        CloseVideoInWnd(e);
    return 0;
}

void QEmapCtrl::CloseVideoInWnd(const EMapCloseVideo& e)
{
    auto window = m_pageWindows.find(e.windowID);
    if (window == m_pageWindows.end())
        return;
    window->second.clear();
    {
        std::lock_guard<std::mutex> lock(m_windowMutex);
        auto popup = m_windowPopups.find(e.windowID);
        if (popup != m_windowPopups.end())
            popup->second->CloseAllVideo();
    }
    m_presetTasks.erase(e.channelId);
}

int QEmapCtrl::OnCloseRealPlay(int nRealPlayid)
{
    const qint64 id = PopupId(nRealPlayid);
    auto it = m_livePopups.find(id);
    if (it == m_livePopups.end())
        return -1;
    IEmapLivePopup* popup = it->second;
    for (auto w = m_windowPopups.begin(); w != m_windowPopups.end(); ++w) {
        if (w->second == popup) {
            if (w->first != -1)
                m_pageWindows.erase(w->first);
            m_windowPopups.erase(w);
            break;
        }
    }
    m_livePopups.erase(it);
    DeleteLivePopup(popup);
    for (auto c = m_liveChannels.begin(); c != m_liveChannels.end(); ++c) {
        if (c->second == id) {
            m_presetTasks.erase(c->first);
            m_liveChannels.erase(c);
            break;
        }
    }
    return 0;
}

int QEmapCtrl::OnClosePlayback(int nPlaybackid)
{
    const qint64 id = PopupId(nPlaybackid);
    auto it = m_playbackPopups.find(id);
    if (it == m_playbackPopups.end())
        return -1;
    IEmapPlaybackPopup* popup = it->second;
    m_playbackPopups.erase(it);
    DeletePlaybackPopup(popup);
    for (auto c = m_playbackChannels.begin(); c != m_playbackChannels.end(); ++c) {
        if (c->second == id) {
            m_playbackChannels.erase(c);
            break;
        }
    }
    return 0;
}

int QEmapCtrl::OnQueryInfoNotify(const QueryRecFileSet_t* set)
{
    if (!set)
        return 0;
    for (const RecordFileList& list : set->lists) {
        auto known = m_playbackChannels.find(list.szChannelId);
        if (known == m_playbackChannels.end())
            continue;
        auto it = m_playbackPopups.find(known->second);
        if (it == m_playbackPopups.end())
            continue;
        QueryRecFileSet_t one;
        one.nBeginTime = set->nBeginTime;
        one.nEndTime = set->nEndTime;
        one.nSeries = set->nSeries;
        one.lists.push_back(list);
        one.nListCount = 1;
        it->second->StopAllPlayback();
        it->second->OnQueryInfoNotify(&one);
    }
    return 0;
}

int QEmapCtrl::OnAlarmIvsNotify(QString strCameraId, int nAlarmType, int nEvenType, QString, QString, long long,
                                QString strMessage, char* pAlarmData, int nAlarmDataLen, char* pPicData, int)
{
    int result = -1;
    if (!m_livePopups.empty() && nAlarmType != 579) {
        if (nAlarmDataLen > 0 && pAlarmData) {
            const std::string camera = strCameraId.toUtf8().toStdString();
            const std::string message = strMessage.toUtf8().toStdString();
            for (auto& p : m_livePopups)
                p.second->SetIvsInfo(camera, nAlarmType, nEvenType, message, pAlarmData, nAlarmDataLen);
        }
        result = 0;
    }
    delete[] pAlarmData;
    delete[] pPicData;
    return result;
}

} // namespace Wyn
