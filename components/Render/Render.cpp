#include "components/Render/Render.h"

#include "components/Render/PlayerAX.h"

namespace Wyn {

Render::Render() : m_holder([] { return std::make_shared<CRenderEngine>(); }) {}

Render::~Render()
{
    StopRender();
}

int Render::Attach(const HubComponents&)
{
    return StartRender();
}
void Render::Detach()
{
    StopRender();
}

int Render::StartRender()
{
    std::shared_ptr<CRenderEngine> e = m_holder.Get();
    return e ? e->Start() : 1;
}

void Render::StopRender()
{
    if (std::shared_ptr<CRenderEngine> e = m_holder.Release())
        e->Stop();
}

#define WITH_ENGINE(none, call)                                                                                        \
    std::shared_ptr<CRenderEngine> e = m_holder.Peek();                                                                \
    if (!e)                                                                                                            \
        return none;                                                                                                   \
    return e->call

int Render::CreatePort(int kind, QWidget* window, int* port, int)
{
    WITH_ENGINE(1, CreatePort(kind, window, port));
}
int Render::AllocPort(int kind, int* port, int, int, int)
{
    WITH_ENGINE(1, CreatePort(kind, nullptr, port));
}
int Render::FreePort(int port, void*)
{
    WITH_ENGINE(1, FreePort(port));
}
int Render::BindPortSession(int port, int session)
{
    WITH_ENGINE(1, BindPortSession(port, session, false));
}
int Render::RebindPortSession(int port, int session)
{
    WITH_ENGINE(1, BindPortSession(port, session, true));
}
int Render::RebindPort(int port, int session)
{
    WITH_ENGINE(1, BindPortSession(port, session, true));
}
int Render::GetPortBySession(int session, int* port)
{
    WITH_ENGINE(1, GetPortBySession(session, port));
}

int Render::OpenPortFile(int port, const char* path)
{
    WITH_ENGINE(1, OpenPortFile(port, path));
}

Pavo::fPavoMediaDataCallBack Render::GetDataCallback()
{
    return m_holder.Peek() ? &CRenderEngine::OnMediaData : nullptr;
}

void* Render::GetDataUser()
{
    return m_holder.Peek().get();
}

int Render::AddResultCallback(fRenderCallback callback, void* user)
{
    WITH_ENGINE(1, AddCallback(false, callback, user));
}
int Render::DelResultCallback(fRenderCallback callback, void* user)
{
    WITH_ENGINE(1, DelCallback(false, callback, user));
}
int Render::AddNotifyCallback(fRenderCallback callback, void* user)
{
    WITH_ENGINE(1, AddCallback(true, callback, user));
}
int Render::DelNotifyCallback(fRenderCallback callback, void* user)
{
    WITH_ENGINE(1, DelCallback(true, callback, user));
}

int Render::PlayPort(int port)
{
    WITH_ENGINE(1, PlayPort(port));
}
int Render::PausePort(int port)
{
    WITH_ENGINE(1, PausePort(port, true));
}
int Render::StopPort(int port)
{
    WITH_ENGINE(1, StopPort(port));
}

int Render::ResumePlay(int port)
{
    std::shared_ptr<CRenderEngine> e = m_holder.Peek();
    return e && e->PausePort(port, false) == 0 ? 0 : -1;
}

int Render::PlayNormal(int port)
{
    std::shared_ptr<CRenderEngine> e = m_holder.Peek();
    return e && e->PlayNormal(port) == 0 ? 0 : -1;
}

int Render::SetPlaySpeed(int port, float speed)
{
    WITH_ENGINE(1, SetPlaySpeed(port, speed));
}
int Render::SetPortPlayDelay(int port, int delayMs)
{
    WITH_ENGINE(1, SetPortPlayDelay(port, delayMs));
}
int Render::SetPortForward(int port, const char* host, int tcpPort)
{
    WITH_ENGINE(1, SetPortForward(port, host, tcpPort));
}
int Render::StopPortForward(int port)
{
    WITH_ENGINE(1, StopPortForward(port));
}
int Render::StepPort(int port)
{
    WITH_ENGINE(1, StepPort(port));
}
int Render::ResetPortBuffers(int port)
{
    WITH_ENGINE(1, ResetPortBuffers(port));
}
int Render::SetPortInputEnd(int port)
{
    WITH_ENGINE(1, SetPortInputEnd(port));
}
int Render::ClearPortFileEnd(int port)
{
    WITH_ENGINE(1, ClearPortFileEnd(port));
}
int Render::ClearPlaybackOver(int port)
{
    WITH_ENGINE(1, ClearPlaybackOver(port));
}

int Render::GetPicSize(int port, int* width, int* height)
{
    WITH_ENGINE(1, GetPicSize(port, width, height));
}

int Render::GetPicBuffer(int port, uint8_t* buffer, int capacity, int*, int picType)
{
    WITH_ENGINE(1, GetPicBuffer(port, buffer, capacity, picType));
}

int Render::SnapPicture(int port, const char* path, int picType)
{
    WITH_ENGINE(1, SnapPicture(port, path, picType));
}

int Render::OpenSound(int port)
{
    WITH_ENGINE(1, OpenSound(port));
}
int Render::CloseSound(int port, bool)
{
    WITH_ENGINE(1, CloseSound(port));
}

int Render::GetSoundPort(int* port)
{
    std::shared_ptr<CRenderEngine> e = m_holder.Peek();
    if (!e)
        return 1;
    if (port)
        *port = e->GetSoundPort();
    return 0;
}

int Render::SetSoundOnOpen(int port, bool on)
{
    WITH_ENGINE(1, SetSoundOnOpen(port, on));
}
int Render::EnablePortAudio(int port, int value)
{
    WITH_ENGINE(-1, EnablePortAudio(port, value));
}
int Render::GetVolume(int port)
{
    WITH_ENGINE(-1, GetVolume(port));
}
int Render::SetVolume(int port, int volume)
{
    WITH_ENGINE(1, SetVolume(port, volume));
}

float Render::GetPlayPos(int port)
{
    WITH_ENGINE(1.0f, GetPlayPos(port));
}
int Render::SetPlayPos(int port, float position)
{
    WITH_ENGINE(-1, SetPlayPos(port, position));
}
int64_t Render::GetPlayedTime(int port)
{
    WITH_ENGINE(0, GetPlayedTime(port));
}
int64_t Render::GetFrameTime(int port)
{
    WITH_ENGINE(0, GetFrameTime(port, nullptr));
}

int64_t Render::GetPlayTime(int port)
{
    std::shared_ptr<CRenderEngine> e = m_holder.Peek();
    if (!e)
        return 1;
    bool known = false;
    const int64_t t = e->GetFrameTime(port, &known);
    return known ? t : 5;
}

int Render::GetProviderType(int port)
{
    std::shared_ptr<CRenderEngine> e = m_holder.Peek();
    // The player counts played time from the start of the stream.
    return e && e->HasPort(port) ? 3 : 0;
}

int Render::SetPortIvsCallback(int port, fRenderIvsCallback callback, void* user)
{
    WITH_ENGINE(1, SetPortIvsCallback(port, callback, user));
}

int Render::SetPortDrawCallback(int port, fRenderDrawCallback callback, void* user)
{
    WITH_ENGINE(1, SetPortDrawCallback(port, callback, user));
}

PlayerAX* Render::GetPortPlayer(int port)
{
    WITH_ENGINE(nullptr, GetPortPlayer(port));
}

int Render::OpenAudioCapture(int port, int audioType, int bits, int rate)
{
    WITH_ENGINE(1, OpenAudioCapture(port, audioType, bits, rate));
}

int Render::CloseAudioCapture(int port)
{
    WITH_ENGINE(1, CloseAudioCapture(port));
}

int Render::SetAudioCaptureCallback(int port, fAudioCaptureCallback callback, void* user)
{
    WITH_ENGINE(1, SetAudioCaptureCallback(port, callback, user));
}

void Render::SetAudioCaptureSource(IAudioCaptureSource* source)
{
    if (std::shared_ptr<CRenderEngine> e = m_holder.Get())
        e->SetAudioCaptureSource(source);
}

#undef WITH_ENGINE

} // namespace Wyn
