#include "protocol/messages/CuMediaAnswer.h"

void CuMediaAnswer::bind(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
    fs.add("prot", prot, CuRequired);
    fs.add("url", url, CuRequired);
    fs.add("token", token, CuRequired);
}

void CuMediaAnswer::bindRead(CuFieldSet& fs)
{
    fs.add("token", token, CuRequired);
    fs.add("url", url, CuRequired);
    fs.add("prot", prot, CuRequired);
    fs.add("session", session, CuRequired);
}
