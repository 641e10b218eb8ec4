#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoTime.h"
#include <atomic>
#include <cstdint>
#include <cstring>

namespace Pavo {

void NetPduMsg::SetData(int32_t length, const char* bytes)
{
    if (!bytes || length <= 0)
        return;
    std::unique_ptr<char[]> buf(new (std::nothrow) char[size_t(length) + 1]);
    if (!buf)
        return;
    std::memcpy(buf.get(), bytes, size_t(length));
    buf[size_t(length)] = '\0';
    m_data = std::move(buf);
    m_length = length;
}

namespace {
std::atomic<size_t> g_blockMax{SIZE_MAX};
} // namespace

size_t PavoBlock::MaxLength()
{
    return g_blockMax.load();
}

void PavoBlock::SetMaxLength(size_t length)
{
    g_blockMax.store(length);
}

bool PavoBlock::Set(const char* data, int32_t length)
{
    // The copy is made before the old bytes go: data may point into them.
    std::unique_ptr<char[]> buf;
    if (data && length > 0) {
        if (size_t(length) <= MaxLength())
            buf.reset(new (std::nothrow) char[size_t(length) + 1]);
        if (!buf) {
            m_data.reset();
            m_length = 0;
            return false;
        }
        std::memcpy(buf.get(), data, size_t(length));
        buf[size_t(length)] = '\0';
    }
    m_data = std::move(buf);
    m_length = m_data ? length : 0;
    return true;
}

CleanupMsg::CleanupMsg() : PavoCBMessage(PAVO_CMD_CLEANUP, PAVO_KIND_NOTIFY), nWindowMs(PavoTime::GetNowMs()) {}

int32_t VideoAlarmDealState(int64_t mask)
{
    if (mask < 0)
        return -1;
    int32_t pos = 0;
    while (mask) {
        ++pos;
        mask >>= 1;
    }
    return pos;
}

} // namespace Pavo
