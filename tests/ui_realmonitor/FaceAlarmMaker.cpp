#include "FaceAlarmMaker.h"

#include <cstring>

namespace rmtest {
namespace {
void PutInt32(QByteArray& b, int offset, qint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[offset + i] = char((quint32(v) >> (8 * i)) & 0xFF);
}

void PutText(QByteArray& b, int offset, const std::string& text)
{
    for (size_t i = 0; i < text.size(); ++i)
        b[offset + int(i)] = text[i];
}
} // namespace

QByteArray FaceAlarm::AlarmData() const
{
    QByteArray b(105480, '\0');
    int offset = 0;
    PutInt32(b, 600, offset + faceOffsetShift);
    PutInt32(b, 604, face.size());
    offset += face.size();
    PutInt32(b, 852, candidates.size());
    for (int i = 0; i < candidates.size() && i < 50; ++i) {
        const int base = 856 + 2072 * i;
        const Candidate& c = candidates[i];
        PutText(b, base, c.name);
        PutText(b, base + 20, c.idCode);
        b[base + 53] = char(c.sex);
        PutInt32(b, base + 56, offset + c.offsetShift);
        PutInt32(b, base + 60, c.picture.size());
        b[base + 1656] = char(c.similarity);
        offset += c.picture.size();
    }
    return b;
}

QByteArray FaceAlarm::PicData() const
{
    QByteArray b(128, ' ');
    memcpy(b.data(), tag, strlen(tag));
    b += face;
    for (const Candidate& c : candidates)
        b += c.picture;
    return b;
}

} // namespace rmtest
