#pragma once
// The leading pairs of the record queries, "id" to "_endIndex", of any class
// holding them (the type's width differs by message).
#include "protocol/messages/CuFieldSet.h"

template <class Q>
void cuBindRecordQuery(CuFieldSet& fs, Q& q)
{
    fs.add("id", q.id);
    fs.add("begintime", q.begintime);
    fs.add("endtime", q.endtime);
    fs.add("cameraid", q.cameraid);
    fs.add("source", q.source);
    fs.add("type", q.type);
    fs.add("_queryDiskPath", q._queryDiskPath);
    fs.add("cardinfo", q.cardinfo);
    fs.add("_subStream", q._subStream);
    fs.add("_beginIndex", q._beginIndex);
    fs.add("_endIndex", q._endIndex);
}
