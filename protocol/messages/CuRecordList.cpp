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
        if (longForm) {
            r.source = (uint8_t)le32(e + 4);
            r.recordType = le32(e + 8);
            r.begintime = le32(e + 12);
            r.endtime = le32(e + 16);
            r.fileLength = le32(e + 20);
            text64(r.filename, e + 24);
            r.value1 = le32(e + 88);
            r.value2 = le32(e + 92);
            r.ssId = le32(e + 96);
            r.handle = le32(e + 100);
            text64(r.diskid, e + 104);
            text64(r.text, e + 168);
            r.value3 = le32(e + 232);
            r.recordFlag = le32(e + 236) == 1 ? 1 : 0;
        } else {
            r.source = (uint8_t)le32(e + 0);
            r.recordType = le32(e + 4);
            r.begintime = le32(e + 12);
            r.endtime = le32(e + 16);
            text64(r.filename, e + 20);
            r.fileLength = le32(e + 84);
            r.value1 = le32(e + 88);
            r.value2 = le32(e + 92);
            r.ssId = le32(e + 96);
            text64(r.diskid, e + 100);
            r.handle = le32(e + 164);
            text64(r.text, e + 168);
            r.value3 = le32(e + 232);
            char digits[5] = {0};
            memcpy(digits, e + 236, 4);
            r.value4 = (uint32_t)qbx::DStr::atoi(digits);
        }
        out.push_back(r);
    }
    return count;
}
