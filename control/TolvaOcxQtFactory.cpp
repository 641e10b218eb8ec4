// Class factory of the control's shared library.
#include "ProgressPanel/ProgressPanel.h"
#include "axserver/QAxFactory.h"
#include "control/TolvaOcxQt.h"
#include "control/WynData/WynData.h"

QAXFACTORY_DEFAULT(TolvaOcxQt, "{6E3F2A41-8C1D-4B7A-9F25-3D0B7C4E5A11}", "{6E3F2A42-8C1D-4B7A-9F25-3D0B7C4E5A11}",
                   "{6E3F2A43-8C1D-4B7A-9F25-3D0B7C4E5A11}", "{6E3F2A44-8C1D-4B7A-9F25-3D0B7C4E5A11}",
                   "{6E3F2A45-8C1D-4B7A-9F25-3D0B7C4E5A11}", "tolvaocxqtLib", "tolvaocxqt 1.00 Type Library",
                   "TolvaOcxQt Interface", "TolvaOcxQt Events Interface", "TolvaOcxQt Class")

// For the page host, beside the class factory: 1 when UiMainCall(nCallType, "")
// has a module to show in this build, 0 when not (its menu entry is disabled).
extern "C" __attribute__((visibility("default"))) int TolvaCanShowModule(int nCallType)
{
    return WynData::CanShow(nCallType) ? 1 : 0;
}

// For the page host: the texts of the control's progress window (UTF-8), flag 1
// on a failure, so that the page shows them in its login form.
extern "C" __attribute__((visibility("default"))) void TolvaSetProgressObserver(ProgressObserver observer, void* user)
{
    SetProgressObserver(observer, user);
}
