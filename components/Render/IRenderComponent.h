#pragma once
// The renderer: player ports 101 to 499, each a player drawing into a window;
// media data of SDK sessions bound to a port are fed into its player.
//
// Results are ints: 0 success; 1 the renderer has no engine; 2 no free port;
// 3 the player cannot be created; 5 unknown port (or no player on it);
// 6 the session is bound already; -1 the player failed.
#include <cstdint>

#include "sdk/Src/PavoRecordsBase.h"

class QWidget;
class QPainter;

namespace Wyn {

class PlayerAX;

enum { RENDER_PORT_FIRST = 101, RENDER_PORT_LAST = 499 };
enum { RENDER_PIC_BMP = 0, RENDER_PIC_JPEG = 1 };

// Messages of the renderer's result and notify callbacks.
enum { RENDER_MSG_PICTURE = 1, RENDER_MSG_RTSP_CTRL = 3, RENDER_MSG_DATA_NOTIFY = 4, RENDER_MSG_FORWARD = 5 };

struct RenderMsg {
    int nClass = 2;
    int nKind = 0;
};

// Result record of GetPicBuffer (kind 1).
struct GetPicBufMsg : RenderMsg {
    int nError = 0; // 0, 5 the port has no player, else the player's result
    int nSequence = 0;
    int nState = 0; // 2 finished
    int nPort = 0;
    uint8_t* pBuffer = nullptr;
    int nCapacity = 0;
    int nWritten = 0;
    int nPicType = RENDER_PIC_BMP;
    GetPicBufMsg() { nKind = RENDER_MSG_PICTURE; }
};

// The port's buffer asks to hold (1) or release (0) the network stream.
struct RTSPCtrlMsg : RenderMsg {
    int nPort = 0;
    int nPause = 0;
    RTSPCtrlMsg() { nKind = RENDER_MSG_RTSP_CTRL; }
};

// Data type 1: the port has played out all its data. Data type 2: the
// port's player reported a stream error (bad data, decoder failure).
struct DataNotifyMsg : RenderMsg {
    int nPort = 0;
    int nDataType = 0;
    DataNotifyMsg() { nKind = RENDER_MSG_DATA_NOTIFY; }
};

// The port's forward to a TCP peer ended by itself: result -1 (the peer
// could not be reached or went away).
struct ForwardMsg : RenderMsg {
    int nPort = 0;
    int nResult = -1;
    ForwardMsg() { nKind = RENDER_MSG_FORWARD; }
};

// (always 0, message, user value given at registration).
typedef int (*fRenderCallback)(int reserved, RenderMsg* msg, void* user);
// (port, painter over the port's window, user value).
typedef void (*fRenderDrawCallback)(long port, QPainter* painter, void* user);
typedef void (*fRenderIvsCallback)(char* buffer, long kind, long length, long realLength, void* reserved, void* user);
// Captured microphone audio: 16-bit PCM block.
typedef void (*fAudioCaptureCallback)(const char* data, int length, void* user);

// Where captured audio comes from (the sound card, or a test's file).
class IAudioCaptureSource {
public:
    virtual ~IAudioCaptureSource() = default;
    // Delivers blocks of blockBytes until Stop; 0 or -1.
    virtual int Start(int sampleRate, int bits, int blockBytes, fAudioCaptureCallback deliver, void* user) = 0;
    virtual void Stop() = 0;
};

class IRenderComponent {
public:
    virtual ~IRenderComponent() = default;

    virtual int StartRender() = 0;
    virtual void StopRender() = 0;

    // Kinds of port: live video (and talk, which shares its kind), time playback, local file.
    enum PortKind { PORT_LIVE = 1, PORT_TALK = 1, PORT_PLAYBACK = 2, PORT_FILE = 3 };
    // A port with a player drawing into window (null: no drawing).
    virtual int CreatePort(int kind, QWidget* window, int* port, int reserved) = 0;
    virtual int AllocPort(int kind, int* port, int reserved1, int reserved2, int reserved3) = 0;
    virtual int FreePort(int port, void* reserved) = 0;
    // Data of session go to port; session -1 unbinds.
    virtual int BindPortSession(int port, int session) = 0;
    // The port takes the stream of a new session (a playback's next file or seek).
    virtual int RebindPortSession(int port, int session) = 0;
    virtual int RebindPort(int port, int session) = 0;
    virtual int GetPortBySession(int session, int* port) = 0;
    // The port plays a local file instead of stream data.
    virtual int OpenPortFile(int port, const char* path) = 0;
    virtual Pavo::fPavoMediaDataCallBack GetDataCallback() = 0;
    virtual void* GetDataUser() = 0;

    virtual int AddResultCallback(fRenderCallback callback, void* user) = 0;
    virtual int DelResultCallback(fRenderCallback callback, void* user) = 0;
    virtual int AddNotifyCallback(fRenderCallback callback, void* user) = 0;
    virtual int DelNotifyCallback(fRenderCallback callback, void* user) = 0;

    virtual int PlayPort(int port) = 0;
    virtual int PausePort(int port) = 0;
    virtual int StopPort(int port) = 0;
    virtual int ResumePlay(int port) = 0;
    virtual int PlayNormal(int port) = 0;
    // 1/16 to 16.
    virtual int SetPlaySpeed(int port, float speed) = 0;
    // Live buffering: pictures of the port are shown delayMs after they
    // arrive (0 to 10000; 0 real time). 0, 5, or -1 for a delay out of range.
    virtual int SetPortPlayDelay(int port, int delayMs) = 0;
    // The stream data fed to the port also go, as they arrive, to a TCP peer
    // (numeric address): 0, 5 unknown port, -1 bad address or port. A forward
    // already running is replaced. Its end by itself reaches the notify
    // callbacks as a ForwardMsg.
    virtual int SetPortForward(int port, const char* host, int tcpPort) = 0;
    // 0, or 5 for an unknown port (also when it forwards nothing).
    virtual int StopPortForward(int port) = 0;
    virtual int StepPort(int port) = 0;
    virtual int ResetPortBuffers(int port) = 0;
    virtual int SetPortInputEnd(int port) = 0;
    virtual int ClearPortFileEnd(int port) = 0;
    virtual int ClearPlaybackOver(int port) = 0;

    virtual int GetPicSize(int port, int* width, int* height) = 0;
    virtual int GetPicBuffer(int port, uint8_t* buffer, int capacity, int* length, int picType) = 0;
    virtual int SnapPicture(int port, const char* path, int picType) = 0;

    virtual int OpenSound(int port) = 0;
    virtual int CloseSound(int port, bool closeAudioFile) = 0;
    virtual int GetSoundPort(int* port) = 0;
    virtual int SetSoundOnOpen(int port, bool on) = 0;
    virtual int EnablePortAudio(int port, int value) = 0;
    virtual int GetVolume(int port) = 0;
    virtual int SetVolume(int port, int volume) = 0;

    virtual float GetPlayPos(int port) = 0;
    virtual int SetPlayPos(int port, float position) = 0;
    virtual int64_t GetPlayedTime(int port) = 0;
    virtual int64_t GetFrameTime(int port) = 0;
    virtual int64_t GetPlayTime(int port) = 0;
    virtual int GetProviderType(int port) = 0;

    virtual int SetPortIvsCallback(int port, fRenderIvsCallback callback, void* user) = 0;
    virtual int SetPortDrawCallback(int port, fRenderDrawCallback callback, void* user) = 0;
    virtual PlayerAX* GetPortPlayer(int port) = 0;

    virtual int OpenAudioCapture(int port, int audioType, int bits, int rate) = 0;
    virtual int CloseAudioCapture(int port) = 0;
    virtual int SetAudioCaptureCallback(int port, fAudioCaptureCallback callback, void* user) = 0;
    // The capture source of later OpenAudioCapture calls (null: the sound card).
    virtual void SetAudioCaptureSource(IAudioCaptureSource* source) = 0;
};

} // namespace Wyn
