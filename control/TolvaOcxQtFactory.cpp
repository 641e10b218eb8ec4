// Class factory of the control's shared library.
#include "axserver/QAxFactory.h"
#include "control/TolvaOcxQt.h"

QAXFACTORY_DEFAULT(TolvaOcxQt, "{6E3F2A41-8C1D-4B7A-9F25-3D0B7C4E5A11}", "{6E3F2A42-8C1D-4B7A-9F25-3D0B7C4E5A11}",
                   "{6E3F2A43-8C1D-4B7A-9F25-3D0B7C4E5A11}", "{6E3F2A44-8C1D-4B7A-9F25-3D0B7C4E5A11}",
                   "{6E3F2A45-8C1D-4B7A-9F25-3D0B7C4E5A11}", "tolvaocxqtLib", "tolvaocxqt 1.00 Type Library",
                   "TolvaOcxQt Interface", "TolvaOcxQt Events Interface", "TolvaOcxQt Class")
