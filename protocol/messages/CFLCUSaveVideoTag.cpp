#include "protocol/messages/CFLCUSaveVideoTag.h"

CFLCUSaveVideoTagRequest::CFLCUSaveVideoTagRequest() : CuKvRequest(OP_cuSaveVideoTag, 384, 512) {}

void CFLCUSaveVideoTagRequest::bind(CuFieldSet& fs)
{
    fs.add("type", type);
    fs.add("id", id);
    bindPlace(fs);
    fs.add("videoTime", videoTime);
    fs.add("createTime", createTime);
    fs.add("userId", userId);
    fs.add("modifyTime", modifyTime);
    fs.add("modifyUser", modifyUser);
    fs.add("subject", subject);
    fs.add("content", content);
    fs.add("comment1", comment1);
    fs.add("comment2", comment2);
    fs.add("comment3", comment3);
}

CFLCUSaveVideoTagResponse::CFLCUSaveVideoTagResponse() : CuXmlResponse(OP_cuSaveVideoTag) {}

void CFLCUSaveVideoTagResponse::bind(CuFieldSet& fs)
{
    fs.add("result", result, CuRequired);
    fs.add("id", id, CuRequired);
    fs.add("type", type, CuRequired);
}
