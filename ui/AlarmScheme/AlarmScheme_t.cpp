#include "ui/AlarmScheme/AlarmScheme_t.h"

namespace Wyn {

void AlarmScheme_t::Reset()
{
    nStatus = 0;
    nSchemeId = 0;
    strName.clear();
    strDescription.clear();
    bMapFlash = 1;
    bLoopPlay = 0;
    nSoundMode = -1;
    bAutoPicture = 0;
    nTemplateId = 0;
    nDivide = 0;
    nOtherLevel = 1;
    vecTimeSections.assign(1, TimeSection());
    mapSoundTable.clear();
    lstSources.clear();
}

} // namespace Wyn
