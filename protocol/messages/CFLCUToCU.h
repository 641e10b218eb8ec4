#pragma once
// "CU_CUToCU" (2053): a named set of key/value pairs from one client to
// another through the central server. Both directions carry the set as the
// XML of a key/value body (root named after the set, one element per key).
#include <cstdint>
#include <map>
#include <string>

#include "protocol/CFLKeyValueBody.h"
#include "protocol/messages/CuMessage.h"

// The key/value body both classes share.
class CuToCUBody {
public:
    const char* getName() const { return m_kv.getName(); }
    void setName(const std::string& name) { m_kv.setName(name); }
    const char* get(const std::string& key) const { return m_kv.get(key); }
    int set(const std::string& key, const std::string& value) { return m_kv.set(key, value); }
    void getAll(std::map<std::string, std::string>& out) const { m_kv.getAll(out); }

protected:
    // Sets "from", "to" (and grade when given) and prints the body into the
    // message; -1 when a key or the name is no element name.
    int writeBody(HTTPCommon& h, const char* from, const char* to, const int32_t* grade);
    // Reads name and pairs, then "from" and "to".
    void readBody(const char* text, int length, char (&from)[1024], char (&to)[1024]);

    CFLKeyValueBody m_kv;
};

class CFLCUToCURequest : public CFLMessageRequest, public CuToCUBody {
public:
    CFLCUToCURequest();
    int encode() override;
    // -1 for a malformed or short message.
    int decode(const char* text, int length) override;
    // A new request holding a copy of the name and pairs.
    CFLCUToCURequest* copyBody() const;

    char from[1024] = {0};
    char to[1024] = {0};
    int32_t grade = 0;
};

class CFLCUToCUResponse : public CFLMessageResponse, public CuToCUBody {
public:
    CFLCUToCUResponse();
    int encode() override;
    // -1 for a malformed message, -2 while a body under 8192 bytes is incomplete.
    int decode(const char* text, int length) override;
    CFLCUToCUResponse* copyBody() const;

    char from[1024] = {0};
    char to[1024] = {0};
};
