// Record tags of the simulated central server. Every camera has two tags
// of its own (ids 100 and 101, placed in the asked range); tags added
// through "operateRecordTag" are kept per camera, changed and removed by it,
// and listed by later queries of that camera. A camera is named by its
// channel id ("device$kind$unit$index") or its short form ("device$kind").
// TOLVA_SIM_TAG_SUBJECT, when set, is the subject of tag 101 (texts that a
// client's key=value request cannot carry, such as '&', come this way).
#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "protocol/messages/CFLCUOperateRecordTag.h"
#include "protocol/messages/CFLCUQueryRecordTag.h"
#include "qbx/DStr.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"
#include "simulator/SimRecordTags.h"

namespace tolvasim {

namespace {

enum { TAG_ADD = 1, TAG_MODIFY = 2, TAG_DELETE = 3 };

// The tags added by clients, by id.
struct TagStore {
    std::mutex lock;
    std::map<uint32_t, RecordTag_t> tags;
};

TagStore& Store()
{
    static TagStore store;
    return store;
}

bool KnownTagCamera(SimAnswers& sim, const std::string& camera)
{
    return sim.knownCamera(camera) || sim.org().hasDevice(camera.substr(0, camera.find('$')));
}

std::string QueryTags(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    const auto* q = dynamic_cast<const CFLCUQueryRecordTagRequest*>(&request);
    if (!q || !KnownTagCamera(sim, q->cameraid))
        return SimAnswers::status(request, SIM_INVALID_CAMERA_ID, "Invalid Camera");
    CFLCUQueryRecordTagResponse r;
    copyIdentity(r, request, 200, "OK");
    const char* second = std::getenv("TOLVA_SIM_TAG_SUBJECT");
    const char* subjects[] = {"Van at the gate", second && *second ? second : "Person at the fence"};
    for (uint32_t i = 0; i < 2; ++i) {
        RecordTag_t t;
        t.tagid = 100 + i;
        qbx::DStr::strcpy_x(t.cameraId, sizeof t.cameraId, q->cameraid);
        t.source = 1;
        t.tagtime = q->begintime + (q->endtime > q->begintime ? (q->endtime - q->begintime) * (i + 1) / 3 : 0);
        t.endtime = t.tagtime + 60;
        qbx::DStr::strcpy_x(t.subject, sizeof t.subject, subjects[i]);
        qbx::DStr::strcpy_x(t.content, sizeof t.content, "marked by the operator");
        t.ownerid = 1;
        t.ownertime = t.tagtime;
        r.tags.push_back(t);
    }
    {
        TagStore& store = Store();
        std::lock_guard<std::mutex> g(store.lock);
        for (const auto& kept : store.tags)
            if (std::string(kept.second.cameraId) == q->cameraid)
                r.tags.push_back(kept.second);
    }
    if (r.buildBody() != 0)
        return std::string();
    return SimAnswers::encode(r, std::string(r.getBody(), size_t(r.getBodyLength())), HTTP_CT_TEXT_XML);
}

std::string OperateTag(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    static std::atomic<uint32_t> nextTag{200};
    const auto* q = dynamic_cast<const CFLCUOperateRecordTagRequest*>(&request);
    if (!q)
        return std::string();
    CFLCUOperateRecordTagResponse r;
    copyIdentity(r, request, 200, "OK");
    r.operationType = q->operationType;
    r.id = q->id != 0 ? q->id : ++nextTag;
    TagStore& store = Store();
    std::lock_guard<std::mutex> g(store.lock);
    if (q->operationType == TAG_DELETE) {
        store.tags.erase(r.id);
    } else if (q->operationType == TAG_ADD || (q->operationType == TAG_MODIFY && store.tags.count(r.id))) {
        RecordTag_t& t = store.tags[r.id];
        t.tagid = r.id;
        qbx::DStr::strcpy_x(t.cameraId, sizeof t.cameraId, q->cameraid);
        t.source = int32_t(q->source);
        t.tagtime = uint64_t(q->time);
        t.endtime = uint64_t(q->endtime > q->time ? q->endtime : q->time + 60);
        qbx::DStr::strcpy_x(t.subject, sizeof t.subject, q->subject);
        qbx::DStr::strcpy_x(t.content, sizeof t.content, q->content);
        t.ownerid = q->owner;
        t.ownertime = uint64_t(q->ownerTime);
        qbx::DStr::strcpy_x(t.picURL, sizeof t.picURL, q->url);
    }
    return SimAnswers::encode(r);
}

} // namespace

std::string SimRecordTagReport()
{
    TagStore& store = Store();
    std::lock_guard<std::mutex> g(store.lock);
    std::string out = "ok tags count=" + std::to_string(store.tags.size());
    for (const auto& kept : store.tags)
        out += " " + std::to_string(kept.first) + ":" + kept.second.cameraId;
    return out;
}

void RegisterSimRecordTagAnswers(SimGroupTable& t)
{
    t.Add(OP_queryRecordTag, &QueryTags);
    t.Add(OP_operateRecordTag, &OperateTag);
}

} // namespace tolvasim
