#pragma once
// "cuLogin" (41): opens the session with the central server, as a plain login
// (password in clear, "auth" 0), a pre-login asking for a digest challenge or
// a digest login answering it ("auth" 1, "response" from CuLoginDigest).
#include <cstdint>
#include <string>

#include "protocol/messages/CuUrlRequest.h"
#include "protocol/messages/CuXmlHelperResponse.h"

class CFLCULoginRequest : public CuUrlRequest {
public:
    CFLCULoginRequest();
    void bind(CuFieldSet& fs) override;

    uint32_t id = 0;
    char username[64] = {0};
    char password[64] = {0};
    int32_t _role = 0;
    std::string _macAddr;
    int32_t auth = 0;
    std::string realm;
    std::string nonce;
    std::string response;
    int32_t loginType = 0;
};

class CFLCULoginResponse : public CuXmlHelperResponse {
public:
    CFLCULoginResponse();
    void bind(CuFieldSet& fs) override;

    char sessionkey[16] = {0};
    int32_t time = 0;
    uint32_t id = 0;
    uint32_t expires = 0;
    char addr[64] = {0};
    char alias[64] = {0};
    char version[64] = {0};
    int32_t level = 0;
    char userrealname[64] = {0};
    char _coding[128] = {0};
    char _codeName[256] = {0};
    char _clientVersion[64] = {0};
    char _platFormVersion[64] = {0};
    int32_t _customerType = 0;
    std::string realm;
    std::string nonce;
    int32_t hideRecord = 0;
    std::string webAddrs;
    int32_t taskRight = 0;
    int32_t whiteList = 0;
    int32_t previewRight = 0;
    char salesManId[32] = {0};
    char rsaKey[2048] = {0};
    int32_t isLeader = -1;
    char callNumber[64] = {0};
    int32_t singleSupervise = 0;
};
