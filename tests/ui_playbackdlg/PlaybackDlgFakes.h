#pragma once
// What the playback dialogs talk to, as small fakes: a playback component
// that keeps every tag operation, a logged-in client, a device information
// that knows a few channels, and a test owner standing for the playback module.
#include <QString>
#include <QWidget>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "components/Login/IClientInitComponent.h"
#include "components/Playback/IPlaybackComponent.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "ui/playbackdlg/IPlayBackDlgOwner.h"

namespace dlgtest {

struct TagOp {
    Pavo::RecordTagInfo tag;
    int operation;
};

class FakePlayback : public Wyn::IPlaybackComponent {
public:
    int Init(Pavo::IPavoEntity*, Wyn::IQueryComponent*, int) override { return 0; }
    void DetachComponent() override {}
    void SetRenderComponent(Wyn::IRenderComponent*) override {}
    int AddListen(Wyn::IPlaybackListener* l, int) override
    {
        listeners.push_back(l);
        return 0;
    }
    int DeleteListen(Wyn::IPlaybackListener* l) override
    {
        for (auto it = listeners.begin(); it != listeners.end(); ++it)
            if (*it == l) {
                listeners.erase(it);
                ++deleted;
                return 0;
            }
        return -7001;
    }
    int GetStreamByTime(const char*, int, int64_t, int64_t, int, Pavo::fPavoMediaDataCallBack, void*,
                        Wyn::IPlaybackListener*) override
    {
        return -1;
    }
    int GetCenterStreamByFile(const char*, const Pavo::PlaybackQueryParam&, Pavo::fPavoMediaDataCallBack, void*,
                              Wyn::IPlaybackListener*) override
    {
        return -1;
    }
    int GetDeviceStreamByFile(const char*, const Pavo::PlaybackQueryParam&, Pavo::fPavoMediaDataCallBack, void*,
                              Wyn::IPlaybackListener*) override
    {
        return -1;
    }
    int PauseStream(int) override { return -1; }
    int ContinueStream(int, float) override { return -1; }
    int SetStreamSpeed(int, float) override { return -1; }
    int SeekStream(int, int64_t) override { return -1; }
    int CloseStream(int) override { return -1; }
    int GetSessionId(int) override { return -1; }
    int SetCenterSeriesPlayFiles(const Wyn::QueryRecFileSet_t*) override { return 0; }
    int ClearCenterPlaySeriesFiles(int) override { return 0; }
    int OperatorTagInfo(Pavo::RecordTagInfo tag, int operation) override
    {
        ops.push_back({tag, operation});
        return nextSequence < 0 ? nextSequence : nextSequence++;
    }
    int OperatorLockRecord(Wyn::LockRecordParam) override { return 1; }
    int SetDevicePlaybackMode(int) override { return 0; }
    int GetDevicePlaybackMode() override { return 2; }

    // A tag result as the component delivers it: to every listener, each as its own argument.
    void Deliver(int result, int operation, int tagId, const char* subject, const char* content, int sequence)
    {
        for (Wyn::IPlaybackListener* l : std::vector<Wyn::IPlaybackListener*>(listeners))
            l->OnRecordTagNotify(result, operation, tagId, subject, content, sequence, l);
    }

    std::vector<Wyn::IPlaybackListener*> listeners;
    std::vector<TagOp> ops;
    int nextSequence = 40;
    int deleted = 0;
};

class FakeClientInit : public Wyn::IClientInitComponent {
public:
    int Attach(const Wyn::HubComponents&) override { return 0; }
    void Detach() override {}
    int SetIDeviceInfoComponent(Wyn::IDeviceInfoComponent*) override { return 0; }
    int SetAlarmAnalyse(Wyn::IAlarmAnalyseComponent*) override { return 0; }
    int SetITreeDataMgrComponent(Wyn::IHubComponent*) override { return 0; }
    int SetIPtzComponent(Wyn::IHubComponent*) override { return 0; }
    int SetListener(Wyn::IClientInitListener*) override { return 0; }
    int SetLoginOnly(bool) override { return 0; }
    int Login(const char*, int, const char*, const char*) override { return -1; }
    int GetClientInfo(Wyn::ClientInfo* out) override
    {
        if (!loggedIn)
            return -7002;
        out->Clear();
        out->nUserId = userId;
        std::strncpy(out->szUserName, userName.c_str(), sizeof out->szUserName - 1);
        std::strncpy(out->szPassword, kPassword, sizeof out->szPassword - 1);
        return 0;
    }
    static constexpr const char* kPassword = "Pw-9c1e7f-unique";
    bool loggedIn = true;
    int userId = 7;
    std::string userName = "operator";
};

// Channels by id, with their device's name.
class FakeDeviceInfo : public Wyn::DeviceInfoFake {
public:
    struct Channel {
        std::string name, deviceName;
    };
    int GetChnlInfo(const char* id, Wyn::ChannelInfo* out, int) override { return Fill(id, out); }
    int GetChnlBaseInfo(const char* id, Wyn::ChannelInfo* out) override { return Fill(id, out); }
    int GetChnlDeviceInfo(const char* id, Wyn::DeviceInfo* out) override
    {
        auto it = channels.find(id ? id : "");
        if (it == channels.end())
            return -1;
        out->strName = it->second.deviceName;
        return 0;
    }
    std::map<std::string, Channel> channels;

private:
    int Fill(const char* id, Wyn::ChannelInfo* out)
    {
        auto it = channels.find(id ? id : "");
        if (it == channels.end() || !out)
            return -1;
        out->strChannelId = it->first;
        out->strName = it->second.name;
        return 0;
    }
};

// The playback module as the dialogs see it.
class TestOwner : public QWidget, public Wyn::IPlayBackDlgOwner {
public:
    int GetCurrentTagInfo(Pavo::RecordTagInfo* tag) override
    {
        ++positionAsks;
        if (positionResult != 0)
            return positionResult;
        tag->nSource = source;
        std::strncpy(tag->szCameraId, channel.c_str(), sizeof tag->szCameraId - 1);
        tag->nTime = playTime;
        std::strncpy(tag->szUrl, "tag_pic.jpg", sizeof tag->szUrl - 1);
        return 0;
    }
    int AddRecordTag(Pavo::RecordTagInfo tag) override
    {
        added.push_back(tag);
        return 0;
    }
    void ApplyRecFilter() override { ++applied; }

    int positionResult = 0;
    int positionAsks = 0;
    int source = 3;
    std::string channel = "1000001$1$0$1";
    int64_t playTime = 1704441600; // 2024-01-05 08:00:00 UTC
    std::vector<Pavo::RecordTagInfo> added;
    int applied = 0;
};

} // namespace dlgtest
