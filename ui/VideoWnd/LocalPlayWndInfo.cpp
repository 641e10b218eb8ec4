#include "ui/VideoWnd/LocalPlayWndInfo.h"

namespace Wyn {

LocalPlayWndInfo::LocalPlayWndInfo()
{
    nWndIndex = 0;
    nKind = KindLocal;
    Reset();
}

void LocalPlayWndInfo::Reset()
{
    BaseWndInfo::Reset();
    nVolume = 0;
    strFilePath.clear();
}

} // namespace Wyn
