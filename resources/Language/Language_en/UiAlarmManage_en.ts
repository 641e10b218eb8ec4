<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QAlarmManageAlarmQueryDlg</name>
    <message>
        <source>QAlarmManageAlarmQueryDlg</source>
        <translation>Alarm query</translation>
    </message>
</context>
<context>
    <name>QAlarmManageCtrl</name>
    <message>
        <source>Please select one alarm</source>
        <translation>Please select an alarm</translation>
    </message>
</context>
<context>
    <name>QAlarmManageDetailInfoDlg</name>
    <message>
        <source>QAlarmManageDetailInfoDlg</source>
        <translation>Alarm details</translation>
    </message>
    <message>
        <source>Alarm detail</source>
        <translation>Alarm details</translation>
    </message>
</context>
<context>
    <name>QAlarmManagePicShowDlg</name>
    <message>
        <source>QAlarmManagePicShowDlg</source>
        <translation>Alarm picture</translation>
    </message>
    <message>
        <source>show Rule</source>
        <translation>Show rule</translation>
    </message>
</context>
<context>
    <name>QAlarmManagePlaybackDlg</name>
    <message>
        <source>QAlarmManagePlaybackDlg</source>
        <translation>Alarm playback</translation>
    </message>
</context>
<context>
    <name>QAlarmManageRealVideoDlg</name>
    <message>
        <source>QAlarmManageRealVideoDlg</source>
        <translation>Alarm live video</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>AlarmDealwith</source>
        <translation>Alarm handling</translation>
    </message>
    <message>
        <source>AlarmoutChnId</source>
        <translation>Output channel ID</translation>
    </message>
    <message>
        <source>AlarmoutChnName</source>
        <translation>Output channel</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>Batch Process</translation>
    </message>
    <message>
        <source>Alarm process successfully!</source>
        <translation>Alarm processed.</translation>
    </message>
    <message>
        <source>Fail to parse protocol</source>
        <translation>Failed to parse the protocol</translation>
    </message>
    <message>
        <source>Fail to send data</source>
        <translation>Failed to send data</translation>
    </message>
    <message>
        <source>Net connect fails</source>
        <translation>Network connection failed</translation>
    </message>
    <message>
        <source>Already login</source>
        <translation>Already logged in</translation>
    </message>
    <message>
        <source>Already logout</source>
        <translation>Already logged out</translation>
    </message>
    <message>
        <source>Fail to parse XML</source>
        <translation>Failed to parse XML</translation>
    </message>
    <message>
        <source>No right to playback</source>
        <translation>No right to play back</translation>
    </message>
    <message>
        <source>Unknow Device</source>
        <translation>Unknown device</translation>
    </message>
    <message>
        <source>Unknow Channel</source>
        <translation>Unknown channel</translation>
    </message>
    <message>
        <source>RTSP connect fails</source>
        <translation>RTSP connection failed</translation>
    </message>
    <message>
        <source>RTP listening fails</source>
        <translation>RTP listening failed</translation>
    </message>
    <message>
        <source>RTP connect fails</source>
        <translation>RTP connection failed</translation>
    </message>
    <message>
        <source>RTSP transport fails</source>
        <translation>RTSP transport failed</translation>
    </message>
    <message>
        <source>Command has been canceled</source>
        <translation>Command cancelled</translation>
    </message>
    <message>
        <source>Unknow Session</source>
        <translation>Unknown session</translation>
    </message>
    <message>
        <source>SS service unavaliable</source>
        <translation>Storage service unavailable</translation>
    </message>
    <message>
        <source>service no register</source>
        <translation>Service not registered</translation>
    </message>
    <message>
        <source>SS service reconnect</source>
        <translation>Storage service reconnecting</translation>
    </message>
    <message>
        <source>Playback Error Reason: </source>
        <translation>Playback error: </translation>
    </message>
    <message>
        <source>open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>run</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>HighTemprature alarm</source>
        <translation>High temperature alarm</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>RAID degraded</translation>
    </message>
    <message>
        <source>Server status change</source>
        <translation>Server status changed</translation>
    </message>
    <message>
        <source>CPU NO.</source>
        <translation>CPU No.</translation>
    </message>
    <message>
        <source>cent</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>the type is</source>
        <translation>the type is</translation>
    </message>
    <message>
        <source>sever</source>
        <translation>server</translation>
    </message>
    <message>
        <source>auto migrate to host server</source>
        <translation>auto migrate to host server</translation>
    </message>
    <message>
        <source>manual migrate to host server</source>
        <translation>manual migrate to host server</translation>
    </message>
    <message>
        <source>status from</source>
        <translation>status from</translation>
    </message>
    <message>
        <source>to</source>
        <translation>to</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageAlarmDealWithDlgEx</name>
    <message>
        <source>unprocessed</source>
        <translation>Unprocessed</translation>
    </message>
    <message>
        <source>resolve</source>
        <translation>Resolved</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>suggestted</source>
        <translation>Suggested</translation>
    </message>
    <message>
        <source>ingored</source>
        <translation>Ignored</translation>
    </message>
    <message>
        <source>dealwith idea：</source>
        <translation>Handling note:</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Be true that the DealIdea is not include \%&quot;&amp;&lt;&gt;&apos;</source>
        <translation>The comment must not contain \%&quot;&amp;&lt;&gt;&apos;</translation>
    </message>
    <message>
        <source>Be true that the length of deal Idea is not more than 60!</source>
        <translation>The comment must not be longer than 60 characters.</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageAlarmOutListDlg</name>
    <message>
        <source>Alarm out control</source>
        <translation>Alarm output control</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageAlarmQueryDlg</name>
    <message>
        <source>SN</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Dealwith State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>Alarm type</translation>
    </message>
    <message>
        <source>EventType</source>
        <translation>Event type</translation>
    </message>
    <message>
        <source>Has Selected:</source>
        <translation>Selected:</translation>
    </message>
    <message>
        <source>*Dbclick to show detail info</source>
        <translation>*Double-click for details</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>Channel </translation>
    </message>
    <message>
        <source>don&apos;t have any alarm info!</source>
        <translation>: no alarms.</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageAlarmShowDlg</name>
    <message>
        <source>SN</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Dealwith State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>Alarm type</translation>
    </message>
    <message>
        <source>EventType</source>
        <translation>Event type</translation>
    </message>
    <message>
        <source>AlarmLevel</source>
        <translation>Alarm level</translation>
    </message>
    <message>
        <source>AlarmID</source>
        <translation>Alarm ID</translation>
    </message>
    <message>
        <source>QAlarmManageAlarmShowDlg</source>
        <translation>Alarm list</translation>
    </message>
    <message>
        <source>Unhandle/Handle</source>
        <translation>New/Handled</translation>
    </message>
    <message>
        <source>Has Selected:</source>
        <translation>Selected:</translation>
    </message>
    <message>
        <source>* Dbclick to show detail info</source>
        <translation>* Double-click for details</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level </translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageBayPicShowDlg</name>
    <message>
        <source>Gray</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>QAlarmManageBayPicShowDlg</source>
        <translation>Checkpoint alarm picture</translation>
    </message>
    <message>
        <source>Wanted car alarm</source>
        <translation>Wanted vehicle alarm</translation>
    </message>
    <message>
        <source>Car NO:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>CarNo Color:</source>
        <translation>Plate colour:</translation>
    </message>
    <message>
        <source>Car Color:</source>
        <translation>Car colour:</translation>
    </message>
    <message>
        <source>BayType:</source>
        <translation>Checkpoint:</translation>
    </message>
    <message>
        <source>Way:</source>
        <translation>Lane:</translation>
    </message>
    <message>
        <source>Des:</source>
        <translation>Description:</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageBtnControlDlg</name>
    <message>
        <source>QAlarmManageBtnControlDlg</source>
        <translation>Alarm toolbar</translation>
    </message>
    <message>
        <source>Alarmlist</source>
        <translation>Alarm list</translation>
    </message>
    <message>
        <source>Querylist</source>
        <translation>Query list</translation>
    </message>
    <message>
        <source>SystemEventList</source>
        <translation>System events</translation>
    </message>
    <message>
        <source>StateEventList</source>
        <translation>State events</translation>
    </message>
    <message>
        <source>PauseRefresh</source>
        <translation>Pause refresh</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageCtrl</name>
    <message>
        <source>QAlarmManageCtrl</source>
        <translation>Alarm manager</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageDetailDealWithDlg</name>
    <message>
        <source>AlarmDealwith</source>
        <translation>Alarm handling</translation>
    </message>
    <message>
        <source>resolve</source>
        <translation>Resolved</translation>
    </message>
    <message>
        <source>unprocessed</source>
        <translation>Unprocessed</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>suggestted</source>
        <translation>Suggested</translation>
    </message>
    <message>
        <source>ingored</source>
        <translation>Ignored</translation>
    </message>
    <message>
        <source>dealwith idea：</source>
        <translation>Handling note:</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Be true that the DealIdea is not include \%&quot;&amp;&lt;&gt;&apos;</source>
        <translation>The comment must not contain \%&quot;&amp;&lt;&gt;&apos;</translation>
    </message>
    <message>
        <source>Be true that the length of deal Idea is not more than 60!</source>
        <translation>The comment must not be longer than 60 characters.</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageDetailListDlg</name>
    <message>
        <source>Base Info</source>
        <translation>Basic info</translation>
    </message>
    <message>
        <source>Link Camera</source>
        <translation>Linked camera</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>Alarm type</translation>
    </message>
    <message>
        <source>Occur Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>BeginTime</source>
        <translation>Begin time</translation>
    </message>
    <message>
        <source>EndTime</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>RecordType</source>
        <translation>Record type</translation>
    </message>
    <message>
        <source>File Length(KB)</source>
        <translation>Size (KB)</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level </translation>
    </message>
    <message>
        <source>Move Detection</source>
        <translation>Motion detection</translation>
    </message>
    <message>
        <source>Video Shelter</source>
        <translation>Video tampering</translation>
    </message>
    <message>
        <source>Time Record</source>
        <translation>Scheduled record</translation>
    </message>
    <message>
        <source>Has no record file!</source>
        <translation>No record files.</translation>
    </message>
    <message>
        <source>Please select one record file firstly!</source>
        <translation>Please select a record file first.</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageDetailPlayDlg</name>
    <message>
        <source>RecordFile</source>
        <translation>Record file</translation>
    </message>
    <message>
        <source>RealVideo</source>
        <translation>Live video</translation>
    </message>
    <message>
        <source>PictureShow</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Device has been removed!</source>
        <translation>The device has been removed.</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManagePicShowDlg</name>
    <message>
        <source>Download IVS alarm picture failed!</source>
        <translation>Failed to download the IVS alarm picture.</translation>
    </message>
    <message>
        <source>The picture is too large, load fail !</source>
        <translation>The picture is too large to load.</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManagePlaybackDlg</name>
    <message>
        <source>Video requesting</source>
        <translation>Requesting video</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageRealVideoDlg</name>
    <message>
        <source>device is delete!</source>
        <translation>The device has been deleted.</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageStateDlg</name>
    <message>
        <source>QAlarmManageStateDlg</source>
        <translation>State events</translation>
    </message>
    <message>
        <source>devName</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>devIP</source>
        <translation>Device IP</translation>
    </message>
    <message>
        <source>chnName</source>
        <translation>Channel name</translation>
    </message>
    <message>
        <source>offlineTime</source>
        <translation>Offline time</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageSystemEventDlg</name>
    <message>
        <source>QAlarmManageSystemEventDlg</source>
        <translation>System events</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>Alarm type</translation>
    </message>
    <message>
        <source>HostCode</source>
        <translation>Host code</translation>
    </message>
    <message>
        <source>AlarmInfo</source>
        <translation>Alarm info</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmSound</name>
    <message>
        <source>QAlarmSound</source>
        <translation>Alarm sound</translation>
    </message>
</context>
</TS>
