#pragma once
// The sections of "Config.xml" as records, each constructed with its defaults.
// The folder texts construct empty; the parser computes their defaults.
#include <QString>

namespace Wyn {

struct WndShowInfo {
    bool FPS = true;
    bool ErrorInfo = true;
};

struct BaseSettingInfo {
    int SplitNum = 4;
    bool AutoAdapt = true;
    bool MultiCast = false;
    int StreamType = 1;
    int ConnectType = 1;
    bool NetTimeAdjust = false;
    int VideoCutiontime = 1500;
    bool InstantPlayback = false;
    int PlaybackTime = 15;
    bool PlaybackPreView = false;
    bool PtzBtnShow = false;
    int PlayMode = 3;
    bool ShowDepWithoutDev = false;
    int TimeFormat = 12;
    bool DblkChage2MainStream = false;
    bool OpenStateOffSound = false;
    int StateOffSoundTimes = 1;
    bool AutoRun = false;
    bool EnableNKBControl = false;
    int SerialPort = 4;
    bool EnableLargePicAdjustment = true;
    int StartupPreviewType = 0;
};

struct PicAccessInfo {
    PicAccessInfo();
    bool Silence = false;
    int ContinueNum = 3;
    int TimeSpan = 2000;
    QString Path;
    QString FtpPath;
    QString FtpUseName;
    QString FtpPassWord;
    int Format = 0;
};

struct RecordConfig {
    int MaxTime = 30;
    int CardRecordTime = 20;
    QString RecPath;
    QString DownLoadPath;
    int RecMaxSize = 1024;
};

struct AlarmInfo {
    int ShowNum = 1000;
    bool ShowAlarmFloatWnd = true;
};

struct TalkConfInfo {
    bool AutoAdjustTalk = false;
};

struct ShowSetting {
    bool AutoLoginBtn = false;
    bool AlarmFtWndBtn = true;
    bool ShowVideoLinkTime = true;
};

struct ProgressModule {
    QString ScaleColor;
    QString ProgressColor;
};

struct SmartWnd {
    QString FrameBgClr;
    QString FrameLineClr;
    QString VideoBgClr;
    QString VideoTextClr;
    QString VideoBgPixmap;
    QString LocalResBgPixmap;
};

struct AlarmSchedule {
    bool GetAlarmLinkActionChannel = false;
    bool AlarmAutoDisplayPicture = false;
};

struct SMSConfig {
    SMSConfig();
    QString SMSDevice_SN;
    int SMS_ComSerial = 1;
    QString SMS_ComConfig;
};

struct TaskConfig {
    bool ShowLastFrame = false;
    bool AutoStartLastTask = false;
    int LastTaskId = 0;
};

// The built-in FTP account of picture uploads: Localcfg.ini's [Ftp] DefaultUser
// and DefaultPassword, "guest" and "guest" when not set there.
QString DefaultFtpUserName();
QString DefaultFtpPassword();

} // namespace Wyn
