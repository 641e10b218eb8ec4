#include "model/ZqoSplitParse.h"

#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "model/ZqoElemTree.h"
#include "model/ZqoParallel.h"
#include "model/ZqoRunScanner.h"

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

// Position of tag (two bytes or more) in text from 'from' on, or npos. The
// places where both its first and its last byte stand are found 16 at a
// time: few of them in an organisation's text start another tag.
size_t Find(std::string_view text, std::string_view tag, size_t from)
{
    if (from > text.size() || tag.size() > text.size() - from)
        return std::string_view::npos;
    const size_t n = tag.size();
    const char* p = text.data() + from;
    // The last place tag may start.
    const char* const last = text.data() + (text.size() - n);
#ifdef __SSE2__
    const __m128i first = _mm_set1_epi8(tag[0]), end = _mm_set1_epi8(tag[n - 1]);
    for (; last - p >= 15; p += 16) {
        const __m128i a = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), first);
        const __m128i b = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 1)), end);
        for (unsigned m = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(a, b))); m; m &= m - 1) {
            const char* at = p + __builtin_ctz(m);
            if (!memcmp(at + 1, tag.data() + 1, n - 2))
                return static_cast<size_t>(at - text.data());
        }
    }
#endif
    for (; p <= last; ++p)
        if (*p == tag[0] && !memcmp(p, tag.data(), n))
            return static_cast<size_t>(p - text.data());
    return std::string_view::npos;
}

// Position of the first "<tag" followed by a space, '>' or '/', from 'from' on.
size_t FindTag(std::string_view text, std::string_view tag, size_t from)
{
    for (size_t p = Find(text, tag, from); p != std::string_view::npos; p = Find(text, tag, p + 1)) {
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

// How many of the n bytes at p are '<' (lt) and '=' (eq).
void CountMarks(const char* p, size_t n, size_t& lt, size_t& eq)
{
    lt = eq = 0;
    size_t i = 0;
#ifdef __SSE2__
    // Per-lane counts of up to 255 blocks, then summed.
    while (i + 16 <= n) {
        __m128i lanesLt = _mm_setzero_si128(), lanesEq = _mm_setzero_si128();
        for (int k = 0; k < 255 && i + 16 <= n; ++k, i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            lanesLt = _mm_sub_epi8(lanesLt, _mm_cmpeq_epi8(v, _mm_set1_epi8('<')));
            lanesEq = _mm_sub_epi8(lanesEq, _mm_cmpeq_epi8(v, _mm_set1_epi8('=')));
        }
        const __m128i sumLt = _mm_sad_epu8(lanesLt, _mm_setzero_si128());
        const __m128i sumEq = _mm_sad_epu8(lanesEq, _mm_setzero_si128());
        lt += static_cast<size_t>(_mm_cvtsi128_si32(sumLt) + _mm_extract_epi16(sumLt, 4));
        eq += static_cast<size_t>(_mm_cvtsi128_si32(sumEq) + _mm_extract_epi16(sumEq, 4));
    }
#endif
    for (; i < n; ++i) {
        lt += p[i] == '<';
        eq += p[i] == '=';
    }
}

} // namespace

bool ZqoSplitParse::Plan(const char* data, size_t length, size_t runBytes, size_t maxParts)
{
    if (!data)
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

    // Runs start at a device element's '<'. One that starts inside a comment,
    // a CDATA section, an instruction or an attribute value leaves the run
    // before it unfinished, and that run fails to parse.
    const size_t parts = std::min(maxParts, (close - inner) / runBytes);
    m_starts.assign(1, inner);
    for (size_t k = 1; k < parts; ++k) {
        size_t p = FindTag(text.substr(0, close), "<Device", inner + (close - inner) * k / parts);
        if (p == std::string_view::npos)
            break;
        if (p > m_starts.back())
            m_starts.push_back(p);
    }
    m_starts.push_back(close);

    m_text = data;
    m_length = length;
    m_devices = devices;
    m_inner = inner;
    m_close = close;
    CopyOuter();
    return true;
}

void ZqoSplitParse::CopyOuter()
{
    const size_t length = m_inner + (m_length - m_close);
    m_outerText.reserve(length + ZqoRunScanner::PADDING);
    m_outerText.assign(m_text, m_text + m_inner);
    m_outerText.insert(m_outerText.end(), m_text + m_close, m_text + m_length);
    m_outerText.resize(length + ZqoRunScanner::PADDING, '\0');
}

size_t ZqoSplitParse::OuterLength() const
{
    return m_outerText.size() - ZqoRunScanner::PADDING;
}

bool ZqoSplitParse::ParseOuterText()
{
    return m_outer.load_buffer_inplace(m_outerText.data(), OuterLength(), pugi::parse_default, pugi::encoding_auto);
}

bool ZqoSplitParse::OuterFits() const
{
    pugi::xml_node devs = m_outer.child("Organization").child("Devices");
    return devs && devs.name() == m_outerText.data() + m_devices + 1 && !devs.first_child();
}

bool ZqoSplitParse::ScannedOuterFits() const
{
    const ZqoElem org = Named(m_outerScan.Root().FirstChild(), "Organization");
    if (!org)
        return false;
    const ZqoElem devs = Named(org.FirstChild(), "Devices");
    return devs && devs.Name() == m_outerText.data() + m_devices + 1 && !devs.FirstChild();
}

bool ZqoSplitParse::ParseRun(size_t k, pugi::xml_document& doc, std::vector<char>* copy) const
{
    // A document type declaration passes at the top of a fragment but not
    // inside an element: it is kept as a node to be seen.
    const unsigned options = pugi::parse_default | pugi::parse_fragment | pugi::parse_doctype;
    const char* from = m_text + m_starts[k];
    const size_t size = m_starts[k + 1] - m_starts[k];
    // A zero byte ends the text for the whole parse, but would only end this
    // run here and leave the devices after it unread. (The scanner refuses
    // one itself.)
    if (std::memchr(from, 0, size))
        return false;
    pugi::xml_parse_result r;
    if (copy) {
        // Parsed in place, a buffer's last character gives way to the end
        // mark: a zero after the run keeps text at its end whole.
        CopyRun(k, *copy);
        r = doc.load_buffer_inplace(copy->data(), size + 1, options, pugi::encoding_utf8);
    } else {
        r = doc.load_buffer(from, size, options, pugi::encoding_utf8);
    }
    if (!r)
        return false;
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_doctype)
            return false;
    return true;
}

void ZqoSplitParse::CopyRun(size_t k, std::vector<char>& copy) const
{
    copy.assign(m_text + m_starts[k], m_text + m_starts[k + 1]);
    copy.resize(copy.size() + ZqoRunScanner::PADDING, '\0');
}

bool ZqoSplitParse::Parse(const char* data, size_t length, int threads)
{
    if (threads < 2 || !Plan(data, length, MIN_RUN_BYTES, threads - 1))
        return false;
    const size_t runs = m_starts.size() - 1;
    m_runs.clear();
    for (size_t k = 0; k < runs; ++k)
        m_runs.push_back(std::make_unique<pugi::xml_document>());
    std::vector<char> ok(runs + 1);
    RunParts(static_cast<int>(runs + 1), [&](int part) {
        if (part == static_cast<int>(runs))
            ok[runs] = ParseOuterText();
        else
            ok[part] = ParseRun(part, *m_runs[part], nullptr);
    });
    for (char r : ok)
        if (!r)
            return false;
    if (!OuterFits())
        return false;
    m_lists.clear();
    for (const auto& run : m_runs)
        m_lists.push_back(*run);
    return true;
}

bool ZqoSplitParse::ParseOuter(const char* data, size_t length)
{
    return Plan(data, length, STREAM_RUN_BYTES, SIZE_MAX) && ParseOuterText() && OuterFits();
}

bool ZqoSplitParse::ScanOuter(const char* data, size_t length)
{
    m_outerScanned = false;
    if (!Plan(data, length, STREAM_RUN_BYTES, SIZE_MAX))
        return false;
    // The declaration, which the scanner does not read, ends at its first
    // "?>" (the plan has checked it), as for pugixml, which skips it.
    const size_t decl = std::string_view(m_outerText.data(), m_inner).find("?>");
    if (decl != std::string_view::npos) {
        // Every element and attribute has its '<' and '=': the tree is sized
        // once rather than grown.
        char* const body = m_outerText.data() + decl + 2;
        const size_t size = OuterLength() - decl - 2;
        size_t elements, attrs;
        CountMarks(body, size, elements, attrs);
        m_outerScan.Tree().Reserve(elements + 1, attrs);
        m_outerScanned = m_outerScan.Scan(body, size) && ScannedOuterFits();
    }
    if (m_outerScanned)
        return true;
    // The scanner cut names and values in place: pugixml parses a fresh copy.
    CopyOuter();
    if (!ParseOuterText() || !OuterFits())
        return false;
    m_outerTree.BuildSized(m_outer);
    return true;
}

bool ZqoSplitParse::ReadRuns(const std::function<void(pugi::xml_node)>& read)
{
    pugi::xml_document doc;
    std::vector<char> copy;
    for (size_t k = 0; k + 1 < m_starts.size(); ++k) {
        if (!ParseRun(k, doc, &copy))
            return false;
        read(doc);
    }
    return true;
}

bool ZqoSplitParse::ScanRuns(const std::function<void(const ZqoElem&)>& read, const std::function<void(size_t)>& readTo)
{
    ZqoRunScanner scanner;
    pugi::xml_document doc;
    ZqoElemTree tree;
    std::vector<char> copy;
    for (size_t k = 0; k + 1 < m_starts.size(); ++k) {
        CopyRun(k, copy);
        // The next run's text is fetched while this one is scanned: its copy
        // then reads the cache, not memory.
        if (k + 2 < m_starts.size())
            scanner.Ahead(m_text + m_starts[k + 1], m_starts[k + 2] - m_starts[k + 1]);
        else
            scanner.Ahead(nullptr, 0);
        if (scanner.Scan(copy.data(), copy.size() - ZqoRunScanner::PADDING)) {
            read(scanner.Root());
        } else {
            // What the scanner does not take pugixml parses, from a fresh copy.
            if (!ParseRun(k, doc, &copy))
                return false;
            tree.Build(doc);
            read(tree.Root());
        }
        if (readTo)
            readTo(m_starts[k + 1]);
    }
    return true;
}

} // namespace Zqo
