#include "protocol/messages/CFLCUDatetimeTemplateQuery.h"

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuCursorRead.h"

CFLCUDatetimeTemplateQueryRequest::CFLCUDatetimeTemplateQueryRequest()
    : CuKvRequest(OP_datetimeTempQuery, 4224, 4224, CuKeySearch)
{
}

void CFLCUDatetimeTemplateQueryRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLCUDatetimeTemplateQueryResponse::CFLCUDatetimeTemplateQueryResponse()
{
    setOperation(OP_datetimeTempQuery);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLCUDatetimeTemplateQueryResponse::writeParams(XmlCursor& c)
{
    c.addNode("DTTList");
    for (const CuTimeTemplateRecord& r : timeTemplates) {
        c.addNode("DTT");
        c.setInt("DTIId", r.DTIId);
        c.setString("DTIName", r.DTIName);
        c.setString("DTIRemark", r.DTIRemark);
        c.setString("DTIFlag", r.DTIFlag);
        c.outOfNode();
    }
    c.outOfNode();
    return 0;
}

int CFLCUDatetimeTemplateQueryResponse::readParams(XmlCursor& c)
{
    c.intoNode("DTTList");
    {
        c.intoNode("DTT");
        do {
            CuTimeTemplateRecord rec;
            rec.DTIId = c.getInt("DTIId");
            CuCursorRead::itemText(c, "DTIName", rec.DTIName);
            CuCursorRead::itemText(c, "DTIRemark", rec.DTIRemark);
            CuCursorRead::itemText(c, "DTIFlag", rec.DTIFlag);
            timeTemplates.push_back(rec);
        } while (c.nextNode("DTT"));
        c.outOfNode();
    }
    c.outOfNode();
    return 0;
}
