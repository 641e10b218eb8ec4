<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Wyn::QAlarmSchemeListDlg</name>
    <message>
        <source>AddScheme</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>ImportScheme</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>EmportScheme</source>
        <translation>Export</translation>
    </message>
</context>
</TS>
