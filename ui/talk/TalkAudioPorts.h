#pragma once
// The renderer's talk ports of the talk module: a port plays a device's sound
// and feeds the microphone to the SDK, for one talk or for a whole broadcast.
namespace Wyn {

class IRenderComponent;
class ITalkStreamComponent;

class TalkAudioPorts {
public:
    // The renderer that owns the ports and the talk component whose SDK takes
    // the microphone; null for both once the module is uninitialised.
    void Bind(IRenderComponent* render, ITalkStreamComponent* talk);

    // A port bound to the talk's session, playing and capturing: 0 when the
    // microphone opened and reaches the SDK; -1 otherwise (a port that could not
    // be bound is freed; one whose microphone failed stays with the session).
    int SetUpTalkPort(int session, int type, int bits, int rate) const;
    // The one port of a broadcast, unbound: 0 with *port set; -1 with *port set
    // when only the microphone failed; -1 and no port when the SDK cannot take
    // the microphone's data or no port is left.
    int SetUpBroadcastPort(int* port, int type, int bits, int rate) const;
    // The port's sound and microphone closed and the port freed.
    void ReleasePort(int port) const;
    // ReleasePort for the port bound to the session; nothing for none.
    void ReleaseTalkPort(int session) const;

private:
    // Plays the port's sound and opens its microphone, fed to the SDK: true when
    // the microphone opened; *fed tells whether its data reaches the SDK.
    bool StartPortAudio(int port, int type, int bits, int rate, bool* fed) const;

    IRenderComponent* m_pRender = nullptr;
    ITalkStreamComponent* m_pTalk = nullptr;
};

} // namespace Wyn
