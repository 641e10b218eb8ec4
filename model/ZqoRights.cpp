#include "model/ZqoRights.h"

namespace Zqo {

ZqoBase* ZqoRights::Clone() const
{
    ZqoRights* r = new ZqoRights;
    r->CopyFrom(*this);
    return r;
}

int ZqoRights::CopyFrom(const ZqoBase&)
{
    return 0;
}

int ZqoRights::ReadXml(pugi::xml_node element)
{
    pugi::xml_attribute a = element.attribute("rights");
    if (!a)
        return -1;
    m_mask = FromBin(a.value());
    return 0;
}

int ZqoRights::WriteXml(pugi::xml_node)
{
    return 0;
}

bool ZqoRights::HasRight(int32_t right) const
{
    uint64_t wide = static_cast<uint64_t>(static_cast<int64_t>(right));
    return (m_mask & wide) != 0;
}

uint64_t ZqoRights::FromBin(const char* text)
{
    if (!text)
        return 0;
    uint64_t v = 0;
    for (const char* p = text; *p == '0' || *p == '1'; ++p) {
        if (v >> 63)
            return ~uint64_t(0);
        v = (v << 1) | uint64_t(*p - '0');
    }
    return v;
}

std::string ZqoRights::ToBin(uint64_t mask)
{
    if (mask == 0)
        return "0";
    char buf[65];
    int n = 0;
    for (int bit = 63; bit >= 0; --bit) {
        if (n == 0 && !((mask >> bit) & 1))
            continue;
        buf[n++] = ((mask >> bit) & 1) ? '1' : '0';
    }
    return std::string(buf, n);
}

} // namespace Zqo
