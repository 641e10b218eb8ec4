#pragma once
// "CU_QueryInterrogationPersonInfo" (2078): the persons matching
// interrogation and case fields. The answer carries nothing the client reads.
#include <cstdint>

#include "protocol/messages/CuInterrogationQuery.h"
#include "protocol/messages/CuMessage.h"

class CFLCUQueryInterrogationPersonInfoRequest : public CuKvRequest<CFLCUQueryInterrogationPersonInfoRequest>,
                                                 public CuInterrogationQuery {
public:
    CFLCUQueryInterrogationPersonInfoRequest();
    void bind(CuFieldSet& fs);

    char m_RecordPerson[32] = {0};
};
