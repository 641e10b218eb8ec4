#include "components/recordaccess/CRecordAccessInstance.h"

#include "components/picaccess/CDBHandler.h"
#include "components/recordaccess/CRecordAccess.h"

namespace Wyn {

CRecordAccessInstance::~CRecordAccessInstance()
{
    if (m_pComponent) {
        m_pComponent->Shutdown();
        m_pComponent->release();
    }
    delete m_pDB;
}

IRecordAccessComponent* CRecordAccessInstance::GetComponent()
{
    return Component();
}

CRecordAccess* CRecordAccessInstance::Component()
{
    if (!m_pComponent)
        m_pComponent = new CRecordAccess;
    if (!m_pDB) {
        m_pDB = new CDBHandler;
        m_pComponent->SetDBHandler(m_pDB);
    }
    return m_pComponent;
}

CRecordAccessInstance& CRecordAccessInstance::Process()
{
    static CRecordAccessInstance instance;
    return instance;
}

namespace {
// What the hub keeps per login: the process's component, left alive at logout.
class RecordAccessHubHolder : public IHubComponentHolder {
public:
    IHubComponent* GetHubComponent() override { return CRecordAccessInstance::Process().Component(); }
};

IHubComponentHolder* NewRecordAccessHolder()
{
    return new RecordAccessHubHolder;
}
} // namespace

} // namespace Wyn

void RegisterRecordAccessComponent()
{
    Wyn::RegisterHubComponentHolder(Wyn::HUB_LOCAL_RECORD, &Wyn::NewRecordAccessHolder);
}
