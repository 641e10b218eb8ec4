#pragma once
// "CU_GetTemplateList" (2088): the electronic-note templates; the large
// answer lists them ("NoteTemplateList").
#include <cstdint>
#include <vector>

#include "protocol/CFLLargeMessageResponse.h"
#include "protocol/messages/CuMessage.h"

class CFLCUGetTemplateListRequest : public CuKvRequest<CFLCUGetTemplateListRequest> {
public:
    CFLCUGetTemplateListRequest();
    void bind(CuFieldSet& fs) { fs.add("m_dbOperator", m_dbOperator); }

    uint32_t m_dbOperator = 0;
};

struct CuNoteTemplate {
    int32_t id = 0;
    char templateType[256] = {0};
    char templateName[256] = {0};
};

class CFLCUGetTemplateListResponse : public CFLLargeMessageResponse {
public:
    CFLCUGetTemplateListResponse();

    std::vector<CuNoteTemplate> templates;

protected:
    int writeParams(XmlCursor& c) override;
    int readParams(XmlCursor& c) override;
};
