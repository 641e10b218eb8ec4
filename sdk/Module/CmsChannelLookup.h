#pragma once
// Organisation lookup of a channel for the requests that address a device
// and channel index.
#include "model/ChannelInfo.h"

namespace Pavo {

class CMSClientMdl;

// Copies the channel of channelId from the organisation store into out; 0, or
// PAVO_RET_UNKNOW_CHANNEL when the store (or the id) is missing.
int CmsLookupChannel(CMSClientMdl& m, const char* channelId, Zqo::EncChannelInfo& out);

} // namespace Pavo
