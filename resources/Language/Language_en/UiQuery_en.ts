<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Query Record in Device</source>
        <translation>Device records</translation>
    </message>
    <message>
        <source>Query Record in Center</source>
        <translation>Centre records</translation>
    </message>
    <message>
        <source>Query Record in All</source>
        <translation>All records</translation>
    </message>
    <message>
        <source>DevName</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>ChannelName</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Can&apos;t fill in &quot;</source>
        <translation>Cannot contain &quot;</translation>
    </message>
    <message>
        <source>SearchRecord</source>
        <translation>Search records</translation>
    </message>
    <message>
        <source>Query Record in time Slice</source>
        <translation>Records by time slice</translation>
    </message>
    <message>
        <source>Move Detection</source>
        <translation>Motion detection</translation>
    </message>
    <message>
        <source>Time Record</source>
        <translation>Scheduled record</translation>
    </message>
    <message>
        <source>Video Shelter</source>
        <translation>Video tampering</translation>
    </message>
</context>
<context>
    <name>QQueryBaseCtrl</name>
    <message>
        <source>Please select one channel at least!</source>
        <translation>Please select at least one channel.</translation>
    </message>
    <message>
        <source>Please select 10 channels at most!</source>
        <translation>Please select at most 10 channels.</translation>
    </message>
    <message>
        <source>Please select 36 channels at most!</source>
        <translation>Please select at most 36 channels.</translation>
    </message>
    <message>
        <source>Please check the time!</source>
        <translation>Please check the time.</translation>
    </message>
</context>
<context>
    <name>QQueryLocResCondWnd</name>
    <message>
        <source>QQueryLocResCondWnd</source>
        <translation>Local resource query</translation>
    </message>
</context>
<context>
    <name>QCalendarTimeRange</name>
    <message>
        <source>QCalendarTimeRange</source>
        <translation>Time range</translation>
    </message>
</context>
<context>
    <name>Wyn::QQueryAlarmCtrl</name>
    <message>
        <source>QQueryAlarmCtrl</source>
        <translation>Alarm query</translation>
    </message>
    <message>
        <source>SearchTag</source>
        <translation>Search tags</translation>
    </message>
</context>
<context>
    <name>Wyn::QQueryAlarmImp</name>
    <message>
        <source>Querying now, please reTry for a minute!</source>
        <translation>Querying: please retry in a minute.</translation>
    </message>
    <message>
        <source>Query alarm timeout,are you sure to continue!</source>
        <translation>The alarm query timed out. Continue?</translation>
    </message>
</context>
<context>
    <name>Wyn::QQueryCalendarWnd</name>
    <message>
        <source>start time</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>end time</source>
        <translation>End time</translation>
    </message>
</context>
<context>
    <name>Wyn::QQueryLocResCondWnd</name>
    <message>
        <source>AdvanceQuery</source>
        <translation>Advanced query</translation>
    </message>
    <message>
        <source>CaptureReason</source>
        <translation>Snapshot reason</translation>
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
        <source>KeyName</source>
        <translation>Keyword</translation>
    </message>
    <message>
        <source>please select picture or record!</source>
        <translation>Please select pictures or records.</translation>
    </message>
</context>
<context>
    <name>Wyn::QQueryLocalResCtrl</name>
    <message>
        <source>QQueryLocalResCtrl</source>
        <translation>Local resource query</translation>
    </message>
    <message>
        <source>SearchTag</source>
        <translation>Search tags</translation>
    </message>
</context>
<context>
    <name>Wyn::QQueryLocalResImp</name>
    <message>
        <source>query local picture failed!</source>
        <translation>Local picture query failed.</translation>
    </message>
    <message>
        <source>query local record failed!</source>
        <translation>Local record query failed.</translation>
    </message>
</context>
<context>
    <name>Wyn::QQueryRecordCondWnd</name>
    <message>
        <source>DeviceRec</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>CenterRec</source>
        <translation>Centre</translation>
    </message>
</context>
<context>
    <name>Wyn::QQueryRecordCtrl</name>
    <message>
        <source>QQueryRecordCtrl</source>
        <translation>Record query</translation>
    </message>
    <message>
        <source>TimeSlice</source>
        <translation>Time slice</translation>
    </message>
    <message>
        <source>begin time</source>
        <translation>Begin time</translation>
    </message>
    <message>
        <source>end time</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>videoType</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>SearchTag</source>
        <translation>Search tags</translation>
    </message>
    <message>
        <source>please choose record video type.</source>
        <translation>Please choose a record type.</translation>
    </message>
    <message>
        <source>Begintime must bigger than endtime</source>
        <translation>The begin time must be before the end time</translation>
    </message>
    <message>
        <source>TimeSlice Query:you can only select one channel!</source>
        <translation>Time slice query: select only one channel.</translation>
    </message>
    <message>
        <source>Please check the time!</source>
        <translation>Please check the time.</translation>
    </message>
    <message>
        <source>record length is too short!</source>
        <translation>The record is too short.</translation>
    </message>
</context>
<context>
    <name>Wyn::qqueryalarmcondwnd</name>
    <message>
        <source>AlarmType</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>DealWith</source>
        <translation>Handling</translation>
    </message>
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
</context>
</TS>
