#pragma once
// "cuOrgMessage" (1028): a changed organisation. The coding is written
// under "coding" and read from "codeing".
#include <cstdint>
#include <memory>

#include "protocol/messages/CuMessage.h"

// The changed organisation node.
struct OrgMessageInfo {
    uint32_t parentId = 0;
    uint32_t id = 0;
    char name[64] = {0};
    char type[32] = {0};
    char coding[64] = {0};
    char encode[32] = {0};
    char lastencode[32] = {0};
    char parentencode[32] = {0};
    char mem[400] = {0};
};

class CFLCUOrgMessageRequest : public CuKvRequest<CFLCUOrgMessageRequest> {
public:
    CFLCUOrgMessageRequest();
    int decode(const char* text, int length) override;
    void bind(CuFieldSet& fs);

    uint32_t regionOpt = 0;
    uint32_t op = 0;
    // Made, zero-filled, with the request and freed with it.
    const std::unique_ptr<OrgMessageInfo> info;

private:
    bool m_reading = false;
};

using CFLCUOrgMessageResponse = CuEmptyResponseOf<OP_cuOrgMessage>;
