#pragma once
// Owner of "Config.xml": holds every setting, loads the file, writes it back
// whole, and remembers per key whether the last load or store of its section
// changed it. Used on the user-interface thread only.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <optional>

#include "ui/localconfig/ConfigRecords.h"
#include "ui/localconfig/LocalConfigKeys.h"

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace Wyn {

class CConfigParser {
public:
    CConfigParser();

    // 0 when the file was read, or could not be and was written from the held
    // values (a file that does not parse is kept as "<path>.bad" first); -1
    // when a well-formed file has no WndShowInfo section (nothing read or written).
    int Load(const QString& path);
    // Writes the whole file through a temporary file renamed into place; the
    // FTP password goes to FtpPasswordPath(), readable by its owner only.
    bool Save();
    // The settings read from, and as written to, a document held in memory
    // (no file is touched): LoadText gives -1 for a well-formed document
    // without a WndShowInfo section, else 0.
    int LoadText(const QByteArray& text);
    QByteArray SavedText() const;
    // The file of the FTP password beside the settings file.
    static QString FtpPasswordPath(const QString& configPath);

    int GetIntConfigInfo(int nKey) const;
    QString GetStrConfigInfo(int nKey) const;
    void SetIntConfigInfo(int nKey, int value);
    void SetStrConfigInfo(int nKey, const QString& text);
    bool IsChanged(int nKey) const;

    WndShowInfo GetWndShowInfo() const { return m_wnd; }
    void SetWndShowInfo(const WndShowInfo& v);
    BaseSettingInfo GetBaseSettingInfo() const { return m_base; }
    void SetBaseSettingInfo(const BaseSettingInfo& v);
    PicAccessInfo GetPicAccessInfo() const { return m_pic; }
    void SetPicAccessInfo(const PicAccessInfo& v);
    RecordConfig GetRecordConfig() const { return m_record; }
    void SetRecordConfig(const RecordConfig& v);
    AlarmInfo GetAlarmInfo() const { return m_alarm; }
    void SetAlarmInfo(const AlarmInfo& v);
    TalkConfInfo GetTalkConfInfo() const { return m_talk; }
    void SetTalkConfInfo(const TalkConfInfo& v);
    ShowSetting GetShowSetting() const { return m_show; }
    void SetShowSetting(const ShowSetting& v);
    void SetAutoLogin(bool on);
    SMSConfig GetSMSConfig() const { return m_sms; }
    void SetSMSConfig(const SMSConfig& v);
    TaskConfig GetTaskConfig() const { return m_task; }
    void SetTaskConfig(const TaskConfig& v);

    // The most bytes of the settings read, and of the password kept beside them.
    static const int kConfigFileLimit = 16 * 1024 * 1024;
    static const int kFtpPasswordLimit = 4096;

    // The computed default folders (forward slashes).
    static QString DefaultPicFolder();
    static QString DefaultRecordFolder();
    static QString DefaultDownloadFolder();

private:
    enum class LoadResult { Read, Rewrite, Refused };
    // Reads the sections of the file at path; Rewrite: it must be written anew.
    LoadResult ReadFile(const QString& path);
    // Takes the password kept beside the settings; a damaged file is kept aside and told.
    void ReadFtpPassword(const QString& path);
    // A password as an operator types it: valid text, no control characters.
    static bool IsTypedPassword(const QString& text);
    // Reads the sections of a document; for one that does not parse, *damage says
    // why it must be written anew and *sectionsKept how many of its sections were read.
    LoadResult ReadText(const QByteArray& bytes, QString* damage, int* sectionsKept);
    void Mark(int nKey, bool changed);
    void ReadSection(const pugi::xml_node& section);
    // Keeps the damaged file under a name of its own and notes it for the
    // operator; someKept: sections of it were read.
    void KeepAside(const QString& why, bool someKept);
    // Reads the sections of a damaged document that end before errorAt; how many.
    int ReadWholeSections(const pugi::xml_document& doc, const QByteArray& bytes, ptrdiff_t errorAt);

    QString m_path;
    std::optional<QString> m_storedFtpPassword;
    bool m_picSectionRead = false;
    int m_loadedSplitNum = 4;
    bool m_changed[CFG_KEY_LAST + 1] = {};

    WndShowInfo m_wnd;
    BaseSettingInfo m_base;
    PicAccessInfo m_pic;
    RecordConfig m_record;
    AlarmInfo m_alarm;
    TalkConfInfo m_talk;
    ShowSetting m_show;
    ProgressModule m_progress;
    SmartWnd m_smart;
    AlarmSchedule m_schedule;
    SMSConfig m_sms;
    TaskConfig m_task;
};

} // namespace Wyn
