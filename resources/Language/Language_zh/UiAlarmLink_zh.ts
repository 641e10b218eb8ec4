<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QAlarmLinkCtrlBtnMgr</name>
    <message>
        <source>lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>SoundTalk</source>
        <translation>语音对讲</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>共享视频</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pending</source>
        <translation>待处理</translation>
    </message>
    <message>
        <source>Reslove</source>
        <translation>已解决</translation>
    </message>
    <message>
        <source>Suggestted</source>
        <translation>建议处理</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>已忽略</translation>
    </message>
    <message>
        <source>UnProcessed</source>
        <translation>未处理</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>happen</source>
        <translation>发生</translation>
    </message>
    <message>
        <source>IVS Cover</source>
        <translation>智能遮挡</translation>
    </message>
    <message>
        <source>IVS Rule</source>
        <translation>智能规则</translation>
    </message>
    <message>
        <source>IVS Object</source>
        <translation>智能目标</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmLinkControlBtnDlg</name>
    <message>
        <source>QAlarmLinkControlBtnDlg</source>
        <translation>联动控制</translation>
    </message>
    <message>
        <source>暂停刷新</source>
        <translation>暂停刷新</translation>
    </message>
    <message>
        <source>talk</source>
        <translation>对讲</translation>
    </message>
    <message>
        <source>alarmmanager</source>
        <translation>报警管理</translation>
    </message>
    <message>
        <source>openvideo</source>
        <translation>打开视频</translation>
    </message>
    <message>
        <source>One split</source>
        <translation>单分屏</translation>
    </message>
    <message>
        <source>Sixteen split</source>
        <translation>十六分屏</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>锁定屏幕</translation>
    </message>
    <message>
        <source>Alarm sound btn</source>
        <translation>报警声音</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmLinkCtrl</name>
    <message>
        <source>QAlarmLinkCtrl</source>
        <translation>报警联动</translation>
    </message>
    <message>
        <source>Alarm link</source>
        <translation>报警联动</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmLinkListShowDlg</name>
    <message>
        <source>QAlarmLinkListShowDlg</source>
        <translation>联动列表</translation>
    </message>
    <message>
        <source>AlarmTime</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>LinkVideo</source>
        <translation>联动视频</translation>
    </message>
    <message>
        <source>LockState</source>
        <translation>锁定状态</translation>
    </message>
    <message>
        <source>Alarmsource</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>times</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>No</source>
        <translation>序号</translation>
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
        <source>WndNo</source>
        <translation>窗口号</translation>
    </message>
    <message>
        <source>CameraId</source>
        <translation>摄像机编号</translation>
    </message>
    <message>
        <source>CameraName</source>
        <translation>摄像机名称</translation>
    </message>
    <message>
        <source>VideoState</source>
        <translation>视频状态</translation>
    </message>
    <message>
        <source>open success</source>
        <translation>打开成功</translation>
    </message>
    <message>
        <source>open failed</source>
        <translation>打开失败</translation>
    </message>
    <message>
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>open video</source>
        <translation>打开视频</translation>
    </message>
    <message>
        <source>close video</source>
        <translation>关闭视频</translation>
    </message>
    <message>
        <source>This alarm source has no playing video, lock failed!</source>
        <translation>该报警源没有正在播放的视频，锁定失败！</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Alarm video is playing,still delete?</source>
        <translation>报警视频正在播放，仍要删除吗？</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmLinkVideoWndDlg</name>
    <message>
        <source>QAlarmLinkVideoWndDlg</source>
        <translation>联动视频窗口</translation>
    </message>
    <message>
        <source>Can not find a suitable window to open video!</source>
        <translation>找不到合适的窗口打开视频！</translation>
    </message>
    <message>
        <source>Fail to open link video!</source>
        <translation>打开联动视频失败！</translation>
    </message>
    <message>
        <source>Open Talk</source>
        <translation>打开对讲</translation>
    </message>
    <message>
        <source>Close Talk</source>
        <translation>关闭对讲</translation>
    </message>
    <message>
        <source>Alarm video is playing, lock screen will stop video of the hide window, still lock?</source>
        <translation>报警视频正在播放，锁定屏幕会停止隐藏窗口中的视频，仍要锁定吗？</translation>
    </message>
    <message>
        <source>Alarm video is playing,still close window?</source>
        <translation>报警视频正在播放，仍要关闭窗口吗？</translation>
    </message>
    <message>
        <source>Please select one window!</source>
        <translation>请选择一个窗口！</translation>
    </message>
    <message>
        <source>This window has no playing video!</source>
        <translation>该窗口没有正在播放的视频！</translation>
    </message>
</context>
</TS>
