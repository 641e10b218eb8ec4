#pragma once
// Alarm types of the alarm server and the organisation channels they belong
// to: which unit type an alarm's source is looked up in, and which alarm types
// a request may name for a channel of a given unit type.
#include "model/ChannelInfo.h"
#include "qbx/DStr.h"
#include <cstddef>
#include <string>

namespace Zqo {
class DGroupParser;
}

namespace Pavo {
namespace AdsTypes {

// Unit types of the organisation store (Zqo::UnitType).
using Zqo::UNIT_ALARM_IN;
using Zqo::UNIT_DEVICE;
using Zqo::UNIT_DOOR;
using Zqo::UNIT_DYNAMIC;
using Zqo::UNIT_ENCODER;
using Zqo::UNIT_VOICE;

// Unit type in which the source of a reported (or transferred) alarm is
// looked up; UNIT_DEVICE: the device id itself is the source.
int SourceUnitOf(int alarmType, bool transfer);

// The record kind of an alarm confirmation, by alarm type.
int ConfirmUnitOf(int alarmType);

// Requests that name a channel and an alarm type.
enum Column { QUERY, QUERY_EX, COUNT, TRANSFER };

// 0 when the alarm type fits a channel of the unit type for the request,
// PAVO_RET_UNKNOW_CHANNEL for a unit type the request does not serve, or
// PAVO_RET_ALARMTYPE_NOT_MATCH.
int Fit(Column column, int unitType, int alarmType);

// The channel of the store that reports device/channel number as source of an
// alarm of the type; false when the store holds none.
bool ResolveSource(Zqo::DGroupParser* org, const std::string& device, int channel, int alarmType, bool transfer,
                   std::string& out);

// A record text field from a C string (empty for null), cut to fit.
template <size_t N>
void CopyTo(char (&to)[N], const char* from)
{
    qbx::DStr::strcpy_x(to, N, from ? from : "");
}

} // namespace AdsTypes
} // namespace Pavo
