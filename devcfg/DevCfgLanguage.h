#pragma once
// The console's language for the tool. The control records it at each login in
// Localcfg.ini ([Language] type: 0 or 1 Chinese, 2 English), in its work folder
// (TOLVA_WORK_DIR) or next to itself, where the tool is installed too.
class QObject;
class QString;

class DevCfgLanguage {
public:
    // Installs the translators (.qm) of that language's folder next to the tool,
    // owned by `owner`; none without the file or its key. Returns how many.
    static int Install(QObject* owner);
    // "Language/Language_zh", "Language/Language_en", or empty for none.
    static QString Folder(const QString& settingsFile);
};
