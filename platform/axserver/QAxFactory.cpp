#include "axserver/QAxFactory.h"

#include <dlfcn.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

#include "axserver/QAxBindable.h"
#include "axserver/QAxMeta.h"
#include "axserver/QAxRegistryFile.h"
#include "axserver/QAxServerState.h"
#include "qbx/DPrintLog.h"

namespace {

std::atomic<bool> g_threadSet{false};
std::thread::id g_factoryThread;
QAxFactory* g_factory = nullptr;

// The module stays where it was loaded from.
const QString& modulePath()
{
    static const QString path = [] {
        Dl_info info;
        if (dladdr(reinterpret_cast<void*>(&DllGetClassObject), &info) && info.dli_fname)
            return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
        return QString();
    }();
    return path;
}

QString registryFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tolva/axserver.ini");
}

QAxFactory* serverFactory()
{
    if (!g_factory)
        g_factory = qax_instantiate();
    return g_factory;
}

// The application object of the host's thread; created when the host has none.
void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "tolva";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

QString guid(const QUuid& id)
{
    return id.toString().toUpper();
}

// The registry groups of the server's classes and type library.
QStringList registryGroups(QAxFactory* f)
{
    QStringList groups;
    for (const QString& key : f->featureList())
        groups << QStringLiteral("CLSID/") + guid(f->classID(key));
    groups << QStringLiteral("TypeLib/") + guid(f->typeLibID());
    return groups;
}

QString paramList(const QMetaObject* mo, const QMetaMethod& m)
{
    const QList<QByteArray> names = m.parameterNames();
    const int optionalFrom = m.parameterCount() - QAxMeta::defaultedCount(mo, m);
    QStringList parts;
    for (int i = 0; i < m.parameterCount(); ++i) {
        QString p;
        if (i >= optionalFrom)
            p = QStringLiteral("[optional] ");
        p += QAxMeta::idlType(m.parameterType(i)) + QStringLiteral(" p_") + QString::fromLatin1(names.value(i));
        parts << p;
    }
    return parts.join(QStringLiteral(", "));
}

void writeInterface(QTextStream& out, const QMetaObject* mo, const QString& name, const QUuid& id, const QString& help,
                    QMetaMethod::MethodType type)
{
    out << "\t[\n\t\tuuid(" << guid(id).mid(1, 36) << "),\n\t\thelpstring(\"" << help << "\")\n\t]\n";
    out << "\tdispinterface " << name << "\n\t{\n\tproperties:\n\tmethods:\n";
    int dispId = 1;
    for (const QMetaMethod& m : QAxMeta::members(mo, type)) {
        out << "\t\t[id(" << dispId++ << ")] "
            << QAxMeta::idlType(type == QMetaMethod::Signal ? QMetaType::Void : m.returnType()) << ' ' << m.name()
            << '(' << paramList(mo, m) << ");\n";
    }
    out << "\t};\n\n";
}

} // namespace

QAxServerFactory::QAxServerFactory(const QUuid& libId, const QUuid& appId) : m_libId(libId), m_appId(appId) {}

QAxServerFactory::~QAxServerFactory() = default;

int QAxServerFactory::invoke(QObject* object, const QString& method, const QVariantList& args, QVariant* result)
{
    const int rc = QAxMeta::invoke(object, method, args, result);
    if (rc != AX_OK)
        QBX_ERROR("axserver", "call %s with %d arguments refused: %d", qPrintable(method), int(args.size()), rc);
    return rc;
}

int QAxServerFactory::advise(QObject* object, IAxEventSink* sink)
{
    QAxBindable* b = dynamic_cast<QAxBindable*>(object);
    if (!b)
        return AX_E_NOINTERFACE;
    return b->adviseSink(object, sink);
}

int QAxServerFactory::unadvise(QObject* object, int cookie)
{
    QAxBindable* b = dynamic_cast<QAxBindable*>(object);
    if (!b)
        return AX_E_NOINTERFACE;
    return b->unadviseSink(cookie) ? AX_OK : AX_E_INVALIDARG;
}

void QAxServerFactory::destroyObject(QObject* object)
{
    delete object;
}

extern "C" long DllGetClassObject(const char* clsid, QAxFactory** factory)
{
    if (!factory)
        return AX_E_INVALIDARG;
    *factory = nullptr;
    bool expected = false;
    if (g_threadSet.compare_exchange_strong(expected, true))
        g_factoryThread = std::this_thread::get_id();
    else if (g_factoryThread != std::this_thread::get_id())
        return AX_E_WRONGTHREAD;
    if (!clsid)
        return AX_E_INVALIDARG;
    ensureApplication();
    QAxFactory* f = serverFactory();
    const QString wanted = QString::fromLatin1(clsid);
    for (const QString& key : f->featureList()) {
        const QUuid id = f->classID(key);
        if (key == wanted || (!id.isNull() && QUuid(wanted) == id)) {
            *factory = f;
            return AX_OK;
        }
    }
    QBX_ERROR("axserver", "no class %s in this server", clsid);
    return AX_E_NOINTERFACE;
}

extern "C" long DllCanUnloadNow()
{
    return QAxServerState::liveObjects() == 0 ? AX_OK : AX_FALSE;
}

extern "C" long DllRegisterServer()
{
    QAxFactory* f = serverFactory();
    const QString module = modulePath();
    const QStringList ours = registryGroups(f);
    const bool kept = QAxRegistryFile::Change(registryFile(), ours, [&](QSettings& reg) {
        for (const QString& key : f->featureList()) {
            reg.beginGroup(QStringLiteral("CLSID/") + guid(f->classID(key)));
            reg.setValue(QStringLiteral("Name"), key);
            reg.setValue(QStringLiteral("InprocServer32"), module);
            reg.setValue(QStringLiteral("ProgID"), key + QLatin1Char('.') + key);
            reg.setValue(QStringLiteral("TypeLib"), guid(f->typeLibID()));
            reg.endGroup();
        }
        reg.beginGroup(QStringLiteral("TypeLib/") + guid(f->typeLibID()));
        reg.setValue(QStringLiteral("Name"), f->typeLibName());
        reg.setValue(QStringLiteral("HelpString"), f->typeLibHelp());
        reg.setValue(QStringLiteral("Path"), module);
        reg.endGroup();
    });
    return kept ? AX_OK : AX_E_FAIL;
}

extern "C" long DllUnregisterServer()
{
    QAxFactory* f = serverFactory();
    const QString path = registryFile();
    if (!QFile::exists(path))
        return AX_OK;
    const QStringList ours = registryGroups(f);
    const bool kept = QAxRegistryFile::Change(path, ours, [&](QSettings& reg) {
        for (const QString& group : ours)
            reg.remove(group);
    });
    return kept ? AX_OK : AX_E_FAIL;
}

extern "C" long DumpIDL(const char* outfile, const char* version)
{
    QAxFactory* f = serverFactory();
    QString text;
    QTextStream out(&text);
    out << "import \"ocidl.idl\";\n#include <olectl.h>\n\n";
    out << "[\n\tuuid(" << guid(f->typeLibID()).mid(1, 36) << "),\n\tversion("
        << (version && *version ? version : "1.0") << "),\n\thelpstring(\"" << f->typeLibHelp() << "\")\n]\n";
    out << "library " << f->typeLibName() << "\n{\n\timportlib(\"stdole32.tlb\");\n\timportlib(\"stdole2.tlb\");\n\n";
    for (const QString& key : f->featureList()) {
        const QMetaObject* mo = f->metaObject(key);
        writeInterface(out, mo, QLatin1Char('I') + key, f->interfaceID(key), f->classHelp(key, 0), QMetaMethod::Slot);
        writeInterface(out, mo, QLatin1Char('I') + key + QStringLiteral("Events"), f->eventsID(key),
                       f->classHelp(key, 1), QMetaMethod::Signal);
        out << "\t[\n\t\tuuid(" << guid(f->classID(key)).mid(1, 36) << "),\n\t\thelpstring(\"" << f->classHelp(key, 2)
            << "\")\n\t]\n\tcoclass " << key << "\n\t{\n\t\t[default] dispinterface I" << key
            << ";\n\t\t[default, source] dispinterface I" << key << "Events;\n\t};\n";
    }
    out << "};\n";
    out.flush();

    const QByteArray bytes = text.toUtf8();
    if (!outfile || QByteArray(outfile) == "-") {
        fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        fflush(stdout);
        return AX_OK;
    }
    QFile file(QString::fromLocal8Bit(outfile));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return AX_E_FAIL;
    return AX_OK;
}
