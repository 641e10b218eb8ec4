#include "sdk/Src/MsgCallbackModule.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include <algorithm>
#include <cstring>
#include <string>

namespace Pavo {

namespace {

bool In(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

int CategoryOfSessionKind(int kind)
{
    switch (kind) {
    case 1: return 1;
    case 3: return 2;
    case 2: return 4;
    case 4: return 8;
    default: return -1;
    }
}

} // namespace

MsgCallbackModule::MsgCallbackModule(PavoEntityImpl* entity) : PavoModule(PAVO_MDL_CALLBACK, entity, 0)
{
    // Nothing waits here for an answer.
    SetWaitWindowMs(0);
}

MsgCallbackModule::~MsgCallbackModule()
{
    Stop();
}

int MsgCallbackModule::CategoryOfType(int type)
{
    static const int kByType[21] = {-1, 0, 1, 3, 4, 2, 6, 5, 8, 7, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    if (In(type, 1, 20))
        return kByType[type];
    switch (type) {
    case 31: return 9;
    case 32: return 10;
    case 33: return 11;
    case 50: return 23;
    default: return -1;
    }
}

int MsgCallbackModule::CategoryOfRecord(const PavoCBMessage* record)
{
    if (!record)
        return -1;
    int c = record->nCmd;
    if (In(c, 2, 79))
        return 0;
    if (In(c, 102, 199))
        return 1;
    if (In(c, 402, 449))
        return 2;
    if (In(c, 202, 299))
        return 3;
    if (In(c, 302, 399))
        return 4;
    if (In(c, 452, 499) || In(c, 1702, 1799))
        return 5;
    if (In(c, 502, 549))
        return 6;
    if (In(c, 701, 749))
        return 8;
    if (In(c, 602, 649))
        return 7;
    if (c == 82 || c == 83) {
        const SessionNotfiyMsg* note = dynamic_cast<const SessionNotfiyMsg*>(record);
        return note ? CategoryOfSessionKind(note->nSessionKind) : -1;
    }
    if (In(c, 84, 99))
        return -1;
    if (In(c, 901, 999))
        return 9;
    if (In(c, 752, 759))
        return 10;
    if (In(c, 762, 769))
        return 11;
    if (In(c, 1002, 1099))
        return 12;
    if (In(c, 552, 599))
        return 13;
    if (In(c, 1102, 1199))
        return 14;
    if (In(c, 1202, 1299))
        return 15;
    if (In(c, 1302, 1399))
        return 16;
    if (In(c, 1402, 1499))
        return 17;
    if (In(c, 3002, 3099))
        return 23;
    if (In(c, 1502, 1599))
        return 18;
    if (In(c, 1602, 1699))
        return 19;
    if (In(c, 1802, 1899))
        return 20;
    if (c == 1902 || c == 1903)
        return 21;
    if (In(c, 2001, 2999))
        return 22;
    return -1;
}

int MsgCallbackModule::AddCallbackInfo(int type, PavoCallback callback, void* user)
{
    int category = CategoryOfType(type);
    if (category < 0) {
        QBX_ERROR("sdk", "[PXK] UnDefine CallBack");
        return -1;
    }
    if (!callback)
        return -1;
    qbx::DMutexGuard guard(m_callbackMutexes[category]);
    std::vector<Registration>& list = m_callbackLists[category];
    Registration reg(callback, user);
    if (std::find(list.begin(), list.end(), reg) != list.end())
        return -1;
    list.push_back(reg);
    m_callbackCount[category] = int(list.size());
    return 0;
}

int MsgCallbackModule::DelCallbackInfo(int type, PavoCallback callback, void* user)
{
    int category = CategoryOfType(type);
    if (category < 0) {
        QBX_ERROR("sdk", "[PXK] UnDefine CallBack");
        return -1;
    }
    qbx::DMutexGuard guard(m_callbackMutexes[category]);
    std::vector<Registration>& list = m_callbackLists[category];
    auto it = std::find(list.begin(), list.end(), Registration(callback, user));
    if (it == list.end())
        return -1;
    list.erase(it);
    m_callbackCount[category] = int(list.size());
    return 0;
}

int MsgCallbackModule::CallbackCount(int category) const
{
    if (category < 0 || category >= kCategoryCount)
        return -1;
    qbx::DMutexGuard guard(m_callbackMutexes[category]);
    return m_callbackCount[category];
}

int MsgCallbackModule::DealWithOneMsg(PavoMessage* msg)
{
    PavoCBMessage* record = msg ? msg->GetInnerMsg() : nullptr;
    if (!record)
        return -1;
    int category = CategoryOfRecord(record);
    if (category < 0) {
        QBX_ERROR("sdk", "[PXK] UnDefine CallBack");
        return -1;
    }
    if (record->nCmd == PAVO_CMD_DEV_STATUS_NOTIFY)
        ApplyDeviceStatus(record);
    {
        qbx::DMutexGuard guard(m_callbackMutexes[category]);
        // The count is read again after every call, so a list changed by a
        // callback is never read out of range.
        for (int i = 0; i < m_callbackCount[category]; ++i) {
            Registration reg = m_callbackLists[category][size_t(i)];
            reg.first(0, record, reg.second);
        }
    }
    if (record->nCmd == PAVO_CMD_ORG_CHANGE)
        ApplyRemovedDevices(record);
    return 0;
}

void MsgCallbackModule::ApplyDeviceStatus(const PavoCBMessage* record)
{
    const DevStatusNotifyMsg* status = dynamic_cast<const DevStatusNotifyMsg*>(record);
    Zqo::DGroupParser* store = m_entity ? m_entity->GetGroupParser(2) : nullptr;
    if (status && store)
        store->SetDeviceStatus(status->szDeviceId, status->nStatus);
}

void MsgCallbackModule::ApplyRemovedDevices(const PavoCBMessage* record)
{
    const OrgChangeMsg* change = dynamic_cast<const OrgChangeMsg*>(record);
    if (!change || change->changeKind != 3 || !m_entity)
        return;
    m_entity->GetGroupParser(1)->Clear();
    Zqo::DGroupParser* second = m_entity->GetGroupParser(2);
    const size_t kMaxPart = 255;
    std::string text(change->changeText, strnlen(change->changeText, sizeof change->changeText));
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t dollar = item.find('$');
        if (dollar != std::string::npos) {
            std::string device = item.substr(0, dollar);
            std::string department = item.substr(dollar + 1);
            if (device.size() > kMaxPart || department.size() > kMaxPart) {
                QBX_ERROR("sdk", "[PXK] organisation change item too long, skipped");
            } else {
                second->RemoveDepChild(department.c_str(), 1, device.c_str());
                second->RemoveDevice(device.c_str());
            }
        }
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
}

} // namespace Pavo
