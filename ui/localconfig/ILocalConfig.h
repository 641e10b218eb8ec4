#pragma once
// The local-settings module as the hub sees it.
#include <QMetaObject>
#include <QString>
#include <functional>

#include "ui/localconfig/LocalConfigKeys.h"

class QObject;

namespace Wyn {

class ILocalConfig {
public:
    virtual ~ILocalConfig() = default;
    // Reads the settings file; -1 on failure.
    virtual int LoadConfig(QString path) = 0;
    // Value of a numbered key: -1 without settings or for a text key.
    virtual int GetIntConfigInfo(int key) = 0;
    // Text of a text key, empty otherwise.
    virtual QString GetStrConfigInfo(int key) = 0;
    virtual void HideOptionalParts() = 0;
    virtual int SetAboutInfo(QString version, QString date) = 0;

    virtual QMetaObject::Connection ConnectSetInitInfo(QObject* receiver, std::function<void(int)> slot,
                                                       Qt::ConnectionType type) = 0;
    virtual QMetaObject::Connection ConnectConfigChange(QObject* receiver, std::function<void(int)> slot,
                                                        Qt::ConnectionType type) = 0;
};

} // namespace Wyn
