#pragma once
// A folder of the control's own for one test: the control keeps its settings
// ("Config.xml", "Localcfg.ini"), its catalogue (LocalRes/), pictures,
// records, downloads and log in the folder TOLVA_WORK_DIR names, and reads its
// resources from there. The build's programs and resource folders are linked
// in, its other files copied, so tests running side by side in one build
// share nothing the control writes. The folder goes with the object.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

namespace testkit {

// The control's log file in the folder TOLVA_WORK_DIR names (else beside the control).
inline QString ControlLogPath()
{
    const QString dir = qEnvironmentVariable("TOLVA_WORK_DIR");
    return (dir.isEmpty() ? qEnvironmentVariable("TOLVA_BIN_DIR") : dir) + QStringLiteral("/tolvac3_log.log");
}

class ControlFolder {
public:
    ControlFolder() : m_dir(QDir::tempPath() + QStringLiteral("/tolva-control-XXXXXX"))
    {
        m_ok = m_dir.isValid() && Fill();
    }
    ControlFolder(const ControlFolder&) = delete;
    ControlFolder& operator=(const ControlFolder&) = delete;

    bool IsValid() const { return m_ok; }
    QString Path() const { return m_dir.path(); }
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }
    QString LogPath() const { return FilePath(QStringLiteral("tolvac3_log.log")); }
    // A control started with this environment works here.
    void Apply(QProcessEnvironment& env) const { env.insert(QStringLiteral("TOLVA_WORK_DIR"), Path()); }
    // A control made in this process from now on works here.
    void Use() const { qputenv("TOLVA_WORK_DIR", QFile::encodeName(Path())); }

private:
    // What the control makes itself: never taken from the build's folder.
    static bool Written(const QString& name)
    {
        static const QStringList own = {"LocalRes", "Picture", "Record", "Download", "Config.xml", "Localcfg.ini"};
        return own.contains(name) || name.startsWith(QLatin1String("Config.xml.")) ||
               name.startsWith(QLatin1String("tolvac3_"));
    }
    bool Fill()
    {
        const QDir bin(qEnvironmentVariable("TOLVA_BIN_DIR"));
        if (!bin.exists())
            return false;
        for (const QFileInfo& f : bin.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
            if (Written(f.fileName()))
                continue;
            const QString to = FilePath(f.fileName());
            const bool done = (f.isDir() || f.isExecutable()) ? QFile::link(f.absoluteFilePath(), to)
                                                              : QFile::copy(f.absoluteFilePath(), to);
            if (!done)
                return false;
        }
        return true;
    }

    QTemporaryDir m_dir;
    bool m_ok = false;
};

// One folder for the controls this test process makes, in use from the first call on.
inline const ControlFolder& ProcessControlFolder()
{
    static const ControlFolder folder;
    static const bool used = (folder.Use(), true);
    (void)used;
    return folder;
}

} // namespace testkit
