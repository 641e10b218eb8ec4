#include "protocol/messages/CFLFunGetServerList.h"

#include "protocol/XmlCursor.h"

CFLFunGetServerListRequest::CFLFunGetServerListRequest() : CuKvRequest(OP_GetRedirectServerList, 128, 128) {}

void CFLFunGetServerListRequest::bind(CuFieldSet& fs)
{
    fs.add("type", type);
}

CFLFunGetServerListResponse::CFLFunGetServerListResponse() : CuSeparateResponse(OP_GetRedirectServerList) {}

int CFLFunGetServerListResponse::parseBody(const char* text, int length, uint32_t serverType)
{
    if (!text || length < 0)
        return -1;
    static const struct {
        uint32_t type;
        const char* name;
    } kNames[] = {{3, "CMS"},  {4, "DMS"},  {11, "PES"}, {12, "PCS"}, {13, "PTS"},
                  {15, "ASC"}, {16, "ADS"}, {21, "ADP"}, {103, "MGW"}};
    const char* name = nullptr;
    for (const auto& n : kNames)
        if (n.type == serverType)
            name = n.name;
    if (!name)
        return -1;
    std::string list = std::string(name) + "List";
    try {
        XmlCursor c;
        c.loadString(std::string(text, (size_t)length));
        if (!c.hasNode(list.c_str()))
            return -2;
        c.intoNode(list.c_str());
        if (!c.hasNode(name))
            return -2;
        c.intoNode(name);
        do {
            std::string id = c.hasNode("Id") ? c.getString("Id") : std::string();
            std::string listen = c.hasNode("TcpListenInfo") ? c.getString("TcpListenInfo") : std::string();
            std::vector<RedirectAddress>& addresses = servers[id];
            bool more = !listen.empty();
            while (more) {
                std::string host;
                int port = 0;
                more = popHostPort(listen, host, port) == 0;
                if (host.empty() || port == 0)
                    continue;
                RedirectAddress a;
                cuCopyText(a.host, sizeof a.host, host.c_str());
                a.port = port;
                addresses.push_back(a);
            }
        } while (c.nextNode(name));
        return 0;
    } catch (...) {
        return -2;
    }
}
