#include "protocol/messages/CFLCUNoteTemplate.h"

void CFLCUNoteTemplateRequest::bindPairs(CuFieldSet& fs)
{
    m_noteLength = getDataLength();
    fs.add("id", id);
    fs.add("dbOperator", dbOperator);
    fs.add("m_templateType", m_templateType);
    fs.add("m_templateName", m_templateName);
    fs.add("elecNoteLen", m_noteLength);
}

void CFLCUNoteTemplateResponse::bind(CuFieldSet& fs)
{
    fs.add("m_templateType", m_templateType);
    fs.add("m_templateName", m_templateName);
}
