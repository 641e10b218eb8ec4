#include "protocol/messages/CFLGrantClient.h"

namespace {

std::string flagText(const uint8_t* flags, size_t n)
{
    size_t end = 0;
    for (size_t i = 0; i < n; ++i)
        if (flags[i])
            end = i + 1;
    if (end == 0)
        return "0";
    std::string t(end, '0');
    for (size_t i = 0; i < end; ++i)
        if (flags[i])
            t[i] = '1';
    return t;
}

// Character i sets flag i ('0' clears it, anything else sets it); flags
// behind the text keep their values.
void readFlags(const std::string& t, uint8_t* flags, size_t n)
{
    for (size_t i = 0; i < t.size() && i < n; ++i)
        flags[i] = t[i] == '0' ? 0 : 1;
}

} // namespace

CFLGrantClientRequest::CFLGrantClientRequest() : CuKvRequest(OP_dmsGrantClient, 5120, 5120) {}

int CFLGrantClientRequest::encode()
{
    m_ptz = flagText(ptzChannel, sizeof ptzChannel);
    m_config = flagText(configChannel, sizeof configChannel);
    m_alarm = flagText(alarmChannel, sizeof alarmChannel);
    m_video = flagText(videoChannel, sizeof videoChannel);
    return CuKvRequest::encode();
}

int CFLGrantClientRequest::decode(const char* text, int length)
{
    m_ptz.clear();
    m_config.clear();
    m_alarm.clear();
    m_video.clear();
    int rc = CuKvRequest::decode(text, length);
    if (rc < 0)
        return rc;
    readFlags(m_ptz, ptzChannel, sizeof ptzChannel);
    readFlags(m_config, configChannel, sizeof configChannel);
    readFlags(m_alarm, alarmChannel, sizeof alarmChannel);
    readFlags(m_video, videoChannel, sizeof videoChannel);
    return rc;
}

void CFLGrantClientRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("reserved", reserved);
    fs.add("diskspace", diskspace);
    fs.add("diskfailed", diskfailed);
    fs.add("clientid", clientid);
    fs.add("level", level);
    fs.add("ptzRight", ptzRight);
    fs.add("ptzChannel", m_ptz);
    fs.add("configRight", configRight);
    fs.add("configChannel", m_config);
    fs.add("alarmRight", alarmRight);
    fs.add("alarmChannel", m_alarm);
    fs.add("statusRight", statusRight);
    fs.add("videoRight", videoRight);
    fs.add("videoChannel", m_video);
}

CFLGrantClientResponse::CFLGrantClientResponse() : CuXmlResponse(OP_dmsGrantClient) {}

void CFLGrantClientResponse::bind(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
    bindUseless(fs, CuRequired);
}
