<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QDownloadByDlg</name>
    <message>
        <source>QDownloadByDlg</source>
        <translation>Download records</translation>
    </message>
    <message>
        <source>video download</source>
        <translation>Download records</translation>
    </message>
</context>
<context>
    <name>QDownloadByFileWnd</name>
    <message>
        <source>QDownloadByFile</source>
        <translation>Download by file</translation>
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
        <translation>Download failed</translation>
    </message>
    <message>
        <source>Unknow State</source>
        <translation>Unknown state</translation>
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
        <translation>Motion detection</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Video Lost</translation>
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
        <source>IVS Alarm</source>
        <translation>IVS Alarm</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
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
        <translation>The file has been downloaded. Download it again?</translation>
    </message>
    <message>
        <source>DownLoad Path is not exist!</source>
        <translation>The download folder does not exist.</translation>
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
        <translation>Download by time</translation>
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
        <translation>Not downloaded</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>Unknown</translation>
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
        <source>QLockDlg</source>
        <translation>Lock record</translation>
    </message>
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
    <message>
        <source>LockRec</source>
        <translation>Lock</translation>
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
        <translation>Download device record by file, record:</translation>
    </message>
    <message>
        <source>Download center record by file,record information:</source>
        <translation>Download centre record by file, record:</translation>
    </message>
    <message>
        <source>Downloaded,please cancel first</source>
        <translation>Downloaded: please cancel first</translation>
    </message>
    <message>
        <source>Downloading now,please cancel first</source>
        <translation>Downloading: please cancel first</translation>
    </message>
    <message>
        <source>Download device record by time,record information:</source>
        <translation>Download device record by time, record:</translation>
    </message>
    <message>
        <source>Download center record by time,record information:</source>
        <translation>Download centre record by time, record:</translation>
    </message>
    <message>
        <source>Device Record</source>
        <translation>Device Record</translation>
    </message>
    <message>
        <source>Center Record</source>
        <translation>Centre record</translation>
    </message>
</context>
<context>
    <name>QPopupSplitDlg</name>
    <message>
        <source>QPopupSplitDlg</source>
        <translation>Split screen</translation>
    </message>
    <message>
        <source>one split</source>
        <translation>1 window</translation>
    </message>
    <message>
        <source>four split</source>
        <translation>4 windows</translation>
    </message>
    <message>
        <source>six split</source>
        <translation>6 windows</translation>
    </message>
    <message>
        <source>eight split</source>
        <translation>8 windows</translation>
    </message>
    <message>
        <source>nine split</source>
        <translation>9 windows</translation>
    </message>
    <message>
        <source>sixteen split</source>
        <translation>16 windows</translation>
    </message>
    <message>
        <source>twenty-five split</source>
        <translation>25 windows</translation>
    </message>
    <message>
        <source>thirty-six split</source>
        <translation>36 windows</translation>
    </message>
    <message>
        <source>custom split</source>
        <translation>Custom</translation>
    </message>
</context>
<context>
    <name>QRecFilterWnd</name>
    <message>
        <source>QRecFilterWnd</source>
        <translation>Record filter</translation>
    </message>
    <message>
        <source>Manu Record</source>
        <translation>Manual record</translation>
    </message>
    <message>
        <source>Move Detec Record</source>
        <translation>Motion detection record</translation>
    </message>
    <message>
        <source>Video Shelter Record</source>
        <translation>Video tampering record</translation>
    </message>
    <message>
        <source>Time Record</source>
        <translation>Scheduled record</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>video filter</source>
        <translation>Record filter</translation>
    </message>
</context>
<context>
    <name>QTagDlg</name>
    <message>
        <source>QTagDlg</source>
        <translation>Record tag</translation>
    </message>
    <message>
        <source>video tag</source>
        <translation>Record tag</translation>
    </message>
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
    <name>QTagMgrDlg</name>
    <message>
        <source>QTagMgrDlg</source>
        <translation>Tag manager</translation>
    </message>
    <message>
        <source>tag manage</source>
        <translation>Tag manager</translation>
    </message>
</context>
<context>
    <name>QUDSChnlSelTreeWnd</name>
    <message>
        <source>QUDSChnlSelTreeWnd</source>
        <translation>Select channel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cacel</source>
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
        <translation>Downloads</translation>
    </message>
    <message>
        <source>download manage</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>Downloaded</translation>
    </message>
    <message>
        <source>downloaded size:</source>
        <translation>Downloaded:</translation>
    </message>
    <message>
        <source>0 M</source>
        <translation>0 M</translation>
    </message>
    <message>
        <source>*double list item to open file directory</source>
        <translation>*Double-click an item to open its folder</translation>
    </message>
    <message>
        <source>disk free space:</source>
        <translation>Disk free:</translation>
    </message>
    <message>
        <source>1 M</source>
        <translation>1 M</translation>
    </message>
    <message>
        <source>download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Delete</translation>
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
        <translation>Motion detection</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Video Lost</translation>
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
        <source>IVS Alarm</source>
        <translation>IVS Alarm</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>The file is not existed!</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Fail to Download </source>
        <translation>Download failed </translation>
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
<context>
    <name>Wyn::QLockDlg</name>
    <message>
        <source>&amp;&lt;&gt;&apos;&quot; can&apos;t exist in lock reason</source>
        <translation>The lock reason must not contain &amp;&lt;&gt;&apos;&quot;</translation>
    </message>
    <message>
        <source>Remark&apos;s max length is 80</source>
        <translation>The remark has at most 80 characters</translation>
    </message>
</context>
<context>
    <name>Wyn::QTagDlg</name>
    <message>
        <source>add tag</source>
        <translation>Add tag</translation>
    </message>
    <message>
        <source>modify tag</source>
        <translation>Edit tag</translation>
    </message>
    <message>
        <source>Tag name can&apos;t be empty</source>
        <translation>The tag name must not be empty</translation>
    </message>
    <message>
        <source>Space can&apos;t exist in tag name</source>
        <translation>The tag name must not contain spaces</translation>
    </message>
    <message>
        <source>&quot;&amp;&lt;&gt;&apos;&quot; can&apos;t exist in tag name</source>
        <translation>The tag name must not contain &quot;&amp;&lt;&gt;&apos;&quot;</translation>
    </message>
    <message>
        <source>&quot;&amp;&lt;&gt;&apos;&quot; can&apos;t exist in tag content</source>
        <translation>The tag content must not contain &quot;&amp;&lt;&gt;&apos;&quot;</translation>
    </message>
    <message>
        <source>the length of content must be less than 80!</source>
        <translation>The content must be shorter than 80 characters.</translation>
    </message>
</context>
<context>
    <name>Wyn::QTagMgrDlg</name>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Are you sure delete this Tag?</source>
        <translation>Delete this tag?</translation>
    </message>
    <message>
        <source>Fail to delete record tag</source>
        <translation>Failed to delete the record tag</translation>
    </message>
    <message>
        <source>Succeed to delete record tag</source>
        <translation>Record tag deleted</translation>
    </message>
    <message>
        <source>Fail to modify record tag</source>
        <translation>Failed to change the record tag</translation>
    </message>
    <message>
        <source>Succeed to modify record tag</source>
        <translation>Record tag changed</translation>
    </message>
</context>
<context>
    <name>Wyn::QUDSChnlSelTreeWnd</name>
    <message>
        <source>Please select one matrix channel first!</source>
        <translation>Please select a matrix channel first.</translation>
    </message>
</context>
</TS>
