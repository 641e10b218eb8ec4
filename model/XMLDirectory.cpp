#include "model/XMLDirectory.h"

XMLDirectory::XMLDirectory(const char* name, int xmltype, const char* id)
    : XMLHistoryBase(name, xmltype, id), m_children(this)
{
}
