#include "protocol/messages/CFLCUGetTemplateList.h"

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuItemList.h"

CFLCUGetTemplateListRequest::CFLCUGetTemplateListRequest()
    : CuKvRequest(OP_CU_GetTemplateList, 128, 128, CuExactKeys, CuTrailingSeparator)
{
}

CFLCUGetTemplateListResponse::CFLCUGetTemplateListResponse()
{
    setOperation(OP_CU_GetTemplateList);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLCUGetTemplateListResponse::writeParams(XmlCursor& c)
{
    c.addNode("NoteTemplateList");
    for (const CuNoteTemplate& t : templates) {
        c.addNode("NoteTemplateInfo");
        c.setInt("id", t.id);
        c.setString("templateType", t.templateType);
        c.setString("templateName", t.templateName);
        c.outOfNode();
    }
    c.outOfNode();
    return 0;
}

int CFLCUGetTemplateListResponse::readParams(XmlCursor& c)
{
    templates.clear();
    CuItemList::each(c, "NoteTemplateList", "NoteTemplateInfo", [this](XmlCursor& i) {
        CuNoteTemplate t;
        t.id = CuItemList::number(i, "id");
        CuItemList::text(i, "templateType", t.templateType);
        CuItemList::text(i, "templateName", t.templateName);
        templates.push_back(t);
    });
    return 0;
}
