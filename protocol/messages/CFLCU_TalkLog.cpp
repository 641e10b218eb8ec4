#include "protocol/messages/CFLCU_TalkLog.h"

#include <cstring>

#include "protocol/messages/CuAttrCodec.h"

CFLCU_TalkLogRequest::CFLCU_TalkLogRequest()
{
    setOperation(OP_CU_TalkLog);
    setMethodCode(HTTP_METHOD_POST);
}

void CFLCU_TalkLogRequest::setText(const std::string& text)
{
    m_textLength = text.size() < size_t(HTTPCommon::kBodySize) ? int(text.size()) : 0;
    memcpy(bodyBuffer(), text.data(), size_t(m_textLength));
    bodyBuffer()[m_textLength] = '\0';
}

int CFLCU_TalkLogRequest::encode()
{
    CuFamily::setBody(*this, HTTP_CT_NONE, m_textLength);
    return encodeRequest();
}

int CFLCU_TalkLogRequest::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_FULL, -1);
}

void CFLCU_TalkLogRequest::bind(CuFieldSet& fs)
{
    fs.add("_talktype", _talktype);
    fs.add("_starttime", _starttime);
    fs.add("_endtime", _endtime);
    fs.add("_nUserId", _nUserId);
    fs.add("_nTalkCount", _nTalkCount);
    fs.add("_nAudioType", _nAudioType);
    fs.add("_nResult", _nResult);
    fs.add("_message", _message);
}

size_t CFLCU_TalkLogRequest::writeLog()
{
    qbx::pugi::xml_document doc;
    qbx::pugi::xml_node decl = doc.append_child(qbx::pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    qbx::pugi::xml_node log = doc.append_child("TalkLog");
    CuFieldSet fs;
    bind(fs);
    CuAttrCodec::write(log, fs);
    log.append_child("_camera").text().set(_camera.c_str());
    qbx::pugi::xml_string_writer w;
    doc.save(w, "\t", qbx::pugi::format_default, qbx::pugi::encoding_utf8);
    setText(w.result);
    return w.result.size();
}
