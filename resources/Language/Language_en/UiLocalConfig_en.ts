<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>min-maxms</source>
        <translation>(%1-%2ms)</translation>
    </message>
    <message>
        <source>sizemin-sizemax</source>
        <translation>(%1-%2)</translation>
    </message>
    <message>
        <source>Max size of each file must be within min-max</source>
        <translation>Max size of each file must be within %1-%2</translation>
    </message>
    <message>
        <source>VideoCushionTime num must be within argmin-argmax</source>
        <translation>VideoCushionTime num must be within %1-%2</translation>
    </message>
</context>
</TS>
