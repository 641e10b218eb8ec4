#include "protocol/messages/CuServerAddr.h"

#include "protocol/CFLMessage.h"
#include "protocol/messages/CuFieldSet.h"

void cuAppendListenAddrs(const char* info, std::vector<CuListenAddr>& out)
{
    if (!info)
        return;
    std::string list(info);
    for (;;) {
        std::string host;
        int port = 0;
        int last = popHostPort(list, host, port);
        if (!host.empty() && port != 0) {
            CuListenAddr a;
            cuCopyText(a.addr, sizeof a.addr, host.c_str());
            a.port = port;
            out.push_back(a);
        }
        if (last)
            break;
    }
}

const char* cuServerElementName(uint32_t type)
{
    static const struct {
        uint32_t type;
        const char* name;
    } kTable[] = {
        {4, "DMS"},      {11, "PES"},      {12, "PCS"},      {13, "PTS"},          {15, "ASC"},   {16, "ADS"},
        {21, "ADP"},     {23, "VQDS"},     {24, "APP_SNAP"}, {25, "APP_ALARMOUT"}, {28, "SCS"},   {29, "IVSFPTS"},
        {30, "MCDDOOR"}, {31, "MCDALARM"}, {32, "MCDGATE"},  {33, "MCDLED"},       {34, "MCDPE"}, {40, "FQS"},
        {103, "MGW"},    {105, "DGW"},     {106, "PATROL"},
    };
    for (const auto& e : kTable)
        if (e.type == type)
            return e.name;
    return nullptr;
}
