<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QRealMonitorMenuCmd</name>
    <message>
        <source>Are you sure close all video ?</source>
        <translation>Close all videos?</translation>
    </message>
</context>
<context>
    <name>QRealMonitorWnd</name>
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
        <source>leftup</source>
        <translation>Up left</translation>
    </message>
    <message>
        <source>leftdown</source>
        <translation>Down left</translation>
    </message>
    <message>
        <source>rightup</source>
        <translation>Up right</translation>
    </message>
    <message>
        <source>rightdown</source>
        <translation>Down right</translation>
    </message>
    <message>
        <source>up</source>
        <translation>up</translation>
    </message>
</context>
<context>
    <name>Wyn::QRMRClickAction</name>
    <message>
        <source>Assist Stream</source>
        <translation>Sub stream</translation>
    </message>
    <message>
        <source>Alarm out control</source>
        <translation>Alarm output control</translation>
    </message>
</context>
<context>
    <name>Wyn::QRealMonitorWnd</name>
    <message>
        <source>No device right</source>
        <translation>No right to the device</translation>
    </message>
    <message>
        <source>video requesting...</source>
        <translation>Requesting video...</translation>
    </message>
    <message>
        <source>video request failed</source>
        <translation>Video request failed</translation>
    </message>
    <message>
        <source>device delete...</source>
        <translation>Device deleted...</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>Device is offline</translation>
    </message>
    <message>
        <source>video disconnected, reconnecting...</source>
        <translation>Video disconnected, reconnecting...</translation>
    </message>
    <message>
        <source>video disconnected</source>
        <translation>Video disconnected</translation>
    </message>
    <message>
        <source>Record stop!</source>
        <translation>Recording stopped.</translation>
    </message>
    <message>
        <source>Start Record Failed</source>
        <translation>Failed to start recording</translation>
    </message>
    <message>
        <source>Record start!</source>
        <translation>Recording started.</translation>
    </message>
    <message>
        <source>Record is Finished</source>
        <translation>Recording finished</translation>
    </message>
    <message>
        <source>Record can not be Written,Please check Disk</source>
        <translation>The record cannot be written: please check the disk</translation>
    </message>
    <message>
        <source>Record File Open Err</source>
        <translation>Cannot open the record file</translation>
    </message>
    <message>
        <source>Record Unkown Err</source>
        <translation>Unknown recording error</translation>
    </message>
    <message>
        <source>Save task success</source>
        <translation>Task saved</translation>
    </message>
    <message>
        <source>Ptz Direction Operation:</source>
        <translation>Ptz Direction Operation:</translation>
    </message>
    <message>
        <source>stop </source>
        <translation>stop </translation>
    </message>
    <message>
        <source>start </source>
        <translation>start </translation>
    </message>
</context>
<context>
    <name>Wyn::QTimePlayBackWnd</name>
    <message>
        <source>requesting video</source>
        <translation>Requesting video</translation>
    </message>
    <message>
        <source>No right to playback</source>
        <translation>No right to play back</translation>
    </message>
</context>
</TS>
