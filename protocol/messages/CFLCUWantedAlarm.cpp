#include "protocol/messages/CFLCUWantedAlarm.h"

CFLCUWantedAlarmRequest::CFLCUWantedAlarmRequest() : CuKvRequest(OP_cuWantedAlarm, 4224, 4224) {}

int CFLCUWantedAlarmRequest::decode(const char* text, int length)
{
    int rc = CuKvRequest::decode(text, length);
    clipPaths();
    return rc;
}

void CFLCUWantedAlarmRequest::bind(CuFieldSet& fs)
{
    bindHead(fs);
    fs.add("surveyId", surveyId);
    bindSurvey(fs);
    fs.add("picGroupStoreID", picGroupStoreID);
    fs.add("isNeedStore", isNeedStore);
    fs.add("isStored", isStored);
    fs.add("logo", logo);
    bindPictures(fs);
}
