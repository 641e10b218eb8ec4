<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QAlarmManageAlarmQueryDlg</name>
    <message>
        <source>QAlarmManageAlarmQueryDlg</source>
        <translation>报警查询</translation>
    </message>
</context>
<context>
    <name>QAlarmManageCtrl</name>
    <message>
        <source>Please select one alarm</source>
        <translation>请选择一条报警</translation>
    </message>
</context>
<context>
    <name>QAlarmManageDetailInfoDlg</name>
    <message>
        <source>QAlarmManageDetailInfoDlg</source>
        <translation>报警详情</translation>
    </message>
    <message>
        <source>Alarm detail</source>
        <translation>报警详情</translation>
    </message>
</context>
<context>
    <name>QAlarmManagePicShowDlg</name>
    <message>
        <source>QAlarmManagePicShowDlg</source>
        <translation>报警图片</translation>
    </message>
    <message>
        <source>show Rule</source>
        <translation>显示规则</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>QAlarmManagePlaybackDlg</name>
    <message>
        <source>QAlarmManagePlaybackDlg</source>
        <translation>报警回放</translation>
    </message>
</context>
<context>
    <name>QAlarmManageRealVideoBtn</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
</context>
<context>
    <name>QAlarmManageRealVideoDlg</name>
    <message>
        <source>QAlarmManageRealVideoDlg</source>
        <translation>报警实时视频</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>AlarmDealwith</source>
        <translation>报警处理</translation>
    </message>
    <message>
        <source>AlarmoutChnId</source>
        <translation>报警输出通道编号</translation>
    </message>
    <message>
        <source>AlarmoutChnName</source>
        <translation>报警输出通道名称</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>批量处理</translation>
    </message>
    <message>
        <source>Alarm process successfully!</source>
        <translation>报警处理成功！</translation>
    </message>
    <message>
        <source>Fail to parse protocol</source>
        <translation>协议解析失败</translation>
    </message>
    <message>
        <source>Fail to send data</source>
        <translation>数据发送失败</translation>
    </message>
    <message>
        <source>Net connect fails</source>
        <translation>网络连接失败</translation>
    </message>
    <message>
        <source>Already login</source>
        <translation>已登录</translation>
    </message>
    <message>
        <source>Already logout</source>
        <translation>已注销</translation>
    </message>
    <message>
        <source>Fail to parse XML</source>
        <translation>XML解析失败</translation>
    </message>
    <message>
        <source>No right to playback</source>
        <translation>无回放权限</translation>
    </message>
    <message>
        <source>Unknow Device</source>
        <translation>未知设备</translation>
    </message>
    <message>
        <source>Unknow Channel</source>
        <translation>未知通道</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>设备离线</translation>
    </message>
    <message>
        <source>RTSP connect fails</source>
        <translation>RTSP连接失败</translation>
    </message>
    <message>
        <source>RTP listening fails</source>
        <translation>RTP监听失败</translation>
    </message>
    <message>
        <source>RTP connect fails</source>
        <translation>RTP连接失败</translation>
    </message>
    <message>
        <source>RTSP transport fails</source>
        <translation>RTSP传输失败</translation>
    </message>
    <message>
        <source>Command has been canceled</source>
        <translation>命令已取消</translation>
    </message>
    <message>
        <source>Unknow Session</source>
        <translation>未知会话</translation>
    </message>
    <message>
        <source>SS service unavaliable</source>
        <translation>存储服务不可用</translation>
    </message>
    <message>
        <source>service no register</source>
        <translation>服务未注册</translation>
    </message>
    <message>
        <source>SS service reconnect</source>
        <translation>存储服务重连</translation>
    </message>
    <message>
        <source>Playback Error Reason: </source>
        <translation>回放错误原因： </translation>
    </message>
    <message>
        <source>open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>HighTemprature alarm</source>
        <translation>高温报警</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>磁盘阵列降级</translation>
    </message>
    <message>
        <source>Server auto migrate</source>
        <translation>服务器自动迁移</translation>
    </message>
    <message>
        <source>Server manual migrate</source>
        <translation>服务器手动迁移</translation>
    </message>
    <message>
        <source>Server status change</source>
        <translation>服务器状态变化</translation>
    </message>
    <message>
        <source>Master to backup</source>
        <translation>主机转为备机</translation>
    </message>
    <message>
        <source>Backup to master</source>
        <translation>备机转为主机</translation>
    </message>
    <message>
        <source>Backup abnormal</source>
        <translation>备份异常</translation>
    </message>
    <message>
        <source>Backup normal</source>
        <translation>备份正常</translation>
    </message>
    <message>
        <source>CPU NO.</source>
        <translation>CPU编号</translation>
    </message>
    <message>
        <source>cent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>the type is</source>
        <translation>类型为</translation>
    </message>
    <message>
        <source>sever</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>auto migrate to host server</source>
        <translation>自动迁移到主服务器</translation>
    </message>
    <message>
        <source>manual migrate to host server</source>
        <translation>手动迁移到主服务器</translation>
    </message>
    <message>
        <source>status from</source>
        <translation>状态从</translation>
    </message>
    <message>
        <source>to</source>
        <translation>变为</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageAlarmDealWithDlgEx</name>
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
    <message>
        <source>dealwith idea：</source>
        <translation>处理意见：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Be true that the DealIdea is not include \%&quot;&amp;&lt;&gt;&apos;</source>
        <translation>处理意见不能包含 \%&quot;&amp;&lt;&gt;&apos;</translation>
    </message>
    <message>
        <source>Be true that the length of deal Idea is not more than 60!</source>
        <translation>处理意见长度不能超过60个字符！</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageAlarmOutListDlg</name>
    <message>
        <source>Alarm out control</source>
        <translation>报警输出控制</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageAlarmQueryDlg</name>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Dealwith State</source>
        <translation>处理状态</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>EventType</source>
        <translation>事件类型</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Has Selected:</source>
        <translation>已选择：</translation>
    </message>
    <message>
        <source>*Dbclick to show detail info</source>
        <translation>*双击显示详细信息</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>don&apos;t have any alarm info!</source>
        <translation>没有任何报警信息！</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageAlarmShowDlg</name>
    <message>
        <source>SN</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Dealwith State</source>
        <translation>处理状态</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>EventType</source>
        <translation>事件类型</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>AlarmLevel</source>
        <translation>报警级别</translation>
    </message>
    <message>
        <source>AlarmID</source>
        <translation>报警编号</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>QAlarmManageAlarmShowDlg</source>
        <translation>报警列表</translation>
    </message>
    <message>
        <source>Unhandle/Handle</source>
        <translation>未处理/已处理</translation>
    </message>
    <message>
        <source>Has Selected:</source>
        <translation>已选择：</translation>
    </message>
    <message>
        <source>* Dbclick to show detail info</source>
        <translation>* 双击显示详细信息</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageBayPicShowDlg</name>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>QAlarmManageBayPicShowDlg</source>
        <translation>卡口报警图片</translation>
    </message>
    <message>
        <source>Wanted car alarm</source>
        <translation>布控车辆报警</translation>
    </message>
    <message>
        <source>Car NO:</source>
        <translation>车牌号：</translation>
    </message>
    <message>
        <source>CarNo Color:</source>
        <translation>车牌颜色：</translation>
    </message>
    <message>
        <source>Car Color:</source>
        <translation>车身颜色：</translation>
    </message>
    <message>
        <source>BayType:</source>
        <translation>卡口类型：</translation>
    </message>
    <message>
        <source>Way:</source>
        <translation>车道：</translation>
    </message>
    <message>
        <source>Des:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一张</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Num:</source>
        <translation>数量：</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageBtnControlDlg</name>
    <message>
        <source>QAlarmManageBtnControlDlg</source>
        <translation>报警管理工具栏</translation>
    </message>
    <message>
        <source>Alarmlist</source>
        <translation>报警列表</translation>
    </message>
    <message>
        <source>Querylist</source>
        <translation>查询列表</translation>
    </message>
    <message>
        <source>SystemEventList</source>
        <translation>系统事件列表</translation>
    </message>
    <message>
        <source>StateEventList</source>
        <translation>状态事件列表</translation>
    </message>
    <message>
        <source>PauseRefresh</source>
        <translation>暂停刷新</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageCtrl</name>
    <message>
        <source>QAlarmManageCtrl</source>
        <translation>报警管理</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageDetailDealWithDlg</name>
    <message>
        <source>AlarmDealwith</source>
        <translation>报警处理</translation>
    </message>
    <message>
        <source>resolve</source>
        <translation>已解决</translation>
    </message>
    <message>
        <source>unprocessed</source>
        <translation>未处理</translation>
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
    <message>
        <source>dealwith idea：</source>
        <translation>处理意见：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Be true that the DealIdea is not include \%&quot;&amp;&lt;&gt;&apos;</source>
        <translation>处理意见不能包含 \%&quot;&amp;&lt;&gt;&apos;</translation>
    </message>
    <message>
        <source>Be true that the length of deal Idea is not more than 60!</source>
        <translation>处理意见长度不能超过60个字符！</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageDetailListDlg</name>
    <message>
        <source>Base Info</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>录像文件</translation>
    </message>
    <message>
        <source>Link Camera</source>
        <translation>联动摄像机</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Alarm Level</source>
        <translation>报警级别</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Occur Time</source>
        <translation>发生时间</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>事件类型</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Channel ID</source>
        <translation>通道编号</translation>
    </message>
    <message>
        <source>BeginTime</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>EndTime</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>RecordType</source>
        <translation>录像类型</translation>
    </message>
    <message>
        <source>File Length(KB)</source>
        <translation>文件长度(KB)</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>手动录像</translation>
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
        <source>Video Lost</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Video Shelter</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Time Record</source>
        <translation>定时录像</translation>
    </message>
    <message>
        <source>IVS Alarm</source>
        <translation>智能报警</translation>
    </message>
    <message>
        <source>Has no record file!</source>
        <translation>没有录像文件！</translation>
    </message>
    <message>
        <source>Please select one record file firstly!</source>
        <translation>请先选择一个录像文件！</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageDetailPlayDlg</name>
    <message>
        <source>RecordFile</source>
        <translation>录像文件</translation>
    </message>
    <message>
        <source>RealVideo</source>
        <translation>实时视频</translation>
    </message>
    <message>
        <source>PictureShow</source>
        <translation>图片显示</translation>
    </message>
    <message>
        <source>Device has been removed!</source>
        <translation>设备已被删除！</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManagePicShowDlg</name>
    <message>
        <source>Download IVS alarm picture failed!</source>
        <translation>下载智能报警图片失败！</translation>
    </message>
    <message>
        <source>The picture is too large, load fail !</source>
        <translation>图片太大，加载失败！</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>JPG Files (*.jpg)</source>
        <translation>JPG 文件 (*.jpg)</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManagePlaybackDlg</name>
    <message>
        <source>Video requesting</source>
        <translation>正在请求视频</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageRealVideoDlg</name>
    <message>
        <source>device is delete!</source>
        <translation>设备已删除！</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageStateDlg</name>
    <message>
        <source>QAlarmManageStateDlg</source>
        <translation>状态事件</translation>
    </message>
    <message>
        <source>devName</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>devIP</source>
        <translation>设备IP</translation>
    </message>
    <message>
        <source>chnName</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>offlineTime</source>
        <translation>离线时间</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmManageSystemEventDlg</name>
    <message>
        <source>QAlarmManageSystemEventDlg</source>
        <translation>系统事件</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>HostCode</source>
        <translation>主机编号</translation>
    </message>
    <message>
        <source>AlarmInfo</source>
        <translation>报警信息</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmSound</name>
    <message>
        <source>QAlarmSound</source>
        <translation>报警声音</translation>
    </message>
</context>
</TS>
