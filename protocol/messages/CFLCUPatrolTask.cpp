#include "protocol/messages/CFLCUPatrolTask.h"

std::string CFLCUPatrolTaskRequest::buildBody() const
{
    std::string body = "type=" + std::to_string(type) + "&";
    for (int i = 0; i < 7; ++i)
        body += "param" + std::to_string(i + 1) + "=" + std::to_string(params[i]) + "&";
    return body + "count=" + std::to_string(data.size()) + "&data=" + data;
}
