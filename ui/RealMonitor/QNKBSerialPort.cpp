#include "ui/RealMonitor/QNKBSerialPort.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace Wyn {

namespace {
const int kIntervalMs = 10;
const int kTotalBaseMs = 10;
const int kTotalPerByteMs = 1;
} // namespace

QString QNKBSerialPort::PortName(int port)
{
    return QStringLiteral("COM%1").arg(port);
}

QString QNKBSerialPort::DevicePath(int port)
{
    QString pattern = qEnvironmentVariable("TOLVA_NKB_DEVICE");
    if (pattern.isEmpty())
        pattern = QStringLiteral("/dev/ttyS%1");
    return pattern.arg(port - 1);
}

int QNKBSerialPort::Open(int port)
{
    if (port < 1)
        return -1;
    const QByteArray path = DevicePath(port).toLocal8Bit();
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (!isatty(fd) || ioctl(fd, TIOCEXCL) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool QNKBSerialPort::Configure(int fd)
{
    termios tio{};
    if (fd < 0 || tcgetattr(fd, &tio) != 0)
        return false;
    cfmakeraw(&tio);
    tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (cfsetispeed(&tio, B9600) != 0 || cfsetospeed(&tio, B9600) != 0)
        return false;
    if (tcsetattr(fd, TCSANOW, &tio) != 0)
        return false;
    tcflush(fd, TCIOFLUSH);
    return true;
}

int QNKBSerialPort::Read(int fd, unsigned char* buffer, int size)
{
    if (fd < 0 || !buffer || size <= 0)
        return -1;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(kTotalBaseMs + kTotalPerByteMs * size);
    int got = 0;
    while (got < size) {
        const auto now = Clock::now();
        if (now >= end)
            break;
        int wait = int(std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count()) + 1;
        if (got > 0 && wait > kIntervalMs)
            wait = kIntervalMs;
        pollfd p{fd, POLLIN, 0};
        const int rc = ::poll(&p, 1, wait);
        if (rc < 0) {
            if (errno == EINTR)
                continue;
            return got > 0 ? got : -1;
        }
        if (rc == 0) {
            if (got > 0)
                break; // interval time-out
            continue;
        }
        if (p.revents & (POLLERR | POLLNVAL))
            return got > 0 ? got : -1;
        const ssize_t n = ::read(fd, buffer + got, size_t(size - got));
        if (n > 0) {
            got += int(n);
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            // A hung-up pseudo terminal reads 0 or EIO: nothing more to come now.
            if (got > 0)
                break;
            if (p.revents & POLLHUP)
                return 0;
            return -1;
        }
    }
    return got;
}

bool QNKBSerialPort::Close(int fd)
{
    if (fd < 0)
        return false;
    ioctl(fd, TIOCNXCL); // the exclusive mark outlives the descriptor otherwise
    return ::close(fd) == 0;
}

} // namespace Wyn
