// The input is a run of payloads: a kind byte (0 car information, 1 picture
// chunk, 2 last chunk of a picture, others as they come), a length byte and
// that many bytes; car information is padded to its record size, its
// picture count taken from its length byte. Oracle: a completed set holds
// the announced number of pictures (1 to 9), each the bytes of its chunks in
// order, numbered from 0, and its texts end inside their fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "components/ANPRMonitor/CANPRRtpParser.h"
#include "components/ANPRMonitor/CCarPicInfo.h"
#include "components/ANPRMonitor/CCarPicInfoPool.h"

namespace {

bool Terminated(const char* text, size_t size)
{
    return memchr(text, '\0', size) != nullptr;
}

void Check(Wyn::CCarPicInfo* record, const std::vector<std::string>& pictures)
{
    Wyn::CAR_INFO_EX_T* block = record->GetCarInfo();
    const int count = record->GetPicCount();
    if (count < 1 || size_t(count) != pictures.size() ||
        block->info.nPicCount != count)
        abort();
    if (!Terminated(block->szChannelId, sizeof block->szChannelId) ||
        !Terminated(block->szTempDir, sizeof block->szTempDir) ||
        !Terminated(block->szChannelName, sizeof block->szChannelName))
        abort();
    int index = 0;
    for (const Wyn::ANPR_PIC_DATA& pic : record->GetPicList()) {
        if (pic._iIndex != index || pic._ibufLen != int(pic._buf.size()) || pic._buf != pictures[size_t(index)])
            abort();
        ++index;
    }
    if (index != count)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static qbx::DMutex poolLock;
    static Wyn::CCarPicInfoPool pool;
    Wyn::CANPRRtpParser parser(7, &pool, "Gate lane 1", &poolLock);
    std::vector<std::string> pictures; // pictures of the set in progress
    std::string chunks;                // the picture in progress
    bool inSet = false;
    int announced = 0;
    size_t at = 0;
    while (at + 2 <= size) {
        const int kind = data[at];
        size_t length = data[at + 1];
        at += 2;
        if (length > size - at)
            length = size - at;
        std::vector<char> payload(reinterpret_cast<const char*>(data) + at,
                                  reinterpret_cast<const char*>(data) + at + length);
        at += length;
        if (kind == Wyn::ANPR_CAR_INFO) {
            payload.resize(sizeof(Wyn::CAR_INFO_T));
            const int32_t count = int32_t(length % 12);
            memcpy(payload.data() + offsetof(Wyn::CAR_INFO_T, nPicCount), &count, sizeof count);
        } else if (payload.empty()) {
            continue;
        }
        const int rc = parser.PutRtpPacket(int(payload.size()), "ch-1", 7, payload.data(), kind);
        if (kind == Wyn::ANPR_CAR_INFO) {
            announced = int(length % 12);
            inSet = announced >= 1;
            pictures.clear();
            chunks.clear();
        } else if ((kind == Wyn::BAY_PICDATA_RECIVE || kind == Wyn::BAY_PICDATA_OVER) && inSet) {
            chunks.append(payload.data(), payload.size());
            if (kind == Wyn::BAY_PICDATA_OVER) {
                pictures.push_back(chunks);
                chunks.clear();
            }
        }
        if (rc == 0) {
            if (!inSet || int(pictures.size()) != announced)
                abort();
            Wyn::CCarPicInfo* record = parser.TakeRecord();
            if (!record)
                abort();
            Check(record, pictures);
            record->Release();
            inSet = false;
            pictures.clear();
        } else if (inSet && int(pictures.size()) == announced) {
            abort();
        }
        if (parser.InProgress() != inSet)
            abort();
    }
    return 0;
}
