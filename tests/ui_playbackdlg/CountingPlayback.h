#pragma once
// The real playback component behind a counter of the tag operations asked of it.
#include <vector>

#include "components/Playback/IPlaybackComponent.h"

namespace dlgtest {

class CountingPlayback : public Wyn::IPlaybackComponent {
public:
    explicit CountingPlayback(Wyn::IPlaybackComponent* real) : m_real(real) {}
    int Init(Pavo::IPavoEntity* e, Wyn::IQueryComponent* q, int r) override { return m_real->Init(e, q, r); }
    void DetachComponent() override { m_real->DetachComponent(); }
    void SetRenderComponent(Wyn::IRenderComponent* r) override { m_real->SetRenderComponent(r); }
    int AddListen(Wyn::IPlaybackListener* l, int f) override { return m_real->AddListen(l, f); }
    int DeleteListen(Wyn::IPlaybackListener* l) override { return m_real->DeleteListen(l); }
    int GetStreamByTime(const char* c, int s, int64_t b, int64_t e, int t, Pavo::fPavoMediaDataCallBack cb, void* u,
                        Wyn::IPlaybackListener* l) override
    {
        return m_real->GetStreamByTime(c, s, b, e, t, cb, u, l);
    }
    int GetCenterStreamByFile(const char* c, const Pavo::PlaybackQueryParam& p, Pavo::fPavoMediaDataCallBack cb,
                              void* u, Wyn::IPlaybackListener* l) override
    {
        return m_real->GetCenterStreamByFile(c, p, cb, u, l);
    }
    int GetDeviceStreamByFile(const char* c, const Pavo::PlaybackQueryParam& p, Pavo::fPavoMediaDataCallBack cb,
                              void* u, Wyn::IPlaybackListener* l) override
    {
        return m_real->GetDeviceStreamByFile(c, p, cb, u, l);
    }
    int PauseStream(int id) override { return m_real->PauseStream(id); }
    int ContinueStream(int id, float s) override { return m_real->ContinueStream(id, s); }
    int SetStreamSpeed(int id, float s) override { return m_real->SetStreamSpeed(id, s); }
    int SeekStream(int id, int64_t t) override { return m_real->SeekStream(id, t); }
    int CloseStream(int id) override { return m_real->CloseStream(id); }
    int GetSessionId(int id) override { return m_real->GetSessionId(id); }
    int SetCenterSeriesPlayFiles(const Wyn::QueryRecFileSet_t* s) override
    {
        return m_real->SetCenterSeriesPlayFiles(s);
    }
    int ClearCenterPlaySeriesFiles(int s) override { return m_real->ClearCenterPlaySeriesFiles(s); }
    int OperatorTagInfo(Pavo::RecordTagInfo tag, int operation) override
    {
        operations.push_back(operation);
        return m_real->OperatorTagInfo(tag, operation);
    }
    int OperatorLockRecord(Wyn::LockRecordParam p) override { return m_real->OperatorLockRecord(p); }
    int SetDevicePlaybackMode(int m) override { return m_real->SetDevicePlaybackMode(m); }
    int GetDevicePlaybackMode() override { return m_real->GetDevicePlaybackMode(); }

    std::vector<int> operations;

private:
    Wyn::IPlaybackComponent* m_real;
};

} // namespace dlgtest
