#include "components/Render/CRenderEngine.h"

#include <QPointer>

#include <QWidget>
#include <set>

#include "components/Render/CPortForward.h"
#include "components/Render/PlayerAX.h"
#include "components/Render/QtAudioCapture.h"
#include "player/CLumoPlayer.h"
#include "qbx/DPrintLog.h"

namespace Wyn {

namespace {

// Engines alive, for the data entry point's user pointers.
std::mutex g_engineLock;
std::set<const CRenderEngine*>& Engines()
{
    static std::set<const CRenderEngine*> engines;
    return engines;
}
} // namespace

struct CRenderEngine::Port {
    CRenderEngine* engine = nullptr;
    int number = 0;
    int kind = 0;
    QPointer<QWidget> window;
    std::unique_ptr<PlayerAX> player;
    int session = -1;
    std::atomic<bool> playbackOver{false};
    std::atomic<bool> fileEnd{false};
    bool soundOnOpen = false;
    std::mutex captureLock;
    fAudioCaptureCallback captureCb = nullptr;
    void* captureUser = nullptr;
    std::mutex forwardLock;
    std::shared_ptr<CPortForward> forward;
};

CRenderEngine::CRenderEngine() : m_thread("render")
{
    std::lock_guard<std::mutex> lock(g_engineLock);
    Engines().insert(this);
}

CRenderEngine::~CRenderEngine()
{
    {
        std::lock_guard<std::mutex> lock(g_engineLock);
        Engines().erase(this);
    }
    Stop();
}

int CRenderEngine::Start()
{
    if (m_thread.IsRunning())
        return 0;
    return m_thread.Start();
}

void CRenderEngine::Stop()
{
    std::vector<int> ports;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (auto& p : m_ports)
            ports.push_back(p.first);
    }
    for (int port : ports)
        FreePort(port);
    m_thread.Stop();
}

std::shared_ptr<CRenderEngine::Port> CRenderEngine::Find(int port)
{
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_ports.find(port);
    return it == m_ports.end() ? nullptr : it->second;
}

bool CRenderEngine::HasPort(int port)
{
    return Find(port) != nullptr;
}

int CRenderEngine::CreatePort(int kind, QWidget* window, int* port)
{
    if (!port)
        return 3;
    int number = 0;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Ports are handed out round the range, so a port just freed is reused last.
        for (int i = 0; i <= RENDER_PORT_LAST - RENDER_PORT_FIRST && !number; ++i) {
            int candidate = m_nextPort + i;
            if (candidate > RENDER_PORT_LAST)
                candidate -= RENDER_PORT_LAST - RENDER_PORT_FIRST + 1;
            if (!m_ports.count(candidate))
                number = candidate;
        }
        if (!number) {
            QBX_ERROR("render", "CreatePort: no free port");
            return 2;
        }
        m_ports[number] = nullptr; // reserved while the player is made
        m_nextPort = number + 1 > RENDER_PORT_LAST ? RENDER_PORT_FIRST : number + 1;
    }
    auto p = std::make_shared<Port>();
    p->engine = this;
    p->number = number;
    p->kind = kind;
    p->window = window;
    p->player.reset(new PlayerAX);
    CLumoPlayer* lp = p->player->Player();
    lp->setFileEndCallBack(&CRenderEngine::OnFileEnd, p.get());
    lp->setErrorCallBack(&CRenderEngine::OnPlayerError, p.get());
    lp->setBufferLevelCallBack(&CRenderEngine::OnBufferLevel, p.get());
    if (p->player->OpenStream() != 0) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_ports.erase(number);
        QBX_ERROR("render", "CreatePort: the player of port %d cannot be opened", number);
        return 3;
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_ports[number] = p;
    }
    *port = number;
    return 0;
}

int CRenderEngine::FreePort(int port)
{
    std::shared_ptr<Port> p;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_ports.find(port);
        if (it == m_ports.end() || !it->second)
            return 5;
        p = it->second;
        m_ports.erase(it);
        if (p->session >= 0)
            m_sessions.erase(p->session);
        if (m_soundPort == port)
            m_soundPort = 0;
        if (m_capturePort == port && m_captureSource) {
            m_captureSource->Stop();
            m_capturePort = 0;
        }
    }
    // The player's threads end here; data still arriving find no port.
    p->player->Close();
    std::shared_ptr<CPortForward> forward;
    {
        std::lock_guard<std::mutex> lock(p->forwardLock);
        forward.swap(p->forward);
    }
    return 0;
}

int CRenderEngine::BindPortSession(int port, int session, bool rebind)
{
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_ports.find(port);
    if (it == m_ports.end() || !it->second)
        return 5;
    Port& p = *it->second;
    if (session == -1) {
        if (p.session >= 0)
            m_sessions.erase(p.session);
        p.session = -1;
        return 0;
    }
    auto bound = m_sessions.find(session);
    if (bound != m_sessions.end())
        return bound->second == port && !rebind ? 0 : 6;
    if (p.session >= 0)
        m_sessions.erase(p.session);
    p.session = session;
    m_sessions[session] = port;
    if (rebind) {
        p.fileEnd = false;
        p.playbackOver = false;
        p.player->ClearInputEnd();
    }
    return 0;
}

int CRenderEngine::GetPortBySession(int session, int* port)
{
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_sessions.find(session);
    if (it == m_sessions.end())
        return 5;
    if (port)
        *port = it->second;
    return 0;
}

int CRenderEngine::OpenPortFile(int port, const char* path)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    BindPortSession(port, -1, false);
    p->player->Close();
    p->fileEnd = false;
    p->playbackOver = false;
    return p->player->OpenFile(path) == 0 ? 0 : -1;
}

void CRenderEngine::OnMediaData(int32_t sessionId, int32_t, const char*, int32_t, const unsigned char* data,
                                int32_t length, void* user)
{
    if (!user || !data || length <= 0)
        return;
    std::shared_ptr<CRenderEngine> self;
    {
        std::lock_guard<std::mutex> lock(g_engineLock);
        if (Engines().count(static_cast<const CRenderEngine*>(user)))
            self = static_cast<CRenderEngine*>(user)->weak_from_this().lock();
    }
    if (!self)
        return;
    std::shared_ptr<Port> p;
    {
        std::lock_guard<std::mutex> lock(self->m_lock);
        auto s = self->m_sessions.find(sessionId);
        if (s == self->m_sessions.end())
            return;
        auto it = self->m_ports.find(s->second);
        if (it == self->m_ports.end() || !it->second)
            return;
        p = it->second;
    }
    p->player->InputData(data, length);
    std::shared_ptr<CPortForward> forward;
    {
        std::lock_guard<std::mutex> lock(p->forwardLock);
        forward = p->forward;
    }
    if (forward)
        forward->Push(data, length);
}

int CRenderEngine::AddCallback(bool notify, fRenderCallback callback, void* user)
{
    return Callbacks(notify).Add({callback, user}) ? 0 : -1;
}

int CRenderEngine::DelCallback(bool notify, fRenderCallback callback, void* user)
{
    if (!Callbacks(notify).Remove({callback, user}))
        return -1;
    // No call reaches the callback after this returns.
    Callbacks(notify).WaitDeliveries();
    return 0;
}

void CRenderEngine::Notify(RenderMsg* msg, bool notify)
{
    Callbacks(notify).Deliver([msg](const Callback& c) { c.fn(0, msg, c.user); });
}

void CRenderEngine::PostNotify(int port, int dataType)
{
    m_thread.Post([this, port, dataType] {
        DataNotifyMsg msg;
        msg.nPort = port;
        msg.nDataType = dataType;
        Notify(&msg, true);
    });
}

void CRenderEngine::OnFileEnd(void* user)
{
    Port* p = static_cast<Port*>(user);
    p->fileEnd = true;
    p->playbackOver = true;
    p->engine->PostNotify(p->number, 1);
}

void CRenderEngine::OnBufferLevel(int high, void* user)
{
    Port* p = static_cast<Port*>(user);
    const int port = p->number;
    p->engine->m_thread.Post([engine = p->engine, port, high] {
        RTSPCtrlMsg msg;
        msg.nPort = port;
        msg.nPause = high;
        engine->Notify(&msg, true);
    });
}

void CRenderEngine::OnPlayerError(int event, void* user)
{
    Port* p = static_cast<Port*>(user);
    QBX_ERROR("render", "port %d: stream error %d", p->number, event);
    p->engine->PostNotify(p->number, 2);
}

int CRenderEngine::PlayPort(int port)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    p->player->Pause(false);
    if (p->player->Play(p->window.data()) != 0)
        return -1;
    if (p->soundOnOpen)
        OpenSound(port);
    return 0;
}

int CRenderEngine::PausePort(int port, bool on)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    return p->player->Pause(on) == 0 ? 0 : -1;
}

int CRenderEngine::StopPort(int port)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    p->player->Stop();
    return 0;
}

int CRenderEngine::PlayNormal(int port)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    if (p->player->Pause(false) != 0 || p->player->SetSpeed(1.0f) != 0)
        return -1;
    return p->player->Play(p->window.data()) == 0 ? 0 : -1;
}

int CRenderEngine::SetPlaySpeed(int port, float speed)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    return p->player->SetSpeed(speed) == 0 ? 0 : -1;
}

int CRenderEngine::SetPortPlayDelay(int port, int delayMs)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    return p->player->SetPlayDelay(delayMs);
}

int CRenderEngine::SetPortForward(int port, const char* host, int tcpPort)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    if (!host)
        return -1;
    auto forward = std::make_shared<CPortForward>([this, port] {
        m_thread.Post([this, port] {
            ForwardMsg msg;
            msg.nPort = port;
            Notify(&msg, true);
        });
    });
    if (forward->Start(host, tcpPort) != 0)
        return -1;
    std::shared_ptr<CPortForward> former;
    {
        std::lock_guard<std::mutex> lock(p->forwardLock);
        former.swap(p->forward);
        p->forward = forward;
    }
    return 0;
}

int CRenderEngine::StopPortForward(int port)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    std::shared_ptr<CPortForward> former;
    {
        std::lock_guard<std::mutex> lock(p->forwardLock);
        former.swap(p->forward);
    }
    return 0;
}

int CRenderEngine::StepPort(int port)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    return p->player->Step() == 0 ? 0 : -1;
}

int CRenderEngine::ResetPortBuffers(int port)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    p->player->ResetBuffers();
    p->playbackOver = false;
    p->fileEnd = false;
    return 0;
}

int CRenderEngine::SetPortInputEnd(int port)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    p->player->SetInputEnd();
    return 0;
}

int CRenderEngine::ClearPortFileEnd(int port)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    p->fileEnd = false;
    p->player->ClearInputEnd();
    return 0;
}

int CRenderEngine::ClearPlaybackOver(int port)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    p->playbackOver = false;
    return 0;
}

int CRenderEngine::GetPicSize(int port, int* width, int* height)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    int w = 0, h = 0;
    const int rc = p->player->PictureSize(&w, &h);
    if (rc != 0)
        return rc;
    if (width)
        *width = w;
    if (height)
        *height = h;
    return 0;
}

int CRenderEngine::GetPicBuffer(int port, uint8_t* buffer, int capacity, int picType)
{
    const int sequence = m_sequence++;
    m_thread.Post([this, port, buffer, capacity, picType, sequence] {
        GetPicBufMsg msg;
        msg.nSequence = sequence;
        msg.nPort = port;
        msg.pBuffer = buffer;
        msg.nCapacity = capacity;
        msg.nPicType = picType;
        std::shared_ptr<Port> p = Find(port);
        if (!p)
            msg.nError = 5;
        else {
            int written = 0;
            msg.nError = p->player->Picture(buffer, capacity, &written, picType);
            msg.nWritten = msg.nError == 0 ? written : 0;
        }
        msg.nState = 2;
        Notify(&msg, false);
    });
    return sequence;
}

int CRenderEngine::SnapPicture(int port, const char* path, int picType)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    return p->player->Snapshot(path, picType);
}

int CRenderEngine::OpenSound(int port)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    int previous = 0;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        previous = m_soundPort;
        m_soundPort = port;
    }
    if (previous && previous != port)
        if (std::shared_ptr<Port> old = Find(previous))
            old->player->CloseSound();
    return p->player->OpenSound() == 0 ? 0 : -1;
}

int CRenderEngine::CloseSound(int port)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_soundPort == port)
            m_soundPort = 0;
    }
    return p->player->CloseSound() == 0 ? 0 : -1;
}

int CRenderEngine::GetSoundPort()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_soundPort;
}

int CRenderEngine::SetSoundOnOpen(int port, bool on)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    p->soundOnOpen = on;
    return 0;
}

int CRenderEngine::EnablePortAudio(int port, int value)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    return value == 1 ? OpenSound(port) : CloseSound(port);
}

int CRenderEngine::GetVolume(int port)
{
    std::shared_ptr<Port> p = Find(port);
    return p ? p->player->GetVolume() : -1;
}

int CRenderEngine::SetVolume(int port, int volume)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    return p->player->SetVolume(volume) == 0 ? 0 : -1;
}

float CRenderEngine::GetPlayPos(int port)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5.0f;
    return float(p->player->PlayPos());
}

int CRenderEngine::SetPlayPos(int port, float position)
{
    const int percent = int(position * 100);
    std::shared_ptr<Port> p = Find(port);
    if (!p || percent < 0 || percent > 100)
        return -1;
    const double pos = position > 1.0f ? 1.0 : position < 0.0f ? 0.0 : double(position);
    return p->player->SetPlayPos(pos);
}

int64_t CRenderEngine::GetPlayedTime(int port)
{
    std::shared_ptr<Port> p = Find(port);
    return p ? p->player->PlayedMs() / 1000 : 0;
}

int64_t CRenderEngine::GetFrameTime(int port, bool* known)
{
    std::shared_ptr<Port> p = Find(port);
    if (known)
        *known = p != nullptr;
    return p ? p->player->FrameWallTime() : 0;
}

int CRenderEngine::SetPortIvsCallback(int port, fRenderIvsCallback callback, void* user)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    p->player->Player()->setIVSCallBack(callback, user);
    return 0;
}

int CRenderEngine::SetPortDrawCallback(int port, fRenderDrawCallback callback, void* user)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    p->player->Player()->registerDrawFun(port, callback, user);
    return 0;
}

PlayerAX* CRenderEngine::GetPortPlayer(int port)
{
    std::shared_ptr<Port> p = Find(port);
    return p ? p->player.get() : nullptr;
}

int CRenderEngine::CaptureBlockBytes(int audioType)
{
    // 20 ms of 8 kHz 16-bit mono for the speech codecs, 40 ms for AAC.
    switch (audioType) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 101:
    case 102: return 320;
    case 8:
    case 9: return 640;
    default: return 1024;
    }
}

void CRenderEngine::OnCaptured(const char* data, int length, void* user)
{
    Port* p = static_cast<Port*>(user);
    std::lock_guard<std::mutex> lock(p->captureLock);
    if (p->captureCb)
        p->captureCb(data, length, p->captureUser);
}

int CRenderEngine::TalkVoiceForm(int audioType, int bits)
{
    switch (audioType) {
    case 0:
    case 1: return bits == 8 ? CLumoPlayer::RAW_AUDIO_PCM8 : CLumoPlayer::RAW_AUDIO_PCM16;
    case 2: return CLumoPlayer::RAW_AUDIO_ALAW;
    case 3: return CLumoPlayer::RAW_AUDIO_AMR_NB;
    case 4:
    case 102: return CLumoPlayer::RAW_AUDIO_MULAW;
    case 8: return CLumoPlayer::RAW_AUDIO_AAC;
    case 101: return CLumoPlayer::RAW_AUDIO_G722;
    default: return CLumoPlayer::RAW_AUDIO_NONE;
    }
}

int CRenderEngine::OpenAudioCapture(int port, int audioType, int bits, int rate)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    // A talk port plays the device's voice, which comes in the talk's own form.
    if (p->kind == IRenderComponent::PORT_TALK) {
        const int form = TalkVoiceForm(audioType, bits);
        if (form == CLumoPlayer::RAW_AUDIO_NONE)
            QBX_ERROR("render", "port %d: the voice of audio type %d cannot be played", port, audioType);
        else
            p->player->Player()->setRawAudio(form, rate);
    }
    IAudioCaptureSource* source = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_captureSource) {
            if (!m_soundCard)
                m_soundCard.reset(new QtAudioCapture);
            m_captureSource = m_soundCard.get();
        }
        source = m_captureSource;
        if (m_capturePort && m_capturePort != port)
            return -1;
        m_capturePort = port;
    }
    if (source->Start(rate, bits, CaptureBlockBytes(audioType), &CRenderEngine::OnCaptured, p.get()) != 0) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_capturePort = 0;
        return -1;
    }
    return 0;
}

int CRenderEngine::CloseAudioCapture(int port)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_ports.count(port))
        return 5;
    if (m_capturePort == port && m_captureSource)
        m_captureSource->Stop();
    if (m_capturePort == port)
        m_capturePort = 0;
    return 0;
}

int CRenderEngine::SetAudioCaptureCallback(int port, fAudioCaptureCallback callback, void* user)
{
    std::shared_ptr<Port> p = Find(port);
    if (!p)
        return 5;
    std::lock_guard<std::mutex> lock(p->captureLock);
    p->captureCb = callback;
    p->captureUser = user;
    return 0;
}

void CRenderEngine::SetAudioCaptureSource(IAudioCaptureSource* source)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_captureSource = source;
}

} // namespace Wyn
