<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QAlarmLinkCtrlBtnMgr</name>
    <message>
        <source>lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>SoundTalk</source>
        <translation>Voice talk</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Reslove</source>
        <translation>Resolved</translation>
    </message>
    <message>
        <source>Suggestted</source>
        <translation>Suggested</translation>
    </message>
    <message>
        <source>UnProcessed</source>
        <translation>Unprocessed</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>happen</source>
        <translation>occurred</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmLinkControlBtnDlg</name>
    <message>
        <source>QAlarmLinkControlBtnDlg</source>
        <translation>Linkage control</translation>
    </message>
    <message>
        <source>暂停刷新</source>
        <translation>Pause refresh</translation>
    </message>
    <message>
        <source>talk</source>
        <translation>Talk</translation>
    </message>
    <message>
        <source>alarmmanager</source>
        <translation>Alarm manager</translation>
    </message>
    <message>
        <source>openvideo</source>
        <translation>Open video</translation>
    </message>
    <message>
        <source>One split</source>
        <translation>1 window</translation>
    </message>
    <message>
        <source>Sixteen split</source>
        <translation>16 windows</translation>
    </message>
    <message>
        <source>Alarm sound btn</source>
        <translation>Alarm sound</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmLinkCtrl</name>
    <message>
        <source>QAlarmLinkCtrl</source>
        <translation>Alarm linkage</translation>
    </message>
    <message>
        <source>Alarm link</source>
        <translation>Alarm linkage</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmLinkListShowDlg</name>
    <message>
        <source>QAlarmLinkListShowDlg</source>
        <translation>Linkage list</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>AlarmTime</source>
        <translation>Alarm time</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Alarm output</translation>
    </message>
    <message>
        <source>LinkVideo</source>
        <translation>Linked video</translation>
    </message>
    <message>
        <source>LockState</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Alarmsource</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>times</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>AlarmoutChnId</source>
        <translation>Alarm output channel ID</translation>
    </message>
    <message>
        <source>AlarmoutChnName</source>
        <translation>Alarm output channel</translation>
    </message>
    <message>
        <source>WndNo</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>CameraId</source>
        <translation>Camera ID</translation>
    </message>
    <message>
        <source>CameraName</source>
        <translation>Camera name</translation>
    </message>
    <message>
        <source>VideoState</source>
        <translation>Video state</translation>
    </message>
    <message>
        <source>open success</source>
        <translation>Opened</translation>
    </message>
    <message>
        <source>open failed</source>
        <translation>Open failed</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>open video</source>
        <translation>Open video</translation>
    </message>
    <message>
        <source>close video</source>
        <translation>Close video</translation>
    </message>
    <message>
        <source>This alarm source has no playing video, lock failed!</source>
        <translation>This alarm source has no video playing: lock failed.</translation>
    </message>
    <message>
        <source>Alarm video is playing,still delete?</source>
        <translation>Alarm video is playing. Delete anyway?</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmLinkVideoWndDlg</name>
    <message>
        <source>QAlarmLinkVideoWndDlg</source>
        <translation>Linked video window</translation>
    </message>
    <message>
        <source>Can not find a suitable window to open video!</source>
        <translation>No free window to open the video.</translation>
    </message>
    <message>
        <source>Fail to open link video!</source>
        <translation>Failed to open the linked video.</translation>
    </message>
    <message>
        <source>Alarm video is playing, lock screen will stop video of the hide window, still lock?</source>
        <translation>Alarm video is playing. Locking the screen stops the video of hidden windows. Lock anyway?</translation>
    </message>
    <message>
        <source>Alarm video is playing,still close window?</source>
        <translation>Alarm video is playing. Close the window anyway?</translation>
    </message>
    <message>
        <source>Please select one window!</source>
        <translation>Please select a window.</translation>
    </message>
    <message>
        <source>This window has no playing video!</source>
        <translation>This window has no video playing.</translation>
    </message>
</context>
</TS>
