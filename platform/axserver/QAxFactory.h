#pragma once
// In-process object server: the class factory of a shared library that holds
// Qt objects, and the calls a host makes on the objects it created.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

// Receives the events (signals) of a created object.
class IAxEventSink {
public:
    virtual ~IAxEventSink() = default;
    virtual void OnEvent(const QString& name, const QVariantList& args) = 0;
};

// Result codes of the server calls (0 is success).
enum AxResult {
    AX_OK = 0,
    AX_FALSE = 1,
    AX_E_NOINTERFACE = -2,
    AX_E_UNKNOWNNAME = -3,
    AX_E_BADPARAMCOUNT = -4,
    AX_E_TYPEMISMATCH = -5,
    AX_E_INVALIDARG = -6,
    AX_E_WRONGTHREAD = -7,
    AX_E_FAIL = -8
};

// What a host sees of a server's class factory: an interface whose calls all
// go through the virtual table, so a host that loaded the server with dlopen
// needs none of its symbols.
class QAxFactory {
public:
    virtual ~QAxFactory() = default;

    virtual QStringList featureList() const = 0;
    virtual QObject* createObject(const QString& key) = 0;
    virtual const QMetaObject* metaObject(const QString& key) const = 0;
    virtual QUuid classID(const QString& key) const = 0;
    virtual QUuid interfaceID(const QString& key) const = 0;
    virtual QUuid eventsID(const QString& key) const = 0;
    virtual QUuid typeLibID() const = 0;
    virtual QUuid appID() const = 0;
    // Type library name and help string, and the help strings of a class.
    virtual QString typeLibName() const = 0;
    virtual QString typeLibHelp() const = 0;
    virtual QString classHelp(const QString& key, int which) const = 0; // 0 interface, 1 events, 2 class

    // Calls made by the host on an object this factory created.
    // invoke: a public slot of the object's own class, by name, with the
    // given arguments (a method with default arguments accepts fewer).
    virtual int invoke(QObject* object, const QString& method, const QVariantList& args, QVariant* result) = 0;
    // advise: every own signal of the object reaches the sink; returns a
    // cookie above 0, or a negative AxResult.
    virtual int advise(QObject* object, IAxEventSink* sink) = 0;
    virtual int unadvise(QObject* object, int cookie) = 0;
    // Destroys an object created by createObject.
    virtual void destroyObject(QObject* object) = 0;
};

// The server side of a factory: ids, calls by name and event sinks.
class QAxServerFactory : public QAxFactory {
public:
    QAxServerFactory(const QUuid& libId, const QUuid& appId);
    ~QAxServerFactory() override;
    QAxServerFactory(const QAxServerFactory&) = delete;
    QAxServerFactory& operator=(const QAxServerFactory&) = delete;

    QUuid typeLibID() const override { return m_libId; }
    QUuid appID() const override { return m_appId; }
    int invoke(QObject* object, const QString& method, const QVariantList& args, QVariant* result) override;
    int advise(QObject* object, IAxEventSink* sink) override;
    int unadvise(QObject* object, int cookie) override;
    void destroyObject(QObject* object) override;

private:
    QUuid m_libId;
    QUuid m_appId;
};

// Defines the factory of a server with one class.
#define QAXFACTORY_DEFAULT(Class, clsid, iid, eventsid, libid, appid, libname, libhelp, ihelp, ehelp, chelp)           \
    class Class##AxFactory : public QAxServerFactory {                                                                 \
    public:                                                                                                            \
        Class##AxFactory() : QAxServerFactory(QUuid(libid), QUuid(appid)) {}                                           \
        QStringList featureList() const override { return QStringList(QStringLiteral(#Class)); }                       \
        QObject* createObject(const QString& key) override                                                             \
        {                                                                                                              \
            return key == QLatin1String(#Class) ? new Class() : nullptr;                                               \
        }                                                                                                              \
        const QMetaObject* metaObject(const QString& key) const override                                               \
        {                                                                                                              \
            return key == QLatin1String(#Class) ? &Class::staticMetaObject : nullptr;                                  \
        }                                                                                                              \
        QUuid classID(const QString& key) const override                                                               \
        {                                                                                                              \
            return key == QLatin1String(#Class) ? QUuid(clsid) : QUuid();                                              \
        }                                                                                                              \
        QUuid interfaceID(const QString& key) const override                                                           \
        {                                                                                                              \
            return key == QLatin1String(#Class) ? QUuid(iid) : QUuid();                                                \
        }                                                                                                              \
        QUuid eventsID(const QString& key) const override                                                              \
        {                                                                                                              \
            return key == QLatin1String(#Class) ? QUuid(eventsid) : QUuid();                                           \
        }                                                                                                              \
        QString typeLibName() const override { return QStringLiteral(libname); }                                       \
        QString typeLibHelp() const override { return QStringLiteral(libhelp); }                                       \
        QString classHelp(const QString& key, int which) const override                                                \
        {                                                                                                              \
            if (key != QLatin1String(#Class))                                                                          \
                return QString();                                                                                      \
            return which == 0 ? QStringLiteral(ihelp) : which == 1 ? QStringLiteral(ehelp) : QStringLiteral(chelp);    \
        }                                                                                                              \
    };                                                                                                                 \
    QAxFactory* qax_instantiate()                                                                                      \
    {                                                                                                                  \
        return new Class##AxFactory();                                                                                 \
    }

// Provided by the server library (QAXFACTORY_DEFAULT).
QAxFactory* qax_instantiate();

// Entry points of the server library (looked up by the host with dlsym).
extern "C" {
// Hands out the server's factory when clsid is the class id or the class
// name of one of its classes. Only the first thread that asks is served.
long DllGetClassObject(const char* clsid, QAxFactory** factory);
// AX_OK when no object created by the server is alive, else AX_FALSE.
long DllCanUnloadNow();
// Writes or removes the server's entries in the user's registry file.
long DllRegisterServer();
long DllUnregisterServer();
// Writes the interface description of every class to outfile ("-" for
// standard output). AX_OK, or AX_E_FAIL when the file cannot be written.
long DumpIDL(const char* outfile, const char* version);
}

typedef long (*DllGetClassObjectFn)(const char*, QAxFactory**);
typedef long (*DumpIDLFn)(const char*, const char*);
