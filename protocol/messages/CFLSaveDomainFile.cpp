#include "protocol/messages/CFLSaveDomainFile.h"

CFLSaveDomainFileRequest::CFLSaveDomainFileRequest() : CuKeptTailRequest(OP_funSaveDomainFile) {}

void CFLSaveDomainFileRequest::bind(CuFieldSet& fs)
{
    fs.add("srcId", srcId);
    fs.add("srcType", srcType);
    fs.add("server", server);
    fs.add("type", type);
    fs.add("name", name);
    fs.add("authString", authString);
    fs.add("count", count);
}
