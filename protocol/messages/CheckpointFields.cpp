#include "protocol/messages/CheckpointFields.h"

#include <cstring>

#include "protocol/ProtocolText.h"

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
    for (char* p : {img0Path, img1Path, img2Path, img3Path, img4Path, img5Path}) {
        if (strlen(p) <= 255)
            continue;
        // Clipped, a path ends as a trimmed value does.
        size_t kept = 255;
        while (kept > 0 && protocol_text::isTrimChar(p[kept - 1]))
            --kept;
        p[kept] = 0;
    }
}
