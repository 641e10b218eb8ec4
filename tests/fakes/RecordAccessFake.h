#pragma once
// A recording component that takes the stream and lets the test report a
// recording's end, as the real one does from its own thread.
#include "components/recordaccess/IRecordAccessComponent.h"

namespace Wyn {

struct RecordAccessFake : IRecordAccessComponent {
    IRecordAccessListen* listener = nullptr;
    int Init(const char*) override { return 0; }
    int AddListener(IRecordAccessListen* l, int) override
    {
        listener = l;
        return 0;
    }
    int DelListener(IRecordAccessListen*) override
    {
        listener = nullptr;
        return 0;
    }
    int SetDBHandler(IDBHandler*) override { return 0; }
    int SetDevInfo(IDeviceInfoComponent*) override { return 0; }
    int SetRecordTime(int) override { return 0; }
    fRecordDataCallback GetDataCallback() override { return &Drop; }
    int CreateRecordSession(int, const char*, const char*, int, int, int) override { return 41; }
    int StartRecordSession(int) override { return 0; }
    int StopRecordSession(int) override { return 0; }
    int EnableStatusCallback(int) override { return 0; }
    int DisableStatusCallback(int) override { return 0; }
    int GetRecordSession(int, Record_Status_t*) override { return -1; }
    int AddRecordInfo(const LocalRecInfo*) override { return 0; }
    int QueryRecordInfo(const ResQueryCondition*, RecordInfoSet*) override { return 0; }
    int GetRecordInfo(int, LocalRecInfo*) override { return -1; }
    int GetRecordInfoByFile(const char*, const char*, LocalRecInfo*) override { return -1; }
    int DeleteRecordInfo(int) override { return 0; }
    int UpdateRecordPath(const LocalRecInfo*) override { return 0; }
    int DetachComponent() override { return 0; }
    int GetRecordCountBySNid(const char*) override { return 0; }
    int GetRecordInfoBySNid(const char*, int, LocalRecInfo*) override { return 0; }
    int DeleteRecordBySNid(const char*) override { return 0; }
    static void Drop(int32_t, int32_t, const char*, int32_t, const unsigned char*, int32_t, void*) {}
};

} // namespace Wyn
