#pragma once
// The rights of a client on one device, as "cuDeviceGrant" and
// "dmsGrantClient" carry them. The channel arrays hold one flag per channel
// index; on the wire each is a text of '0' and '1' ending behind the last set
// flag ("0" when none is set).
#include <cstddef>
#include <cstdint>
#include <string>

#include "protocol/messages/CuMessage.h"

// The channel text of flags.
std::string cuGrantChannelText(const uint8_t* flags, size_t n);
// Character i sets flag i ('0' clears it, anything else sets it); flags
// behind the text keep their values.
void cuGrantReadChannelText(const std::string& text, uint8_t* flags, size_t n);

template <class D>
class CuGrantRequest : public CuKvRequest<D> {
public:
    int encode() override
    {
        m_texts[0] = cuGrantChannelText(ptzChannel, sizeof ptzChannel);
        m_texts[1] = cuGrantChannelText(configChannel, sizeof configChannel);
        m_texts[2] = cuGrantChannelText(alarmChannel, sizeof alarmChannel);
        m_texts[3] = cuGrantChannelText(videoChannel, sizeof videoChannel);
        return CuKvRequest<D>::encode();
    }
    int decode(const char* text, int length) override
    {
        for (std::string& t : m_texts)
            t.clear();
        int rc = CuKvRequest<D>::decode(text, length);
        if (rc < 0)
            return rc;
        cuGrantReadChannelText(m_texts[0], ptzChannel, sizeof ptzChannel);
        cuGrantReadChannelText(m_texts[1], configChannel, sizeof configChannel);
        cuGrantReadChannelText(m_texts[2], alarmChannel, sizeof alarmChannel);
        cuGrantReadChannelText(m_texts[3], videoChannel, sizeof videoChannel);
        return rc;
    }
    void bind(CuFieldSet& fs)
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

    uint32_t clientid = 0;
    char id[64] = {0};
    uint8_t level = 0;
    uint8_t ptzRight = 0;
    uint8_t ptzChannel[2048] = {0};
    uint8_t configRight = 0;
    uint8_t configChannel[2048] = {0};
    uint8_t alarmRight = 0;
    uint8_t alarmChannel[256] = {0};
    uint8_t statusRight = 0;
    uint8_t videoRight = 0;
    uint8_t videoChannel[2048] = {0};
    uint8_t diskspace = 0;
    uint8_t diskfailed = 0;
    uint32_t reserved = 0;

protected:
    CuGrantRequest(uint32_t op, uint16_t pairWidth) : CuKvRequest<D>(op, pairWidth, 5120) {}

private:
    // Wire texts of the four channel arrays while encoding or decoding.
    std::string m_texts[4];
};
