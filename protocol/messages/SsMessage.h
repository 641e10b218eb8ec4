#pragma once
// Bases of the server-to-server messages that the client-unit family
// (CuMessage.h) does not cover.
//   SsUselessRequest   request whose XML body under "body" holds only the
//                      required "useless"; its start line keeps the URI as set.
//   SsListRequest /    list carriers: content type 1, the fixed body goes out
//   SsListResponse     as the sender filled it; decode does not read the body
//                      and gives -2 while one under 8192 bytes is incomplete.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class SsUselessRequest : public CFLMessageRequest {
public:
    int encode() override;
    int decode(const char* text, int length) override;

protected:
    explicit SsUselessRequest(uint32_t op);
};

class SsListRequest : public CFLMessageRequest {
public:
    int encode() override;
    int decode(const char* text, int length) override;

protected:
    explicit SsListRequest(uint32_t op);
};

class SsListResponse : public CFLMessageResponse {
public:
    int encode() override;
    int decode(const char* text, int length) override;

protected:
    explicit SsListResponse(uint32_t op);
};
