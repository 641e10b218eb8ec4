<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Query Record in Device</source>
        <translation>查询设备录像</translation>
    </message>
    <message>
        <source>Query Record in Center</source>
        <translation>查询中心录像</translation>
    </message>
    <message>
        <source>Query Record in All</source>
        <translation>查询全部录像</translation>
    </message>
    <message>
        <source>DevName</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>ChannelName</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Can&apos;t fill in &quot;</source>
        <translation>不能填写 &quot;</translation>
    </message>
    <message>
        <source>SearchRecord</source>
        <translation>录像检索</translation>
    </message>
    <message>
        <source>Query Record in time Slice</source>
        <translation>按时间片查询录像</translation>
    </message>
    <message>
        <source>All Record</source>
        <translation>全部录像</translation>
    </message>
    <message>
        <source>Alarm Record</source>
        <translation>报警录像</translation>
    </message>
    <message>
        <source>Move Detection</source>
        <translation>动态检测</translation>
    </message>
    <message>
        <source>Time Record</source>
        <translation>定时录像</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Video Shelter</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Other Record</source>
        <translation>其他录像</translation>
    </message>
</context>
<context>
    <name>QQueryBaseCtrl</name>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Please select one channel at least!</source>
        <translation>请至少选择一个通道！</translation>
    </message>
    <message>
        <source>Please select 10 channels at most!</source>
        <translation>最多选择10个通道！</translation>
    </message>
    <message>
        <source>Please select 36 channels at most!</source>
        <translation>最多选择36个通道！</translation>
    </message>
    <message>
        <source>Please check the time!</source>
        <translation>请检查时间！</translation>
    </message>
</context>
<context>
    <name>QQueryLocResCondWnd</name>
    <message>
        <source>QQueryLocResCondWnd</source>
        <translation>本地资源查询</translation>
    </message>
</context>
<context>
    <name>QCalendarTimeRange</name>
    <message>
        <source>QCalendarTimeRange</source>
        <translation>时间范围</translation>
    </message>
</context>
<context>
    <name>Wyn::QQueryAlarmCtrl</name>
    <message>
        <source>QQueryAlarmCtrl</source>
        <translation>报警查询</translation>
    </message>
    <message>
        <source>SearchTag</source>
        <translation>标签检索</translation>
    </message>
</context>
<context>
    <name>Wyn::QQueryAlarmImp</name>
    <message>
        <source>Querying now, please reTry for a minute!</source>
        <translation>正在查询，请一分钟后重试！</translation>
    </message>
    <message>
        <source>Query alarm timeout,are you sure to continue!</source>
        <translation>查询报警超时，确定继续吗？</translation>
    </message>
</context>
<context>
    <name>Wyn::QQueryCalendarWnd</name>
    <message>
        <source>start time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>end time</source>
        <translation>结束时间</translation>
    </message>
</context>
<context>
    <name>Wyn::QQueryLocResCondWnd</name>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>AdvanceQuery</source>
        <translation>高级查询</translation>
    </message>
    <message>
        <source>CaptureReason</source>
        <translation>抓图原因</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>daily maintain</source>
        <translation>日常维护</translation>
    </message>
    <message>
        <source>ararm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>KeyName</source>
        <translation>关键字</translation>
    </message>
    <message>
        <source>please select picture or record!</source>
        <translation>请选择图片或录像！</translation>
    </message>
</context>
<context>
    <name>Wyn::QQueryLocalResCtrl</name>
    <message>
        <source>QQueryLocalResCtrl</source>
        <translation>本地资源查询</translation>
    </message>
    <message>
        <source>SearchTag</source>
        <translation>标签检索</translation>
    </message>
</context>
<context>
    <name>Wyn::QQueryLocalResImp</name>
    <message>
        <source>query local picture failed!</source>
        <translation>查询本地图片失败！</translation>
    </message>
    <message>
        <source>query local record failed!</source>
        <translation>查询本地录像失败！</translation>
    </message>
</context>
<context>
    <name>Wyn::QQueryRecordCondWnd</name>
    <message>
        <source>DeviceRec</source>
        <translation>设备录像</translation>
    </message>
    <message>
        <source>CenterRec</source>
        <translation>中心录像</translation>
    </message>
</context>
<context>
    <name>Wyn::QQueryRecordCtrl</name>
    <message>
        <source>QQueryRecordCtrl</source>
        <translation>录像查询</translation>
    </message>
    <message>
        <source>TimeSlice</source>
        <translation>时间片</translation>
    </message>
    <message>
        <source>begin time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>end time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>videoType</source>
        <translation>录像类型</translation>
    </message>
    <message>
        <source>SearchTag</source>
        <translation>标签检索</translation>
    </message>
    <message>
        <source>please choose record video type.</source>
        <translation>请选择录像类型。</translation>
    </message>
    <message>
        <source>Begintime must bigger than endtime</source>
        <translation>开始时间必须早于结束时间</translation>
    </message>
    <message>
        <source>TimeSlice Query:you can only select one channel!</source>
        <translation>时间片查询：只能选择一个通道！</translation>
    </message>
    <message>
        <source>Please check the time!</source>
        <translation>请检查时间！</translation>
    </message>
    <message>
        <source>record length is too short!</source>
        <translation>录像时长太短！</translation>
    </message>
</context>
<context>
    <name>Wyn::QRecTypeComboBox</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>;</source>
        <translation>；</translation>
    </message>
</context>
<context>
    <name>Wyn::qqueryalarmcondwnd</name>
    <message>
        <source>AlarmType</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>DealWith</source>
        <translation>处理</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>unprocessed</source>
        <translation>未处理</translation>
    </message>
    <message>
        <source>resolve</source>
        <translation>已解决</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>待处理</translation>
    </message>
    <message>
        <source>suggestted</source>
        <translation>建议处理</translation>
    </message>
    <message>
        <source>ingored</source>
        <translation>已忽略</translation>
    </message>
</context>
</TS>
