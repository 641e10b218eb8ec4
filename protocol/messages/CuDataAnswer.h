#pragma once
// Answers carrying a data block as the key=value pairs "count=<n>&data=<n
// bytes>" (the data may hold '&'), the form of the data requests of the same
// server; the body travels apart. The keys are this system's choice: only
// "the data and its length" are given.
#include <cstdint>
#include <string>

#include "protocol/messages/CuMessage.h"

class CuDataAnswer : public CuSeparateResponse {
public:
    int encode() override;

    void setData(const std::string& data) { m_data = data; }
    const std::string& data() const { return m_data; }
    // The body of the held data.
    int buildBody();
    const std::string& builtBody() const { return m_body; }
    // Reads a received body: the data's length, or -1 for no text, a "count"
    // that is missing or no whole number, or fewer data bytes than it says
    // (data past the count is dropped).
    int parseBody(const char* text, int length);

protected:
    explicit CuDataAnswer(uint32_t op) : CuSeparateResponse(op) {}

private:
    std::string m_data;
    std::string m_body;
};
