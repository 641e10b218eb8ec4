#pragma once
// Relay between the login engine's thread and the hub: every status report
// becomes sgnInitStatus with a heap copy of its text.
#include <QObject>

#include "components/Login/IClientInitComponent.h"

class CLogin : public QObject, public Wyn::IClientInitListener {
    Q_OBJECT
public:
    explicit CLogin(QObject* parent = nullptr);

    // -1 for null; otherwise stores the component and listens to it.
    int SetClientInit(Wyn::IClientInitComponent* component);
    bool Login(const char* address, int port, const char* user, const char* password);

    int OnInitStatus(void* context, int status, const char* text, int result) override;
    int OnCmsDisconnect() override;

signals:
    // text: 256-byte zero-filled copy (at most 255 characters), owned by the receiver (delete[]).
    void sgnInitStatus(int status, char* text);
    void sgnCmsDisconnected();

private:
    Wyn::IClientInitComponent* m_component = nullptr;
};
