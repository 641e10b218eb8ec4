#pragma once
// One peer of a server object: its address, its socket (TCP only) and its id.
#include <sys/socket.h>

struct TPPeer {
    sockaddr_storage address;
    socklen_t length;
    int socket;
    int peerId;
};
