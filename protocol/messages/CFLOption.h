#pragma once
// "cuOption" (2023): a named command with text parameters, in both
// directions. The body is the XML of a CFLKeyValueBody: the root element is
// the command, each child a parameter (ascending key order, tab-indented).
#include <string>

#include "protocol/CFLKeyValueBody.h"
#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

// What the request and the answer share.
class CuOptionBody {
public:
    const char* getName() const { return m_kv.getName(); }
    void setName(const std::string& name) { m_kv.setName(name); }
    // "" when the parameter is missing.
    const char* get(const std::string& key) const { return m_kv.get(key); }
    void set(const std::string& key, const std::string& value) { m_kv.set(key, value); }
    CFLKeyValueBody& keyValues() { return m_kv; }

    const char* getBody() const { return m_large.get(); }
    int getBodyLength() const { return int(m_large.length()); }

protected:
    // Prints the document without declaration into the owned body; sets the
    // content length and type of h. 0.
    int buildOwned(HTTPCommon& h);
    // -1 for no or empty text, else reads it into the parameters: 0.
    int parseText(const char* text);
    // Prints into the body buffer unless a large body is owned or the
    // command is empty (a ready text in the buffer then goes as it is).
    void printInto(HTTPCommon& h, char* buffer);
    // Reads the received body unless a large body is owned.
    void readFrom(const char* body, int length);

    CFLKeyValueBody m_kv;
    CuOwnedText m_large;
};

class CFLOptionRequest : public CFLMessageRequest, public CuOptionBody {
public:
    CFLOptionRequest();
    int encode() override;
    // -1 while a body under 8192 bytes is incomplete; a larger one is
    // gathered by the receiver (the bytes consumed).
    int decode(const char* text, int length) override;
    int buildBody() { return buildOwned(*this); }
    int parseBody(const char* text) { return parseText(text); }
};

class CFLOptionResponse : public CFLMessageResponse, public CuOptionBody {
public:
    CFLOptionResponse();
    int encode() override;
    // -2 while a body under 8192 bytes is incomplete.
    int decode(const char* text, int length) override;
    int buildBody() { return buildOwned(*this); }
    int parseBody(const char* text) { return parseText(text); }
};
