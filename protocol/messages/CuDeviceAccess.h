#pragma once
// How a media server reaches a device's stream, as "addCamera" and
// "getRecordStatus" carry it.
#include <cstdint>

#include "protocol/messages/CuFieldSet.h"

struct CuDeviceAccess {
    uint32_t devtype = 0;
    char devip[64] = {0};
    uint16_t devport = 0;
    char username[64] = {0};
    char userpsw[64] = {0};
    uint32_t streamtype = 0;
    uint32_t prot = 0;
    uint32_t keyframe = 0;
    char url[1024] = {0};
    uint32_t token = 0;

    void bindAccess(CuFieldSet& fs)
    {
        fs.add("devip", devip);
        fs.add("devport", devport);
        fs.add("devtype", devtype);
        fs.add("username", username);
        fs.add("userpsw", userpsw);
        fs.add("streamtype", streamtype);
        fs.add("prot", prot);
        fs.add("keyframe", keyframe);
        fs.add("url", url);
        fs.add("token", token);
    }
};
