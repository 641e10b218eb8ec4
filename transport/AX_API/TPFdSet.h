#pragma once
// A set of sockets for one wait over several socket objects (FillFdSets, then
// AX_Select, then each object's ProcessFdSets). Unlike the system's fd_set it
// holds any socket number, up to 4096 sockets.
#include <cstdint>

struct TPFdSet {
    static const int kCapacity = 4096;
    int count = 0;
    int sockets[kCapacity];

    bool Has(int socket) const;
    // false when the socket is already in the set or the set is full.
    bool Add(int socket);
    void Clear() { count = 0; }
};

// Waits up to timeoutMs for a socket of read (readable) or write (writable);
// afterwards each set holds only its ready sockets. The number of ready
// entries, 0 on time-out, -1 on error. Either set may be null.
int AX_Select(TPFdSet* read, TPFdSet* write, int timeoutMs);
