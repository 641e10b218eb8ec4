#include "protocol/messages/CheckpointFields.h"

void CuAlarmHead::bindAlarmHead(CuFieldSet& fs)
{
    cuBindAlarmHead(fs, *this);
}

void CheckpointAlarmHead::bindHead(CuFieldSet& fs)
{
    bindAlarmHead(fs);
    fs.add("ptsIp", ptsIp);
    fs.add("ptsIpy", ptsIpy);
}

void CheckpointPictures::bindPictures(CuFieldSet& fs)
{
    cuBindImagePaths(fs, *this);
    fs.add("picPort", picPort);
    fs.add("picPorty", picPorty);
    fs.add("message", message);
}

void CheckpointPictures::clipPaths()
{
    for (char* p : {img0Path, img1Path, img2Path, img3Path, img4Path, img5Path})
        p[255] = 0;
}
