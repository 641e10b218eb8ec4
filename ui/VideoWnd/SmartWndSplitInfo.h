#pragma once
// The grid's split layout is the one monitor tasks carry.
#include "control/WynData/ISmartWndSplitInfo.h"
