#include "control/WynData/CLogin.h"

#include <cstring>

CLogin::CLogin(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<char*>("char*");
}

int CLogin::SetClientInit(Wyn::IClientInitComponent* component)
{
    if (!component)
        return -1;
    m_component = component;
    m_component->SetListener(this);
    return 0;
}

bool CLogin::Login(const char* address, int port, const char* user, const char* password)
{
    if (!m_component)
        return false;
    m_component->SetLoginOnly(false);
    return m_component->Login(address, port, user, password) == 0;
}

int CLogin::OnInitStatus(void*, int status, const char* text, int)
{
    char* copy = new char[256]();
    if (text)
        strncpy(copy, text, 255);
    emit sgnInitStatus(status, copy);
    return 0;
}

int CLogin::OnCmsDisconnect()
{
    emit sgnCmsDisconnected();
    return 0;
}
