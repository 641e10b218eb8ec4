<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Wyn::QAlarmManageDetailDealWithDlg</name>
    <message>
        <source>dealwith idea：</source>
        <translation>Handling note:</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageAlarmDealWithDlgEx</name>
    <message>
        <source>dealwith idea：</source>
        <translation>Handling note:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>AlarmDealwith</source>
        <translation>Alarm handling</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageAlarmShowDlg</name>
    <message>
        <source>Unhandle/Handle</source>
        <translation>New/Handled</translation>
    </message>
</context>
</TS>
