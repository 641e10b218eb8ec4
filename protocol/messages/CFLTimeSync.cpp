#include "protocol/messages/CFLTimeSync.h"

CFLTimeSyncRequest::CFLTimeSyncRequest() : CuKvRequest(OP_timeSync, 256, 256) {}

void CFLTimeSyncRequest::bind(CuFieldSet& fs)
{
    fs.add("year", year);
    fs.add("month", month);
    fs.add("day", day);
    fs.add("hour", hour);
    fs.add("minute", minute);
    fs.add("second", second);
    fs.add("ntsserver", ntsserver);
    bindUseless(fs);
}
