#pragma once
// Interfaces that server modules offer to the function modules besides their
// queue: the logged-in flag of a server client and the play state of a media
// session. A module that has them derives from them as well as PavoModule.

namespace Pavo {

class IPavoLoginState {
public:
    // True once the server accepted the login, false before and after logout.
    virtual bool IsLogined() const = 0;

protected:
    ~IPavoLoginState() = default;
};

class IPavoSessionPlayState {
public:
    // Play state of a media session: 0 playing, 1 paused, 2 closing. 0, or -1
    // when no session has this id.
    virtual int SetSessionPlayState(int sessionId, int state) = 0;

protected:
    ~IPavoSessionPlayState() = default;
};

} // namespace Pavo

namespace Pavo {

class IPavoAudioSink {
public:
    // Sends one block of captured audio into the talk sessions; the module's result.
    virtual int SendTalkAudio(const char* data, int length) = 0;

protected:
    ~IPavoAudioSink() = default;
};

} // namespace Pavo
