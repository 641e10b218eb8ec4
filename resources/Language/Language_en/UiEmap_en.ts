<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QComPlaybackBtn</name>
    <message>
        <source>CapturePic</source>
        <translation>Snapshot</translation>
    </message>
</context>
<context>
    <name>QMultiPlaybackCommonctrl</name>
    <message>
        <source>QMultiPlaybackCommonctrl</source>
        <translation>Multi-playback</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The lower level user can not operator to lock record!</source>
        <translation>A lower-level user cannot lock records.</translation>
    </message>
    <message>
        <source>The max wnds of Video Played is %1!</source>
        <translation>At most %1 windows play video.</translation>
    </message>
    <message>
        <source>No Linking Camera!</source>
        <translation>No linked camera.</translation>
    </message>
    <message>
        <source>The max wnds of Record Played is %1!</source>
        <translation>At most %1 windows play records.</translation>
    </message>
    <message>
        <source>%1 is offline, donot support playbacking!</source>
        <translation>%1 is offline: no playback.</translation>
    </message>
    <message>
        <source>%1 has no right to playback!</source>
        <translation>%1 has no right to play back.</translation>
    </message>
    <message>
        <source>Querying now,cancel or not!</source>
        <translation>Querying. Cancel?</translation>
    </message>
    <message>
        <source>Center Records</source>
        <translation>Centre records</translation>
    </message>
    <message>
        <source>Querying record,please wait!</source>
        <translation>Querying records, please wait.</translation>
    </message>
    <message>
        <source>Query time out</source>
        <translation>Query timed out</translation>
    </message>
    <message>
        <source>Fail to send command</source>
        <translation>Failed to send the command</translation>
    </message>
    <message>
        <source>Fail to query</source>
        <translation>Query failed</translation>
    </message>
    <message>
        <source>Query Error Reasson:</source>
        <translation>Query error:</translation>
    </message>
    <message>
        <source>Playback Error Reason:</source>
        <translation>Playback error:</translation>
    </message>
    <message>
        <source>Device Delete</source>
        <translation>Device deleted</translation>
    </message>
    <message>
        <source>Snap pic Succeed</source>
        <translation>Snapshot taken</translation>
    </message>
    <message>
        <source>Snap pic Failed</source>
        <translation>Snapshot failed</translation>
    </message>
</context>
<context>
    <name>QPlaybackCommonCtrl</name>
    <message>
        <source>FrameForward</source>
        <translation>Frame forward</translation>
    </message>
    <message>
        <source>SpeedAdjust</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>CloseAudio</source>
        <translation>Audio off</translation>
    </message>
    <message>
        <source>OpenAudio</source>
        <translation>Audio on</translation>
    </message>
</context>
<context>
    <name>QRealPlayBtnMgr</name>
    <message>
        <source>CapturePic</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>SoundTalk</source>
        <translation>Voice talk</translation>
    </message>
</context>
<context>
    <name>QEmapCtrl</name>
    <message>
        <source>QEmapCtrl</source>
        <translation>E-map</translation>
    </message>
    <message>
        <source>Success to Lock Record</source>
        <translation>Record locked</translation>
    </message>
    <message>
        <source>Failed to Lock Record</source>
        <translation>Failed to lock the record</translation>
    </message>
    <message>
        <source>Success to UnLock Record</source>
        <translation>Record unlocked</translation>
    </message>
    <message>
        <source>Failed to UnLock Record</source>
        <translation>Failed to unlock the record</translation>
    </message>
    <message>
        <source>Success to ForceUnLock Record</source>
        <translation>Record force-unlocked</translation>
    </message>
    <message>
        <source>Failed to ForceUnLock Record</source>
        <translation>Failed to force-unlock the record</translation>
    </message>
</context>
<context>
    <name>Wyn::QRealPlayWnd</name>
    <message>
        <source>down</source>
        <translation>down</translation>
    </message>
    <message>
        <source>left</source>
        <translation>left</translation>
    </message>
    <message>
        <source>right</source>
        <translation>right</translation>
    </message>
    <message>
        <source>up</source>
        <translation>up</translation>
    </message>
    <message>
        <source>stop </source>
        <translation>stop </translation>
    </message>
    <message>
        <source>start </source>
        <translation>start </translation>
    </message>
    <message>
        <source>zoom</source>
        <translation>zoom</translation>
    </message>
    <message>
        <source>focus</source>
        <translation>focus</translation>
    </message>
    <message>
        <source>aperture</source>
        <translation>aperture</translation>
    </message>
    <message>
        <source>Ptz Direction Operation:</source>
        <translation>Ptz Direction Operation:</translation>
    </message>
    <message>
        <source>add </source>
        <translation>add </translation>
    </message>
    <message>
        <source>delete </source>
        <translation>delete </translation>
    </message>
    <message>
        <source>Ptz 3DSite</source>
        <translation>Ptz 3DSite</translation>
    </message>
    <message>
        <source>Ptz MouseSimulate</source>
        <translation>Ptz MouseSimulate</translation>
    </message>
</context>
<context>
    <name>QRealPlayWnd</name>
    <message>
        <source>QRealPlayWnd</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>FocusOut</source>
        <translation>Focus -</translation>
    </message>
    <message>
        <source>ZoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>ApertureOut</source>
        <translation>Iris -</translation>
    </message>
    <message>
        <source>FoucusIn</source>
        <translation>Focus +</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>ApertureIn</source>
        <translation>Iris +</translation>
    </message>
    <message>
        <source>3DSit</source>
        <translation>3D position</translation>
    </message>
    <message>
        <source>MouseSim</source>
        <translation>Mouse control</translation>
    </message>
    <message>
        <source>get device info failed</source>
        <translation>Failed to get the device info</translation>
    </message>
    <message>
        <source>CMS is offLine</source>
        <translation>CMS is offline</translation>
    </message>
</context>
</TS>
