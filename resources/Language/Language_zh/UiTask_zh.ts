<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QMultiSetStreamTypeDlg</name>
    <message>
        <source>QMultiSetStreamTypeDlg</source>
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
        <source>third stream</source>
        <translation>第三码流</translation>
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
        <source>Closed</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>The spin time should between 1 and %1 min</source>
        <translation>轮巡时间应在1到%1分钟之间</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Proj</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>task cannot be renamed!</source>
        <translation>任务不能重命名！</translation>
    </message>
    <message>
        <source>proj is executing!</source>
        <translation>方案正在执行！</translation>
    </message>
    <message>
        <source>Opened</source>
        <translation>已打开</translation>
    </message>
    <message>
        <source>Closeed</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>Absolute Time Proj</source>
        <translation>绝对时间方案</translation>
    </message>
    <message>
        <source>Relative Time Proj</source>
        <translation>相对时间方案</translation>
    </message>
    <message>
        <source>Running: %1</source>
        <translation>运行中：%1</translation>
    </message>
</context>
<context>
    <name>QThumbProjCtrl</name>
    <message>
        <source>Absolute</source>
        <translation>绝对时间</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>相对时间</translation>
    </message>
</context>
<context>
    <name>Wyn::QMoveItemToOtherWnd</name>
    <message>
        <source>select wnd</source>
        <translation>选择窗口</translation>
    </message>
    <message>
        <source>Choose Wnd</source>
        <translation>选择窗口</translation>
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
    <name>Wyn::QMultiDealWith</name>
    <message>
        <source>QMultiDealWith</source>
        <translation>批量处理</translation>
    </message>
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
</context>
<context>
    <name>Wyn::QMultiDelete</name>
    <message>
        <source>QMultiDelete</source>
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
    <name>Wyn::QProjAbsoluteSetDlg</name>
    <message>
        <source>QProjAbsoluteSetDlg</source>
        <translation>绝对时间方案</translation>
    </message>
    <message>
        <source>ProName</source>
        <translation>方案名称</translation>
    </message>
    <message>
        <source>strat leave time</source>
        <translation>开始离开时间</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cance</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>no task in this Pro,please add task first.</source>
        <translation>该方案中没有任务，请先添加任务。</translation>
    </message>
    <message>
        <source>this proj has no task,please addin task item first.</source>
        <translation>该方案没有任务，请先添加任务项。</translation>
    </message>
    <message>
        <source>Be sure that the projName is not empty.</source>
        <translation>方案名称不能为空。</translation>
    </message>
    <message>
        <source>Be sure that the projName is not include space.</source>
        <translation>方案名称不能只含空格。</translation>
    </message>
    <message>
        <source>Be sure that the projName is not include \%&quot;&amp;&lt;&gt;&apos;</source>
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
</context>
<context>
    <name>Wyn::QProjRelativeSetDlg</name>
    <message>
        <source>QProjRelativeSetDlg</source>
        <translation>相对时间方案</translation>
    </message>
    <message>
        <source>proj name</source>
        <translation>方案名称</translation>
    </message>
    <message>
        <source>Spin Time(min)</source>
        <translation>轮巡时间(分钟)</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <translation>%1-%2</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>no task in this Pro,please add task first.</source>
        <translation>该方案中没有任务，请先添加任务。</translation>
    </message>
    <message>
        <source>all the tasks has been deleted,please add task first.</source>
        <translation>所有任务都已删除，请先添加任务。</translation>
    </message>
    <message>
        <source>The spin time should between 1 and %1 min</source>
        <translation>轮巡时间应在1到%1分钟之间</translation>
    </message>
    <message>
        <source>are you sure to the selected rows?</source>
        <translation>确定删除所选行吗？</translation>
    </message>
    <message>
        <source>this proj has no task,please addin task item first.</source>
        <translation>该方案没有任务，请先添加任务项。</translation>
    </message>
    <message>
        <source>Be sure that the projName is not empty.</source>
        <translation>方案名称不能为空。</translation>
    </message>
    <message>
        <source>Be sure that the projName is not include space.</source>
        <translation>方案名称不能只含空格。</translation>
    </message>
    <message>
        <source>Be sure that the projName is not include \%&quot;&amp;&lt;&gt;&apos;</source>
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
</context>
<context>
    <name>Wyn::QProjRelativeSetThumb</name>
    <message>
        <source>Spin TIme(min)</source>
        <translation>轮巡时间(分钟)</translation>
    </message>
</context>
<context>
    <name>Wyn::QTaskCtrl</name>
    <message>
        <source>import date</source>
        <translation>导入数据</translation>
    </message>
    <message>
        <source>export date</source>
        <translation>导出数据</translation>
    </message>
    <message>
        <source>Import task failed!</source>
        <translation>导入任务失败！</translation>
    </message>
    <message>
        <source>Import Pro failed!</source>
        <translation>导入方案失败！</translation>
    </message>
    <message>
        <source>Import task success!</source>
        <translation>导入任务成功！</translation>
    </message>
    <message>
        <source>Import Proj success!</source>
        <translation>导入方案成功！</translation>
    </message>
    <message>
        <source>Task is running!</source>
        <translation>任务正在运行！</translation>
    </message>
    <message>
        <source>Proj is running!</source>
        <translation>方案正在运行！</translation>
    </message>
    <message>
        <source>Proj %1 has been deleted all tasks already, than cannot start this proj.</source>
        <translation>方案%1的任务已全部删除，无法启动该方案。</translation>
    </message>
    <message>
        <source>task is executing!</source>
        <translation>任务正在执行！</translation>
    </message>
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
    <message>
        <source>save success!</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source>If delete the task?</source>
        <translation>是否删除该任务？</translation>
    </message>
    <message>
        <source>the project is executing!</source>
        <translation>该方案正在执行！</translation>
    </message>
    <message>
        <source>If delete the project?</source>
        <translation>是否删除该方案？</translation>
    </message>
    <message>
        <source>Export success</source>
        <translation>导出成功</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>proj is executing!</source>
        <translation>方案正在执行！</translation>
    </message>
    <message>
        <source>import task will make the current task be deleted ,are you  sure?</source>
        <translation>导入任务将删除当前任务，确定吗？</translation>
    </message>
    <message>
        <source>import Proj will make the current Proj be deleted ,are you  sure?</source>
        <translation>导入方案将删除当前方案，确定吗？</translation>
    </message>
    <message>
        <source>Select a task file</source>
        <translation>选择任务文件</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML 文件 (*.xml)</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存为...</translation>
    </message>
</context>
<context>
    <name>Wyn::QTaskSetDlg</name>
    <message>
        <source>main stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>assist stream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>third stream</source>
        <translation>第三码流</translation>
    </message>
    <message>
        <source>No video binded</source>
        <translation>未绑定视频</translation>
    </message>
    <message>
        <source>Custom Layout</source>
        <translation>自定义布局</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>打开视频</translation>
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
        <source>Close Video</source>
        <translation>关闭视频</translation>
    </message>
    <message>
        <source>QMonitorProjSetDlg</source>
        <translation>方案设置</translation>
    </message>
    <message>
        <source>Wnd Scheme</source>
        <translation>窗口布局</translation>
    </message>
    <message>
        <source>Set Wnd Scheme</source>
        <translation>设置窗口布局</translation>
    </message>
    <message>
        <source>Single Wnd</source>
        <translation>单窗口</translation>
    </message>
    <message>
        <source>task name</source>
        <translation>任务名称</translation>
    </message>
    <message>
        <source>wind num</source>
        <translation>窗口数</translation>
    </message>
    <message>
        <source>task description</source>
        <translation>任务描述</translation>
    </message>
    <message>
        <source>stream type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>spin times</source>
        <translation>轮巡时间</translation>
    </message>
    <message>
        <source>Window detail</source>
        <translation>窗口详情</translation>
    </message>
    <message>
        <source>drag video to window</source>
        <translation>拖动视频到窗口</translation>
    </message>
    <message>
        <source>video preview</source>
        <translation>视频预览</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>channel name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>channel id</source>
        <translation>通道编号</translation>
    </message>
    <message>
        <source>stop time(s)</source>
        <translation>停留时间(秒)</translation>
    </message>
    <message>
        <source>Pre Point</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>node type</source>
        <translation>节点类型</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>window num</source>
        <translation>窗口数</translation>
    </message>
    <message>
        <source>%d video binded</source>
        <translation>已绑定%d路视频</translation>
    </message>
    <message>
        <source>ball camera</source>
        <translation>球机</translation>
    </message>
    <message>
        <source>half ball camera</source>
        <translation>半球</translation>
    </message>
    <message>
        <source>normal camera</source>
        <translation>普通摄像机</translation>
    </message>
    <message>
        <source>the window bind channel num is over %1 limit!</source>
        <translation>窗口绑定的通道数超过%1的上限！</translation>
    </message>
    <message>
        <source>the selection is not continuum!</source>
        <translation>所选项不连续！</translation>
    </message>
    <message>
        <source>the selection has on the top of list!</source>
        <translation>所选项已在列表顶部！</translation>
    </message>
    <message>
        <source>the selection has on the bottom of list!</source>
        <translation>所选项已在列表底部！</translation>
    </message>
    <message>
        <source>task cannot be renamed!</source>
        <translation>任务不能重命名！</translation>
    </message>
    <message>
        <source>Task name is not longer than 20!</source>
        <translation>任务名称不能超过20个字符！</translation>
    </message>
    <message>
        <source>Task description is not longer than 80!</source>
        <translation>任务描述不能超过80个字符！</translation>
    </message>
    <message>
        <source>null</source>
        <translation>空</translation>
    </message>
    <message>
        <source>task cannot be null!</source>
        <translation>任务不能为空！</translation>
    </message>
    <message>
        <source>save success!</source>
        <translation>保存成功！</translation>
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
    <message>
        <source>the window bind channel num is over %1 limit,move failed!</source>
        <translation>窗口绑定的通道数超过%1的上限，移动失败！</translation>
    </message>
    <message>
        <source>Some devices have not set sub stream!</source>
        <translation>部分设备未设置子码流！</translation>
    </message>
    <message>
        <source>Some devices have not set sub stream 2!</source>
        <translation>部分设备未设置子码流2！</translation>
    </message>
</context>
<context>
    <name>Wyn::QTaskSetMenu</name>
    <message>
        <source>Clear current window info</source>
        <translation>清除当前窗口信息</translation>
    </message>
</context>
<context>
    <name>Wyn::QThumbCtrl</name>
    <message>
        <source>Task name is not longer than 20!</source>
        <translation>任务名称不能超过20个字符！</translation>
    </message>
    <message>
        <source>Be true that the schemeName is not include \%&quot;&amp;&lt;&gt;&apos;</source>
        <translation>预案名称不能包含 \%&quot;&amp;&lt;&gt;&apos;</translation>
    </message>
</context>
<context>
    <name>Wyn::QWndSchemeDlg</name>
    <message>
        <source>window num</source>
        <translation>窗口数</translation>
    </message>
    <message>
        <source>time span</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>QWndSchemeDlg</source>
        <translation>窗口布局</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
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
</TS>
