#include "protocol/messages/CFLCUQueryAlarmEx.h"

#include "qbx/DPrintLog.h"

CFLCUQueryAlarmExRequest::CFLCUQueryAlarmExRequest() : CuAlarmQuery(OP_cuQueryAlarmEx) {}

void CFLCUQueryAlarmExRequest::bind(CuFieldSet& fs)
{
    bindQuery(fs);
    // Written and read as its unsigned form: -1 travels as 4294967295.
    fs.add("handle", reinterpret_cast<uint32_t&>(handle));
    fs.add("handle_user", handle_user);
    fs.add("handle_date", handle_date);
    fs.add("handle_message", handle_message);
}

namespace {

uint32_t le32(const char* p)
{
    const unsigned char* u = (const unsigned char*)p;
    return (uint32_t)u[0] | ((uint32_t)u[1] << 8) | ((uint32_t)u[2] << 16) | ((uint32_t)u[3] << 24);
}

void putLe32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back((char)((v >> (8 * i)) & 0xff));
}

} // namespace

CFLCUQueryAlarmExResponse::CFLCUQueryAlarmExResponse() : CuSeparateResponse(OP_cuQueryAlarmEx) {}

int CFLCUQueryAlarmExResponse::unpackRecords(const char* bytes, int length)
{
    if (!bytes || length < 4) {
        QBX_ERROR("messages", "alarm record list of %d bytes has no total", bytes ? length : -1);
        return -1;
    }
    int32_t total = (int32_t)le32(bytes);
    if (total <= 0) {
        QBX_ERROR("messages", "alarm record list with a total of %d", total);
        return -1;
    }
    // Never past the bytes received, whatever total says.
    size_t end = 4 + (size_t)total;
    if (end > (size_t)length)
        end = (size_t)length;
    size_t pos = 4;
    while (end - pos > 4) {
        uint32_t n = le32(bytes + pos);
        pos += 4;
        if (n > end - pos) {
            QBX_ERROR("messages", "alarm record of %u bytes runs past the body", n);
            break;
        }
        records.emplace_back(bytes + pos, (size_t)n);
        pos += n;
    }
    return 0;
}

int CFLCUQueryAlarmExResponse::packRecords()
{
    if (records.empty())
        return -1;
    m_packed.clear();
    putLe32(m_packed, 0);
    for (const std::string& r : records) {
        if (r.empty())
            continue;
        putLe32(m_packed, (uint32_t)r.size());
        m_packed += r;
    }
    uint32_t total = (uint32_t)m_packed.size() - 4;
    for (int i = 0; i < 4; ++i)
        m_packed[i] = (char)((total >> (8 * i)) & 0xff);
    setContentLength((int)m_packed.size());
    return 0;
}
