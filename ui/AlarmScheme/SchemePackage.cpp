#include "ui/AlarmScheme/SchemePackage.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "qbx/DPrintLog.h"

namespace Wyn {

namespace {

const size_t kMaxToken = 1023;

// Reads the package from a byte string, one token or text at a time.
class PackageReader {
public:
    explicit PackageReader(const std::string& bytes) : m_bytes(bytes) {}

    // The number before the next "&" (or the end); false for a token that is
    // too long, holds anything but digits, or is larger than limit.
    bool Number(size_t limit, size_t& value)
    {
        value = 0;
        size_t digits = 0;
        while (m_at < m_bytes.size() && m_bytes[m_at] != '&') {
            const char c = m_bytes[m_at++];
            if (++digits > kMaxToken || c < '0' || c > '9')
                return false;
            value = value * 10 + size_t(c - '0');
            if (value > limit)
                return false;
        }
        if (m_at < m_bytes.size())
            ++m_at; // the "&"
        return true;
    }

    // Up to count characters; stops early at a zero byte or the end.
    std::string Text(size_t count)
    {
        std::string text;
        text.reserve(count);
        bool zero = false;
        while (count > 0 && m_at < m_bytes.size()) {
            char c = m_bytes[m_at++];
            if (c == '\r' && m_at < m_bytes.size() && m_bytes[m_at] == '\n')
                c = m_bytes[m_at++];
            if (c == '\0')
                zero = true;
            if (!zero)
                text += c;
            --count;
        }
        return text;
    }

    void Skip()
    {
        if (m_at < m_bytes.size())
            ++m_at;
    }
    size_t Left() const { return m_bytes.size() - m_at; }
    size_t Size() const { return m_bytes.size(); }

private:
    const std::string& m_bytes;
    size_t m_at = 0;
};

} // namespace

int WriteSchemePackage(const SchemeTextList& list, const std::string& fileName)
{
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out)
        return -1;
    if (list.empty())
        return -1;
    out << list.size() << '&';
    for (const std::string& text : list) {
        const size_t length = strnlen(text.c_str(), text.size());
        out << length << '&';
        out.write(text.data(), std::streamsize(length));
        out << '&';
    }
    out.close();
    return out ? 0 : -1;
}

int ReadSchemePackageBytes(SchemeTextList& list, const std::string& bytes)
{
    PackageReader in(bytes);
    size_t count = 0;
    if (!in.Number(in.Size(), count)) {
        QBX_ERROR("ReadSchemePackage", "bad scheme count");
        return -1;
    }
    for (size_t i = 0; i < count; ++i) {
        size_t length = 0;
        if (!in.Number(in.Size(), length) || length < 1 || length > in.Left()) {
            QBX_ERROR("ReadSchemePackage", "bad length of scheme %u of %u", unsigned(i), unsigned(count));
            return -1;
        }
        list.push_back(in.Text(length));
        in.Skip();
    }
    return 0;
}

int ReadSchemePackage(SchemeTextList& list, const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        return -1;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return -1;
    return ReadSchemePackageBytes(list, bytes);
}

} // namespace Wyn
