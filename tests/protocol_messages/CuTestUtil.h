#pragma once
// Helpers of the client-unit message tests: received messages written out by
// hand, the encoded bytes of a message, and a naive key=value splitter that
// shares no code with the message classes.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "protocol/CFLMessage.h"
#include "protocol/HTTPCommon.h"

namespace cutest {

inline std::string wire(CFLMessage& m)
{
    int len = 0;
    const char* out = m.http().output(len);
    // A body of 8192 bytes or more travels apart: the output holds the header only.
    if (m.http().contentLength() >= HTTPCommon::kBodySize)
        return std::string(out);
    return std::string(out, (size_t)len);
}

inline std::string bodyOf(const std::string& w)
{
    size_t p = w.find("\r\n\r\n");
    return p == std::string::npos ? std::string() : w.substr(p + 4);
}

// The body of a request encoded towards a test server (the encode must give 0).
template <class Req>
std::string bodyOfFresh(Req& r)
{
    r.setServer("127.0.0.1", 9000);
    EXPECT_EQ(0, r.encode());
    return bodyOf(wire(r));
}

inline std::string headOf(const std::string& w)
{
    size_t p = w.find("\r\n\r\n");
    return p == std::string::npos ? w : w.substr(0, p + 4);
}

// A received response of an operation: status line, Content-Length (the body
// length unless given), Content-Type, CFL_Asynch, blank line, body.
inline std::string response(const char* op, const std::string& body, const char* type = "text/xml",
                            long contentLength = -1)
{
    std::string s =
        "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(contentLength < 0 ? (long)body.size() : contentLength) +
        "\r\n";
    if (type)
        s += std::string("Content-Type: ") + type + "\r\n";
    s += std::string("CFL_Asynch:operation=") + op + "&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n";
    return s + body;
}

inline std::string request(const char* op, const std::string& body, const char* type = "application/octet-stream",
                           long contentLength = -1)
{
    std::string s = std::string("POST http://127.0.0.1:9000/") + op + " HTTP/1.1\r\nContent-Length: " +
                    std::to_string(contentLength < 0 ? (long)body.size() : contentLength) + "\r\n";
    if (type)
        s += std::string("Content-Type: ") + type + "\r\n";
    s += std::string("CFL_Asynch:operation=") + op + "&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n";
    return s + body;
}

// Pairs of a key=value text: split at every '&', then at the first '='.
inline std::vector<std::pair<std::string, std::string>> pairs(const std::string& body)
{
    std::vector<std::pair<std::string, std::string>> out;
    size_t pos = 0;
    while (pos <= body.size()) {
        size_t amp = body.find('&', pos);
        std::string p = body.substr(pos, amp == std::string::npos ? std::string::npos : amp - pos);
        size_t eq = p.find('=');
        out.emplace_back(p.substr(0, eq), eq == std::string::npos ? std::string() : p.substr(eq + 1));
        if (amp == std::string::npos)
            break;
        pos = amp + 1;
    }
    return out;
}

// Appends count texts of random bytes, each shorter than maxLength, drawn
// from a generator seeded with seed (the same texts on every run).
inline void addRandomTexts(std::vector<std::string>& out, unsigned seed, int count, size_t maxLength)
{
    std::mt19937 rng(seed);
    for (int i = 0; i < count; ++i) {
        std::string b(rng() % maxLength, '\0');
        for (char& c : b)
            c = (char)(rng() % 256);
        out.push_back(b);
    }
}

// Decodes received bytes with the factory; the object is referenced once
// (release it) or null. rc gets the decode result.
inline CFLMessage* receive(const std::string& bytes, int& rc)
{
    rc = 0;
    CFLMessage* m = CFLMessage::createFromBuffer(bytes.c_str(), (int)bytes.size(), rc);
    if (m)
        m->addRef();
    return m;
}

} // namespace cutest
