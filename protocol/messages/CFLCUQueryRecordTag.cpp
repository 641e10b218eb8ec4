#include "protocol/messages/CFLCUQueryRecordTag.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "protocol/messages/CuAttrCodec.h"

CFLCUQueryRecordTagRequest::CFLCUQueryRecordTagRequest() : CuKvRequest(OP_queryRecordTag, 192, 256) {}

void CFLCUQueryRecordTagRequest::bind(CuFieldSet& fs)
{
    fs.add("cameraid", cameraid);
    fs.add("begintime", begintime);
    fs.add("endtime", endtime);
    fs.add("source", source);
    fs.add("owner", owner);
    fs.add("subject", subject);
}

int CFLCUQueryRecordTagRequest::decode(const char* text, int length)
{
    source = 0;
    return CuKvRequest::decode(text, length);
}

CFLCUQueryRecordTagResponse::CFLCUQueryRecordTagResponse() : CuSeparateResponse(OP_queryRecordTag) {}

int CFLCUQueryRecordTagResponse::encode()
{
    http().setContentTypeCode(HTTP_CT_TEXT_XML);
    return CuSeparateResponse::encode();
}

void bindRecordTag(CuFieldSet& fs, RecordTag_t& t)
{
    fs.add("tagid", t.tagid);
    fs.add("cameraId", t.cameraId);
    fs.add("source", t.source);
    fs.add("tagtime", t.tagtime);
    fs.add("endtime", t.endtime);
    fs.add("subject", t.subject);
    fs.add("content", t.content);
    fs.add("ownerid", t.ownerid);
    fs.add("ownertime", t.ownertime);
    fs.add("picURL", t.picURL);
}

int CFLCUQueryRecordTagResponse::buildBody()
{
    pugi::xml_document doc;
    CuAttrCodec::writeItems(doc, "RecordTag", tags, &bindRecordTag);
    pugi::xml_string_writer w;
    doc.save(w, "\t", pugi::format_default | pugi::format_no_declaration);
    m_body.set(w.result.data(), w.result.size());
    return 0;
}

int CFLCUQueryRecordTagResponse::parseBody(const char* text, int length)
{
    tags.clear();
    if (!text || length < 0)
        return -1;
    pugi::xml_document doc;
    if (!doc.load_buffer(text, strnlen(text, size_t(length))))
        return -1;
    CuAttrCodec::readItems(doc, "RecordTag", tags, &bindRecordTag);
    return 0;
}
