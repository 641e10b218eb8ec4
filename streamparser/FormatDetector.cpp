#include "streamparser/FormatDetector.h"

#include <cstring>
#include <map>

#include "streamparser/HandleMgr.h"
#include "streamparser/LogicData.h"

namespace {

std::map<uint32_t, int>* g_table = nullptr;
bool g_built = false;
CSFMutex g_tableLock;

const std::map<uint32_t, int>& Table()
{
    if (!__atomic_load_n(&g_built, __ATOMIC_ACQUIRE)) {
        CSFAutoMutexLock lock(g_tableLock);
        if (!g_built) {
            static std::map<uint32_t, int> table;
            const std::pair<uint32_t, int> entries[] = {
                {0x000001F2, SP_FMT_HB},    {0x5A565054, SP_FMT_ZVPT}, {0x41564920, SP_FMT_AVI},
                {0x57415645, SP_FMT_WAVE},  {0x000001BA, SP_FMT_PS},   {0x47000000, SP_FMT_TS},
                {0x66747970, SP_FMT_MP4},   {0x1A45DFA3, SP_FMT_MKV},  {0x5A564156, SP_FMT_ZVAV},
                {0x7A766176, SP_FMT_ZVAV},  {0x5A564949, SP_FMT_ZVAV}, {0x000001FC, SP_FMT_NEW},
                {0x000001FD, SP_FMT_NEW},   {0x000001FA, SP_FMT_NEW},  {0x000001FB, SP_FMT_NEW},
                {0x000001B6, SP_FMT_MPEG4}, {0x000001F0, SP_FMT_OLD},  {0xA1DCAB8C, SP_FMT_ASF}};
            for (const auto& e : entries)
                table.insert(e);
            g_table = &table;
            __atomic_store_n(&g_built, true, __ATOMIC_RELEASE);
        }
    }
    return *g_table;
}

const uint8_t kAsfGuid[16] = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                              0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};

}  // namespace

CFormatDetector::CFormatDetector(int mode, int bufferSize) : m_mode(mode), m_bufferSize(bufferSize) { Table(); }

int CFormatDetector::Probe(uint32_t code, int position, CLogicData* window, const uint8_t* buffer, int length)
{
    const auto& table = Table();
    auto it = table.find(code);
    if (it != table.end()) {
        if (code == 0x000001B6 && ++m_mpeg4Count != 2)
            return SP_FMT_NONE;
        if (code == 0x000001F0 && ++m_oldCount != 2)
            return SP_FMT_NONE;
        return it->second;
    }
    if ((code >> 8) == 0x464C56)
        return SP_FMT_FLV;
    if ((code >> 24) == 0x47) {
        for (int k = 1; k <= 3; ++k) {
            int64_t p = int64_t(position) + 188 * k;
            if (p >= int64_t(length) - 1)
                return m_mode == kModeStream ? SP_FMT_MORE : SP_FMT_NONE;
            uint8_t b;
            if (m_mode == kModeStream && window)
                b = window->GetByte(int(p));
            else if (m_mode == kModeFile && buffer)
                b = buffer[p];
            else
                return SP_FMT_NONE;
            if (b != 0x47)
                return SP_FMT_NONE;
        }
        return SP_FMT_TS;
    }
    return SP_FMT_NONE;
}

bool CFormatDetector::ScanWindow(CLogicData* window, IStreamAnalzyer** parser)
{
    ScanState state;
    return ScanWindow(window, parser, state);
}

bool CFormatDetector::ScanWindow(CLogicData* window, IStreamAnalzyer** parser, ScanState& state)
{
    if (!window || !parser)
        return false;
    m_mpeg4Count = state.mpeg4Count;
    m_oldCount = state.oldCount;
    uint32_t code = state.code;
    int i = state.next < 0 ? 0 : state.next;
    for (; i < window->GetLength(); ++i) {
        const uint32_t next = code << 8 | window->GetByte(i);
        const int format = Probe(next, i - 3, window, nullptr, window->GetLength());
        if (format == SP_FMT_MORE)
            break;
        code = next;
        if (format != SP_FMT_NONE) {
            *parser = CreateStreamParserByFormat(format, m_bufferSize);
            return true;
        }
    }
    state.next = i;
    state.code = code;
    state.mpeg4Count = m_mpeg4Count;
    state.oldCount = m_oldCount;
    return false;
}

bool CFormatDetector::ScanBuffer(const uint8_t* data, int length, int* format)
{
    if (!data || !format)
        return false;
    m_mpeg4Count = m_oldCount = 0;
    uint32_t code = 0xFFFFFFFFu;
    for (int i = 0; i < length; ++i) {
        code = code << 8 | data[i];
        if (code == 0xA1DCAB8C && i - 3 + 16 <= length && std::memcmp(data + i - 3, kAsfGuid, 16) == 0) {
            *format = SP_FMT_ASF;
            return true;
        }
        int f = Probe(code, i - 3, nullptr, data, length);
        if (f != SP_FMT_NONE) {
            *format = f;
            return true;
        }
    }
    return false;
}

bool CFormatDetector::CreateByCode(uint32_t code, IStreamAnalzyer** parser)
{
    if (!parser)
        return false;
    const auto& table = Table();
    auto it = table.find(code);
    if (it != table.end()) {
        *parser = CreateStreamParserByFormat(it->second, m_bufferSize);
        return true;
    }
    if (code == 0x00000101) {
        *parser = CreateStreamParserByFormat(SP_FMT_MPEG4, m_bufferSize);
        return true;
    }
    return false;
}
