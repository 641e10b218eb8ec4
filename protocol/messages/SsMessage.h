#pragma once
// Bases of the server-to-server messages that the client-unit family
// (CuMessage.h) does not cover.
//   SsUselessRequest   request whose XML body under "body" holds only the
//                      required "useless"; its start line keeps the URI as set.
//   SsListRequest /    list carriers: content type 1, the fixed body goes out
//   SsListResponse     as the sender filled it; decode does not read the body
//                      and gives -2 while one under 8192 bytes is incomplete.
#include <cstdint>

#include <string>
#include <vector>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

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
    explicit SsListRequest(uint32_t op, int contentType = HTTP_CT_TEXT_XML);

private:
    int m_contentType;
};

class SsListResponse : public CFLMessageResponse {
public:
    int encode() override;
    int decode(const char* text, int length) override;

protected:
    explicit SsListResponse(uint32_t op);
};

// A record list kept as XML in a heap body. buildBody returns 0, or -1 on a
// cursor error (the heap body unchanged); parseBody appends the records of
// the text and returns 0, or -1 on a cursor error, whose text parseError()
// gives (records read before it stay).
template <class Item>
class SsHeapList {
public:
    std::vector<Item> items;

    const char* getBody() const { return m_body.get(); }
    uint32_t getBodyLength() const { return m_bodyLength; }
    const std::string& parseError() const { return m_error; }

protected:
    void keepBody(const std::string& text) { m_bodyLength = m_body.keep(text.c_str(), text.size()); }
    void setParseError(const std::string& e) { m_error = e; }

private:
    CuOwnedText m_body;
    uint32_t m_bodyLength = 0;
    std::string m_error;
};
