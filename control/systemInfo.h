#pragma once
// Module directory of the control, the folder of its own files, and the
// language of the interface.
#include <QList>
#include <QObject>
#include <QString>

class QTranslator;

class systemInfo : public QObject {
public:
    explicit systemInfo(QObject* parent = nullptr);

    // Directory of the shared library that holds this code, no trailing '/'.
    QString GetAppPath();
    // The folder the control keeps its settings, catalogue, pictures, records and
    // log in: the one set, else TOLVA_WORK_DIR when set (a test keeps each run
    // apart), else GetAppPath().
    QString GetWorkPath();
    void SetWorkPath(const QString& folder) { m_workPath = folder; }
    QString LanguagePath() const { return m_languagePath; }

    // At the first call writes Language/type for this language and installs its
    // translators; later calls keep that language.
    void LoadLanguage(const QString& language);
    void SetLanguage(const QString& language);
    // Every ".qm" below folder, directories first, by name, depth first.
    void LoadTranslators(const QString& folder);
    void LoadTranslator(const QString& file);

private:
    QString m_appPath;
    QString m_workPath;
    QString m_languagePath;
    QList<QTranslator*> m_translators;
};
