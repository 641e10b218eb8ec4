<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QEmapTVMatrixWnd</name>
    <message>
        <source>QEmapTVMatrixWnd</source>
        <translation>QEmapTVMatrixWnd</translation>
    </message>
    <message>
        <source>TVMatrix</source>
        <translation>TVMatrix</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
</TS>
