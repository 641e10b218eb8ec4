#include "protocol/messages/CFLCUQueryRecordTag.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "qbx/DStr.h"
#include "qbx/DXml.h"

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

int CFLCUQueryRecordTagResponse::buildBody()
{
    pugi::xml_document doc;
    for (const RecordTag_t& t : tags) {
        pugi::xml_node e = doc.append_child("RecordTag");
        e.append_attribute("tagid") = t.tagid;
        e.append_attribute("cameraId") = t.cameraId;
        e.append_attribute("source") = t.source;
        e.append_attribute("tagtime") = (unsigned long long)t.tagtime;
        e.append_attribute("endtime") = (unsigned long long)t.endtime;
        e.append_attribute("subject") = t.subject;
        e.append_attribute("content") = t.content;
        e.append_attribute("ownerid") = t.ownerid;
        e.append_attribute("ownertime") = (unsigned long long)t.ownertime;
        e.append_attribute("picURL") = t.picURL;
    }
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
    for (pugi::xml_node e = doc.child("RecordTag"); e; e = e.next_sibling("RecordTag")) {
        RecordTag_t t;
        t.tagid = e.attribute("tagid").as_uint();
        qbx::DStr::strcpy_x(t.cameraId, sizeof t.cameraId, e.attribute("cameraId").value());
        t.source = e.attribute("source").as_int();
        t.tagtime = e.attribute("tagtime").as_ullong();
        t.endtime = e.attribute("endtime").as_ullong();
        qbx::DStr::strcpy_x(t.subject, sizeof t.subject, e.attribute("subject").value());
        qbx::DStr::strcpy_x(t.content, sizeof t.content, e.attribute("content").value());
        t.ownerid = e.attribute("ownerid").as_uint();
        t.ownertime = e.attribute("ownertime").as_ullong();
        qbx::DStr::strcpy_x(t.picURL, sizeof t.picURL, e.attribute("picURL").value());
        tags.push_back(t);
    }
    return 0;
}
