<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Wyn::QAlarmSchemeListDlg</name>
    <message>
        <source>AddScheme</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>ImportScheme</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>EmportScheme</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Launch time</source>
        <translation>启用时间</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
</context>
</TS>
