#pragma once
// Bases of the requests to the platform's web server: the URI is the
// server address and a fixed path ("http://%s%s", no port), the content
// type the form text; the answer keeps the first 15 characters of the web
// server's reply as "result".
//   SsWebRequest      free body: what the sender put into the body buffer
//   SsWebDataRequest  owned body "domainId=..&sessionId=..[&orgCode=..]&xmlInfo=<data>"
//   SsWebCodeRequest  one code text after two numbers, written by encode
//   SsWebResponse     "result" from the reply's text
// Requests decode the header only.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class SsWebRequest : public CFLMessageRequest {
public:
    static const char kFormType[];

    int encode() override;
    int decode(const char* text, int length) override;

protected:
    SsWebRequest(uint32_t op, const char* path);
    // The URI and the form content type; -1 when the URI does not fit.
    int setWebHeader();

private:
    const char* m_path;
};

class SsWebDataRequest : public SsWebRequest {
public:
    void setData(const char* bytes, uint32_t length) { m_dataLength = m_data.keep(bytes, length); }
    const char* getData() const { return m_data.get(); }
    uint32_t getDataLength() const { return m_dataLength; }
    // 0; -1 when a data length is set without data.
    int buildBody();
    const char* getBody() const { return m_body.get(); }
    uint32_t getBodyLength() const { return m_bodyLength; }

    uint32_t sessionId = 0;
    uint32_t domainId = 0;
    // Written only by the classes with an organisation code.
    char orgCode[4096] = {0};

protected:
    SsWebDataRequest(uint32_t op, const char* path, bool withOrgCode)
        : SsWebRequest(op, path), m_withOrgCode(withOrgCode)
    {
    }
    uint32_t m_dataLength = 0;

private:
    bool m_withOrgCode;
    CuOwnedText m_data;
    CuOwnedText m_body;
    uint32_t m_bodyLength = 0;
};

class SsWebCodeRequest : public SsWebRequest {
public:
    int encode() override;

    uint32_t sessionId = 0;
    uint32_t domainId = 0;

protected:
    // sessionFirst: "sessionId" before "domainId".
    SsWebCodeRequest(uint32_t op, const char* path, const char* codeKey, char* code, bool sessionFirst)
        : SsWebRequest(op, path), m_codeKey(codeKey), m_code(code), m_sessionFirst(sessionFirst)
    {
    }

private:
    const char* m_codeKey;
    char* m_code;
    bool m_sessionFirst;
};

class SsWebResponse : public CFLMessageResponse {
public:
    int encode() override;
    int decode(const char* text, int length) override;

    char result[16] = {0};

protected:
    explicit SsWebResponse(uint32_t op);
};
