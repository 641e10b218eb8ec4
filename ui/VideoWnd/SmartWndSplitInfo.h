#pragma once
// The grid's split layout lives with the components, which exchange it too.
#include "components/Common/SmartWndSplitInfo.h"
