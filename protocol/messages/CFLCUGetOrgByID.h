#pragma once
// "cuGetOrgByID" (1030): one department by its code. The "vrpi" list lets
// an answer find its way back: each entry travels as "%d|%d|%d|%d|%d|,"
// (sequence first), and the last entry's sequence is the one the answer is
// delivered under.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

struct VrpiEntry {
    int32_t value0 = 0;
    int32_t value1 = 0;
    int32_t sequence = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
};

namespace VrpiText {
// The list as text: 31 characters at most per entry, 255 in all.
std::string write(const std::vector<VrpiEntry>& list);
// Appends the complete entries of a text.
void read(const char* text, std::vector<VrpiEntry>& list);
} // namespace VrpiText

class CFLCUGetOrgByIDRequest : public CuKvRequest<CFLCUGetOrgByIDRequest> {
public:
    CFLCUGetOrgByIDRequest();
    int encode() override;
    int decode(const char* text, int length) override;
    void bind(CuFieldSet& fs);

    void appendVrpiEntry(const VrpiEntry& e) { vrpi.push_back(e); }
    const VrpiEntry* lastVrpiEntry() const { return vrpi.empty() ? nullptr : &vrpi.back(); }

    char encodeCode[32] = {0}; // key "encode" (the name would hide encode())
    char root_encode[32] = {0};
    std::vector<VrpiEntry> vrpi;

private:
    char m_vrpiText[256] = {0};
};

class CFLCUGetOrgByIDResponse : public CuSeparateResponse {
public:
    CFLCUGetOrgByIDResponse();
    // The body "orgxml" (the text, escaped) and "vrpi" (the list without its
    // last entry, which is dropped); returns the body's length.
    int buildBody(const char* orgXml);
    // 0, or -1 when the text is no XML; takes the delivery sequence from the
    // last "vrpi" entry.
    int parseBody(const char* text);

    const char* getOrgXml() const { return m_orgXml.get(); }
    uint32_t getOrgXmlLength() const { return m_orgXmlLength; }
    const char* getBody() const { return m_body.get(); }
    uint32_t getBodyLength() const { return m_bodyLength; }
    const VrpiEntry* lastVrpiEntry() const { return vrpi.empty() ? nullptr : &vrpi.back(); }

    std::vector<VrpiEntry> vrpi;

private:
    CuOwnedText m_orgXml;
    uint32_t m_orgXmlLength = 0;
    CuOwnedText m_body;
    uint32_t m_bodyLength = 0;
};
