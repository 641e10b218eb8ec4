#pragma once
// "interrogationInfo" (2007): saves one interrogation with its data. The
// body is built apart (pairs, then "_data=" and the data) and sent after a
// bare header.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class CFLCUSaveInterrogationInfoRequest : public CuSeparateRequest {
public:
    CFLCUSaveInterrogationInfoRequest() : CuSeparateRequest(OP_interrogationInfo) {}
    // Keeps a terminated copy of length bytes; null data or length 0 leaves none.
    void setData(uint32_t length, const char* data);
    // Owned body from the fields and data: 0, or -1 (body left as it was)
    // when a text holds '&'.
    int buildBody();
    // Fields from a received body: -1 for no text, else 0. The 18th pair
    // ("_data") runs to the end of the text.
    int parseBody(const char* text, int length);

    const char* getData() const { return m_data.get(); }
    uint32_t getDataLength() const { return m_dataLength; }
    const char* getBody() const { return m_body.get(); }
    int getBodyLength() const { return int(m_body.length()); }

    uint32_t m_Id = 0;
    char m_CaseID[128] = {0};
    uint32_t m_InterrogateSeq = 0;
    char m_InterrogateType[64] = {0};
    char m_InterrogateAddress[32] = {0};
    char m_InterrogateName[32] = {0};
    char m_InterrogateDep[32] = {0};
    char m_InterrogatePerson[32] = {0};
    char m_NotePerson[32] = {0};
    char m_RecordPerson[32] = {0};
    char m_CDID[128] = {0};
    uint32_t m_InterrogateStarttime = 0;
    uint32_t m_InterrogateEndtime = 0;
    uint32_t m_InterrogateRoomId = 0;
    uint32_t m_InterroagionStatus = 0;
    uint32_t m_dbOperator = 0;

private:
    void bind(CuFieldSet& fs);
    CuOwnedText m_data;
    uint32_t m_dataLength = 0;
    CuOwnedText m_body;
};

using CFLCUSaveInterrogationInfoResponse = CuEmptyResponseOf<OP_interrogationInfo>;
