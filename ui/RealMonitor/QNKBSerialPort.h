#pragma once
// The control keyboard's serial port on a POSIX system. The port "COM<n>" is
// the device named by the pattern in TOLVA_NKB_DEVICE (default "/dev/ttyS%1"),
// with %1 replaced by n - 1, so COM1 is /dev/ttyS0 and COM3 is /dev/ttyS2.
#include <QString>

namespace Wyn {

class QNKBSerialPort {
public:
    static QString PortName(int port);
    static QString DevicePath(int port);

    // Opens an existing port for reading and writing, exclusively; the
    // descriptor, or -1.
    static int Open(int port);
    // 9600 baud, 8 data bits, no parity, one stop bit, raw; both directions purged.
    static bool Configure(int fd);
    // Reads up to size bytes, returning 10 ms after the last byte or
    // 10 ms + 1 ms per byte after the call at the latest; bytes read, -1 on error.
    static int Read(int fd, unsigned char* buffer, int size);
    static bool Close(int fd);
};

} // namespace Wyn
