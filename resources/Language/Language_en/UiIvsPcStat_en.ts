<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QIvsPcStatCtrl</name>
    <message>
        <source>Sequence</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>Count In</source>
        <translation>Count In</translation>
    </message>
    <message>
        <source>Count Out</source>
        <translation>Count Out</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>StatObj</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>find obj in the right tree</source>
        <translation>Choose objects in the tree on the right</translation>
    </message>
    <message>
        <source>StatUnit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>StatRange</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>DataCompensate</source>
        <translation>Data compensation</translation>
    </message>
    <message>
        <source>ResultStyle</source>
        <translation>Result style</translation>
    </message>
    <message>
        <source>histogram</source>
        <translation>Bar chart</translation>
    </message>
    <message>
        <source>polygram</source>
        <translation>Line chart</translation>
    </message>
    <message>
        <source>detail</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Export Pic</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>Export Excel</source>
        <translation>Export Excel</translation>
    </message>
    <message>
        <source>Every Page</source>
        <translation>Every Page</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>gopage</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Entered time can&apos;t catch with time unit!</source>
        <translation>Entered time can&apos;t catch with time unit!</translation>
    </message>
    <message>
        <source>Please select one channel at least!</source>
        <translation>Please select at least one channel.</translation>
    </message>
    <message>
        <source>Year should be between 1970 and 2037!</source>
        <translation>Year should be between 1970 and 2037!</translation>
    </message>
    <message>
        <source>Please select query time!</source>
        <translation>Please select query time!</translation>
    </message>
    <message>
        <source>Begin time must less than end time!</source>
        <translation>Begin time must less than end time!</translation>
    </message>
    <message>
        <source>Please make sure your search time between %1 days!</source>
        <translation>Please make sure your search time between %1 days!</translation>
    </message>
    <message>
        <source>Data compensate should be larger than 0!</source>
        <translation>Data compensate should be larger than 0!</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>No data To Export!</source>
        <translation>No data To Export!</translation>
    </message>
    <message>
        <source>IVS-PC-DEVICE</source>
        <translation>IVS-PC-DEVICE</translation>
    </message>
    <message>
        <source>Query Failed!</source>
        <translation>Query Failed!</translation>
    </message>
    <message>
        <source>STR_CHNL_QUERYFILAILED_ARG</source>
        <translation>Query of channel %1 failed!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>People/%1</source>
        <translation>People/%1</translation>
    </message>
    <message>
        <source>Channel [%1] offline!</source>
        <translation>Channel [%1] offline!</translation>
    </message>
    <message>
        <source>Be true the input is Digital</source>
        <translation>Be true the input is Digital</translation>
    </message>
    <message>
        <source>JPG File (*.jpg)</source>
        <translation>JPG File (*.jpg)</translation>
    </message>
    <message>
        <source>Channel [ %1] no data in this time area!</source>
        <translation>Channel [ %1] no data in this time area!</translation>
    </message>
</context>
<context>
    <name>Wyn::BarChart</name>
    <message>
        <source>Person In</source>
        <translation>Person In</translation>
    </message>
    <message>
        <source>Person Out</source>
        <translation>Person Out</translation>
    </message>
</context>
<context>
    <name>Wyn::Plot</name>
    <message>
        <source>Person In</source>
        <translation>Person In</translation>
    </message>
    <message>
        <source>Person Out</source>
        <translation>Person Out</translation>
    </message>
</context>
</TS>
