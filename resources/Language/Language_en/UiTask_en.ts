<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Wyn::QTaskCtrl</name>
    <message>
        <source>STR_RUNNING_PRJ_ARG_INCLUDE_TASKID_UNMODIFY</source>
        <translation>The running project %1 uses this task: the task cannot be modified!</translation>
    </message>
    <message>
        <source>STR_RUNNING_PRJ_ARG_INCLUDE_TASKID_UNDEL</source>
        <translation>The running project %1 uses this task: the task cannot be deleted!</translation>
    </message>
    <message>
        <source>STR_PRJ_ARG_INCLUDE_TASKID_UNDEL</source>
        <translation>The project %1 uses this task: the task cannot be deleted!</translation>
    </message>
</context>
</TS>
