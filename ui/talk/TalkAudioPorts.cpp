#include "ui/talk/TalkAudioPorts.h"

#include "components/Render/IRenderComponent.h"
#include "components/TalkStream/ITalkStreamComponent.h"

namespace Wyn {

void TalkAudioPorts::Bind(IRenderComponent* render, ITalkStreamComponent* talk)
{
    m_pRender = render;
    m_pTalk = talk;
}

int TalkAudioPorts::SetUpTalkPort(int session, int type, int bits, int rate) const
{
    if (!m_pRender || !m_pTalk)
        return -1;
    int port = 0;
    if (m_pRender->AllocPort(IRenderComponent::PORT_TALK, &port, 0, 0, 0) != 0)
        return -1;
    if (m_pRender->BindPortSession(port, session) != 0) {
        // Unbound, no release by session would ever find it.
        m_pRender->FreePort(port, nullptr);
        return -1;
    }
    // The port's player plays the device's audio once it runs; a port whose
    // microphone failed stays bound and is released with the talk.
    bool fed = false;
    const bool micOpen = StartPortAudio(port, type, bits, rate, &fed);
    return micOpen && fed ? 0 : -1;
}

int TalkAudioPorts::SetUpBroadcastPort(int* port, int type, int bits, int rate) const
{
    if (!m_pRender || !m_pTalk)
        return -1;
    int allocated = 0;
    if (m_pRender->AllocPort(IRenderComponent::PORT_TALK, &allocated, 0, 0, 0) != 0)
        return -1;
    bool fed = false;
    const bool micOpen = StartPortAudio(allocated, type, bits, rate, &fed);
    if (!fed) {
        ReleasePort(allocated);
        return -1;
    }
    // Without the microphone the port still plays the device that is listened to.
    *port = allocated;
    return micOpen ? 0 : -1;
}

bool TalkAudioPorts::StartPortAudio(int port, int type, int bits, int rate, bool* fed) const
{
    m_pRender->PlayPort(port);
    m_pRender->OpenSound(port);
    const bool micOpen = m_pRender->OpenAudioCapture(port, type, bits, rate) == 0;
    *fed = m_pRender->SetAudioCaptureCallback(port, m_pTalk->GetSdkAudioCallback(), m_pTalk->GetSdkAudioUser()) == 0;
    return micOpen;
}

void TalkAudioPorts::ReleasePort(int port) const
{
    if (!m_pRender)
        return;
    m_pRender->CloseSound(port, false);
    m_pRender->CloseAudioCapture(port);
    m_pRender->FreePort(port, nullptr);
}

void TalkAudioPorts::ReleaseTalkPort(int session) const
{
    int port = 0;
    if (session >= 0 && m_pRender && m_pRender->GetPortBySession(session, &port) == 0)
        ReleasePort(port);
}

} // namespace Wyn
