#include "sdk/Module/DMSClientAnswerBody.h"

#include <cstring>

#include "qbx/DXml.h"

namespace Pavo {

namespace {

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Elements of node: the text ones as values, the others as groups.
void ReadChildren(const qbx::pugi::xml_node& node, DMSClientAnswerBody::Values& values,
                  std::vector<std::pair<std::string, DMSClientAnswerBody::Values>>* groups)
{
    for (qbx::pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != qbx::pugi::node_element)
            continue;
        if (child.first_child().type() == qbx::pugi::node_element && groups) {
            DMSClientAnswerBody::Values inner;
            ReadChildren(child, inner, nullptr);
            groups->push_back({child.name(), inner});
        } else {
            values.push_back({child.name(), child.text().get()});
        }
    }
}

} // namespace

bool DMSClientAnswerBody::Read(const char* body, int length)
{
    values.clear();
    groups.clear();
    if (!body || length <= 0)
        return false;
    const std::string text(body, strnlen(body, size_t(length)));
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return false;
    if (text[first] == '<') {
        qbx::pugi::xml_document doc;
        if (!doc.load_buffer(text.data(), text.size()))
            return false;
        ReadChildren(doc.document_element(), values, &groups);
        return true;
    }
    if (text.find('=') == std::string::npos)
        return false;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('&', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string pair = text.substr(at, end - at);
        const size_t eq = pair.find('=');
        if (eq != std::string::npos)
            values.push_back({Trimmed(pair.substr(0, eq)), Trimmed(pair.substr(eq + 1))});
        at = end + 1;
    }
    return true;
}

std::string DMSClientAnswerBody::Get(const Values& from, const std::string& key)
{
    for (const auto& v : from)
        if (v.first == key)
            return v.second;
    return std::string();
}

std::string DMSClientAnswerBody::Get(const std::string& key) const
{
    return Get(values, key);
}

} // namespace Pavo
