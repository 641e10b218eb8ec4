// The engine's scheme side: time templates, scheme list and scheme files,
// saving and deleting schemes, the central server's notices, and the alarm
// server's subscription (alarm enable).
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "components/AlarmAnalyse/CAlarmAnalyse.h"
#include "components/AlarmAnalyse/XMLAlarmParser.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoAlarm.h"

namespace Wyn {

namespace {

const int kNoRecord = 1000531; // the server has no record: an empty answer
const int kInvalidateKind = 7;

// The whole text as a decimal number; false for anything else ("abc", "12x", "").
bool WholeNumber(const char* text, long& out)
{
    if (!text || !*text)
        return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtol(text, &end, 10);
    return errno == 0 && end && *end == '\0';
}

// The scheme text of a block, without a terminator counted in its length.
int TextLength(const Pavo::PavoBlock& b)
{
    return b.Length() > 0 ? int(strnlen(b.Data(), size_t(b.Length()))) : 0;
}

std::string Cut(const std::string& s, size_t max)
{
    return s.size() > max ? s.substr(0, max) : s;
}

} // namespace

bool CAlarmAnalyse::FirstName(const AlarmSchemeData& d, std::string& name)
{
    if (d.Metadata().empty())
        return false;
    name = d.Metadata().front()->schemeName;
    return true;
}

std::unique_ptr<AlarmConfig> CAlarmAnalyse::ParseFirstConfig(const AlarmSchemeData& d, bool& hasText)
{
    hasText = false;
    if (d.Links().empty())
        return nullptr;
    const std::string* text = d.Links().front()->GetTodo(0);
    if (!text)
        return nullptr;
    hasText = true;
    std::unique_ptr<AlarmConfig> c(new AlarmConfig());
    if (c->ParseBuffer(text->data(), int(text->size())) != 0)
        return nullptr;
    return c;
}

void CAlarmAnalyse::DealWithGetSchemeList(Pavo::GetSchemeListMsg* m)
{
    if (m->nResult != 0 && initCallback.load()) {
        ReportInit(m->nResult == kNoRecord ? 0 : 1);
        return;
    }
    if (m->nCount <= 0)
        return;
    for (int i = 0; i < m->nCount && size_t(i) < m->pSchemes.size(); ++i) {
        const Pavo::SchemeInfo& e = m->pSchemes[size_t(i)];
        schemeList[e.szSchemeName] = e;
    }
    ReportInit(0);
    ForListeners([](IAlarmListener* l) { l->OnUpdateAlarmScheme(ALARMCTRL_NOTIFY_SCHEME_ADD, 0, "", ""); });
}

void CAlarmAnalyse::DealWithGetTimeTemp(Pavo::TimeTemplateMsg* m)
{
    if (m->nResult == kNoRecord) {
        QBX_INFO("AlarmAnalyse", "DealWithGetTimeTemp,pTimeTempMsg's count is 0");
    } else if (m->nResult != 0) {
        ReportInit(1);
        return;
    }
    AlarmCtrl_Notify_MsgType_e kind = ALARMCTRL_NOTIFY_TEMPLATE_ADD;
    bool own = false;
    for (int i = 0; i < m->nCount && size_t(i) < m->pTemplates.size(); ++i) {
        const Pavo::TimeTemplateInfo& t = m->pTemplates[size_t(i)];
        if (m_timeTemplates.erase(t.nId))
            kind = ALARMCTRL_NOTIFY_TEMPLATE_CHANGE;
        m_timeTemplates[t.nId] = t;
        if (i == 0 && ownRequests.count(m->nSequence)) {
            int asked = m->nTemplateId;
            std::string name = m->pTemplates[0].szName;
            ForListeners([&](IAlarmListener* l) { l->OnUpdateTimeTemplate(kind, asked, name.c_str()); });
            ownRequests.erase(m->nSequence);
            own = true;
        }
    }
    if (kind == ALARMCTRL_NOTIFY_TEMPLATE_ADD)
        ForListeners([](IAlarmListener* l) { l->OnUpdateTimeTemplate(ALARMCTRL_NOTIFY_TEMPLATE_ADD, 0, ""); });
    if (!own && Module()) {
        Module()->GetSchemeList(0);
        SendDefaultAlarmEnable();
    }
    for (const auto& t : m_timeTemplates)
        QBX_INFO("AlarmAnalyse",
                 "DealWithGetTimeTemp,itTimeTemplate->first = %d, itTimeTemplate->second->id = %d "
                 ",itTimeTemplate->second-> = %s,tTimeTemplate->second->flag = %s ",
                 t.first, t.second.nId, t.second.szName, t.second.szFlag);
}

// In the answer of a scheme file, the request's database id is nSchemeId and
// the scheme's status is nDBId.
void CAlarmAnalyse::DealWithGetSchemeFile(Pavo::GetSchemeFileMsg* m)
{
    const int32_t dbId = m->nSchemeId;
    const int32_t status = m->nDBId;
    if (m->nResult != 0) {
        QBX_ERROR("AlarmAnalyse", "failed to get scheme file, m_retVal=%d", m->nResult);
        retryDbIds.push_back(dbId);
        return;
    }
    if (m->data.Length() <= 0) {
        QBX_ERROR("AlarmAnalyse", "the scheme file data is null");
        return;
    }
    std::unique_ptr<AlarmSchemeData> fresh(new AlarmSchemeData());
    if (XMLAlarmParser(fresh.get()).ParseBuffer(m->data.Data(), TextLength(m->data), false) != 0) {
        QBX_ERROR("AlarmAnalyse", "scheme file parse failed");
        if (schemeList.erase(m->szSchemeName) && nextSchemeIndex > 0)
            --nextSchemeIndex;
        return;
    }
    if (fresh->Metadata().empty()) {
        QBX_ERROR("AlarmAnalyse", "vecMetadata is empty");
        return;
    }
    const uint64_t id = fresh->Metadata().front()->schemeId;
    AlarmCtrl_Notify_MsgType_e kind = ALARMCTRL_NOTIFY_SCHEME_ADD;
    AlarmSchemeData* doc = fresh.get();
    auto stored = m_schemes.find(id);
    if (stored != m_schemes.end()) {
        kind = ALARMCTRL_NOTIFY_SCHEME_CHANGE;
        std::string oldName;
        if (FirstName(*stored->second, oldName))
            schemeList.erase(oldName);
        stored->second->RemoveScheme(id, std::string());
        fresh->CopyTo(stored->second.get());
        if (nextSchemeIndex > 0)
            --nextSchemeIndex;
    } else {
        m_schemes[id] = std::move(fresh);
    }
    const int32_t low = int32_t(uint32_t(id));
    if (doc->Links().empty()) {
        QBX_ERROR("AlarmAnalyse", "vecLink is empty, nSchemeId=%d", low);
        return;
    }
    bool hasText = false;
    std::unique_ptr<AlarmConfig> config = ParseFirstConfig(*doc, hasText);
    if (!hasText) {
        QBX_ERROR("AlarmAnalyse", "the size of alarm action is less than 1, nSchemeId=%d", low);
        return;
    }
    if (!config) {
        QBX_ERROR("AlarmAnalyse", "failed to parse alarm config, nSchemeId=%d", low);
        return;
    }
    m_configs[id] = std::move(config);
    schemeRequests[id] = SchemeRequest{m->nSequence, dbId};
    if (status == 1 && Module())
        Module()->SetAlarmEnable(m->data.Data(), m->data.Length());
    if (!schemeList.count(m->szSchemeName)) {
        Pavo::SchemeInfo e;
        e.nStatus = status;
        e.nDBId = dbId;
        std::memcpy(e.szSchemeName, m->szSchemeName, sizeof e.szSchemeName);
        e.nTemplateId = m->nTemplateId;
        std::memcpy(e.szDesc, m->szDesc, sizeof e.szDesc);
        schemeList[m->szSchemeName] = e;
        nextSchemeIndex = int32_t(schemeList.size());
    }
    auto own = ownRequests.find(m->nSequence);
    if (own != ownRequests.end()) {
        std::string name = m->szSchemeName, text = own->second;
        ForListeners(
            [&](IAlarmListener* l) { l->OnUpdateAlarmScheme(kind, (long long)id, name.c_str(), text.c_str()); });
        ownRequests.erase(m->nSequence);
    }
    if (m->nTemplateId != 0 && !m_timeTemplates.count(m->nTemplateId)) {
        // The template is gone: the scheme is saved again closed and without template.
        if (!doc->Metadata().empty())
            doc->Metadata().front()->SetTemplateId(0);
        SaveAlarmScheme(m->szSchemeName, 0, 0, m->szDesc, id, doc);
    }
}

void CAlarmAnalyse::DealWithSaveScheme(Pavo::SaveSchemeFileMsg* m)
{
    QBX_INFO("AlarmAnalyse",
             "DealWithSaveScheme,m_retValue = %d ,sessionid =%d ,nDBid = %d,nTemplateId = %d ,status = "
             "%d,szSchemeName = %s",
             m->nResult, m->nSequence, m->nDBId, m->nTemplateId, m->nStatus, m->szSchemeName);
    int outcome = 0;
    uint64_t id = 0;
    auto entry = schemeRequests.end();
    for (auto it = schemeRequests.begin(); it != schemeRequests.end(); ++it)
        if (it->second.sequence == m->nSequence) {
            entry = it;
            break;
        }
    if (entry != schemeRequests.end()) {
        entry->second.dbId = m->nDBId;
        std::unique_ptr<AlarmSchemeData> fresh(new AlarmSchemeData());
        if (m->nResult != 0) {
            outcome = 1;
        } else if (XMLAlarmParser(fresh.get()).ParseBuffer(m->data.Data(), TextLength(m->data), false) != 0 ||
                   fresh->Links().empty()) {
            outcome = 3;
        } else {
            id = fresh->Links().front()->schemeId;
            bool held = m_schemes.count(id) != 0;
            bool listed = schemeList.count(m->szSchemeName) != 0;
            if (held != listed) {
                outcome = 1;
            } else {
                if (held) {
                    m_schemes.erase(id);
                    schemeList.erase(m->szSchemeName);
                }
                AlarmSchemeData* doc = fresh.get();
                m_schemes[id] = std::move(fresh);
                Pavo::SchemeInfo e;
                e.nStatus = m->nStatus;
                e.nDBId = m->nDBId;
                std::memcpy(e.szSchemeName, m->szSchemeName, sizeof e.szSchemeName);
                e.nTemplateId = m->nTemplateId;
                std::memcpy(e.szDesc, m->szDesc, sizeof e.szDesc);
                schemeList[m->szSchemeName] = e;
                nextSchemeIndex = int32_t(schemeList.size());
                bool hasText = false;
                std::unique_ptr<AlarmConfig> config = ParseFirstConfig(*doc, hasText);
                if (config)
                    m_configs[id] = std::move(config);
                else
                    outcome = 3;
            }
        }
    }
    if (outcome == 0 && Module()) {
        if (m->nStatus == 1)
            Module()->SetAlarmEnable(m->data.Data(), m->data.Length());
        else if (m->nStatus == 0)
            Module()->NotifySchemeInvalidate(int64_t(id), kInvalidateKind);
    }
    std::string name = m->szSchemeName;
    ForListeners([&](IAlarmListener* l) { l->OnSaveAlarmScheme(outcome, (long long)id, name.c_str()); });
}

void CAlarmAnalyse::DealWithDelScheme(Pavo::DelSchemeFileMsg* m)
{
    auto entry = schemeRequests.end();
    for (auto it = schemeRequests.begin(); it != schemeRequests.end(); ++it)
        if (it->second.dbId == m->nSchemeId) {
            entry = it;
            break;
        }
    if (entry == schemeRequests.end() || entry->first == 0 || int64_t(entry->first) <= 0)
        return;
    const uint64_t id = entry->first;
    std::string name;
    if (m->nResult == 0) {
        auto doc = m_schemes.find(id);
        if (doc != m_schemes.end()) {
            FirstName(*doc->second, name);
            name = Cut(name, 63);
            m_schemes.erase(doc);
        }
        const int32_t dbId = entry->second.dbId;
        schemeRequests.erase(entry);
        m_configs.erase(id);
        if (dbId > 0)
            for (auto it = schemeList.begin(); it != schemeList.end(); ++it)
                if (it->second.nDBId == dbId) {
                    schemeList.erase(it);
                    break;
                }
        if (Module())
            Module()->NotifySchemeInvalidate(int64_t(id), kInvalidateKind);
    }
    int result = m->nResult == 0 ? 0 : 1;
    ForListeners([&](IAlarmListener* l) { l->OnDelAlarmScheme(result, (long long)id, name.c_str()); });
}

void CAlarmAnalyse::DealWithCMSAlarmNotify(Pavo::CMSAlarmNotifyMsg* m)
{
    Pavo::IPavoAlarm* alarm = Module();
    if (!alarm)
        return;
    switch (m->nNotifyType) {
    case 1:
    case 2: {
        long templateId = 0;
        if (!WholeNumber(m->szText, templateId)) {
            QBX_ERROR("AlarmAnalyse", "template notice %d names no template id: \"%s\"", m->nNotifyType, m->szText);
            return;
        }
        int seq = alarm->GetTimeTemplate(int(templateId));
        if (seq > 0)
            ownRequests[seq] = std::string();
        break;
    }
    case 3: {
        std::stringstream ids(m->szText);
        for (std::string one; std::getline(ids, one, ',');) {
            long templateId = 0;
            if (WholeNumber(one.c_str(), templateId))
                m_timeTemplates.erase(int32_t(templateId));
        }
        for (auto& e : schemeList) {
            if (e.second.nTemplateId == 0 || m_timeTemplates.count(e.second.nTemplateId))
                continue;
            e.second.nTemplateId = 0;
            e.second.nStatus = 0;
            for (auto& r : schemeRequests) {
                auto doc = m_schemes.find(r.first);
                if (r.second.dbId != e.second.nDBId || doc == m_schemes.end())
                    continue;
                if (!doc->second->Metadata().empty())
                    doc->second->Metadata().front()->SetTemplateId(0);
                SaveAlarmScheme(e.first.c_str(), 0, 0, e.second.szDesc, r.first, doc->second.get());
            }
        }
        ForListeners([](IAlarmListener* l) { l->OnUpdateTimeTemplate(ALARMCTRL_NOTIFY_TEMPLATE_DEL, 0, nullptr); });
        break;
    }
    case 4:
    case 5: {
        int seq = alarm->GetSchemeFile(int32_t(m->nSchemeId));
        if (seq >= 1)
            ownRequests[seq] = m->szText;
        break;
    }
    case 6: {
        uint64_t id = 0;
        bool found = false;
        for (const auto& r : schemeRequests)
            if (int64_t(r.second.dbId) == m->nSchemeId) {
                id = r.first;
                found = true;
            }
        auto doc = found ? m_schemes.find(id) : m_schemes.end();
        if (doc == m_schemes.end())
            break;
        std::string name;
        FirstName(*doc->second, name);
        std::string text = m->szText;
        ForListeners([&](IAlarmListener* l) {
            l->OnUpdateAlarmScheme(ALARMCTRL_NOTIFY_SCHEME_DEL, (long long)id, name.c_str(), text.c_str());
        });
        if (schemeList.erase(name) && nextSchemeIndex > 0)
            --nextSchemeIndex;
        m_schemes.erase(doc);
        m_configs.erase(id);
        break;
    }
    default: break;
    }
}

void CAlarmAnalyse::DealWithADSCommStatus(Pavo::ADSCommStatusMsg* m)
{
    if (!Module() || m->nStatus != 1)
        return;
    SendDefaultAlarmEnable();
    ResendOpenSchemes();
}

void CAlarmAnalyse::SendAlarmEnable(AlarmSchemeData* document)
{
    std::string text;
    if (Module() && XMLAlarmParser::Print(document, ALARM_SECTION_ALL, text))
        Module()->SetAlarmEnable(text.c_str(), int(text.size()));
}

void CAlarmAnalyse::SendDefaultAlarmEnable()
{
    if (!m_deviceInfo || !Module())
        return;
    DepInfo root;
    if (m_deviceInfo->GetRootDepInfo(&root) != 0)
        return;
    AlarmSchemeData doc;
    qbx::DRef<AlarmEnable> rule = doc.AddEnable(0);
    rule->AddDepartment(root.strCoding);
    auto types = [&](int from, int to) {
        for (int t = from; t <= to; ++t)
            rule->SetAlarmType(t, std::to_string(t));
    };
    types(8, 8);
    types(300, 999);
    types(40, 84);
    types(201, 1002);
    AlarmPeriodTime allDay;
    allDay.endHour = 23;
    allDay.endMinute = 59;
    allDay.endSecond = 59;
    doc.AddPeriod(0)->AddTime(allDay);
    SendAlarmEnable(&doc);
}

void CAlarmAnalyse::ResendOpenSchemes()
{
    for (const auto& e : schemeList) {
        if (e.second.nStatus != 1)
            continue;
        for (const auto& r : schemeRequests) {
            auto doc = m_schemes.find(r.first);
            if (r.second.dbId == e.second.nDBId && doc != m_schemes.end())
                SendAlarmEnable(doc->second.get());
        }
    }
}

} // namespace Wyn
