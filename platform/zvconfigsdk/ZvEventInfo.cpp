#include "zvconfigsdk/ZvEventInfo.h"

#include <cstring>

namespace {
class Reader {
public:
    Reader(const unsigned char* d, int n) : m_data(d), m_len(n > 0 ? n : 0) {}
    uint8_t Byte(int at) const { return at >= 0 && at < m_len ? m_data[at] : 0; }
    int32_t I32(int at) const
    {
        return int32_t(uint32_t(Byte(at)) | uint32_t(Byte(at + 1)) << 8 | uint32_t(Byte(at + 2)) << 16 |
                       uint32_t(Byte(at + 3)) << 24);
    }
    int16_t I16(int at) const { return int16_t(uint16_t(Byte(at)) | uint16_t(Byte(at + 1)) << 8); }
    ZvBox Box(int at) const
    {
        ZvBox b;
        b.left = I32(at);
        b.top = I32(at + 4);
        b.right = I32(at + 8);
        b.bottom = I32(at + 12);
        return b;
    }
    ZvPointList Points(int at) const
    {
        ZvPointList l;
        const int32_t n = I32(at);
        l.count = n < 0 ? 0 : (n > ZV_MAX_POINTS ? ZV_MAX_POINTS : n);
        for (int i = 0; i < ZV_MAX_POINTS; ++i) {
            l.points[i].x = I16(at + 4 + i * 4);
            l.points[i].y = I16(at + 6 + i * 4);
        }
        return l;
    }

private:
    const unsigned char* m_data;
    int m_len;
};
} // namespace

int ZV_ParseEventInfo(const unsigned char* info, int length, ZvEventInfoCallback cb, void* user)
{
    if (!info || !cb || length < 4)
        return -1;
    const Reader r(info, length);
    cb(r.I32(0), info + 4, length - 4, 0, 0, user);
    return 0;
}

void ZV_ReadEventRecord(const unsigned char* data, int length, ZvEventRecord& out)
{
    const Reader r(data, data ? length : 0);
    out = ZvEventRecord();
    for (int i = 0; i < 63; ++i)
        out.name[i] = char(r.Byte(i));
    out.direction = r.I32(64);
    out.mode = r.I32(68);
    out.line = r.Points(72);
    out.region = r.Points(156);
    out.line2 = r.Points(240);
    out.box = r.Box(324);
    out.track = r.Points(340);
    const int32_t n = r.I32(424);
    out.objectCount = n < 0 ? 0 : (n > ZV_MAX_OBJECTS ? ZV_MAX_OBJECTS : n);
    for (int i = 0; i < ZV_MAX_OBJECTS; ++i) {
        const int at = 428 + i * 100;
        out.objects[i].box = r.Box(at);
        out.objects[i].track = r.Points(at + 16);
    }
}
