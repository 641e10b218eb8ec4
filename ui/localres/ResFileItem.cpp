#include "ui/localres/ResFileItem.h"

namespace Wyn {

ResFile_List ResFileListSubtract(const ResFile_List& a, const ResFile_List& b)
{
    ResFile_List out;
    for (const ResFileItem_Info_t& item : a) {
        bool found = false;
        for (const ResFileItem_Info_t& other : b)
            found = found || item.SameItem(other);
        if (!found)
            out << item;
    }
    return out;
}

} // namespace Wyn
