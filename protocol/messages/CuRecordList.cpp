#include "protocol/messages/CuRecordList.h"

#include <cstring>
#include <string>

#include "qbx/DStr.h"
#include "protocol/messages/CuFieldSet.h"

namespace {

uint32_t le32(const char* p)
{
    const unsigned char* u = (const unsigned char*)p;
    return (uint32_t)u[0] | ((uint32_t)u[1] << 8) | ((uint32_t)u[2] << 16) | ((uint32_t)u[3] << 24);
}

void text64(char (&dst)[64], const char* src)
{
    std::string t(src, strnlen(src, 64));
    cuCopyText(dst, sizeof dst, t.c_str());
}

// Byte offsets of the fields the two entry forms share but place apart.
struct Layout {
    size_t source, recordType, begintime, endtime, fileLength, filename, value1, value2, ssId, handle, diskid;
};
const Layout kLong = {4, 8, 12, 16, 20, 24, 88, 92, 96, 100, 104};
const Layout kShort = {0, 4, 12, 16, 84, 20, 88, 92, 96, 164, 100};

} // namespace

size_t CuRecordList::read(const char* data, size_t length, bool longForm, std::vector<CuRecordEntry>& out)
{
    if (!data)
        return 0;
    size_t size = longForm ? kLongEntry : kShortEntry;
    size_t count = length / size;
    for (size_t i = 0; i < count; ++i) {
        const char* e = data + i * size;
        CuRecordEntry r;
        const Layout& l = longForm ? kLong : kShort;
        r.source = (uint8_t)le32(e + l.source);
        r.recordType = le32(e + l.recordType);
        r.begintime = le32(e + l.begintime);
        r.endtime = le32(e + l.endtime);
        r.fileLength = le32(e + l.fileLength);
        text64(r.filename, e + l.filename);
        r.value1 = le32(e + l.value1);
        r.value2 = le32(e + l.value2);
        r.ssId = le32(e + l.ssId);
        r.handle = le32(e + l.handle);
        text64(r.diskid, e + l.diskid);
        text64(r.text, e + 168);
        r.value3 = le32(e + 232);
        if (longForm) {
            r.recordFlag = le32(e + 236) == 1 ? 1 : 0;
        } else {
            char digits[5] = {0};
            memcpy(digits, e + 236, 4);
            r.value4 = (uint32_t)qbx::DStr::atoi(digits);
        }
        out.push_back(r);
    }
    return count;
}
