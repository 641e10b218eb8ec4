#pragma once
// The small organisation the media request tests load: device D1 with two
// encoder channels, loaded into the store the camera lookups read.
#include "RequestFixture.h"
#include <cstring>

namespace cmstest {

inline void ServeMediaOrg(ScriptedCms& server)
{
    server.orgTree = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Organization>"
                     "<Department coding=\"001\" name=\"HQ\" modifytime=\"1700000000\"><Device id=\"D1\"/>"
                     "</Department></Organization>";
    server.devTree = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Organization><Devices>"
                     "<Device id=\"D1\" type=\"65537\" name=\"Gate\" status=\"1\">"
                     "<UnitNodes type=\"1\" index=\"0\" channelnum=\"2\">"
                     "<Channel id=\"D1$1$0$1\" name=\"Left\" channelType=\"1\" status=\"1\"/>"
                     "<Channel id=\"D1$1$0$2\" name=\"Right\" channelType=\"1\" status=\"1\"/>"
                     "</UnitNodes></Device></Devices></Organization>";
}

} // namespace cmstest
