#include "ui/localconfig/CConfigParser.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>
#include <functional>
#include <pugixml.hpp>
#include <vector>

#include "qbx/DPrintLog.h"
#include "qbx/DXml.h"
#include "ui/common/DamagedFiles.h"
#include "ui/common/QLocalIni.h"
#include "ui/localconfig/LocalConfigSection.h"

namespace Wyn {

namespace {

// Each record's settings with their key (0: none) and element name, in the
// file's written order; written false for elements that are read but never written.
template <class V>
void Visit(V& v, WndShowInfo& r)
{
    v(CFG_SHOW_FPS, "FPS", r.FPS);
    v(CFG_SHOW_ERROR_INFO, "ErrorInfo", r.ErrorInfo);
}

template <class V>
void Visit(V& v, BaseSettingInfo& r)
{
    v(CFG_SPLIT_NUM, "SplitNum", r.SplitNum);
    v(CFG_AUTO_ADAPT, "AutoAdapt", r.AutoAdapt);
    v(CFG_STREAM_TYPE, "StreamType", r.StreamType);
    v(CFG_MULTICAST, "MultiCast", r.MultiCast);
    v(CFG_CONNECT_TYPE, "ConnectType", r.ConnectType);
    v(CFG_NET_TIME_ADJUST, "NetTimeAdjust", r.NetTimeAdjust);
    v(CFG_VIDEO_CUSHION_TIME, "VideoCutiontime", r.VideoCutiontime);
    v(CFG_INSTANT_PLAYBACK, "InstantPlayback", r.InstantPlayback);
    v(CFG_PLAYBACK_TIME, "PlaybackTime", r.PlaybackTime);
    v(CFG_PTZ_BTN_SHOW, "PtzBtnShow", r.PtzBtnShow);
    v(CFG_PLAY_MODE, "PlayMode", r.PlayMode);
    v(CFG_SHOW_DEP_WITHOUT_DEV, "ShowDepWithoutDev", r.ShowDepWithoutDev);
    v(CFG_PLAYBACK_PREVIEW, "PlaybackPreView", r.PlaybackPreView);
    v(CFG_TIME_FORMAT, "TimeFormat", r.TimeFormat);
    v(CFG_DBLCLICK_MAIN_STREAM, "DblkChage2MainStream", r.DblkChage2MainStream);
    v(CFG_OFFLINE_SOUND, "OpenStateOffSound", r.OpenStateOffSound);
    v(CFG_OFFLINE_SOUND_TIMES, "StateOffSoundTimes", r.StateOffSoundTimes);
    v(CFG_AUTO_RUN, "AutoRun", r.AutoRun);
    v(CFG_KEYBOARD_ENABLE, "EnableNKBControl", r.EnableNKBControl);
    v(CFG_KEYBOARD_PORT, "SerialPort", r.SerialPort);
    v(CFG_LARGE_PIC_ADJUSTMENT, "EnableLargePicAdjustment", r.EnableLargePicAdjustment);
    v(CFG_STARTUP_PREVIEW_TYPE, "StartupPreviewType", r.StartupPreviewType);
}

template <class V>
void Visit(V& v, PicAccessInfo& r)
{
    v(CFG_CAPTURE_SILENCE, "Silence", r.Silence);
    v(CFG_CAPTURE_COUNT, "ContinueNum", r.ContinueNum);
    v(CFG_CAPTURE_SPAN, "TimeSpan", r.TimeSpan);
    v(CFG_PIC_FOLDER, "Path", r.Path);
    v(CFG_FTP_PATH, "FtpPath", r.FtpPath);
    v(CFG_FTP_USER, "FtpUseName", r.FtpUseName);
    // The password lives beside the file; only an empty one, no secret, is written here.
    v(CFG_FTP_PASSWORD, "FtpPassWord", r.FtpPassWord, r.FtpPassWord.isEmpty());
    v(CFG_PIC_FORMAT, "Format", r.Format);
}

template <class V>
void Visit(V& v, RecordConfig& r)
{
    v(CFG_MAX_RECORD_TIME, "MaxTime", r.MaxTime);
    v(CFG_CARD_RECORD_TIME, "CardRecordTime", r.CardRecordTime);
    v(CFG_RECORD_FOLDER, "RecPath", r.RecPath);
    v(0, "DownLoadPath", r.DownLoadPath, false);
    v(CFG_RECORD_MAX_SIZE, "RecMaxSize", r.RecMaxSize);
}

template <class V>
void Visit(V& v, AlarmInfo& r)
{
    v(CFG_ALARM_SHOW_NUM, "ShowNum", r.ShowNum);
    v(CFG_ALARM_FLOAT_WND, "ShowAlarmFloatWnd", r.ShowAlarmFloatWnd);
}

template <class V>
void Visit(V& v, TalkConfInfo& r)
{
    v(CFG_AUTO_ADJUST_TALK, "AutoAdjustTalk", r.AutoAdjustTalk);
}

template <class V>
void Visit(V& v, ShowSetting& r)
{
    v(CFG_AUTO_LOGIN, "AutoLoginBtn", r.AutoLoginBtn);
    v(CFG_ALARM_FLOAT_WND_OFFERED, "AlarmFtWndBtn", r.AlarmFtWndBtn);
    v(CFG_VIDEO_LINK_TIME_OFFERED, "ShowVideoLinkTime", r.ShowVideoLinkTime);
}

template <class V>
void Visit(V& v, ProgressModule& r)
{
    v(0, "ScaleColor", r.ScaleColor);
    v(0, "ProgressColor", r.ProgressColor);
}

template <class V>
void Visit(V& v, SmartWnd& r)
{
    v(0, "FrameBgClr", r.FrameBgClr);
    v(0, "FrameLineClr", r.FrameLineClr);
    v(0, "VideoBgClr", r.VideoBgClr);
    v(0, "VideoTextClr", r.VideoTextClr);
    v(0, "VideoBgPixmap", r.VideoBgPixmap);
    v(0, "LocalResBgPixmap", r.LocalResBgPixmap);
}

template <class V>
void Visit(V& v, AlarmSchedule& r)
{
    v(0, "GetAlarmLinkActionChannel", r.GetAlarmLinkActionChannel);
    v(0, "AlarmAutoDisplayPicture", r.AlarmAutoDisplayPicture);
}

template <class V>
void Visit(V& v, SMSConfig& r)
{
    v(CFG_SMS_DEVICE_SN, "SMSDevice_SN", r.SMSDevice_SN);
    v(CFG_SMS_COM_SERIAL, "SMS_ComSerial", r.SMS_ComSerial);
    v(CFG_SMS_COM_CONFIG, "SMS_ComConfig", r.SMS_ComConfig);
}

template <class V>
void Visit(V& v, TaskConfig& r)
{
    v(CFG_SHOW_LAST_FRAME, "ShowLastFrame", r.ShowLastFrame);
    v(CFG_AUTO_START_LAST_TASK, "AutoStartLastTask", r.AutoStartLastTask);
    v(CFG_LAST_TASK_ID, "LastTaskId", r.LastTaskId);
}

// A setting's value by key, a number or a text, for telling what a setter changes.
struct Value {
    int key;
    int number;
    QString text;
};

// A record's values, held in place: a record has fewer settings than that.
using Values = QVarLengthArray<Value, 32>;

struct Collect {
    Values values;
    void operator()(int key, const char*, int& v, bool = true) { values.push_back({key, v, {}}); }
    void operator()(int key, const char*, bool& v, bool = true) { values.push_back({key, v ? 1 : 0, {}}); }
    void operator()(int key, const char*, QString& v, bool = true) { values.push_back({key, -1, v}); }
};

// The number of the first setting with a key; -1 when it is a text or no setting has it.
struct FindNumber {
    int key;
    bool found = false;
    int number = -1;
    void Take(int k, int v)
    {
        if (!found && k == key) {
            found = true;
            number = v;
        }
    }
    void operator()(int k, const char*, int& v, bool = true) { Take(k, v); }
    void operator()(int k, const char*, bool& v, bool = true) { Take(k, v ? 1 : 0); }
    void operator()(int k, const char*, QString&, bool = true) { Take(k, -1); }
    template <class R>
    void In(R r)
    {
        if (!found)
            Visit(*this, r);
    }
};

template <class R>
Values ValuesOf(R r)
{
    Collect c;
    Visit(c, r);
    return c.values;
}

// The section and element of every key, found once by walking the records.
struct KeyPlaces {
    struct Place {
        const char* section = nullptr;
        const char* element = nullptr;
    };
    std::vector<Place> places = std::vector<Place>(CFG_KEY_LAST - CFG_KEY_FIRST + 1);
    const char* current = nullptr;
    template <class T>
    void operator()(int k, const char* name, T&, bool = true)
    {
        if (k < CFG_KEY_FIRST || k > CFG_KEY_LAST)
            return;
        Place& p = places[size_t(k - CFG_KEY_FIRST)];
        if (!p.element) {
            p.section = current;
            p.element = name;
        }
    }
    template <class R>
    void In(const char* sectionName, R r)
    {
        current = sectionName;
        Visit(*this, r);
    }
};

const KeyPlaces::Place& Locate(int key)
{
    static const KeyPlaces table = [] {
        KeyPlaces t;
        t.In("WndShowInfo", WndShowInfo());
        t.In("BaseSettingInfo", BaseSettingInfo());
        t.In("PicAccessInfo", PicAccessInfo());
        t.In("RecordConfig", RecordConfig());
        t.In("AlarmInfo", AlarmInfo());
        t.In("TalkConfInfo", TalkConfInfo());
        t.In("ShowSetting", ShowSetting());
        t.In("SMSConfig", SMSConfig());
        t.In("TaskConfig", TaskConfig());
        return t;
    }();
    static const KeyPlaces::Place none;
    if (key < CFG_KEY_FIRST || key > CFG_KEY_LAST)
        return none;
    return table.places[size_t(key - CFG_KEY_FIRST)];
}

// Fills a record from a section's elements; logs what it cannot take as it is.
struct ReadFields {
    const LocalConfigSection& s;
    const char* section;
    std::vector<const char*> names;

    int Number(const char* name, int fallback)
    {
        const QString* found = s.Find(name);
        if (!found)
            return fallback;
        const QByteArray text = found->toUtf8();
        bool clean = false;
        const int v = LocalConfigSection::Number(text.constData(), &clean);
        if (!clean)
            QBX_INFO("CConfigParser", "%s/%s \"%.40s\" is not a whole number: read as %d", section, name,
                     text.constData(), v);
        return v;
    }
    void operator()(int, const char* name, int& v, bool = true)
    {
        names.push_back(name);
        v = Number(name, v);
    }
    void operator()(int, const char* name, bool& v, bool = true)
    {
        names.push_back(name);
        v = Number(name, v ? 1 : 0) != 0;
    }
    void operator()(int, const char* name, QString& v, bool = true)
    {
        names.push_back(name);
        v = s.Text(name, v);
    }
};

// Appends a record's written settings to a section element.
struct WriteFields {
    pugi::xml_node section;
    void Add(const char* name, const QByteArray& text)
    {
        section.append_child(name).append_child(pugi::node_pcdata).set_value(text.constData());
    }
    void operator()(int, const char* name, int& v, bool written = true)
    {
        if (written)
            Add(name, QByteArray::number(v));
    }
    void operator()(int, const char* name, bool& v, bool written = true)
    {
        if (written)
            Add(name, v ? "1" : "0");
    }
    void operator()(int, const char* name, QString& v, bool written = true)
    {
        if (written)
            Add(name, v.toUtf8());
    }
};

template <class R>
R ReadRecord(const pugi::xml_node& node, R start)
{
    const LocalConfigSection s = LocalConfigSection::FromNode(node);
    ReadFields read{s, node.name(), {}};
    read.names.reserve(32);
    Visit(read, start);
    std::vector<const char*> seen; // the document's own names: it outlives the loop
    for (pugi::xml_node n = node.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element)
            continue;
        const char* name = n.name();
        // Most names differ in their first letter: no call to compare the rest.
        const auto same = [name](const char* other) { return *name == *other && strcmp(name, other) == 0; };
        if (std::none_of(read.names.begin(), read.names.end(), same))
            QBX_INFO("CConfigParser", "%s: unknown element \"%.40s\" ignored", node.name(), name);
        else if (std::any_of(seen.begin(), seen.end(), same))
            QBX_INFO("CConfigParser", "%s: element %s given twice: the later one counts", node.name(), name);
        seen.push_back(name);
    }
    return start;
}

template <class R>
void WriteRecord(pugi::xml_document& doc, const char* name, R r)
{
    WriteFields w{doc.append_child(name)};
    Visit(w, r);
}

bool WriteOwnerOnly(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0) {
        file.cancelWriting();
        return false;
    }
    file.write(bytes);
    return file.commit();
}

// The password file's bytes: a line end, the password, a line end. A typed
// password holds no line end, so a file cut anywhere lacks its last one.
QByteArray FramedPassword(const QString& password)
{
    return '\n' + password.toUtf8() + '\n';
}

// Whether files can be made in folder: it is a folder a file can be made in, or
// the nearest folder above it that exists is one (the rest is made when needed).
bool FolderTakesFiles(const QString& folder)
{
    QFileInfo at(QDir::cleanPath(folder));
    while (!at.exists() && !at.isSymLink()) {
        const QString up = at.absolutePath();
        if (up == at.absoluteFilePath())
            return false;
        at = QFileInfo(up);
    }
    if (!at.isDir())
        return false;
    QTemporaryFile probe(at.absoluteFilePath() + QStringLiteral("/.tolva-write-XXXXXX"));
    return probe.open();
}

// Whether path lies in the program's own folder.
bool InProgramFolder(const QString& path)
{
    const QString program = QDir::cleanPath(QCoreApplication::applicationDirPath());
    const QString at = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return !path.isEmpty() && (at == program || at.startsWith(program + QLatin1Char('/')));
}

} // namespace

const char* LocalConfigKeySection(int key)
{
    return Locate(key).section;
}

const char* LocalConfigKeyElement(int key)
{
    return Locate(key).element;
}

namespace {

// The local settings file, which may name the FTP defaults, when it exists; else empty.
QString FtpDefaultsFile()
{
    const QString path = QLocalIni::DefaultPath();
    return QFileInfo::exists(path) ? path : QString();
}

QString FtpUserNameIn(const QString& path)
{
    const QString builtIn = QCoreApplication::translate("QObject", "guest");
    if (path.isEmpty())
        return builtIn; // no file: the built-in name, not a settings file opened for each record
    QLocalIni ini(path);
    return ini.ReadString(QStringLiteral("Ftp"), QStringLiteral("DefaultUser"), builtIn);
}

QString FtpPasswordIn(const QString& path)
{
    const QString builtIn = QCoreApplication::translate("QObject", "guest");
    if (path.isEmpty())
        return builtIn;
    // A password set there keeps the file its owner's only, as Config.xml.ftp is.
    const QFileDevice::Permissions open = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                          QFileDevice::WriteOther | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    if (QSettings(path, QSettings::IniFormat).contains(QStringLiteral("Ftp/DefaultPassword")) &&
        (QFile::permissions(path) & open)) {
        if (QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            QBX_INFO("CConfigParser", "%s holds [Ftp] DefaultPassword: made readable by its owner only",
                     path.toUtf8().constData());
        else
            QBX_ERROR("CConfigParser", "%s holds [Ftp] DefaultPassword and cannot be made owner-only",
                      path.toUtf8().constData());
    }
    QLocalIni ini(path);
    return ini.ReadString(QStringLiteral("Ftp"), QStringLiteral("DefaultPassword"), builtIn);
}

} // namespace

PicAccessInfo::PicAccessInfo() : FtpPath(QCoreApplication::translate("QObject", ""))
{
    const QString defaults = FtpDefaultsFile(); // looked for once for both
    FtpUseName = FtpUserNameIn(defaults);
    FtpPassWord = FtpPasswordIn(defaults);
}

SMSConfig::SMSConfig()
    : SMSDevice_SN(QCoreApplication::translate("QObject", "")),
      SMS_ComConfig(QCoreApplication::translate("QObject", "9600,N,8,1"))
{
}

QString DefaultFtpUserName()
{
    return FtpUserNameIn(FtpDefaultsFile());
}

QString DefaultFtpPassword()
{
    return FtpPasswordIn(FtpDefaultsFile());
}

QString CConfigParser::DefaultPicFolder()
{
    return QDir::currentPath() + QCoreApplication::translate("QObject", "/Picture/");
}

QString CConfigParser::DefaultRecordFolder()
{
    QString folder = QDir::currentPath() + QCoreApplication::translate("QObject", "/Record/");
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

QString CConfigParser::DefaultDownloadFolder()
{
    return QDir::currentPath() + QCoreApplication::translate("QObject", "/Download/");
}

QString CConfigParser::FtpPasswordPath(const QString& configPath)
{
    return configPath + QStringLiteral(".ftp");
}

CConfigParser::CConfigParser()
{
    m_alarm.ShowAlarmFloatWnd = true;
    // The defaults once more through the setters, so the marks tell what the
    // computed folders and the written alarm window switch change.
    SetWndShowInfo(WndShowInfo());
    SetBaseSettingInfo(BaseSettingInfo());
    PicAccessInfo pic;
    pic.Path = DefaultPicFolder();
    SetPicAccessInfo(pic);
    RecordConfig record;
    record.RecPath = DefaultRecordFolder();
    record.DownLoadPath = DefaultDownloadFolder();
    SetRecordConfig(record);
    AlarmInfo alarm;
    alarm.ShowAlarmFloatWnd = false;
    SetAlarmInfo(alarm);
    SetTalkConfInfo(TalkConfInfo());
    SetSMSConfig(SMSConfig());
    SetTaskConfig(TaskConfig());
}

void CConfigParser::Mark(int nKey, bool changed)
{
    if (nKey >= CFG_KEY_FIRST && nKey <= CFG_KEY_LAST)
        m_changed[nKey] = changed;
}

bool CConfigParser::IsChanged(int nKey) const
{
    return nKey >= CFG_KEY_FIRST && nKey <= CFG_KEY_LAST && m_changed[nKey];
}

namespace {

template <class R>
void StoreMarked(R& held, const R& next, const std::function<void(int, bool)>& mark)
{
    const Values before = ValuesOf(held);
    const Values after = ValuesOf(next);
    for (int i = 0; i < after.size(); ++i) {
        if (after[i].key)
            mark(after[i].key, after[i].number != before[i].number || after[i].text != before[i].text);
    }
    held = next;
}

} // namespace

#define TOLVA_MARKED_SETTER(Record, member)                                                                            \
    void CConfigParser::Set##Record(const Record& v)                                                                   \
    {                                                                                                                  \
        StoreMarked(member, v, [this](int key, bool changed) { Mark(key, changed); });                                 \
    }
TOLVA_MARKED_SETTER(WndShowInfo, m_wnd)
TOLVA_MARKED_SETTER(BaseSettingInfo, m_base)
TOLVA_MARKED_SETTER(PicAccessInfo, m_pic)
TOLVA_MARKED_SETTER(AlarmInfo, m_alarm)
TOLVA_MARKED_SETTER(TalkConfInfo, m_talk)
TOLVA_MARKED_SETTER(ShowSetting, m_show)
TOLVA_MARKED_SETTER(SMSConfig, m_sms)
TOLVA_MARKED_SETTER(TaskConfig, m_task)
TOLVA_MARKED_SETTER(RecordConfig, m_record)
#undef TOLVA_MARKED_SETTER

void CConfigParser::SetAutoLogin(bool on)
{
    Mark(CFG_AUTO_LOGIN, m_show.AutoLoginBtn != on);
    m_show.AutoLoginBtn = on;
}

int CConfigParser::GetIntConfigInfo(int nKey) const
{
    if (nKey == CFG_SPLIT_NUM)
        return m_loadedSplitNum;
    if (nKey < CFG_KEY_FIRST || nKey > CFG_KEY_LAST)
        return -1;
    FindNumber find{nKey};
    find.In(m_wnd);
    find.In(m_base);
    find.In(m_pic);
    find.In(m_record);
    find.In(m_alarm);
    find.In(m_talk);
    find.In(m_show);
    find.In(m_sms);
    find.In(m_task);
    return find.number;
}

QString CConfigParser::GetStrConfigInfo(int nKey) const
{
    switch (nKey) {
    case CFG_PIC_FOLDER: return m_pic.Path;
    case CFG_FTP_PATH: return m_pic.FtpPath;
    case CFG_FTP_USER: return m_pic.FtpUseName;
    case CFG_FTP_PASSWORD: return m_pic.FtpPassWord;
    case CFG_RECORD_FOLDER: return m_record.RecPath;
    case CFG_SMS_DEVICE_SN: return m_sms.SMSDevice_SN;
    case CFG_SMS_COM_CONFIG: return m_sms.SMS_ComConfig;
    default: return QString();
    }
}

void CConfigParser::SetIntConfigInfo(int nKey, int value)
{
    if (nKey == CFG_AUTO_RUN)
        m_base.AutoRun = value != 0;
    else if (nKey == CFG_AUTO_LOGIN)
        m_show.AutoLoginBtn = value != 0;
    else
        QBX_ERROR("Wyn::CConfigParser::SetIntConfigInfo", "nKey: %d", nKey);
    Save();
}

void CConfigParser::SetStrConfigInfo(int nKey, const QString& text)
{
    switch (nKey) {
    case CFG_PIC_FOLDER: m_pic.Path = text; break;
    case CFG_FTP_PATH: m_pic.FtpPath = text; break;
    case CFG_FTP_USER: m_pic.FtpUseName = text; break;
    case CFG_FTP_PASSWORD: m_pic.FtpPassWord = text; break;
    case CFG_RECORD_FOLDER: m_record.RecPath = text; break;
    default: break;
    }
    Save();
}

void CConfigParser::KeepAside(const QString& why, bool someKept)
{
    const QString name = QFileInfo(m_path).fileName();
    const QString kept = DamagedFiles::KeepAside(m_path);
    if (kept.isEmpty()) {
        QBX_ERROR("CConfigParser", "%s %s and cannot be kept aside: rewritten", m_path.toUtf8().constData(),
                  why.toUtf8().constData());
        return;
    }
    QBX_ERROR("CConfigParser", "%s %s: kept as %s, %s", m_path.toUtf8().constData(), why.toUtf8().constData(),
              kept.toUtf8().constData(), someKept ? "the sections that read kept" : "defaults written");
    DamagedFiles::Note(
        someKept
            ? QCoreApplication::translate("CConfigParser", "The local settings file %1 was damaged: it was kept as "
                                                           "%2; the settings that could still be read are kept, "
                                                           "the others are back to their defaults.")
                  .arg(name, kept)
            : QCoreApplication::translate("CConfigParser", "The local settings file %1 was damaged: it was kept as "
                                                           "%2 and the settings are back to their defaults.")
                  .arg(name, kept));
}

int CConfigParser::ReadWholeSections(const pugi::xml_document& doc, const QByteArray& bytes, ptrdiff_t errorAt)
{
    // A document cut or broken at errorAt: its sections that closed before
    // the fault read as they stand; the one the fault lies in is not read.
    int read = 0;
    for (pugi::xml_node n = LocalConfigSection::SectionsOf(doc).first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element)
            continue;
        bool whole = false;
        for (pugi::xml_node later = n.next_sibling(); later && !whole; later = later.next_sibling())
            whole = later.type() == pugi::node_element;
        if (!whole) {
            const QByteArray close = "</" + QByteArray(n.name()) + ">";
            const ptrdiff_t from = n.offset_debug();
            whole = from >= 0 && errorAt > from && bytes.mid(int(from), int(errorAt - from)).contains(close);
        }
        if (!whole)
            continue;
        ReadSection(n);
        ++read;
    }
    return read;
}

int CConfigParser::Load(const QString& path)
{
    m_path = path;
    // The password lives beside the file: read whatever the file holds or lacks,
    // so the next save never replaces it with the default.
    m_storedFtpPassword.reset();
    m_picSectionRead = false;
    ReadFtpPassword(FtpPasswordPath(path));
    const LoadResult result = ReadFile(path);
    if (!m_picSectionRead && m_storedFtpPassword) {
        PicAccessInfo pic = m_pic;
        pic.FtpPassWord = *m_storedFtpPassword;
        SetPicAccessInfo(pic);
    }
    if (result == LoadResult::Refused)
        return -1;
    if (result == LoadResult::Rewrite)
        Save();
    return 0;
}

bool CConfigParser::IsTypedPassword(const QString& text)
{
    // Valid text without control characters.
    if (text.contains(QChar::ReplacementCharacter))
        return false;
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

void CConfigParser::ReadFtpPassword(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return;
    QFile secret(path);
    QString why;
    QByteArray bytes;
    const int framed = kFtpPasswordLimit + 2;
    if (!info.isFile())
        why = QStringLiteral("is not a file");
    else if (!secret.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        why = QStringLiteral("cannot be read");
    else if ((bytes = secret.read(framed + 1)).isEmpty())
        why = QStringLiteral("is empty");
    else if (bytes.size() > framed)
        why = QStringLiteral("is longer than any password");
    else if (bytes.startsWith('\n') && (bytes.size() < 3 || !bytes.endsWith('\n')))
        why = QStringLiteral("is cut");
    secret.close();
    if (why.isEmpty()) {
        // Without its leading line end the file is an older one: the password alone.
        if (bytes.startsWith('\n'))
            bytes = bytes.mid(1, bytes.size() - 2);
        const QString text = QString::fromUtf8(bytes);
        if (text.toUtf8() == bytes && IsTypedPassword(text)) {
            m_storedFtpPassword = text;
            return;
        }
        why = QStringLiteral("holds no password");
    }
    const QString name = info.fileName();
    const QString kept = DamagedFiles::KeepAside(path);
    if (kept.isEmpty()) {
        QBX_ERROR("CConfigParser", "%s %s and cannot be kept aside: not read", path.toUtf8().constData(),
                  why.toUtf8().constData());
        return;
    }
    QBX_ERROR("CConfigParser", "%s %s: kept as %s, the FTP password is taken from the settings",
              path.toUtf8().constData(), why.toUtf8().constData(), kept.toUtf8().constData());
    DamagedFiles::Note(QCoreApplication::translate("CConfigParser", "The FTP password file %1 was damaged: it was "
                                                                    "kept as %2; enter the FTP password again in the "
                                                                    "local settings.")
                           .arg(name, kept));
}

CConfigParser::LoadResult CConfigParser::ReadFile(const QString& path)
{
    QFile file(path);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        QBX_INFO("CConfigParser", "%s missing: written with the settings held", path.toUtf8().constData());
        return LoadResult::Rewrite;
    }
    if (!info.isFile()) {
        // A folder or the like in the file's place: kept as it is, the settings written beside it.
        KeepAside(QStringLiteral("is not a file"), false);
        return LoadResult::Rewrite;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        KeepAside(QStringLiteral("cannot be read"), false);
        return LoadResult::Rewrite;
    }
    // Of a file larger than any settings file, what stands in its first bytes;
    // a buffer as large as the file, not the limit.
    const QByteArray bytes = file.read(std::min<qint64>(kConfigFileLimit, file.size() + 1));
    const bool tooLong = !file.atEnd() || file.size() > kConfigFileLimit;
    file.close();
    QString damage;
    int sectionsKept = 0;
    LoadResult result = ReadText(bytes, &damage, &sectionsKept);
    if (tooLong) {
        damage = QStringLiteral("is larger than %1 bytes").arg(kConfigFileLimit);
        if (result == LoadResult::Read)
            sectionsKept = 1;
        result = LoadResult::Rewrite;
    }
    if (result == LoadResult::Refused)
        QBX_ERROR("CConfigParser", "%s has no WndShowInfo section: not read", path.toUtf8().constData());
    if (!damage.isEmpty())
        KeepAside(damage, sectionsKept > 0);
    return result;
}

CConfigParser::LoadResult CConfigParser::ReadText(const QByteArray& bytes, QString* damage, int* sectionsKept)
{
    *sectionsKept = 0;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(bytes.constData(), size_t(bytes.size()));
    if (!parsed) {
        *sectionsKept = ReadWholeSections(doc, bytes, parsed.offset);
        *damage = QStringLiteral("does not parse (%1 at byte %2)")
                      .arg(QString::fromUtf8(parsed.description()))
                      .arg(qint64(parsed.offset));
        return LoadResult::Rewrite;
    }
    pugi::xml_node first = LocalConfigSection::SectionsOf(doc).child("WndShowInfo");
    if (!first)
        return LoadResult::Refused;
    for (pugi::xml_node n = first; n; n = n.next_sibling()) {
        if (n.type() == pugi::node_element)
            ReadSection(n);
    }
    return LoadResult::Read;
}

int CConfigParser::LoadText(const QByteArray& text)
{
    QString damage;
    int sectionsKept = 0;
    return ReadText(text, &damage, &sectionsKept) == LoadResult::Refused ? -1 : 0;
}

void CConfigParser::ReadSection(const pugi::xml_node& n)
{
    const char* name = n.name();
    if (strcmp(name, "WndShowInfo") == 0) {
        SetWndShowInfo(ReadRecord(n, WndShowInfo()));
    } else if (strcmp(name, "BaseSettingInfo") == 0) {
        BaseSettingInfo base = ReadRecord(n, BaseSettingInfo());
        if (base.TimeFormat != 12)
            base.TimeFormat = 24;
        m_loadedSplitNum = base.SplitNum;
        SetBaseSettingInfo(base);
    } else if (strcmp(name, "PicAccessInfo") == 0) {
        PicAccessInfo start;
        if (m_storedFtpPassword)
            start.FtpPassWord = *m_storedFtpPassword;
        m_picSectionRead = true;
        PicAccessInfo pic = ReadRecord(n, start);
        // An older file's own password counts only as one that could have been typed,
        // as the password file's does: else the next load would refuse what this saves.
        if (!IsTypedPassword(pic.FtpPassWord))
            pic.FtpPassWord = start.FtpPassWord;
        // Settings carried from a program folder the user cannot write name its picture
        // folder: the pictures go to the folder of the settings in use instead.
        if (InProgramFolder(pic.Path) && !FolderTakesFiles(pic.Path)) {
            QBX_INFO("CConfigParser", "picture folder %s cannot be written: %s is used", pic.Path.toUtf8().constData(),
                     DefaultPicFolder().toUtf8().constData());
            pic.Path = DefaultPicFolder();
        }
        SetPicAccessInfo(pic);
    } else if (strcmp(name, "RecordConfig") == 0) {
        SetRecordConfig(ReadRecord(n, RecordConfig()));
    } else if (strcmp(name, "AlarmInfo") == 0) {
        SetAlarmInfo(ReadRecord(n, AlarmInfo()));
    } else if (strcmp(name, "TalkConfInfo") == 0) {
        SetTalkConfInfo(ReadRecord(n, TalkConfInfo()));
    } else if (strcmp(name, "ShowSetting") == 0) {
        SetShowSetting(ReadRecord(n, ShowSetting()));
    } else if (strcmp(name, "TaskConfig") == 0) {
        SetTaskConfig(ReadRecord(n, TaskConfig()));
    } else if (strcmp(name, "ProgressModule") == 0) {
        m_progress = ReadRecord(n, m_progress);
    } else if (strcmp(name, "SmartWnd") == 0) {
        m_smart = ReadRecord(n, m_smart);
    } else if (strcmp(name, "AlarmSchedule") == 0) {
        m_schedule = ReadRecord(n, m_schedule);
    } else if (strcmp(name, "SMSConfig") == 0) {
        m_sms = ReadRecord(n, m_sms);
    } else {
        QBX_INFO("CConfigParser", "unknown section \"%.40s\" skipped", name);
    }
}

QByteArray CConfigParser::SavedText() const
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.set_name("xml");
    decl.append_attribute("Version") = "2.0";
    decl.append_attribute("Encoding") = "UTF-8";
    WriteRecord(doc, "WndShowInfo", m_wnd);
    WriteRecord(doc, "BaseSettingInfo", m_base);
    WriteRecord(doc, "PicAccessInfo", m_pic);
    WriteRecord(doc, "RecordConfig", m_record);
    WriteRecord(doc, "AlarmInfo", m_alarm);
    WriteRecord(doc, "TalkConfInfo", m_talk);
    WriteRecord(doc, "ShowSetting", m_show);
    WriteRecord(doc, "ProgressModule", m_progress);
    WriteRecord(doc, "SmartWnd", m_smart);
    WriteRecord(doc, "AlarmSchedule", m_schedule);
    WriteRecord(doc, "SMSConfig", m_sms);
    WriteRecord(doc, "TaskConfig", m_task);
    pugi::xml_string_writer out;
    doc.save(out, "\t", pugi::format_default, pugi::encoding_auto);
    return QByteArray(out.result.data(), int(out.result.size()));
}

bool CConfigParser::Save()
{
    if (m_path.isEmpty())
        return false;
    const QByteArray text = SavedText();
    // An empty password stands in the settings themselves: an empty file beside them is a damaged one.
    if (m_pic.FtpPassWord.isEmpty()) {
        const QFileInfo secret(FtpPasswordPath(m_path));
        if (secret.isFile() && !QFile::remove(secret.filePath()))
            QBX_ERROR("CConfigParser", "the FTP password beside %s cannot be removed", m_path.toUtf8().constData());
    } else if (!WriteOwnerOnly(FtpPasswordPath(m_path), FramedPassword(m_pic.FtpPassWord)))
        QBX_ERROR("CConfigParser", "the FTP password cannot be written beside %s", m_path.toUtf8().constData());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(text) < 0 || !file.commit()) {
        QBX_ERROR("CConfigParser", "%s cannot be written: %s", m_path.toUtf8().constData(),
                  file.errorString().toUtf8().constData());
        return false;
    }
    return true;
}

} // namespace Wyn
