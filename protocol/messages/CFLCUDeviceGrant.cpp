#include "protocol/messages/CFLCUDeviceGrant.h"

CFLCUDeviceGrantResponse::CFLCUDeviceGrantResponse() : CuXmlResponse(OP_cuDeviceGrant) {}

void CFLCUDeviceGrantResponse::bind(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
    fs.add("port", port, CuRequired);
    fs.add("token", token, CuRequired);
    fs.add("ip", ip, CuRequired);
    fs.add("devip", devip, CuRequired);
    fs.add("devport", devport, CuRequired);
    fs.add("ip1", ip1);
    fs.add("port1", port1);
    fs.add("ip3", ip3);
    fs.add("port3", port3);
    fs.add("ip4", ip4);
    fs.add("port4", port4);
}

// A channel pair is written whole: the pair width holds the longest one.
CFLCUDeviceGrantRequest::CFLCUDeviceGrantRequest() : CuKvRequest(OP_cuDeviceGrant, 2112, 5120) {}

void CFLCUDeviceGrantRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("reserved", reserved);
    fs.add("diskspace", diskspace);
    fs.add("diskfailed", diskfailed);
    fs.add("clientid", clientid);
    fs.add("level", level);
    fs.add("ptzRight", ptzRight);
    fs.add("ptzChannel", m_texts[0]);
    fs.add("configRight", configRight);
    fs.add("configChannel", m_texts[1]);
    fs.add("alarmRight", alarmRight);
    fs.add("alarmChannel", m_texts[2]);
    fs.add("statusRight", statusRight);
    fs.add("videoRight", videoRight);
    fs.add("videoChannel", m_texts[3]);
}

std::string CFLCUDeviceGrantRequest::channelText(const uint8_t* flags, size_t n)
{
    size_t last = n;
    for (size_t i = n; i-- > 0;) {
        if (flags[i]) {
            last = i;
            break;
        }
    }
    if (last == n)
        return "0";
    std::string t(last + 1, '0');
    for (size_t i = 0; i <= last; ++i)
        if (flags[i])
            t[i] = '1';
    return t;
}

void CFLCUDeviceGrantRequest::readChannelText(const std::string& text, uint8_t* flags, size_t n)
{
    for (size_t i = 0; i < text.size() && i < n; ++i)
        flags[i] = text[i] != '0' ? 1 : 0;
}

int CFLCUDeviceGrantRequest::encode()
{
    m_texts[0] = channelText(ptzChannel, sizeof ptzChannel);
    m_texts[1] = channelText(configChannel, sizeof configChannel);
    m_texts[2] = channelText(alarmChannel, sizeof alarmChannel);
    m_texts[3] = channelText(videoChannel, sizeof videoChannel);
    return CuKvRequest::encode();
}

int CFLCUDeviceGrantRequest::decode(const char* text, int length)
{
    for (std::string& t : m_texts)
        t.clear();
    int rc = CuKvRequest::decode(text, length);
    if (rc < 0)
        return rc;
    readChannelText(m_texts[0], ptzChannel, sizeof ptzChannel);
    readChannelText(m_texts[1], configChannel, sizeof configChannel);
    readChannelText(m_texts[2], alarmChannel, sizeof alarmChannel);
    readChannelText(m_texts[3], videoChannel, sizeof videoChannel);
    return rc;
}
