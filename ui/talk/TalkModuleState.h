#pragma once
// The talk module's state: whether the central server is lost, whether the
// operator asked for a talk that has not ended, the stream type settings the
// video it opens follows, and the callback state its own talks carry.
namespace Wyn {

class TalkModuleState {
public:
    // Each module's talks carry a callback state of their own.
    explicit TalkModuleState(int callbackState = 0) : m_nCallbackState(callbackState) {}

    bool IsDisconnected() const { return m_bDisconnected; }
    void SetDisconnected(bool lost) { m_bDisconnected = lost; }
    bool IsTalkRequestPending() const { return m_bTalkRequest; }
    void SetTalkRequest(bool pending) { m_bTalkRequest = pending; }
    int CallbackState() const { return m_nCallbackState; }

    // Key 3 and key 2 of the local settings.
    void SetStreamType(int type) { m_nStreamType = type; }
    void SetAutoAdapt(bool on) { m_bAutoAdapt = on; }
    // The stream video is opened on: the main stream (1) with auto adapt, else the set type.
    int StreamTypeInUse() const;

private:
    bool m_bDisconnected = false;
    bool m_bTalkRequest = false;
    int m_nStreamType = 1;
    bool m_bAutoAdapt = false;
    int m_nCallbackState = 0;
};

} // namespace Wyn
