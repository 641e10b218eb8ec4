#include "components/picaccess/CPicAccessInstance.h"

#include "components/picaccess/CDBHandler.h"
#include "components/picaccess/CFileSave.h"
#include "components/picaccess/CPicAccessOperation.h"
#include "components/picaccess/IPicCapture.h"

namespace Wyn {

CPicAccessInstance::~CPicAccessInstance()
{
    delete m_pFacade;
    delete m_pCapture;
    delete m_pFileSave;
    delete m_pDB;
}

IPicAccessComponent* CPicAccessInstance::Create()
{
    if (!m_pCapture)
        m_pCapture = new CPicCapture;
    if (!m_pFileSave)
        m_pFileSave = new CFileSave;
    if (!m_pDB)
        m_pDB = new CDBHandler;
    if (!m_pFacade) {
        m_pFacade = new CPicAccessOperation;
        m_pFacade->SetDBHandler(m_pDB);
        m_pFacade->SetPicCapture(m_pCapture);
        m_pFacade->SetFileSave(m_pFileSave);
    }
    return m_pFacade;
}

void CPicAccessInstance::UnInitComponent()
{
    if (m_pFacade)
        m_pFacade->UnInit();
}

IHubComponent* CPicAccessInstance::GetHubComponent()
{
    Create();
    return m_pFacade;
}

} // namespace Wyn

namespace {
Wyn::IHubComponentHolder* NewPicAccessHolder()
{
    return new Wyn::CPicAccessInstance;
}
} // namespace

void RegisterPicAccessComponent()
{
    Wyn::RegisterHubComponentHolder(Wyn::HUB_PIC_ACCESS, &NewPicAccessHolder);
}
