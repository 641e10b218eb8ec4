// Bytes read from the control keyboard's port, assembled into frames and
// dispatched as window commands and PTZ operations. The first byte sizes the
// reads. Oracles: every frame handed on is 8 bytes with the start byte and a
// valid checksum, and the frames are the same whatever the read sizes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <QByteArray>

#include "ui/RealMonitor/QNKBCommunicate.h"
#include "ui/RealMonitor/QNKBDataComThread.h"

using Wyn::QNKBDataComThread;

namespace {

std::vector<QByteArray> Frames(const uint8_t* data, size_t size, size_t piece)
{
    Wyn::QNKBCommunicate owner;
    QNKBDataComThread reader(&owner);
    std::vector<QByteArray> frames;
    QObject::connect(&reader, &QNKBDataComThread::sgnReadFileSuccess, [&](QByteArray frame) {
        frames.push_back(frame);
        owner.OnReadFileSuccess(frame);
    });
    for (size_t at = 0; at < size; at += piece)
        reader.Assemble(data + at, int(std::min(piece, size - at)));
    return frames;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 8192)
        return 0;
    const size_t piece = 1 + data[0] % 11;
    const std::vector<QByteArray> whole = Frames(data + 1, size - 1, size);
    for (const QByteArray& f : whole)
        if (f.size() != QNKBDataComThread::kFrameSize || uint8_t(f[0]) != QNKBDataComThread::kStartByte ||
            !QNKBDataComThread::IsChecksumValid(reinterpret_cast<const unsigned char*>(f.constData())))
            abort();
    if (Frames(data + 1, size - 1, piece) != whole)
        abort();
    return 0;
}
