#include "sdk/Module/DMSClientChannel.h"

#include <algorithm>
#include <cstring>

#include "model/ChannelInfo.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoEntityImpl.h"

namespace Pavo {

bool DMSClientChannel::Resolve(PavoEntityImpl* entity, const char* channelId, Zqo::ChannelInfo& record)
{
    if (!channelId || !*channelId)
        return false;
    Zqo::DGroupParser* org = entity ? entity->GetGroupParser(2) : nullptr;
    if (!org || org->GetChnlInfo(&record, channelId) != 0)
        return false;
    qbx::DStr dev;
    org->GetDevIdOfChnl(channelId, dev);
    device = dev.c_str();
    number = record.nChannelIndex;
    sn = record.strChannelSN.c_str();
    return true;
}

bool DMSClientChannel::ResolveVideo(PavoEntityImpl* entity, const char* channelId, bool localParse,
                                    const char* recordSn)
{
    if (!channelId || !*channelId)
        return false;
    if (!localParse || !entity || entity->GetInitOptionD() != 1) {
        Zqo::EncChannelInfo info;
        return Resolve(entity, channelId, info);
    }
    const char* last = strrchr(channelId, '$');
    if (!last)
        return false;
    const std::string id = channelId;
    size_t cut = id.size();
    int seen = 0;
    for (size_t i = id.size(); i-- > 0;)
        if (id[i] == '$' && ++seen == 3) {
            cut = i;
            break;
        }
    if (seen < 3)
        cut = std::count(id.begin(), id.end(), '$') == 2 ? id.find('$') : id.size();
    device = cut > 48 ? id : id.substr(0, cut);
    number = qbx::DStr::atoi(last + 1);
    sn = recordSn ? recordSn : "";
    return true;
}

} // namespace Pavo
