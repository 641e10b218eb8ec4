#include "protocol/messages/CuItemList.h"

namespace CuItemList {

void each(XmlCursor& c, const char* list, const char* item, const std::function<void(XmlCursor&)>& read)
{
    c.intoNode(list);
    if (c.hasNode(item)) {
        c.intoNode(item);
        do {
            read(c);
        } while (c.nextNode(item));
        c.outOfNode();
    }
    c.outOfNode();
}

} // namespace CuItemList
