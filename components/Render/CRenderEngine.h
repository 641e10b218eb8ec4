#pragma once
// Engine of the renderer: the port table, the session-to-port map, the data
// entry point the SDK calls on its receiving threads, and the message thread
// that serves picture requests and sends results and notifications.
// Engines are made with std::make_shared: the data entry point takes its
// engine from the user pointer only while that engine lives, since the SDK
// may still deliver a closing stream's data after the engine went.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "components/Common/CTaskThread.h"
#include "components/Common/ListenerSet.h"
#include "components/Render/IRenderComponent.h"

namespace Wyn {

class CRenderEngine : public std::enable_shared_from_this<CRenderEngine> {
public:
    CRenderEngine();
    ~CRenderEngine();

    int Start();
    void Stop();

    int CreatePort(int kind, QWidget* window, int* port);
    int FreePort(int port);
    int BindPortSession(int port, int session, bool rebind);
    int GetPortBySession(int session, int* port);
    int OpenPortFile(int port, const char* path);
    static void OnMediaData(int32_t sessionId, int32_t sessionKind, const char* cameraId, int32_t streamType,
                            const unsigned char* data, int32_t length, void* user);

    int AddCallback(bool notify, fRenderCallback callback, void* user);
    int DelCallback(bool notify, fRenderCallback callback, void* user);

    int PlayPort(int port);
    int PausePort(int port, bool on);
    int StopPort(int port);
    int PlayNormal(int port);
    int SetPlaySpeed(int port, float speed);
    int SetPortPlayDelay(int port, int delayMs);
    int SetPortForward(int port, const char* host, int tcpPort);
    int StopPortForward(int port);
    int StepPort(int port);
    int ResetPortBuffers(int port);
    int SetPortInputEnd(int port);
    int ClearPortFileEnd(int port);
    int ClearPlaybackOver(int port);

    int GetPicSize(int port, int* width, int* height);
    int GetPicBuffer(int port, uint8_t* buffer, int capacity, int picType);
    int SnapPicture(int port, const char* path, int picType);

    int OpenSound(int port);
    int CloseSound(int port);
    int GetSoundPort();
    int SetSoundOnOpen(int port, bool on);
    int EnablePortAudio(int port, int value);
    int GetVolume(int port);
    int SetVolume(int port, int volume);

    float GetPlayPos(int port);
    int SetPlayPos(int port, float position);
    int64_t GetPlayedTime(int port);
    int64_t GetFrameTime(int port, bool* known);

    int SetPortIvsCallback(int port, fRenderIvsCallback callback, void* user);
    int SetPortDrawCallback(int port, fRenderDrawCallback callback, void* user);
    PlayerAX* GetPortPlayer(int port);
    bool HasPort(int port);

    int OpenAudioCapture(int port, int audioType, int bits, int rate);
    int CloseAudioCapture(int port);
    int SetAudioCaptureCallback(int port, fAudioCaptureCallback callback, void* user);
    void SetAudioCaptureSource(IAudioCaptureSource* source);

    // Block length of captured audio for an audio type.
    static int CaptureBlockBytes(int audioType);
    // The player's bare-sound form of a talk's audio type (none when it cannot be played).
    static int TalkVoiceForm(int audioType, int bits);

private:
    struct Port;
    std::shared_ptr<Port> Find(int port);
    void Notify(RenderMsg* msg, bool notify);
    void PostNotify(int port, int dataType);
    static void OnFileEnd(void* user);
    static void OnPlayerError(int event, void* user);
    static void OnBufferLevel(int high, void* user);
    static void OnCaptured(const char* data, int length, void* user);

    struct Callback {
        fRenderCallback fn;
        void* user;
        bool operator==(const Callback& other) const { return fn == other.fn && user == other.user; }
        explicit operator bool() const { return fn != nullptr; }
    };
    ListenerSet<Callback>& Callbacks(bool notify) { return notify ? m_notifies : m_results; }

    std::mutex m_lock;
    std::map<int, std::shared_ptr<Port>> m_ports;
    std::map<int, int> m_sessions;
    ListenerSet<Callback> m_results;
    ListenerSet<Callback> m_notifies;
    int m_soundPort = 0;
    int m_nextPort = RENDER_PORT_FIRST;
    // The sound card, unless SetAudioCaptureSource names another source.
    std::unique_ptr<IAudioCaptureSource> m_soundCard;
    IAudioCaptureSource* m_captureSource = nullptr;
    int m_capturePort = 0;
    std::atomic<int> m_sequence{1};
    CTaskThread m_thread;
};

} // namespace Wyn
