#include "sdk/toolkit/XMLWinding.h"
#include "qbx/DStr.h"
#include "qbx/DXml.h"

namespace PavoToolKit {

namespace pugi = qbx::pugi;

namespace {

int ReadWindings(const pugi::xml_document& doc, std::vector<WindingRecord>& list)
{
    pugi::xml_node root = doc.child("WindingInfo");
    if (!root)
        return XMLWinding::RET_NO_ROOT;
    for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element)
            continue;
        WindingRecord r;
        qbx::DStr::strcpy_x(r.chnlId, sizeof r.chnlId, n.attribute("ChnlId").as_string(""));
        qbx::DStr::strcpy_x(r.alarmTime, sizeof r.alarmTime, n.attribute("AlarmTime").as_string(""));
        r.driveWayId = n.attribute("DriveWayId").as_int(0);
        r.windingId = n.attribute("WindingId").as_int(0);
        r.status = n.attribute("Status").as_int(0);
        list.push_back(r);
    }
    return XMLWinding::RET_OK;
}

} // namespace

XMLWinding::~XMLWinding() = default;

int XMLWinding::ParseWindingFile(const char* path)
{
    if (!path)
        return RET_FILE_NOT_LOADED;
    pugi::xml_document doc;
    if (!doc.load_file(path))
        return RET_FILE_NOT_LOADED;
    return ReadWindings(doc, m_windings);
}

int XMLWinding::Reserved(int32_t)
{
    return 0;
}

int XMLWinding::ParseWindingBuffer(char* buffer, int32_t size)
{
    m_windings.clear();
    if (!buffer || size <= 0)
        return RET_BUFFER_NOT_PARSED;
    pugi::xml_document doc;
    if (!doc.load_buffer_inplace(buffer, size_t(size)))
        return RET_BUFFER_NOT_PARSED;
    return ReadWindings(doc, m_windings);
}

std::vector<WindingRecord>* XMLWinding::GetWindings()
{
    return &m_windings;
}

} // namespace PavoToolKit
