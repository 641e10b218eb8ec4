<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QDownloadByDlg</name>
    <message>
        <source>QDownloadByDlg</source>
        <translation>QDownloadByDlg</translation>
    </message>
    <message>
        <source>video download</source>
        <translation>video download</translation>
    </message>
</context>
<context>
    <name>QDownloadByFileWnd</name>
    <message>
        <source>QDownloadByFile</source>
        <translation>QDownloadByFile</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>UnDownLoad</source>
        <translation>Cancel download</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>Disk Size</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>File Size</translation>
    </message>
    <message>
        <source>1M</source>
        <translation>1M</translation>
    </message>
    <message>
        <source>500M</source>
        <translation>500M</translation>
    </message>
    <message>
        <source>Save to AVI</source>
        <translation>Save to AVI</translation>
    </message>
    <message>
        <source>Not Downloaded</source>
        <translation>Not Downloaded</translation>
    </message>
    <message>
        <source>Wait for Downloading</source>
        <translation>Wait for Downloading</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>Pause Download</translation>
    </message>
    <message>
        <source>Finish Downloading</source>
        <translation>Finish Downloading</translation>
    </message>
    <message>
        <source>Fail to Download</source>
        <translation>Fail to Download</translation>
    </message>
    <message>
        <source>Unknow State</source>
        <translation>Unknow State</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Manual Record</translation>
    </message>
    <message>
        <source>Alarm Record</source>
        <translation>Alarm Record</translation>
    </message>
    <message>
        <source>Move Detection</source>
        <translation>Move Detection</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Video Lost</translation>
    </message>
    <message>
        <source>Video Shelter</source>
        <translation>Video Shelter</translation>
    </message>
    <message>
        <source>Time Record</source>
        <translation>Time Record</translation>
    </message>
    <message>
        <source>IVS Alarm</source>
        <translation>IVS Alarm</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Please select a file at least!</source>
        <translation>Please select a file at least!</translation>
    </message>
    <message>
        <source>Space not Enough!</source>
        <translation>Space not Enough!</translation>
    </message>
    <message>
        <source>File has been downloaded,redownload or not!</source>
        <translation>File has been downloaded,redownload or not!</translation>
    </message>
    <message>
        <source>DownLoad Path is not exist!</source>
        <translation>DownLoad Path is not exist!</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>Please select a file!</translation>
    </message>
</context>
<context>
    <name>QDownloadByTimeWnd</name>
    <message>
        <source>QDownloadByTimeWnd</source>
        <translation>QDownloadByTimeWnd</translation>
    </message>
    <message>
        <source>UnDownload</source>
        <translation>Cancel download</translation>
    </message>
    <message>
        <source>Not Downloaded</source>
        <translation>Not Downloaded</translation>
    </message>
    <message>
        <source>Save to AVI</source>
        <translation>Save to AVI</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>undownloaded</source>
        <translation>undownloaded</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>waiting</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>downloading</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>finished</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Finish Downloading</source>
        <translation>Finish Downloading</translation>
    </message>
    <message>
        <source>Space not Enough!</source>
        <translation>Space not Enough!</translation>
    </message>
    <message>
        <source>Wait for Downloading</source>
        <translation>Wait for Downloading</translation>
    </message>
    <message>
        <source>Time configure Wrong!</source>
        <translation>Time configure Wrong!</translation>
    </message>
    <message>
        <source>No record at this time</source>
        <translation>No record at this time</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>Please select a file!</translation>
    </message>
</context>
<context>
    <name>QLockDlg</name>
    <message>
        <source>beginTime：</source>
        <translation>Begin time:</translation>
    </message>
    <message>
        <source>endTime：</source>
        <translation>End time:</translation>
    </message>
    <message>
        <source>RecordType：</source>
        <translation>Record type:</translation>
    </message>
    <message>
        <source>UserName：</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Reason：</source>
        <translation>Reason:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sequence</source>
        <translation>Sequence</translation>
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
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>No right to download</source>
        <translation>No right to download</translation>
    </message>
    <message>
        <source>Download device record by file,record information:</source>
        <translation>Download device record by file,record information:</translation>
    </message>
    <message>
        <source>Download center record by file,record information:</source>
        <translation>Download center record by file,record information:</translation>
    </message>
    <message>
        <source>Downloaded,please cancel first</source>
        <translation>Downloaded,please cancel first</translation>
    </message>
    <message>
        <source>Downloading now,please cancel first</source>
        <translation>Downloading now,please cancel first</translation>
    </message>
    <message>
        <source>Download device record by time,record information:</source>
        <translation>Download device record by time,record information:</translation>
    </message>
    <message>
        <source>Download center record by time,record information:</source>
        <translation>Download center record by time,record information:</translation>
    </message>
    <message>
        <source>Device Record</source>
        <translation>Device Record</translation>
    </message>
</context>
<context>
    <name>QTagDlg</name>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>连续打标</source>
        <translation>Continuous tagging</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Wyn::QDownLoadMgrDlg</name>
    <message>
        <source>Sequence</source>
        <translation>Sequence</translation>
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
        <source>Size(KB)</source>
        <translation>Size(KB)</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>QDownLoadMgrDlg</source>
        <translation>QDownLoadMgrDlg</translation>
    </message>
    <message>
        <source>download manage</source>
        <translation>download manage</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>downloading</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>downloaded</translation>
    </message>
    <message>
        <source>downloaded size:</source>
        <translation>downloaded size:</translation>
    </message>
    <message>
        <source>0 M</source>
        <translation>0 M</translation>
    </message>
    <message>
        <source>*double list item to open file directory</source>
        <translation>*double list item to open file directory</translation>
    </message>
    <message>
        <source>disk free space:</source>
        <translation>disk free space:</translation>
    </message>
    <message>
        <source>1 M</source>
        <translation>1 M</translation>
    </message>
    <message>
        <source>download</source>
        <translation>download</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Manual Record</translation>
    </message>
    <message>
        <source>Alarm Record</source>
        <translation>Alarm Record</translation>
    </message>
    <message>
        <source>Move Detection</source>
        <translation>Move Detection</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Video Lost</translation>
    </message>
    <message>
        <source>Video Shelter</source>
        <translation>Video Shelter</translation>
    </message>
    <message>
        <source>Time Record</source>
        <translation>Time Record</translation>
    </message>
    <message>
        <source>IVS Alarm</source>
        <translation>IVS Alarm</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>The file is not existed!</source>
        <translation>The file is not existed!</translation>
    </message>
    <message>
        <source>Fail to Download </source>
        <translation>Fail to Download </translation>
    </message>
    <message>
        <source>Finish Downloading</source>
        <translation>Finish Downloading</translation>
    </message>
</context>
<context>
    <name>Wyn::QDownloadByDlg</name>
    <message>
        <source>DownloadByFile</source>
        <translation>Download by file</translation>
    </message>
    <message>
        <source>DownloadByTime</source>
        <translation>Download by time</translation>
    </message>
</context>
</TS>
