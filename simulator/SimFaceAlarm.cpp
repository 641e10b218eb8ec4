// A face-recognition alarm (type 579) of a device's channel from the alarm
// server: the face block as alarm data and the "IVSPIC" pictures (small BMP
// files of one colour each: the detected face, then each candidate).
#include <cstdint>
#include <string>

#include "protocol/CFLIvsAlarmTypes.h"
#include "protocol/messages/CFLReportAlarm.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"
#include "simulator/SimPeerServer.h"

namespace tolvasim {

namespace {

const size_t kFaceBlockSize = 105480;
const size_t kPicHeaderSize = 128;
const uint32_t kMaxCandidates = 50;

void PutInt32(std::string& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

void PutText(std::string& b, size_t at, const std::string& text, size_t room)
{
    for (size_t i = 0; i < text.size() && i + 1 < room; ++i)
        b[at + i] = text[i];
}

// A 24-bit BMP of width x height in one colour.
std::string SolidBmp(uint8_t r, uint8_t g, uint8_t b, uint32_t width = 40, uint32_t height = 48)
{
    const uint32_t row = (width * 3 + 3) & ~3u;
    const uint32_t pixels = row * height;
    std::string f(54 + pixels, '\0');
    f[0] = 'B';
    f[1] = 'M';
    PutInt32(f, 2, 54 + pixels);
    PutInt32(f, 10, 54);
    PutInt32(f, 14, 40);
    PutInt32(f, 18, width);
    PutInt32(f, 22, height);
    f[26] = 1;  // planes
    f[28] = 24; // bits per pixel
    PutInt32(f, 34, pixels);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const size_t at = 54 + size_t(y) * row + size_t(x) * 3;
            f[at] = char(b);
            f[at + 1] = char(g);
            f[at + 2] = char(r);
        }
    return f;
}

// Colours of the face (index 0) and the candidates, told apart in pictures.
void ColourOf(uint32_t i, uint8_t& r, uint8_t& g, uint8_t& b)
{
    static const uint8_t table[][3] = {{230, 40, 40}, {40, 200, 60}, {40, 80, 230}, {230, 200, 40}, {200, 40, 200}};
    const uint8_t* c = table[i % 5];
    r = c[0];
    g = c[1];
    b = c[2];
}

} // namespace

int SimPeerServer::ivsFaceAlarm(const std::string& deviceId, uint32_t channel, uint32_t candidates)
{
    if (m_kind != SimPeerKind::Alarm)
        return 0;
    if (candidates > kMaxCandidates)
        candidates = kMaxCandidates;
    std::string block(kFaceBlockSize, '\0');
    std::string pictures(kPicHeaderSize, ' ');
    pictures.replace(0, 6, "IVSPIC");
    uint8_t r, g, b;
    ColourOf(0, r, g, b);
    const std::string face = SolidBmp(r, g, b);
    uint32_t offset = 0;
    PutInt32(block, 600, offset);
    PutInt32(block, 604, uint32_t(face.size()));
    pictures += face;
    offset += uint32_t(face.size());
    PutInt32(block, 852, candidates);
    for (uint32_t i = 0; i < candidates; ++i) {
        const size_t base = 856 + 2072 * size_t(i);
        ColourOf(i + 1, r, g, b);
        const std::string pic = SolidBmp(r, g, b);
        PutText(block, base, "Candidate " + std::to_string(i + 1), 20);
        PutText(block, base + 20, "ID" + std::to_string(1000 + i), 33);
        block[base + 53] = char(i % 2); // 0 man, 1 woman
        PutInt32(block, base + 56, offset);
        PutInt32(block, base + 60, uint32_t(pic.size()));
        block[base + 1656] = char(95 - 5 * i);
        pictures += pic;
        offset += uint32_t(pic.size());
    }

    CFLReportAlarmRequest report;
    report.setSequence(++m_sequence);
    report.AlarmID = "face-" + std::to_string(m_sequence);
    report.DeviceID = deviceId;
    report.DeviceName = "Device " + deviceId;
    report.Channel = channel;
    report.ChannelName = "Channel " + std::to_string(channel);
    report.Type = IVS_ALARM_FACE;
    report.Status = 1;
    report.Time = static_cast<int64_t>(nowSeconds());
    report.AlarmLevel = 2;
    report.Message = "face recognised";
    report.setData(block.data(), uint32_t(block.size()));
    report.setPicData(pictures.data(), uint32_t(pictures.size()));
    if (report.buildBody() != 0)
        return 0;
    return toLoggedIn(
        SimAnswers::encode(report, std::string(report.body(), report.bodyLength()), HTTP_CT_OCTET_STREAM));
}

} // namespace tolvasim
