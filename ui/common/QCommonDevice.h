#pragma once
// Device kinds, channel-id fields, versions and addresses.
#include <string>

#include <QtGlobal>

namespace Wyn {

namespace QCommon {

bool IsIntelligentDevice(int deviceType);
bool GetDollarFieldFromEnd(const char* text, int n, char* buffer, unsigned& length);
int GetDeviceIdFromChannelId(const std::string& channelId, std::string& deviceId);
int CompareVersion(const char* a, const char* b);
int CompareIpAddress(const char* a, const char* b);
int IpToString(quint32 address, char* buffer);

} // namespace QCommon

} // namespace Wyn
