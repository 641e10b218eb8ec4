#include "protocol/messages/CFLTreskPicInPic.h"

#include <string>

#include "qbx/DXml.h"

int CFLTreskPicInPicRequest::buildBody()
{
    CuFieldSet fs;
    fs.add("clientid", clientid);
    fs.add("matrixId", matrixId);
    char pairs[256];
    if (CuKvCodec::write(fs, 256, pairs, sizeof pairs) < 0)
        return -1;

    qbx::pugi::xml_document doc;
    qbx::pugi::xml_node decl = doc.append_child(qbx::pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    qbx::pugi::xml_node root = doc.append_child("PicInPic");
    for (const CuPipScreen& s : screens) {
        qbx::pugi::xml_node n = root.append_child("Screen");
        n.append_attribute("screenID") = s.screenID;
        n.append_attribute("left") = s.left;
        n.append_attribute("top") = s.top;
        n.append_attribute("right") = s.right;
        n.append_attribute("bottom") = s.bottom;
        n.append_attribute("bigChn") = s.bigChn;
        n.append_attribute("smallChn") = s.smallChn;
        n.append_attribute("pip") = s.pip;
    }
    qbx::pugi::xml_string_writer w;
    doc.save(w, "\t", qbx::pugi::format_default, qbx::pugi::encoding_utf8);

    std::string body = std::string(pairs) + "&data=" + w.result;
    m_body.set(body.data(), body.size());
    return 0;
}
