<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QEmapTVMatrixWnd</name>
    <message>
        <source>QEmapTVMatrixWnd</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>TVMatrix</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>还原</translation>
    </message>
</context>
<context>
    <name>QMultiSetStreamTypeDlgTV</name>
    <message>
        <source>QMultiSetStreamTypeDlgTV</source>
        <translation>设置码流类型</translation>
    </message>
    <message>
        <source>main stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>assist stream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>sub stream 2</source>
        <translation>子码流2</translation>
    </message>
    <message>
        <source>Loacl Signal</source>
        <translation>本地信号</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the max open wnd of the screen is</source>
        <translation>该屏幕最多打开的窗口数为</translation>
    </message>
    <message>
        <source>Loacl Signal</source>
        <translation>本地信号</translation>
    </message>
    <message>
        <source>The selected task is showing int the grafic,Are sure to delete!</source>
        <translation>所选任务正在图中显示，确定删除吗？</translation>
    </message>
    <message>
        <source>TVWall project is using current task, can not delete!</source>
        <translation>电视墙方案正在使用当前任务，不能删除！</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>添加任务</translation>
    </message>
    <message>
        <source>Task name is not Add Task</source>
        <translation>任务名不能为“添加任务”</translation>
    </message>
    <message>
        <source>This device has no AssisStream!</source>
        <translation>该设备没有辅码流！</translation>
    </message>
    <message>
        <source>This device has no ThirdStream!</source>
        <translation>该设备没有第三码流！</translation>
    </message>
    <message>
        <source>This device has no any Stream!</source>
        <translation>该设备没有任何码流！</translation>
    </message>
    <message>
        <source>Only K72 have Local signal!</source>
        <translation>只有K72有本地信号！</translation>
    </message>
</context>
<context>
    <name>QTVPlan</name>
    <message>
        <source>The project is null, can not save!</source>
        <translation>方案为空，不能保存！</translation>
    </message>
    <message>
        <source>Plan has been modified,give up or not?</source>
        <translation>预案已修改，是否放弃？</translation>
    </message>
    <message>
        <source>Be true that the projName is not empty.</source>
        <translation>方案名称不能为空。</translation>
    </message>
    <message>
        <source>Be true that the projName is not include space.</source>
        <translation>方案名称不能包含空格。</translation>
    </message>
    <message>
        <source>Be true that the projName is not include \%&quot;&amp;&lt;&gt;&apos;</source>
        <translation>方案名称不能包含 \%&quot;&amp;&lt;&gt;&apos;</translation>
    </message>
    <message>
        <source>Be sure that the length of projName is not more than 20</source>
        <translation>方案名称长度不能超过20个字符</translation>
    </message>
    <message>
        <source>The projName has used, please use other name!</source>
        <translation>方案名称已被使用，请使用其他名称！</translation>
    </message>
    <message>
        <source>Stay time must be digit!</source>
        <translation>停留时间必须是数字！</translation>
    </message>
    <message>
        <source>Stay time must must be within 1min-24h</source>
        <translation>停留时间必须在1分钟到24小时之间</translation>
    </message>
</context>
<context>
    <name>Wyn::QCommonScreenDlg</name>
    <message>
        <source>No decoder binded</source>
        <translation>未绑定解码器</translation>
    </message>
    <message>
        <source>No video binded</source>
        <translation>未绑定视频</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>设备离线</translation>
    </message>
    <message>
        <source>%d video binded</source>
        <translation>已绑定%d路视频</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>Wyn::QCommonTitleDlg</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>task stop</source>
        <translation>停止任务</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>task start</source>
        <translation>启动任务</translation>
    </message>
</context>
<context>
    <name>Wyn::QGraphicConfigWnd</name>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Are you sure to clear the information of this screen?</source>
        <translation>确定清除该屏幕的信息吗？</translation>
    </message>
</context>
<context>
    <name>Wyn::QMulitSetOsdEnableDlg</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>DisEnable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Wyn::QMultiDealWithTV</name>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Be true that the stay time is Digital</source>
        <translation>停留时间必须是数字</translation>
    </message>
    <message>
        <source>Be true that the stay time is not in 10s-65535s</source>
        <translation>停留时间不在10秒-65535秒之间</translation>
    </message>
</context>
<context>
    <name>Wyn::QMultiDeleteTV</name>
    <message>
        <source>QMultiDeleteTV</source>
        <translation>批量删除</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Wyn::QOneKeyChangeDlg</name>
    <message>
        <source>QOneKeyChangeDlg</source>
        <translation>一键设置</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>码流类型：</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Assist Stream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>Third Stream</source>
        <translation>第三码流</translation>
    </message>
    <message>
        <source>Loacl Signal</source>
        <translation>本地信号</translation>
    </message>
    <message>
        <source>Stay Time:</source>
        <translation>停留时间：</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Be true that the stay time is Digital</source>
        <translation>停留时间必须是数字</translation>
    </message>
    <message>
        <source>Be true that the stay time is not in 10s-65535s</source>
        <translation>停留时间不在10秒-65535秒之间</translation>
    </message>
</context>
<context>
    <name>Wyn::QOpenWndTitleDlg</name>
    <message>
        <source>close window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>max window</source>
        <translation>最大化窗口</translation>
    </message>
    <message>
        <source>full window</source>
        <translation>窗口全屏</translation>
    </message>
    <message>
        <source>open 4 windows</source>
        <translation>打开4个窗口</translation>
    </message>
    <message>
        <source>task stop</source>
        <translation>停止任务</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>mim window</source>
        <translation>最小化窗口</translation>
    </message>
    <message>
        <source>task start</source>
        <translation>启动任务</translation>
    </message>
</context>
<context>
    <name>Wyn::QPtzCtrlerWgt</name>
    <message>
        <source>FoucusIn</source>
        <translation>聚焦+</translation>
    </message>
    <message>
        <source>FocusOut</source>
        <translation>聚焦-</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>ZoomOut</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>ApertureIn</source>
        <translation>光圈+</translation>
    </message>
    <message>
        <source>ApertureOut</source>
        <translation>光圈-</translation>
    </message>
</context>
<context>
    <name>Wyn::QScreenThumbnail</name>
    <message>
        <source>Stay time(min)</source>
        <translation>停留时间(分钟)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>Wyn::QSetMatrixPlanDlg</name>
    <message>
        <source>TVWall Plan</source>
        <translation>电视墙预案</translation>
    </message>
    <message>
        <source>QSetMatrixPlanDlg</source>
        <translation>电视墙预案</translation>
    </message>
    <message>
        <source>TVWall Plan-%1</source>
        <translation>电视墙预案-%1</translation>
    </message>
    <message>
        <source>Fixed Time Plan-%1</source>
        <translation>定时预案-%1</translation>
    </message>
    <message>
        <source>Relative Time Plan-%1</source>
        <translation>相对时间预案-%1</translation>
    </message>
    <message>
        <source>Plan has been modified,give up or not?</source>
        <translation>预案已修改，是否放弃？</translation>
    </message>
</context>
<context>
    <name>Wyn::QSetMatrixTaskDlg</name>
    <message>
        <source>QSetMatrixTaskDlg</source>
        <translation>电视墙任务</translation>
    </message>
    <message>
        <source>savetask</source>
        <translation>保存任务</translation>
    </message>
    <message>
        <source>matrix</source>
        <translation>矩阵</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>按钮</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>video preview</source>
        <translation>视频预览</translation>
    </message>
    <message>
        <source>tempTree</source>
        <translation>临时树</translation>
    </message>
    <message>
        <source>open video by main stream</source>
        <translation>以主码流打开视频</translation>
    </message>
    <message>
        <source>open video by sub stream</source>
        <translation>以子码流打开视频</translation>
    </message>
    <message>
        <source>open video by three stream</source>
        <translation>以第三码流打开视频</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>打开视频</translation>
    </message>
    <message>
        <source>Close Video</source>
        <translation>关闭视频</translation>
    </message>
    <message>
        <source>main stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>assist stream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>sub stream 2</source>
        <translation>子码流2</translation>
    </message>
    <message>
        <source>Loacl Signal</source>
        <translation>本地信号</translation>
    </message>
    <message>
        <source>Some devices have not set any stream!</source>
        <translation>部分设备未设置任何码流！</translation>
    </message>
    <message>
        <source>Some devices have not set sub stream!</source>
        <translation>部分设备未设置子码流！</translation>
    </message>
    <message>
        <source>Some devices have not set sub stream 2!</source>
        <translation>部分设备未设置子码流2！</translation>
    </message>
    <message>
        <source>Only K72 have Local signal!</source>
        <translation>只有K72有本地信号！</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Stay Time(s)</source>
        <translation>停留时间(秒)</translation>
    </message>
    <message>
        <source>StreamType</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>OSDEnable</source>
        <translation>启用OSD</translation>
    </message>
    <message>
        <source>OSDText</source>
        <translation>OSD文字</translation>
    </message>
    <message>
        <source>PresetPos</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>cleanScreen</source>
        <translation>清屏</translation>
    </message>
    <message>
        <source>screen on/off</source>
        <translation>屏幕开/关</translation>
    </message>
    <message>
        <source>model line</source>
        <translation>模式线</translation>
    </message>
    <message>
        <source>task stop</source>
        <translation>停止任务</translation>
    </message>
    <message>
        <source>onekeyset</source>
        <translation>一键设置</translation>
    </message>
    <message>
        <source>multi operator</source>
        <translation>批量操作</translation>
    </message>
    <message>
        <source>save task</source>
        <translation>保存任务</translation>
    </message>
    <message>
        <source>Tv Plan</source>
        <translation>电视墙预案</translation>
    </message>
    <message>
        <source>OpenOneScreen</source>
        <translation>单屏</translation>
    </message>
    <message>
        <source>OpenFourScreen</source>
        <translation>四屏</translation>
    </message>
    <message>
        <source>OpenSixScreen</source>
        <translation>六屏</translation>
    </message>
    <message>
        <source>OpenEightScreen</source>
        <translation>八屏</translation>
    </message>
    <message>
        <source>OpenNineScreen</source>
        <translation>九屏</translation>
    </message>
    <message>
        <source>OpenSixteenScreen</source>
        <translation>十六屏</translation>
    </message>
    <message>
        <source>OpenthirtysixScreen</source>
        <translation>三十六屏</translation>
    </message>
    <message>
        <source>OpensixtyfourScreen</source>
        <translation>六十四屏</translation>
    </message>
    <message>
        <source>OpenCustomScreen</source>
        <translation>自定义屏</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>添加画框</translation>
    </message>
    <message>
        <source>Lock TVwall</source>
        <translation>锁定电视墙</translation>
    </message>
    <message>
        <source>null</source>
        <translation>空</translation>
    </message>
    <message>
        <source>The channel is not support on other decoder!</source>
        <translation>该通道不支持其他解码器！</translation>
    </message>
    <message>
        <source>Please drag to a available screen</source>
        <translation>请拖到可用的屏幕</translation>
    </message>
    <message>
        <source>Please select one screen with decoder</source>
        <translation>请选择一个带解码器的屏幕</translation>
    </message>
    <message>
        <source>Open window first to bind videos to Big Screen</source>
        <translation>请先开窗，再把视频绑定到大屏</translation>
    </message>
    <message>
        <source>please bind to k35 decode channel</source>
        <translation>请绑定到K35解码通道</translation>
    </message>
    <message>
        <source>please selsct a Screen</source>
        <translation>请选择一个屏幕</translation>
    </message>
    <message>
        <source>This Channel not exist!</source>
        <translation>该通道不存在！</translation>
    </message>
    <message>
        <source>Be true that the stay time is Digital</source>
        <translation>停留时间必须是数字</translation>
    </message>
    <message>
        <source>Timespan should be within 10-65535!</source>
        <translation>时间间隔应在10-65535之间！</translation>
    </message>
    <message>
        <source>OSD Text Max 80</source>
        <translation>OSD文字最长80个字符</translation>
    </message>
    <message>
        <source>Current TVWall has plan running,is cancel the plan?</source>
        <translation>当前电视墙有正在运行的预案，是否取消该预案？</translation>
    </message>
    <message>
        <source>No TVWall for save task!</source>
        <translation>没有可保存任务的电视墙！</translation>
    </message>
    <message>
        <source>No decoder binded</source>
        <translation>未绑定解码器</translation>
    </message>
    <message>
        <source>Fail to create task</source>
        <translation>创建任务失败</translation>
    </message>
    <message>
        <source>task modify failed!</source>
        <translation>修改任务失败！</translation>
    </message>
    <message>
        <source>Task name can&apos;t be empty</source>
        <translation>任务名称不能为空</translation>
    </message>
    <message>
        <source>&amp;&lt;&gt;&apos;&quot; can&apos;t exist in task name</source>
        <translation>任务名称中不能包含 &amp;&lt;&gt;&apos;&quot;</translation>
    </message>
    <message>
        <source>Task name should be within 21</source>
        <translation>任务名称长度不能超过21</translation>
    </message>
    <message>
        <source>Task name already exists</source>
        <translation>任务名称已存在</translation>
    </message>
    <message>
        <source>task start</source>
        <translation>启动任务</translation>
    </message>
    <message>
        <source>No TV wall can be operaorting Plan!</source>
        <translation>没有可操作预案的电视墙！</translation>
    </message>
    <message>
        <source>Please select one available screen</source>
        <translation>请选择一个可用屏幕</translation>
    </message>
    <message>
        <source>This screen don&apos;t support opening window</source>
        <translation>该屏幕不支持开窗</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>The open num should not bigger than</source>
        <translation>开窗数不能大于</translation>
    </message>
    <message>
        <source>Are you sure to clear the information of every screen?</source>
        <translation>确定清除所有屏幕的信息吗？</translation>
    </message>
    <message>
        <source>Cancel Add Frame</source>
        <translation>取消添加画框</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>新建任务</translation>
    </message>
    <message>
        <source>Task has been modified,give up or not</source>
        <translation>任务已修改，是否放弃</translation>
    </message>
    <message>
        <source>modify tvwall info</source>
        <translation>修改电视墙信息</translation>
    </message>
    <message>
        <source>delete a tvwall</source>
        <translation>删除电视墙</translation>
    </message>
    <message>
        <source>add TvWall task!</source>
        <translation>添加电视墙任务！</translation>
    </message>
    <message>
        <source>Modify TvWall task!</source>
        <translation>修改电视墙任务！</translation>
    </message>
    <message>
        <source>Delete TvWall task!</source>
        <translation>删除电视墙任务！</translation>
    </message>
</context>
<context>
    <name>Wyn::QTVMatrixTableView</name>
    <message>
        <source>OpenVideo</source>
        <translation>打开视频</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>Wyn::QTVMatrixTaskCtrl</name>
    <message>
        <source>Fail to get tvwall list</source>
        <translation>获取电视墙列表失败</translation>
    </message>
    <message>
        <source>Fail to parse tvwall xml,errcode=</source>
        <translation>解析电视墙XML失败，错误码=</translation>
    </message>
    <message>
        <source>Fail to get tvwall config</source>
        <translation>获取电视墙配置失败</translation>
    </message>
    <message>
        <source>Handle to matrix,please waiting</source>
        <translation>正在交由矩阵处理，请稍候</translation>
    </message>
    <message>
        <source>Fail to send tvwall to matrix</source>
        <translation>发送电视墙到矩阵失败</translation>
    </message>
    <message>
        <source>Fail to switch screen!</source>
        <translation>切换屏幕失败！</translation>
    </message>
    <message>
        <source>Fail to get TVWall Task list</source>
        <translation>获取电视墙任务列表失败</translation>
    </message>
    <message>
        <source>Fail to parse tvwall task xml,errcode=</source>
        <translation>解析电视墙任务XML失败，错误码=</translation>
    </message>
    <message>
        <source>Fail to get tvwall task info</source>
        <translation>获取电视墙任务信息失败</translation>
    </message>
    <message>
        <source>Fail to modify task baseinfo</source>
        <translation>修改任务基本信息失败</translation>
    </message>
    <message>
        <source>Fail to parse tvwall project xml!</source>
        <translation>解析电视墙方案XML失败！</translation>
    </message>
    <message>
        <source>Fail to get tvwall project info!</source>
        <translation>获取电视墙方案信息失败！</translation>
    </message>
    <message>
        <source>Fail to save tvwall task info</source>
        <translation>保存电视墙任务信息失败</translation>
    </message>
</context>
<context>
    <name>Wyn::QTVPlanFixedTimeDlg</name>
    <message>
        <source>plan name</source>
        <translation>预案名称</translation>
    </message>
    <message>
        <source>strat leave time</source>
        <translation>开始离开时间</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Wyn::QTVPlanRelativeTimeDlg</name>
    <message>
        <source>plan name</source>
        <translation>预案名称</translation>
    </message>
    <message>
        <source>stay times</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>min(1min-1440mins)</source>
        <translation>分钟(1-1440分钟)</translation>
    </message>
    <message>
        <source>add task</source>
        <translation>添加任务</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Wyn::QTVPlanThumbnail</name>
    <message>
        <source>FixedTime</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>RelativeTime</source>
        <translation>相对时间</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <source>add fixed time task</source>
        <translation>添加定时任务</translation>
    </message>
    <message>
        <source>add relative time task</source>
        <translation>添加相对时间任务</translation>
    </message>
    <message>
        <source>fixed time task</source>
        <translation>定时任务</translation>
    </message>
    <message>
        <source>relative time task</source>
        <translation>相对时间任务</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>TV Plan is running,can not modify!</source>
        <translation>电视墙预案正在运行，不能修改！</translation>
    </message>
    <message>
        <source>TV Plan is running,can not delete!</source>
        <translation>电视墙预案正在运行，不能删除！</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>Wyn::QTVWallOpenWndDlg</name>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>设备离线</translation>
    </message>
    <message>
        <source>No video binded</source>
        <translation>未绑定视频</translation>
    </message>
    <message>
        <source>%d video binded</source>
        <translation>已绑定%d路视频</translation>
    </message>
</context>
<context>
    <name>Wyn::QTVWallScreenSwitchDlg</name>
    <message>
        <source>config screen on/off</source>
        <translation>配置屏幕开/关</translation>
    </message>
    <message>
        <source>Open All</source>
        <translation>全部打开</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>Wyn::QTVWallSetOpenWndNumDlg</name>
    <message>
        <source>open num set</source>
        <translation>开窗数设置</translation>
    </message>
    <message>
        <source>M:</source>
        <translation>行：</translation>
    </message>
    <message>
        <source>N:</source>
        <translation>列：</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Be true the input row is Digital</source>
        <translation>输入的行数必须是数字</translation>
    </message>
    <message>
        <source>Be true the input col is Digital</source>
        <translation>输入的列数必须是数字</translation>
    </message>
</context>
<context>
    <name>Wyn::QTaskSaveDlg</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>TaskName:</source>
        <translation>任务名称：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Task name can&apos;t be empty</source>
        <translation>任务名称不能为空</translation>
    </message>
    <message>
        <source>%%&amp;\&lt;&gt;&apos;&quot; can&apos;t exist in task name</source>
        <translation>任务名称中不能包含 &quot;%%&amp;\&lt;&gt;&apos;&quot;</translation>
    </message>
    <message>
        <source>Task name should be within 21</source>
        <translation>任务名称长度不能超过21</translation>
    </message>
    <message>
        <source>Task name already exists</source>
        <translation>任务名称已存在</translation>
    </message>
</context>
</TS>
