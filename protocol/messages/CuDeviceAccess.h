#pragma once
// How a media server reaches a device's stream, as "addCamera" and
// "getRecordStatus" carry it.
#include <cstdint>

#include "protocol/messages/CuFieldSet.h"

// The device's address and login, "devip" to "userpsw", of any class
// holding them.
template <class D>
void cuBindDeviceLogin(CuFieldSet& fs, D& d)
{
    fs.add("devip", d.devip);
    fs.add("devport", d.devport);
    fs.add("devtype", d.devtype);
    fs.add("username", d.username);
    fs.add("userpsw", d.userpsw);
}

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
        cuBindDeviceLogin(fs, *this);
        fs.add("streamtype", streamtype);
        fs.add("prot", prot);
        fs.add("keyframe", keyframe);
        fs.add("url", url);
        fs.add("token", token);
    }
};
