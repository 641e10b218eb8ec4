#pragma once
// "CU_NoteTemplate" (2086): saves an electronic-note template with its note
// text; the answer's "body" names the template saved.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuPayloadRequest.h"

class CFLCUNoteTemplateRequest : public CuPayloadRequest {
public:
    CFLCUNoteTemplateRequest() : CuPayloadRequest(OP_CU_NoteTemplate, "elecNote") {}

    uint32_t id = 0;
    uint32_t dbOperator = 0;
    char m_templateType[256] = {0};
    char m_templateName[256] = {0};

protected:
    void bindPairs(CuFieldSet& fs) override;

private:
    uint32_t m_noteLength = 0;
};

class CFLCUNoteTemplateResponse : public CuXmlResponse<CFLCUNoteTemplateResponse> {
public:
    CFLCUNoteTemplateResponse() : CuXmlResponse(OP_CU_NoteTemplate) {}
    void bind(CuFieldSet& fs);

    char m_templateType[256] = {0};
    char m_templateName[256] = {0};
};
