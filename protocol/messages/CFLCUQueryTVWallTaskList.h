#pragma once
// "querytvwalltasklist" (372): the task list of a TV wall. The answer's body
// is an XML text of top-level "Task" elements (attributes "id", "name", "des").
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuXmlListResponse.h"
#include "protocol/messages/CuOwnedText.h"

struct TVWallTaskItem_t {
    int32_t id = 0;
    std::string name;
    std::string description;
};

class CFLCUQueryTVWallTaskListRequest : public CuKvRequest<CFLCUQueryTVWallTaskListRequest> {
public:
    CFLCUQueryTVWallTaskListRequest();
    void bind(CuFieldSet& fs);

    uint32_t tvwallId = 0;
};

class CFLCUQueryTVWallTaskListResponse : public CuXmlListResponse {
public:
    CFLCUQueryTVWallTaskListResponse() : CuXmlListResponse(OP_querytvwalltasklist) {}
    // Owned body from the tasks: 0, or -1 when the document cannot be printed.
    int buildBody();
    // Tasks from a received body: 0 (a body without "Task" gives none), -1 for
    // null text, a text that is not XML or a "Task" lacking an attribute.
    int parseBody(const char* text, int length);

    std::vector<TVWallTaskItem_t> tasks;
};
