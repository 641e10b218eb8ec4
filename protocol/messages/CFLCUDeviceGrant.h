#pragma once
// "cuDeviceGrant" (67): grants a device's rights to a client; channel rights travel as texts of one '0' or '1' per channel.
#include <cstdint>
#include <string>

#include "protocol/messages/CuMessage.h"

class CFLCUDeviceGrantResponse : public CuXmlResponse<CFLCUDeviceGrantResponse> {
public:
    CFLCUDeviceGrantResponse();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;
    uint16_t port = 0;
    uint32_t token = 0;
    char ip[1024] = {0};
    char devip[64] = {0};
    uint32_t devport = 0;
    char ip1[64] = {0};
    uint16_t port1 = 0;
    char ip3[64] = {0};
    uint16_t port3 = 0;
    char ip4[64] = {0};
    uint16_t port4 = 0;
};

class CFLCUDeviceGrantRequest : public CuKvRequest<CFLCUDeviceGrantRequest> {
public:
    CFLCUDeviceGrantRequest();
    void bind(CuFieldSet& fs);
    int encode() override;
    int decode(const char* text, int length) override;

    // Channel flags: 0 not granted, 1 granted, one per channel position.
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

    // The channel text of flags: '1' or '0' per position up to the last set
    // one; "0" when none is set.
    static std::string channelText(const uint8_t* flags, size_t n);
    // Sets or clears the flags of the positions the text covers; the others keep theirs.
    static void readChannelText(const std::string& text, uint8_t* flags, size_t n);

private:
    std::string m_texts[4];
};
