#include "ui/DeviceTree/TreeXmlNode.h"

#include <cstring>

namespace Wyn {

int TreeXmlNode::GetNodeKind() const
{
    if (m_node.type() != pugi::node_element)
        return -1;
    const char* name = m_node.name();
    if (std::strcmp(name, "Department") == 0)
        return 0;
    if (std::strcmp(name, "Device") == 0)
        return 1;
    if (std::strcmp(name, "Channel") == 0)
        return 2;
    return -1;
}

} // namespace Wyn
