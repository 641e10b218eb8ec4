#pragma once
// One entry of the map's plate-picture request (SgnOpenPicture(void*, int)).
namespace Wyn {

struct EmapOpenAnprVideo {
    char cameraId[64];
    int wndId;
    int x;
    int y;
};

} // namespace Wyn
