#pragma once
// Module directory of the control and the language of the interface.
#include <QObject>
#include <QString>

class systemInfo : public QObject {
public:
    explicit systemInfo(QObject* parent = nullptr);

    // Directory of the shared library that holds this code, no trailing '/'.
    QString GetAppPath();
    QString LanguagePath() const { return m_languagePath; }

    // Writes Language/type on first use, then installs that language's translators.
    void LoadLanguage(const QString& language);
    void SetLanguage(const QString& language);
    // Every ".qm" below folder, directories first, by name, depth first.
    void LoadTranslators(const QString& folder);
    void LoadTranslator(const QString& file);

private:
    QString m_appPath;
    QString m_languagePath;
};
