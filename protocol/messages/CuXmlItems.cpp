#include "protocol/messages/CuXmlItems.h"
#include "protocol/XmlText.h"

#include <cstdlib>

namespace CuXmlItems {

const TiXmlElement* parse(TiXmlDocument& doc, const char* data, int length)
{
    if (!data || length <= 0)
        return nullptr;
    if (!ParseXmlText(doc, data, size_t(length)))
        return nullptr;
    return doc.RootElement();
}

int32_t int32Of(const TiXmlElement* e, const char* name)
{
    const char* v = e->Attribute(name);
    return v ? int32_t(strtol(v, nullptr, 10)) : 0;
}

int64_t int64Of(const TiXmlElement* e, const char* name)
{
    const char* v = e->Attribute(name);
    return v ? int64_t(strtoll(v, nullptr, 10)) : 0;
}

double doubleOf(const TiXmlElement* e, const char* name)
{
    const char* v = e->Attribute(name);
    return v ? strtod(v, nullptr) : 0.0;
}

std::string textOf(const TiXmlElement* e, const char* name)
{
    const char* v = e->Attribute(name);
    return v ? std::string(v) : std::string();
}

} // namespace CuXmlItems
