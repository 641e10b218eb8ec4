#include "protocol/messages/CFLCUEnvQuery.h"

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuCursorRead.h"

CFLCUEnvQueryRequest::CFLCUEnvQueryRequest() : CuKvRequest(OP_cuEnvQuery, 4224, 4224) {}

void CFLCUEnvQueryRequest::bind(CuFieldSet& fs)
{
    fs.add("userId", userId);
    fs.add("id", id);
    fs.add("devtype", devtype);
    fs.add("subType", subType);
    fs.add("startTime", startTime);
    fs.add("endtime", endtime);
}

CFLCUEnvQueryResponse::CFLCUEnvQueryResponse()
{
    setOperation(OP_cuEnvQuery);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLCUEnvQueryResponse::writeParams(XmlCursor& c)
{
    c.addNode("EnvList");
    for (const CuEnvRecord& r : envList) {
        c.addNode("EnvInfo");
        c.setInt("DataType", r.DataType);
        c.setInt("DataLen", r.DataLen);
        c.setString("Data", r.Data);
        c.outOfNode();
    }
    c.outOfNode();
    return 0;
}

int CFLCUEnvQueryResponse::readParams(XmlCursor& c)
{
    c.intoNode("EnvList");
    if (c.hasNode("EnvInfo")) {
        c.intoNode("EnvInfo");
        do {
            CuEnvRecord rec;
            rec.DataType = c.getInt("DataType");
            rec.DataLen = c.getInt("DataLen");
            CuCursorRead::itemText(c, "Data", rec.Data);
            envList.push_back(rec);
        } while (c.nextNode("EnvInfo"));
        c.outOfNode();
    }
    c.outOfNode();
    return 0;
}
