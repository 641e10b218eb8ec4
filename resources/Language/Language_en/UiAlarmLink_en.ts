<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Wyn::QAlarmLinkControlBtnDlg</name>
    <message>
        <source>暂停刷新</source>
        <translation>Pause refresh</translation>
    </message>
</context>
</TS>
