#include "components/IvsDraw/CIvsPortLink.h"

#include "components/IvsDraw/IIvsDrawComponent.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoIntelligent.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRecords.h"

namespace Wyn {

namespace {
const char kLog[] = "IvsDraw";
enum { kShowRules = 1, kShowObjects = 2, kShowTails = 3 };
} // namespace

CIvsPortLink::CIvsPortLink(IIvsDrawComponent* draw) : m_draw(draw) {}

CIvsPortLink::~CIvsPortLink()
{
    SetEntity(nullptr);
}

int CIvsPortLink::SetEntity(Pavo::IPavoEntity* entity)
{
    if (m_ivs)
        m_ivs->DelCallbackInfo(&CIvsPortLink::OnCallback, this);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ivs = nullptr;
        m_pending.clear();
    }
    if (!entity)
        return 0;
    auto* ivs = dynamic_cast<Pavo::IPavoIntelligent*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_INTELLIGENT));
    if (!ivs)
        return -1;
    ivs->AddCallbackInfo(&CIvsPortLink::OnCallback, this);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ivs = ivs;
    return 0;
}

int CIvsPortLink::QueryRules(int port, const char* cameraId)
{
    if (!m_draw || !m_ivs || !cameraId || !*cameraId || !m_draw->GetPortContext(port))
        return -1;
    // Held across the request, so that its answer finds it pending.
    std::lock_guard<std::mutex> lock(m_mutex);
    const int sequence = m_ivs->GetIvsRule(cameraId, -1);
    if (sequence < 0) {
        QBX_ERROR(kLog, "rule query of %s for port %d refused: %d", cameraId, port, sequence);
        return -1;
    }
    m_pending[sequence] = port;
    return sequence;
}

int CIvsPortLink::TrackObjectAt(int port, const char* cameraId, int x, int y)
{
    if (!m_draw || !m_ivs || !cameraId || !*cameraId)
        return -1;
    const int object = m_draw->GetObjectAtPoint(port, x, y);
    if (object < 0)
        return -1;
    if (m_ivs->IntelligentManualTrack(cameraId, object, 0, 0, 0, 0) < 0) {
        QBX_ERROR(kLog, "target %d of %s not sent", object, cameraId);
        return -1;
    }
    return object;
}

int CIvsPortLink::SetShowSwitches(int port, bool rules, bool objects, bool tails)
{
    if (!m_draw || m_draw->SetIvsShowFlag(port, kShowRules, rules ? 1 : 0) != 0)
        return -1;
    m_draw->SetIvsShowFlag(port, kShowObjects, objects ? 1 : 0);
    m_draw->SetIvsShowFlag(port, kShowTails, tails ? 1 : 0);
    return 0;
}

void CIvsPortLink::ForgetPort(int port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_pending.begin(); it != m_pending.end();)
        it = it->second == port ? m_pending.erase(it) : std::next(it);
}

int CIvsPortLink::Pending() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_pending.size());
}

int CIvsPortLink::OnCallback(int, Pavo::PavoCBMessage* msg, void* user)
{
    if (msg && user && msg->nCmd == Pavo::PAVO_CMD_GET_IVS_RULE && msg->nKind == Pavo::PAVO_KIND_RESPONSE)
        static_cast<CIvsPortLink*>(user)->OnRules(msg);
    return 0;
}

void CIvsPortLink::OnRules(Pavo::PavoCBMessage* msg)
{
    auto* rules = dynamic_cast<Pavo::GetIvsRuleMsg*>(msg);
    int port = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_pending.find(msg->nSequence);
        if (!rules || it == m_pending.end())
            return; // another caller's query, or a port given up meanwhile
        port = it->second;
        m_pending.erase(it);
    }
    if (msg->nResult != 0 || !rules->ruleText.Data() || rules->ruleText.Length() < 1) {
        QBX_ERROR(kLog, "rules of %s for port %d: result %d, %d bytes", rules->cameraId, port, msg->nResult,
                  int(rules->ruleText.Length()));
        return;
    }
    // The answer starts with the rule count byte.
    const int r = m_draw->InputRuleConfig(port, rules->ruleText.Data(), 1);
    QBX_INFO(kLog, "rules of %s on port %d: %d", rules->cameraId, port, r);
}

} // namespace Wyn
