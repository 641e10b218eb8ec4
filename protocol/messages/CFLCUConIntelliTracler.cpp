#include "protocol/messages/CFLCUConIntelliTracler.h"

CFLCUConIntelliTraclerRequest::CFLCUConIntelliTraclerRequest() : CuKvRequest(OP_cuTracker, 4224, 4224) {}

void CFLCUConIntelliTraclerRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("channelno", channelno);
    fs.add("object", object);
    fs.add("left", left);
    fs.add("top", top);
    fs.add("right", right);
    fs.add("bottom", bottom);
}
