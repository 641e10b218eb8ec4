<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LocalPlayBackWnd</name>
    <message>
        <source>PlayRec</source>
        <translation>Play record</translation>
    </message>
    <message>
        <source>RecInfo</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>PlayBackBaseDlg</name>
    <message>
        <source>PlayBackBaseDlg</source>
        <translation>Playback</translation>
    </message>
</context>
<context>
    <name>QLocalPlayBackCtrl</name>
    <message>
        <source>QLocalPlayBackCtrl</source>
        <translation>Local playback</translation>
    </message>
    <message>
        <source>the file is not existed!</source>
        <translation>The file does not exist.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Start Pos</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop Pos</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Lock BeginTime</source>
        <translation>Lock begin time</translation>
    </message>
    <message>
        <source>Lock EndTime</source>
        <translation>Lock end time</translation>
    </message>
    <message>
        <source>DownMgr</source>
        <translation>Downloads</translation>
    </message>
</context>
<context>
    <name>QPlayBackCtrlBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>SigleStep</source>
        <translation>Step forward</translation>
    </message>
    <message>
        <source>BackSigleStep</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>SpeedAdjust</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>VolumeAdjust</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Pause Back</source>
        <translation>Pause reverse</translation>
    </message>
</context>
<context>
    <name>Wyn::QPlaybackProgressModule</name>
    <message>
        <source>Window%1</source>
        <translation>Window %1</translation>
    </message>
</context>
<context>
    <name>Wyn::QTimePlayBackCtrl</name>
    <message>
        <source>video disconnected, reconnecting...</source>
        <translation>Video disconnected, reconnecting...</translation>
    </message>
    <message>
        <source>video disconnected</source>
        <translation>Video disconnected</translation>
    </message>
    <message>
        <source>Window%1</source>
        <translation>Window %1</translation>
    </message>
    <message>
        <source>Chnl has been removed</source>
        <translation>The channel has been removed</translation>
    </message>
    <message>
        <source>Chnl is offline or removed, stop to download!</source>
        <translation>The channel is offline or removed: download stopped.</translation>
    </message>
    <message>
        <source>Device is offline or removed, stop to download!</source>
        <translation>The device is offline or removed: download stopped.</translation>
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
        <source>service no register</source>
        <translation>Service not registered</translation>
    </message>
    <message>
        <source>SS service reconnect</source>
        <translation>Storage service reconnecting</translation>
    </message>
    <message>
        <source>SS service unavaliable</source>
        <translation>Storage service unavailable</translation>
    </message>
    <message>
        <source>fail to write file</source>
        <translation>Failed to write the file</translation>
    </message>
    <message>
        <source>Playback Error Reason: </source>
        <translation>Playback error: </translation>
    </message>
    <message>
        <source>the channel is Matrix,please select another channel!</source>
        <translation>This is a matrix channel: please select another.</translation>
    </message>
    <message>
        <source>Fail to send playback to matrix</source>
        <translation>Failed to send playback to the matrix</translation>
    </message>
    <message>
        <source>Matrix playback stop</source>
        <translation>Matrix playback stopped</translation>
    </message>
    <message>
        <source>endtime must bigger than begintime!</source>
        <translation>The end time must be after the begin time.</translation>
    </message>
    <message>
        <source>please select begin time first!</source>
        <translation>Please select the begin time first.</translation>
    </message>
    <message>
        <source>The lower level user can not operator to lock record!</source>
        <translation>A lower-level user cannot lock records.</translation>
    </message>
    <message>
        <source>Failed to Lock Record</source>
        <translation>Failed to lock the record</translation>
    </message>
    <message>
        <source>Success to Lock Record</source>
        <translation>Record locked</translation>
    </message>
    <message>
        <source>Lock Record timeout</source>
        <translation>Record lock timed out</translation>
    </message>
    <message>
        <source>Failed to UnLock Record</source>
        <translation>Failed to unlock the record</translation>
    </message>
    <message>
        <source>Failed to ForceUnLock Record</source>
        <translation>Failed to force-unlock the record</translation>
    </message>
    <message>
        <source>Success to UnLock Record</source>
        <translation>Record unlocked</translation>
    </message>
    <message>
        <source>Success to ForceUnLock Record</source>
        <translation>Record force-unlocked</translation>
    </message>
    <message>
        <source>UnLock Record time out</source>
        <translation>Record unlock timed out</translation>
    </message>
    <message>
        <source>ForceUnLock Record time out</source>
        <translation>Record force-unlock timed out</translation>
    </message>
    <message>
        <source>Fail to tag</source>
        <translation>Tagging failed</translation>
    </message>
    <message>
        <source>Succeed to tag</source>
        <translation>Tagged</translation>
    </message>
    <message>
        <source>Device Time is not equal to Center Time!</source>
        <translation>The device time differs from the centre time.</translation>
    </message>
    <message>
        <source>Please Sync Time!</source>
        <translation>Please synchronise the time.</translation>
    </message>
    <message>
        <source>requesting video</source>
        <translation>Requesting video</translation>
    </message>
    <message>
        <source>There are no records!</source>
        <translation>There are no records.</translation>
    </message>
    <message>
        <source>Fail to query</source>
        <translation>Query failed</translation>
    </message>
    <message>
        <source>Query time out</source>
        <translation>Query timed out</translation>
    </message>
    <message>
        <source>Query busily</source>
        <translation>Query busy</translation>
    </message>
    <message>
        <source>Check Item too More, query the first device&apos;s record Date</source>
        <translation>Too many items checked: querying the first device&apos;s record dates</translation>
    </message>
    <message>
        <source>Window%1 Channel:%2</source>
        <translation>Window %1 Channel: %2</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>Full screen</translation>
    </message>
</context>
</TS>
