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

class IPavoCallAudioSink {
public:
    // Sends one block of captured audio into the calls that are talking; 0.
    virtual int SendCallAudio(const char* data, int length) = 0;

protected:
    ~IPavoCallAudioSink() = default;
};

} // namespace Pavo

#include <cstddef>
#include <functional>
#include <list>
#include <string>

namespace Pavo {

// What the central server client keeps of its session for the general module.
class IPavoCmsSession {
public:
    // The local address of the connection, cut to size and terminated.
    virtual void GetLocalAddress(char* buffer, size_t size) const = 0;
    // Moves the collected server-list identifiers, sorted, to the end of ids.
    virtual void TakeServerListIds(std::list<std::string>& ids) = 0;

protected:
    ~IPavoCmsSession() = default;
};

// The account of the first FTP configuration an FTP module holds.
class IPavoFtpAccount {
public:
    // Copies name and password (empty when none is held), cut and terminated.
    virtual void GetFtpAccount(char* name, size_t nameSize, char* password, size_t passwordSize) const = 0;

protected:
    ~IPavoFtpAccount() = default;
};

} // namespace Pavo

#include <vector>

namespace PavoToolKit {
class XMLArea;
struct AreaInfo;
} // namespace PavoToolKit

namespace Pavo {

class PavoCBMessage;

// The extra module's area store, used by the extra management module on the
// caller's thread, and the pending area that a new or changed area request
// completes.
class IPavoAreaStore {
public:
    // Runs use on the cache under the store's lock, so answers rebuilding it
    // on the module's thread wait; false when the store holds no cache.
    virtual bool UseAreas(const std::function<void(PavoToolKit::XMLArea&)>& use) = 0;
    // The area (and devices) that the add or modify request completes; kept
    // per request, so requests in flight together each keep their own.
    virtual void SetPendingArea(const PavoCBMessage* request, const PavoToolKit::AreaInfo& area) = 0;
    virtual void SetPendingDevices(const PavoCBMessage* request, const std::vector<std::string>& deviceIds) = 0;

protected:
    ~IPavoAreaStore() = default;
};

} // namespace Pavo
