#pragma once
// "dmsGrantClient" (61): the rights of a client on one device. The channel
// arrays hold one flag per channel index; on the wire each is a text of '0'
// and '1' ending behind the last set flag ("0" when none is set).
#include <cstdint>
#include <string>

#include "protocol/messages/CuMessage.h"

class CFLGrantClientRequest : public CuKvRequest<CFLGrantClientRequest> {
public:
    CFLGrantClientRequest();
    int encode() override;
    int decode(const char* text, int length) override;
    void bind(CuFieldSet& fs);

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

private:
    // Wire texts of the four channel arrays while encoding or decoding.
    std::string m_ptz, m_config, m_alarm, m_video;
};

class CFLGrantClientResponse : public CuXmlResponse<CFLGrantClientResponse> {
public:
    CFLGrantClientResponse();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;
};
