#pragma once
// The wizard's own three pages.
#include "ui/AlarmScheme/ISchemeWizardPages.h"

namespace Wyn {

SchemeWizardPages DefaultSchemePages();

} // namespace Wyn
