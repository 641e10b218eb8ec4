#pragma once
// A transit module for tests: answers the SDK's live and playback requests
// by playing ffmpeg-made files into the session's data callback at their
// own pace (times the playback speed), with the first-data notification,
// pause, resume, speed, seek and the data-over notification at a file's end.
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoLoginState.h"
#include "sdk/Src/PavoModule.h"
#include "sdk/Src/PavoRecordsBase.h"

namespace comptest {

struct FileSource {
    std::string path;
    double seconds = 2.0; // play time of the whole file at speed 1
    int64_t begin = 0;    // recorded range the file stands for (playback)
    int64_t end = 0;
};

// How the last live open of a camera asked for its stream.
struct LiveOpenSeen {
    int count = 0; // live opens of the camera so far
    int transType = -1;
    int mediaType = -1;
    bool multicast = false;
    int trackId = 0;
};

class FileTransit : public Pavo::PavoModule, public Pavo::IPavoAudioSink {
public:
    FileTransit(Pavo::PavoEntityImpl* entity);
    // The file that a camera's streams play; live streams loop it.
    static void SetSource(const std::string& camera, const FileSource& source);
    static void ClearSources();
    // Result of the next open of camera (0: open it).
    static void RefuseNext(const std::string& camera, int result);
    // A frozen camera's streams, those open and those opened later, bring no
    // data (a server that stopped with its connections open) until it thaws.
    static void Freeze(const std::string& camera, bool frozen);
    static FileTransit* Current();
    size_t Running();
    // Requests seen, by command id.
    int Seen(int cmd);
    // The time the last seek of session asked for, -1 before any.
    int64_t SeekedTo(int session);
    // Playback starts by time that asked to play backwards.
    int ReverseStarts();
    static LiveOpenSeen LiveOpenOf(const std::string& camera);
    // Talk audio sent into the sessions so far.
    std::vector<unsigned char> TalkAudio();
    int SendTalkAudio(const char* data, int length) override;

protected:
    ~FileTransit() override;
    int DealWithOneRequest(Pavo::PavoMessage* msg) override;

private:
    struct Feed;
    void Open(int session, const std::string& camera, bool live, int kind, Pavo::fPavoMediaDataCallBack cb, void* user,
              int64_t from);
    void Close(int session);
    void Run(std::shared_ptr<Feed> feed);
    void NotifyFirst(int session, int kind);
    void NotifyOver(int session);

    std::mutex m_lock;
    std::map<int, std::shared_ptr<Feed>> m_feeds;
    std::map<int, int> m_seen;
    std::map<int, int64_t> m_seekedTo;
    int m_reverseStarts = 0;
    std::vector<unsigned char> m_talkAudio;
};

// Registers FileTransit as the transit module of entities made from now on.
void RegisterFileTransit();
// Registers FileTransit and the SDK's function modules; an entity for
// tests (mode 0: no login needed).
Pavo::IPavoEntity* NewTestEntity();
void ReleaseTestEntity(Pavo::IPavoEntity* entity);

// An ffmpeg-made 320x240 25 fps H.264 TS file, left half one colour and
// right half another, a key frame every keyEvery frames (a second by default); cached.
std::string MakeTs(const std::string& name, const char* left, const char* right, double seconds, int keyEvery = 25);

// Threads of this process now.
int ThreadCount();

} // namespace comptest
