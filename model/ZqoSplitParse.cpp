#include "model/ZqoSplitParse.h"

#include <strings.h>

#include <cstring>
#include <string_view>

#include "model/ZqoParallel.h"

namespace Zqo {

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The text is UTF-8 by its declaration: other encodings and byte-order marks
// are parsed whole.
bool DeclaredUtf8(std::string_view text)
{
    if (text.substr(0, 5) != "<?xml" || text.size() < 6 || !IsSpace(text[5]))
        return false;
    size_t end = text.find("?>");
    if (end == std::string_view::npos || end > 512)
        return false;
    std::string_view decl = text.substr(0, end);
    size_t e = decl.find("encoding");
    if (e == std::string_view::npos)
        return true;
    size_t p = e + 8;
    while (p < decl.size() && IsSpace(decl[p]))
        ++p;
    if (p >= decl.size() || decl[p] != '=')
        return false;
    ++p;
    while (p < decl.size() && IsSpace(decl[p]))
        ++p;
    if (p >= decl.size() || (decl[p] != '"' && decl[p] != '\''))
        return false;
    size_t q = decl.find(decl[p], p + 1);
    if (q == std::string_view::npos)
        return false;
    std::string_view name = decl.substr(p + 1, q - p - 1);
    return name.size() == 5 && !strncasecmp(name.data(), "utf-8", 5);
}

// Position of the first "<tag" followed by a space, '>' or '/', from 'from' on.
size_t FindTag(std::string_view text, std::string_view tag, size_t from)
{
    for (size_t p = text.find(tag, from); p != std::string_view::npos; p = text.find(tag, p + 1)) {
        size_t after = p + tag.size();
        if (after < text.size() && (IsSpace(text[after]) || text[after] == '>' || text[after] == '/'))
            return p;
    }
    return std::string_view::npos;
}

// End of the start tag that begins at p (just past its '>'), or npos for an
// empty-element tag or anything else than name="value" attributes.
size_t StartTagEnd(std::string_view text, size_t p)
{
    p = text.find_first_of(" \t\r\n/>", p);
    while (p < text.size()) {
        while (p < text.size() && IsSpace(text[p]))
            ++p;
        if (p >= text.size() || text[p] == '/')
            return std::string_view::npos;
        if (text[p] == '>')
            return p + 1;
        p = text.find_first_of(" \t\r\n=/>", p);
        while (p < text.size() && IsSpace(text[p]))
            ++p;
        if (p >= text.size() || text[p] != '=')
            return std::string_view::npos;
        ++p;
        while (p < text.size() && IsSpace(text[p]))
            ++p;
        if (p >= text.size() || (text[p] != '"' && text[p] != '\''))
            return std::string_view::npos;
        size_t q = text.find(text[p], p + 1);
        if (q == std::string_view::npos)
            return std::string_view::npos;
        p = q + 1;
    }
    return std::string_view::npos;
}

} // namespace

bool ZqoSplitParse::Parse(const char* data, size_t length, int threads)
{
    if (!data || threads < 2)
        return false;
    std::string_view text(data, length);
    if (!DeclaredUtf8(text))
        return false;
    const size_t devices = FindTag(text, "<Devices", 0);
    if (devices == std::string_view::npos)
        return false;
    const size_t inner = StartTagEnd(text, devices);
    const size_t close = text.rfind("</Devices");
    if (inner == std::string_view::npos || close == std::string_view::npos || close < inner ||
        close - inner < MIN_SPLIT_BYTES)
        return false;
    // A zero byte ends the text for the whole parse, but would only end one
    // run here and leave the devices after it unread.
    if (std::memchr(data + inner, 0, close - inner))
        return false;

    // Runs start at a device element's '<'. One that starts inside a comment,
    // a CDATA section, an instruction or an attribute value leaves the run
    // before it unfinished, and that run fails to parse.
    const size_t parts = std::min<size_t>(threads - 1, (close - inner) / MIN_RUN_BYTES);
    std::vector<size_t> starts{inner};
    for (size_t k = 1; k < parts; ++k) {
        size_t p = FindTag(text.substr(0, close), "<Device", inner + (close - inner) * k / parts);
        if (p == std::string_view::npos)
            break;
        if (p > starts.back())
            starts.push_back(p);
    }
    starts.push_back(close);

    m_outerText.reserve(inner + (length - close));
    m_outerText.assign(data, data + inner);
    m_outerText.insert(m_outerText.end(), data + close, data + length);
    const size_t runs = starts.size() - 1;
    m_runs.clear();
    for (size_t k = 0; k < runs; ++k)
        m_runs.push_back(std::make_unique<pugi::xml_document>());
    std::vector<pugi::xml_parse_result> results(runs + 1);
    RunParts(static_cast<int>(runs + 1), [&](int part) {
        if (part == static_cast<int>(runs)) {
            results[runs] = m_outer.load_buffer_inplace(m_outerText.data(), m_outerText.size(), pugi::parse_default,
                                                        pugi::encoding_auto);
            return;
        }
        // A document type declaration passes at the top of a fragment but
        // not inside an element: it is kept as a node to be seen.
        const char* from = data + starts[part];
        results[part] = m_runs[part]->load_buffer(from, starts[part + 1] - starts[part],
                                                  pugi::parse_default | pugi::parse_fragment | pugi::parse_doctype,
                                                  pugi::encoding_utf8);
    });
    for (const pugi::xml_parse_result& r : results)
        if (!r)
            return false;
    // The "Devices" element read from the outer document must be the one cut
    // out here, left without children.
    pugi::xml_node devs = m_outer.child("Organization").child("Devices");
    if (!devs || devs.name() != m_outerText.data() + devices + 1 || devs.first_child())
        return false;
    m_lists.clear();
    for (const auto& run : m_runs) {
        for (pugi::xml_node n = run->first_child(); n; n = n.next_sibling())
            if (n.type() == pugi::node_doctype)
                return false;
        m_lists.push_back(*run);
    }
    return true;
}

} // namespace Zqo
