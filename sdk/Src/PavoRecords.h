#pragma once
// Every inner record class of the command catalogue.
#include "sdk/Src/PavoRecordsAlarm.h"
#include "sdk/Src/PavoRecordsBase.h"
#include "sdk/Src/PavoRecordsCall.h"
#include "sdk/Src/PavoRecordsDevice.h"
#include "sdk/Src/PavoRecordsGeneral.h"
#include "sdk/Src/PavoRecordsInternal.h"
#include "sdk/Src/PavoRecordsLink.h"
#include "sdk/Src/PavoRecordsMedia.h"
#include "sdk/Src/PavoRecordsPec.h"
#include "sdk/Src/PavoRecordsPlain.h"
#include "sdk/Src/PavoRecordsPtz.h"
