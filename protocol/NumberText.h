#pragma once
// Decimal text of a number as the body writers put it ("%f" for floats).
#include <cinttypes>
#include <cstdint>
#include <cstdio>

class NumberText {
public:
    explicit NumberText(int32_t v) { snprintf(m_text, sizeof m_text, "%d", v); }
    explicit NumberText(uint32_t v) { snprintf(m_text, sizeof m_text, "%u", v); }
    explicit NumberText(int64_t v) { snprintf(m_text, sizeof m_text, "%" PRId64, v); }
    explicit NumberText(uint64_t v) { snprintf(m_text, sizeof m_text, "%" PRIu64, v); }
    explicit NumberText(float v) { snprintf(m_text, sizeof m_text, "%f", static_cast<double>(v)); }

    const char* c_str() const { return m_text; }

private:
    char m_text[64];
};
