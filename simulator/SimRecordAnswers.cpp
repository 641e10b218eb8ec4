// Recordings of the simulated central server: record lists of the
// organisation's cameras (a few files a day, on the days the record
// calendar of SimAnswers names), the recordings of an alarm and deleted
// recordings. Record tags are answered in SimRecordTagAnswers.cpp.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "protocol/CFLRawResponse.h"
#include "protocol/messages/CFLCUQueryRecord.h"
#include "protocol/messages/CFLCUQueryRecordByAlarmInfo.h"
#include "qbx/DStr.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"
#include "simulator/SimRecordFiles.h"

namespace tolvasim {

namespace {

const size_t kMaxRecords = 240;       // whole entries of one answer
const uint32_t kMaxSpan = 31 * 86400; // the longest range listed
// The hours a camera records each day: [start, end) in local time, and the
// record type of each slot (6 timed, 2 alarm).
const int kSlots[][3] = {{8, 10, 6}, {12, 14, 6}, {18, 20, 2}};

struct Recording {
    uint8_t source = 1;
    uint32_t recordType = 0;
    uint32_t begin = 0, end = 0;
    std::string file;
    uint32_t length = 0;
    uint32_t ssId = 1;
    std::string disk = "disk-01";
    uint32_t handle = 0;
    std::string device;
    uint32_t channel = 0;
};

// Days of a month with recordings, as the record-calendar answer marks them.
bool RecordsOn(int day, bool daily)
{
    return daily || (day % 7 != 0 && day < 28);
}

void Put32(std::string& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xff);
}

void PutText(std::string& b, size_t at, const std::string& t)
{
    memcpy(&b[at], t.data(), t.size() < 63 ? t.size() : 63);
}

// One entry in the narrow (240-byte) or wide (264-byte) layout.
std::string Entry(const Recording& r, bool wide)
{
    std::string b(wide ? 264 : 240, '\0');
    if (wide) {
        Put32(b, 4, r.source);
        Put32(b, 8, r.recordType);
        Put32(b, 20, r.length);
        PutText(b, 24, r.file);
        Put32(b, 100, r.handle);
        PutText(b, 104, r.disk);
        Put32(b, 236, 1);
    } else {
        b[0] = char(r.source);
        Put32(b, 4, r.recordType);
        PutText(b, 20, r.file);
        Put32(b, 84, r.length);
        PutText(b, 100, r.disk);
        Put32(b, 164, r.handle);
        memcpy(&b[236], "1", 1);
    }
    Put32(b, 12, r.begin);
    Put32(b, 16, r.end);
    Put32(b, 96, r.ssId);
    PutText(b, 168, r.device);
    Put32(b, 232, r.channel);
    return b;
}

// The recordings of a camera "device$index" between begin and end.
std::vector<Recording> RecordingsOf(const std::string& camera, uint32_t begin, uint32_t end, uint8_t source, bool daily)
{
    std::vector<Recording> out;
    size_t cut = camera.rfind('$');
    std::string device = camera.substr(0, cut);
    uint32_t channel = uint32_t(atoi(camera.c_str() + cut + 1));
    if (end > begin + kMaxSpan)
        end = begin + kMaxSpan;
    time_t day = time_t(begin);
    struct tm t;
    localtime_r(&day, &t);
    t.tm_hour = t.tm_min = t.tm_sec = 0;
    for (time_t midnight = mktime(&t); midnight < time_t(end) && out.size() < kMaxRecords;) {
        struct tm d;
        localtime_r(&midnight, &d);
        for (const auto& slot : kSlots) {
            if (!RecordsOn(d.tm_mday, daily))
                break;
            struct tm s = d;
            s.tm_hour = slot[0];
            time_t from = mktime(&s);
            s = d;
            s.tm_hour = slot[1];
            time_t to = mktime(&s);
            if (to <= time_t(begin) || from >= time_t(end) || out.size() >= kMaxRecords)
                continue;
            Recording r;
            r.source = source ? source : 1;
            r.recordType = uint32_t(slot[2]);
            r.begin = uint32_t(from);
            r.end = uint32_t(to);
            char name[64];
            snprintf(name, sizeof name, "%s_%u_%04d%02d%02d%02d.dav", device.c_str(), channel, d.tm_year + 1900,
                     d.tm_mon + 1, d.tm_mday, slot[0]);
            r.file = name;
            r.length = uint32_t(to - from) * 256; // about 2 Mbit/s
            r.handle = uint32_t(from / 60);
            r.device = device;
            r.channel = channel;
            out.push_back(r);
        }
        d.tm_mday += 1;
        d.tm_hour = d.tm_min = d.tm_sec = 0;
        midnight = mktime(&d);
    }
    return out;
}

} // namespace

std::string SimRecordFileAt(const std::string& camera, uint32_t t, bool daily)
{
    if (camera.rfind('$') == std::string::npos)
        return std::string();
    for (const Recording& r : RecordingsOf(camera, t, t + 1, 1, daily))
        if (r.begin <= t && t < r.end)
            return r.file;
    return std::string();
}

namespace {

std::string RecordBody(const std::vector<Recording>& list, bool wide)
{
    std::string body;
    for (const Recording& r : list)
        body += Entry(r, wide);
    return body;
}

std::string QueryRecords(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    const auto* q = dynamic_cast<const CFLCUQueryRecordRequest*>(&request);
    if (!q)
        return std::string();
    // A query naming no camera finds nothing; a camera outside the organisation is refused.
    std::vector<Recording> list;
    if (q->cameraid[0] != '\0' && !sim.knownCamera(q->cameraid))
        return SimAnswers::status(request, SIM_INVALID_CAMERA_ID, "Invalid Camera");
    if (q->cameraid[0] != '\0')
        list = RecordingsOf(q->cameraid, q->begintime, q->endtime, q->source, sim.config().recordsDaily);
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r, RecordBody(list, q->flag == 1), HTTP_CT_OCTET_STREAM);
}

// The recordings of an alarm: the first camera of the organisation around the last hour.
std::string AlarmRecords(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    const auto* q = dynamic_cast<const CFLCUQueryRecordByAlarmInfoRequest*>(&request);
    std::vector<std::string> devices = sim.org().deviceIds();
    if (!q || q->AlarmID[0] == '\0' || devices.empty())
        return SimAnswers::status(request, 400, "Not Found");
    uint32_t now = uint32_t(nowSeconds());
    std::vector<Recording> list;
    for (uint32_t i = 0; i < 2; ++i) {
        Recording r;
        r.begin = now - 3600 + i * 1800;
        r.end = r.begin + 1800;
        r.device = devices.front();
        r.channel = 1;
        r.file = r.device + "_alarm_" + std::to_string(i) + ".dav";
        r.length = 1800 * 256;
        r.handle = 9000 + i;
        r.recordType = 2;
        list.push_back(r);
    }
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r, RecordBody(list, false), HTTP_CT_OCTET_STREAM);
}

} // namespace

void RegisterSimRecordAnswers(SimGroupTable& t)
{
    t.Add(OP_cuQueryRecord, &QueryRecords);
    t.Add(OP_queryRecordByAlarmInfo, &AlarmRecords);
}

std::string SimRecordDayValues(const char* month, bool daily)
{
    int year = 0, mon = 0, days = 31;
    if (month && strlen(month) == 6 && strspn(month, "0123456789") == 6 && sscanf(month, "%4d%2d", &year, &mon) == 2 &&
        mon >= 1 && mon <= 12) {
        static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        days = kDays[mon - 1] + (mon == 2 && leap ? 1 : 0);
    }
    std::string out;
    for (int day = 1; day <= days; ++day) {
        if (day > 1)
            out += ',';
        out += RecordsOn(day, daily) ? '1' : '0';
    }
    return out;
}

} // namespace tolvasim
