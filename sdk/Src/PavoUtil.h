#pragma once
// Text helpers shared by the SDK modules: URL host and port, dotted addresses,
// '|'-separated fields, delimiter splitting, RTSP transport parameters and
// the parts of a channel id ("device$unitType$unitIndex$channelIndex").
#include "qbx/DStr.h"
#include <cstddef>
#include <vector>

namespace Pavo {

// Host (hostSize >= 47) and port of scheme://host:port/rest. 0 for a host
// name or IPv4 address, 1 for IPv6; -1 no "//" (or an IPv6 authority without
// ':'), -2 host longer than 46 or no ':' after the host, -3 no '/' after the
// port or a port text longer than 10 characters.
int ParseUrlHostPort(const char* url, char* host, size_t hostSize, int* port);

// -1 when either address is null or has fewer than four parts; else a mask of
// the differing octets: 8 first, 4 second, 2 third, 1 fourth.
int CompareDottedIp(const char* a, const char* b);

// Splits text at '|' into up to four fields of fieldSize bytes each (cut to
// fit); fields that receive nothing keep their text; text after a fourth '|'
// is ignored. 0, or -1 for a null text or field size 0.
int SplitBarFields(const char* text, char* field1, char* field2, char* field3, char* field4, size_t fieldSize);

// The non-empty pieces between delimiters; an empty delimiter gives single characters.
void SplitText(const qbx::DStr& text, const qbx::DStr& delimiter, std::vector<qbx::DStr>& pieces);
qbx::DStr TrimText(const qbx::DStr& text);
// Position of pattern at or after start (negative start counts from the end);
// start for an empty pattern; -1 when absent or when it cannot fit.
int FindText(int start, const qbx::DStr& text, const qbx::DStr& pattern);
// length chars from start (negative length: to the end; negative start
// shortens the length and starts at 0); empty when start is at or past the end.
qbx::DStr SubText(int length, int start, const qbx::DStr& text);

// RTSP "Transport" parameters. -1 null text or no "server_port", -2 no '='
// after it, else 0. Texts are cut to their buffer sizes and to 127 characters.
int ParseServerPort(int* rtpPort, int* rtcpPort, const char* text);
// "server_port" as above, then "ssrc" and "source" when present (a missing
// one leaves its text unchanged); 0 unless "server_port" fails.
int ParseServerPortSsrc(int* rtcpPort, char* ssrc, size_t ssrcSize, const char* text, int* rtpPort, char* source,
                        size_t sourceSize);
// The same, under the name the transit module calls it by.
inline int ParseServerPortSsrcSource(int* rtcpPort, char* ssrc, size_t ssrcSize, const char* text, int* rtpPort,
                                     char* source, size_t sourceSize)
{
    return ParseServerPortSsrc(rtcpPort, ssrc, ssrcSize, text, rtpPort, source, sourceSize);
}
// "destination" (-1 absent or null text, -2 no '='), then the first "port"
// as a pair (-3 when there is none). 0 when both were read.
int ParseDestinationPort(int* firstPort, int* secondPort, const char* text, char* destination, size_t destSize);

// Device id of a channel id (the text before its last three '$' fields).
// -1, with the whole input copied, when there are fewer than three '$' or the
// device id would be longer than 47 characters.
int GetDevIdFromChnlId(const char* channelId, char* deviceId, size_t deviceIdSize);
// The channel index after the last '$', read whole; -1 without '$' or digits.
int GetChnlIndexFromChnlId(const char* channelId);

} // namespace Pavo
