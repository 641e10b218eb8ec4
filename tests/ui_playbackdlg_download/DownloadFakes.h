#pragma once
// A scripted download component and an organisation of one device with two
// channels, for the download dialogs without a platform.
#include <QFile>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "components/DeviceInfo/DeviceInfoRecords.h"
#include "components/Download/IDownloadComponent.h"
#include "components/recordaccess/IRecordAccessComponent.h"
#include "tests/fakes/DeviceInfoFake.h"

namespace dltest {

class FakeDownload : public Wyn::IDownloadComponent {
public:
    int InitDownload(Wyn::IPlaybackComponent*) override { return 0; }
    void StopComponent() override {}
    int DownloadDeviceStreamByTime(const char*, int64_t, int64_t, const char* path, uint64_t, int,
                                   Wyn::IDownloadListener*, int, int, const char*, const char*, int) override
    {
        return Start(path);
    }
    int DownloadCenterStreamByTime(const char*, int64_t, int64_t, const char* path, uint64_t, int,
                                   Wyn::IDownloadListener*, int, int, const char*, const char*, int) override
    {
        return Start(path);
    }
    int DownloadDeviceStreamByFile(const char*, const Pavo::PlaybackQueryParam&, const char* path, uint32_t, uint32_t,
                                   int, Wyn::IDownloadListener*, int, const char*, const char*, int) override
    {
        return Start(path);
    }
    int DownloadCenterStreamByFile(const char*, const Pavo::PlaybackQueryParam&, const char* path, uint32_t, uint32_t,
                                   int, Wyn::IDownloadListener*, int, const char*, const char*, int) override
    {
        return Start(path);
    }
    int StopDownload(int id, int flag) override
    {
        calls.push_back("stop " + std::to_string(id) + " " + std::to_string(flag));
        return 0;
    }
    int PauseDownload(int id) override
    {
        calls.push_back("pause " + std::to_string(id));
        return 0;
    }
    int ContinueDownload(int id) override
    {
        calls.push_back("continue " + std::to_string(id));
        return 0;
    }
    int StopAllDownloads() override { return 0; }
    int AddListen(Wyn::IDownloadListener*, int) override { return 0; }
    int DeleteListen(Wyn::IDownloadListener*) override { return 0; }
    Wyn::DownloadTaskTable& GetTaskTable() override { return tasks; }
    Wyn::DownloadTaskTable& GetFinishedTable() override { return finished; }
    qbx::DMutex& GetTaskLock() override { return lock; }
    int GetSeriesId(int id) override
    {
        auto it = series.find(id);
        return it == series.end() ? -2 : it->second;
    }
    int SetRecMaxSize(int) override { return 0; }

    int Start(const char* path)
    {
        paths.push_back(path);
        if (refuse)
            return -6;
        if (FILE* f = fopen(path, "wb"))
            fclose(f);
        return nextId++;
    }

    Wyn::DownloadTaskTable tasks, finished;
    qbx::DMutex lock;
    std::vector<std::string> calls, paths;
    std::map<int, int> series;
    int nextId = 0;
    bool refuse = false;
};

// Device "Gate" (manufacturer "1") with channels "Cam 1" and "Cam 2".
class OrgFake : public Wyn::DeviceInfoFake {
public:
    bool IsRight(const char* id, int right, int) override { return right != 4 || std::string(id) != noRight; }
    int GetDeviceInfo(const char* id, Wyn::DeviceInfo* out) override
    {
        if (std::string(id) != "1000001")
            return -1;
        out->strDeviceId = id;
        out->strName = "Gate";
        out->strManufacturer = "1";
        return 0;
    }
    int GetChnlDeviceInfo(const char* channel, Wyn::DeviceInfo* out) override
    {
        Wyn::ChannelInfo c;
        return Fill(channel, &c) == 0 ? GetDeviceInfo(c.strDeviceId.c_str(), out) : -1;
    }
    int GetChnlInfo(const char* id, Wyn::ChannelInfo* out, int) override { return Fill(id, out); }
    int GetChnlBaseInfo(const char* id, Wyn::ChannelInfo* out) override { return Fill(id, out); }
    std::string noRight;

private:
    int Fill(const char* id, Wyn::ChannelInfo* out)
    {
        const std::string s = id ? id : "";
        if (s != "1000001$1$0$0" && s != "1000001$1$0$1")
            return -1;
        out->strChannelId = s;
        out->strName = s.back() == '0' ? "Cam 1" : "Cam 2";
        out->strDeviceId = "1000001";
        return 0;
    }
};

} // namespace dltest
