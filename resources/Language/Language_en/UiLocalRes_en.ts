<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ZoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>ZoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Can&apos;t fill in </source>
        <translation>Cannot contain </translation>
    </message>
    <message>
        <source>Open Content</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>UploadPic failed</source>
        <translation>Picture upload failed</translation>
    </message>
    <message>
        <source>SaveCapPic failed</source>
        <translation>Failed to save the snapshot</translation>
    </message>
    <message>
        <source>SaveCapPic Succeed</source>
        <translation>Snapshot saved</translation>
    </message>
    <message>
        <source>Continue Capture Pic Succeed</source>
        <translation>Burst snapshots taken</translation>
    </message>
    <message>
        <source>Continue Capture Pic failed</source>
        <translation>Burst snapshots failed</translation>
    </message>
    <message>
        <source>Upload Pic Success</source>
        <translation>Picture uploaded</translation>
    </message>
    <message>
        <source>FtpPath is not useful</source>
        <translation>The FTP path cannot be used</translation>
    </message>
    <message>
        <source>Upload Pic Failed</source>
        <translation>Picture upload failed</translation>
    </message>
    <message>
        <source>LeaveCountry</source>
        <translation>Leaving the country</translation>
    </message>
    <message>
        <source>AgainstPeace</source>
        <translation>Public order</translation>
    </message>
    <message>
        <source>Colony</source>
        <translation>Group incident</translation>
    </message>
    <message>
        <source>Peacedisaster</source>
        <translation>Public disaster</translation>
    </message>
    <message>
        <source>TerrorAction</source>
        <translation>Terrorism</translation>
    </message>
    <message>
        <source>RelateToTerNumer</source>
        <translation>Terror-related number</translation>
    </message>
    <message>
        <source>Elsecase</source>
        <translation>Other case</translation>
    </message>
    <message>
        <source>VideoDevice</source>
        <translation>Video device</translation>
    </message>
    <message>
        <source>AlarmTel</source>
        <translation>Alarm call</translation>
    </message>
    <message>
        <source>Else</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Be true that the length of address is not more than 40!</source>
        <translation>The address must not be longer than 40 characters.</translation>
    </message>
    <message>
        <source>Be true that the length of describe is not more than 80!</source>
        <translation>The description must not be longer than 80 characters.</translation>
    </message>
</context>
<context>
    <name>QSnapPic</name>
    <message>
        <source>Be multisnaping ,please wait!</source>
        <translation>Taking burst snapshots, please wait.</translation>
    </message>
</context>
<context>
    <name>QSnapPicCtrl</name>
    <message>
        <source>QSnapPicCtrl</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>snap</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Device Name：</source>
        <translation>Device name:</translation>
    </message>
    <message>
        <source>Channel Name：</source>
        <translation>Channel name:</translation>
    </message>
    <message>
        <source>Date：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Time：</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Size：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Reason：</source>
        <translation>Reason:</translation>
    </message>
    <message>
        <source>Operator：</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Remark：</source>
        <translation>Remark:</translation>
    </message>
</context>
<context>
    <name>QUploadPicDlg</name>
    <message>
        <source>QUploadPicDlg</source>
        <translation>Upload picture</translation>
    </message>
    <message>
        <source>PicFileName:</source>
        <translation>Picture file:</translation>
    </message>
    <message>
        <source>Time：</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>EventtSource:</source>
        <translation>Event source:</translation>
    </message>
    <message>
        <source>EventType:</source>
        <translation>Event type:</translation>
    </message>
    <message>
        <source>Eventdep:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Wyn::QFileOperator</name>
    <message>
        <source>%1 already exists, replace or not?</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
</context>
<context>
    <name>Wyn::QLocalResMgrCtrl</name>
    <message>
        <source>QLocalResMgrCtrl</source>
        <translation>Local resources</translation>
    </message>
    <message>
        <source>the file is not existed!</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>No Local picture</source>
        <translation>No local pictures</translation>
    </message>
    <message>
        <source>No Local record</source>
        <translation>No local records</translation>
    </message>
</context>
<context>
    <name>Wyn::QPicPreviewCtrl</name>
    <message>
        <source>QPicPreviewCtrl</source>
        <translation>Picture preview</translation>
    </message>
    <message>
        <source>DeviceName:</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>ChannelName:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>CatchTime:</source>
        <translation>Snapshot time:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>daily maintain</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>ararm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>the file is not existed!</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Get picture info failed.</source>
        <translation>Failed to get the picture info.</translation>
    </message>
    <message>
        <source>Lenth of resean is 80 character!</source>
        <translation>The reason has at most 80 characters.</translation>
    </message>
    <message>
        <source>Lenth of remark is 80 character!</source>
        <translation>The remark has at most 80 characters.</translation>
    </message>
    <message>
        <source>Update picture failed</source>
        <translation>Failed to update the picture</translation>
    </message>
    <message>
        <source>Update picture successfully</source>
        <translation>Picture updated</translation>
    </message>
</context>
<context>
    <name>Wyn::QResBaseViewWidget</name>
    <message>
        <source>QResBaseViewWidget</source>
        <translation>Resource view</translation>
    </message>
</context>
<context>
    <name>Wyn::QResMgrRClickAction</name>
    <message>
        <source>This file is Over Large! Continu or Cancel</source>
        <translation>This file is very large. Continue?</translation>
    </message>
    <message>
        <source>Are you sure to delete selected items?</source>
        <translation>Delete the selected items?</translation>
    </message>
    <message>
        <source>the file is not existed!</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>those file %1 is operatoring, please wait!</source>
        <translation>The files %1 are in use, please wait.</translation>
    </message>
</context>
<context>
    <name>Wyn::QResViewCtrl</name>
    <message>
        <source>QResViewCtrl</source>
        <translation>Resource browser</translation>
    </message>
    <message>
        <source>LocalVideo/Pic</source>
        <translation>Local videos/pictures</translation>
    </message>
    <message>
        <source>Pic:</source>
        <translation>Pictures:</translation>
    </message>
    <message>
        <source>Rec:</source>
        <translation>Records:</translation>
    </message>
    <message>
        <source>Select a video/pic file</source>
        <translation>Select a video or picture file</translation>
    </message>
</context>
<context>
    <name>Wyn::QResViewWidget</name>
    <message>
        <source>QResViewWidget</source>
        <translation>Resource view</translation>
    </message>
</context>
<context>
    <name>Wyn::QResWnd</name>
    <message>
        <source>QResWnd</source>
        <translation>Resource window</translation>
    </message>
</context>
<context>
    <name>Wyn::QSnapPic</name>
    <message>
        <source>SingleCapPic Failed</source>
        <translation>Snapshot failed</translation>
    </message>
</context>
<context>
    <name>Wyn::QSnapPicCtrl</name>
    <message>
        <source>Max length is 80</source>
        <translation>At most 80 characters</translation>
    </message>
    <message>
        <source>daily maintain</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>ararm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Remark&apos;s max length is 80</source>
        <translation>The remark has at most 80 characters</translation>
    </message>
</context>
</TS>
