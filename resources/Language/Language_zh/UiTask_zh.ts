<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Wyn::QTaskCtrl</name>
    <message>
        <source>STR_RUNNING_PRJ_ARG_INCLUDE_TASKID_UNMODIFY</source>
        <translation>正在执行的方案%1包含此任务，任务不能修改！</translation>
    </message>
    <message>
        <source>STR_RUNNING_PRJ_ARG_INCLUDE_TASKID_UNDEL</source>
        <translation>正在执行的方案%1包含此任务，任务不能删除！</translation>
    </message>
    <message>
        <source>STR_PRJ_ARG_INCLUDE_TASKID_UNDEL</source>
        <translation>方案%1包含此任务，任务不能删除！</translation>
    </message>
</context>
</TS>
