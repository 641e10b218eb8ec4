#pragma once
#include "protocol/HTTPCommon.h"

// Request side of the codec: "<METHOD> <URI> <version>\r\n".
class HTTPRequest : public HTTPCommon {
public:
    HTTPRequest();

    // Method code of the word that the line begins with, or -1. With
    // sendableOnly the words that are never written (DELETE, CONNECT, TRACE)
    // give -1 too. protocol receives the protocol the word implies, or 0.
    static int methodOfLine(const char* line, bool sendableOnly, int* protocol = nullptr);
    // Start-line word and version text of a method code, or null.
    static const char* methodWord(int code);
    static const char* methodVersion(int code);

protected:
    int parseStartLine(const char* text) override;
    int writeStartLine() override;
};
