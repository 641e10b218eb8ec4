#pragma once
// The helpers every user-interface module uses, each concern in its own
// header: include the one a file needs.
#include "ui/common/QCommonDevice.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonNames.h"
#include "ui/common/QCommonParse.h"
#include "ui/common/QCommonSettings.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QCommonText.h"
