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
    fs.add("img0Path", img0Path);
    fs.add("img1Path", img1Path);
    fs.add("img2Path", img2Path);
    fs.add("img3Path", img3Path);
    fs.add("img4Path", img4Path);
    fs.add("img5Path", img5Path);
    fs.add("picPort", picPort);
    fs.add("picPorty", picPorty);
    fs.add("message", message);
}

void CheckpointPictures::clipPaths()
{
    for (char* p : {img0Path, img1Path, img2Path, img3Path, img4Path, img5Path})
        p[255] = 0;
}
