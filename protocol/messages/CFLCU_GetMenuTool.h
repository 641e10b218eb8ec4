#pragma once
// "CU_GetMenuTool" (2056): the menu and navigation tools. The request is its
// URI only; the answer's XML body is read by the receiver.
#include <vector>

#include "protocol/messages/CuAttrCodec.h"
#include "protocol/messages/CuMessage.h"

class CFLCU_GetMenuToolRequest : public CuNoBodyRequest {
public:
    CFLCU_GetMenuToolRequest() : CuNoBodyRequest(OP_CU_GetMenuTool, HTTP_CT_NONE) {}
};

class CFLCU_GetMenuToolResponse : public CuNoBodyResponse {
public:
    CFLCU_GetMenuToolResponse() : CuNoBodyResponse(OP_CU_GetMenuTool) {}

    // The "MenuToolInfo" answer: the tools (id, name, order, icon) of every
    // "Menu" and every "Navigate" list. False when the body is not that document.
    template <class E>
    static bool readTools(const char* body, int length, std::vector<E>& menu, std::vector<E>& navigate)
    {
        qbx::pugi::xml_document doc;
        qbx::pugi::xml_node root = CuAttrCodec::answerRoot(doc, body, length, "MenuToolInfo");
        if (!root)
            return false;
        menu.clear();
        navigate.clear();
        for (qbx::pugi::xml_node n = root.child("Menu"); n; n = n.next_sibling("Menu"))
            CuAttrCodec::readItems(n, nullptr, menu, &bindTool<E>);
        for (qbx::pugi::xml_node n = root.child("Navigate"); n; n = n.next_sibling("Navigate"))
            CuAttrCodec::readItems(n, nullptr, navigate, &bindTool<E>);
        return true;
    }
    template <class E>
    static void bindTool(CuFieldSet& fs, E& e)
    {
        fs.add("id", e.id);
        fs.add("name", e.name);
        fs.add("Order", e.order);
        fs.add("icon", e.icon);
    }
};
