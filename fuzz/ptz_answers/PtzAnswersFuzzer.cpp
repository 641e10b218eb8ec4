// The input is a run of answers as the SDK's PTZ module delivers them to the
// PTZ component: a kind byte, a length byte and that many bytes, read as a
// camera id (up to a NUL byte) and then the answer's own part: a preset list
// (count byte, then number, flag and name of each), a cruise document, a
// fish-eye JSON answer, a focus state, an alarm-input report. A position
// answer closes the run. Oracle: the component takes every answer (its
// listener hears the closing one), and every preset it then lists has a
// terminated name; the rest is the sanitizers'.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <json/json.h>

#include "components/Ptz/CPtz.h"
#include "components/Ptz/IPtzListener.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoFuncModules.h"
#include "sdk/Src/PavoRecordsPtz.h"

namespace {

class Listener : public Wyn::IPtzListener {
public:
    int OnRightGrabed(const char*, const char*, const char*, const char*) override { return 0; }
    int OnQueryPrePoint(Wyn::IPtzComponent*) override { return 0; }
    int OnQueryCruise(Wyn::IPtzComponent*) override { return 0; }
    int OnPtzAutoUnlock(const char*) override { return 0; }
    int OnPtzLockResult(int, const char*, const char*, int) override { return 0; }
    int OnPtzLockByUser(int, const char*) override { return 0; }
    int OnPrepointOperResult(const char*, const char*, int, int, int, const char*) override { return 0; }
    int OnCruiseOperResult(const char*, int, int) override { return 0; }
    int OnQuerySitInfoResult(const char*, int, int, int, int seq, int) override
    {
        std::lock_guard<std::mutex> l(mutex);
        last = seq;
        cv.notify_all();
        return 0;
    }
    int OnDeviceInfoResult(Wyn::DeviceInfoMsg_s*, int) override { return 0; }
    int OnDeviceStatusInfoResult(Wyn::DeviceStatusInfoMsg_s*, int) override { return 0; }
    int OnStartManualRecordResult(int) override { return 0; }
    int OnStopManualRecordResult(int) override { return 0; }
    int OnDeviceRecoveryResult(int) override { return 0; }
    int OnStopRecoveryResult(int) override { return 0; }
    int OnDeviceAlarmResetResult(int) override { return 0; }
    int OnDeviceRebootResult(int) override { return 0; }
    int OnDeviceAlarmNotify(int) override { return 0; }
    bool Wait(int seq)
    {
        std::unique_lock<std::mutex> l(mutex);
        // Longer than libFuzzer's own time limit, so a hang is reported as a
        // timeout with its input, and a loaded machine's stall is no crash.
        return cv.wait_for(l, std::chrono::seconds(60), [&] { return last == seq; });
    }
    std::mutex mutex;
    std::condition_variable cv;
    int last = 0;
};

struct Setup {
    Pavo::PavoEntityImpl* entity = nullptr;
    Wyn::CPtz* ptz = nullptr;
    Listener listener;
};

Setup& Get()
{
    static Setup s;
    static const bool ready = [] {
        qbx::DPrintLog::instance()->SetLevel(qbx::LOG_ERROR + 1);
        Pavo::RegisterFuncModules();
        s.entity = static_cast<Pavo::PavoEntityImpl*>(Pavo::PavoFactory::CreateSDKEntity(1));
        s.entity->Init();
        s.ptz = new Wyn::CPtz;
        int id = 0;
        return s.ptz->Init(s.entity) == 0 && s.ptz->AddListener(&s.listener, &id) == 0;
    }();
    if (!ready)
        abort();
    return s;
}

template <size_t N>
void CopyId(char (&to)[N], const std::string& from)
{
    std::strncpy(to, from.c_str(), N - 1);
}

template <class R>
qbx::DRef<R> Make()
{
    return qbx::DRef<R>::adopt(new R);
}

void Deliver(Setup& s, Pavo::PavoCBMessage* r)
{
    r->nKind = Pavo::PAVO_KIND_RESPONSE;
    Wyn::CPtz::OnPtzCallback(0, r, s.ptz);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    Setup& s = Get();
    std::string camera = "cam";
    // The component's queue holds kQueueLimit answers and refuses more: an input stays below it with
    // its closing answer, so that answer is never the one refused.
    int answers = 0;
    for (size_t at = 0; at + 2 <= size && answers < Wyn::CPtz::kQueueLimit - 1; ++answers) {
        const int kind = data[at] % 5;
        size_t length = data[at + 1];
        at += 2;
        if (length > size - at)
            length = size - at;
        const std::string part(reinterpret_cast<const char*>(data) + at, length);
        at += length;
        const size_t nul = part.find('\0');
        if (nul != std::string::npos)
            camera = part.substr(0, nul);
        const std::string rest = nul == std::string::npos ? part : part.substr(nul + 1);
        switch (kind) {
        case 0: {
            auto r = Make<Pavo::PtzPointQueryMsg>();
            CopyId(r->szCameraId, camera);
            r->nPointCount = rest.empty() ? 0 : uint8_t(rest[0]);
            for (size_t i = 0; i < sizeof r->stPoints / sizeof r->stPoints[0]; ++i) {
                const size_t from = 1 + i * sizeof(Pavo::PtzPointEntry);
                if (from + sizeof(Pavo::PtzPointEntry) > rest.size())
                    break;
                std::memcpy(&r->stPoints[i], rest.data() + from, sizeof(Pavo::PtzPointEntry));
            }
            Deliver(s, r.get());
            break;
        }
        case 1: {
            auto r = Make<Pavo::PtzCruiseQueryMsg>();
            CopyId(r->szCameraId, camera);
            std::memcpy(r->szCruiseXml, rest.data(), std::min(rest.size(), sizeof r->szCruiseXml));
            Deliver(s, r.get());
            break;
        }
        case 2: {
            Json::Value value;
            std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
            std::string errors;
            try {
                reader->parse(rest.data(), rest.data() + rest.size(), &value, &errors);
            } catch (const std::exception&) {
                break; // nested deeper than the reader takes
            }
            if (rest.size() % 2) {
                auto r = Make<Pavo::FishEyeSetInfoMsg>();
                r->responseJson = value;
                Deliver(s, r.get());
            } else {
                auto r = Make<Pavo::FishEyeControlMsg>();
                r->responseJson = value;
                Deliver(s, r.get());
            }
            break;
        }
        case 3: {
            auto r = Make<Pavo::QueryFocusControlStatue>();
            CopyId(r->szCameraId, camera);
            std::memcpy(&r->fZoom, rest.data(), std::min(rest.size(), sizeof r->fZoom));
            r->nResult = rest.size() > 4 ? rest[4] : 0;
            Deliver(s, r.get());
            break;
        }
        default: {
            auto r = Make<Pavo::AlarmInReportMsg>();
            CopyId(r->szChannelId, camera);
            r->bEnabled = rest.empty() ? 0 : uint8_t(rest[0]);
            Deliver(s, r.get());
            break;
        }
        }
    }
    static int sequence = 0;
    auto closing = Make<Pavo::QueryPtzSitInfoMsg>();
    CopyId(closing->szCameraId, camera);
    closing->nSequence = ++sequence;
    Deliver(s, closing.get());
    if (!s.listener.Wait(sequence))
        abort();
    std::vector<Wyn::PtzPrePoint> presets;
    s.ptz->GetPrePointList(camera.c_str(), &presets);
    for (const Wyn::PtzPrePoint& p : presets)
        if (!memchr(p.name, '\0', sizeof p.name))
            abort();
    return 0;
}
