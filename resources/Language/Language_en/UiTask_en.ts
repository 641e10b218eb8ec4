<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QMultiSetStreamTypeDlg</name>
    <message>
        <source>QMultiSetStreamTypeDlg</source>
        <translation>Set stream type</translation>
    </message>
    <message>
        <source>main stream</source>
        <translation>Main stream</translation>
    </message>
    <message>
        <source>assist stream</source>
        <translation>Sub stream</translation>
    </message>
    <message>
        <source>third stream</source>
        <translation>Third stream</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The spin time should between 1 and %1 min</source>
        <translation>The tour time must be 1 to %1 min</translation>
    </message>
    <message>
        <source>Proj</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>task cannot be renamed!</source>
        <translation>The task cannot be renamed.</translation>
    </message>
    <message>
        <source>proj is executing!</source>
        <translation>The plan is running.</translation>
    </message>
    <message>
        <source>Closeed</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Absolute Time Proj</source>
        <translation>Absolute time plan</translation>
    </message>
    <message>
        <source>Relative Time Proj</source>
        <translation>Relative time plan</translation>
    </message>
</context>
<context>
    <name>Wyn::QMoveItemToOtherWnd</name>
    <message>
        <source>select wnd</source>
        <translation>Select window</translation>
    </message>
    <message>
        <source>Choose Wnd</source>
        <translation>Window</translation>
    </message>
</context>
<context>
    <name>Wyn::QMultiDealWith</name>
    <message>
        <source>QMultiDealWith</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Wyn::QMultiDelete</name>
    <message>
        <source>QMultiDelete</source>
        <translation>Batch delete</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Wyn::QProjAbsoluteSetDlg</name>
    <message>
        <source>QProjAbsoluteSetDlg</source>
        <translation>Absolute time plan</translation>
    </message>
    <message>
        <source>ProName</source>
        <translation>Plan name</translation>
    </message>
    <message>
        <source>strat leave time</source>
        <translation>Start/leave time</translation>
    </message>
    <message>
        <source>Cance</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>no task in this Pro,please add task first.</source>
        <translation>This plan has no tasks: please add a task first.</translation>
    </message>
    <message>
        <source>this proj has no task,please addin task item first.</source>
        <translation>This plan has no tasks: please add a task first.</translation>
    </message>
    <message>
        <source>Be sure that the projName is not empty.</source>
        <translation>The plan name must not be empty.</translation>
    </message>
    <message>
        <source>Be sure that the projName is not include space.</source>
        <translation>The plan name must not be only spaces.</translation>
    </message>
    <message>
        <source>Be sure that the projName is not include \%&quot;&amp;&lt;&gt;&apos;</source>
        <translation>The plan name must not contain \%&quot;&amp;&lt;&gt;&apos;</translation>
    </message>
    <message>
        <source>Be sure that the length of projName is not more than 20</source>
        <translation>The plan name must not be longer than 20 characters</translation>
    </message>
    <message>
        <source>The projName has used, please use other name!</source>
        <translation>The plan name is in use: please choose another.</translation>
    </message>
</context>
<context>
    <name>Wyn::QProjRelativeSetDlg</name>
    <message>
        <source>QProjRelativeSetDlg</source>
        <translation>Relative time plan</translation>
    </message>
    <message>
        <source>proj name</source>
        <translation>Plan name</translation>
    </message>
    <message>
        <source>Spin Time(min)</source>
        <translation>Tour time (min)</translation>
    </message>
    <message>
        <source>no task in this Pro,please add task first.</source>
        <translation>This plan has no tasks: please add a task first.</translation>
    </message>
    <message>
        <source>all the tasks has been deleted,please add task first.</source>
        <translation>All tasks have been deleted: please add a task first.</translation>
    </message>
    <message>
        <source>The spin time should between 1 and %1 min</source>
        <translation>The tour time must be 1 to %1 min</translation>
    </message>
    <message>
        <source>are you sure to the selected rows?</source>
        <translation>Delete the selected rows?</translation>
    </message>
    <message>
        <source>this proj has no task,please addin task item first.</source>
        <translation>This plan has no tasks: please add a task first.</translation>
    </message>
    <message>
        <source>Be sure that the projName is not empty.</source>
        <translation>The plan name must not be empty.</translation>
    </message>
    <message>
        <source>Be sure that the projName is not include space.</source>
        <translation>The plan name must not be only spaces.</translation>
    </message>
    <message>
        <source>Be sure that the projName is not include \%&quot;&amp;&lt;&gt;&apos;</source>
        <translation>The plan name must not contain \%&quot;&amp;&lt;&gt;&apos;</translation>
    </message>
    <message>
        <source>Be sure that the length of projName is not more than 20</source>
        <translation>The plan name must not be longer than 20 characters</translation>
    </message>
    <message>
        <source>The projName has used, please use other name!</source>
        <translation>The plan name is in use: please choose another.</translation>
    </message>
</context>
<context>
    <name>Wyn::QProjRelativeSetThumb</name>
    <message>
        <source>Spin TIme(min)</source>
        <translation>Tour time (min)</translation>
    </message>
</context>
<context>
    <name>Wyn::QTaskCtrl</name>
    <message>
        <source>import date</source>
        <translation>Import data</translation>
    </message>
    <message>
        <source>export date</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>Import task failed!</source>
        <translation>Task import failed.</translation>
    </message>
    <message>
        <source>Import Pro failed!</source>
        <translation>Plan import failed.</translation>
    </message>
    <message>
        <source>Import task success!</source>
        <translation>Tasks imported.</translation>
    </message>
    <message>
        <source>Import Proj success!</source>
        <translation>Plans imported.</translation>
    </message>
    <message>
        <source>Task is running!</source>
        <translation>The task is running.</translation>
    </message>
    <message>
        <source>Proj is running!</source>
        <translation>The plan is running.</translation>
    </message>
    <message>
        <source>Proj %1 has been deleted all tasks already, than cannot start this proj.</source>
        <translation>All tasks of plan %1 have been deleted: the plan cannot start.</translation>
    </message>
    <message>
        <source>task is executing!</source>
        <translation>The task is running.</translation>
    </message>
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
    <message>
        <source>save success!</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>If delete the task?</source>
        <translation>Delete the task?</translation>
    </message>
    <message>
        <source>the project is executing!</source>
        <translation>The plan is running.</translation>
    </message>
    <message>
        <source>If delete the project?</source>
        <translation>Delete the plan?</translation>
    </message>
    <message>
        <source>Export success</source>
        <translation>Exported</translation>
    </message>
    <message>
        <source>proj is executing!</source>
        <translation>The plan is running.</translation>
    </message>
    <message>
        <source>import task will make the current task be deleted ,are you  sure?</source>
        <translation>Importing tasks deletes the current tasks. Continue?</translation>
    </message>
    <message>
        <source>import Proj will make the current Proj be deleted ,are you  sure?</source>
        <translation>Importing plans deletes the current plans. Continue?</translation>
    </message>
</context>
<context>
    <name>Wyn::QTaskSetDlg</name>
    <message>
        <source>main stream</source>
        <translation>Main stream</translation>
    </message>
    <message>
        <source>assist stream</source>
        <translation>Sub stream</translation>
    </message>
    <message>
        <source>third stream</source>
        <translation>Third stream</translation>
    </message>
    <message>
        <source>No video binded</source>
        <translation>No video bound</translation>
    </message>
    <message>
        <source>open video by main stream</source>
        <translation>Open with main stream</translation>
    </message>
    <message>
        <source>open video by sub stream</source>
        <translation>Open with sub stream</translation>
    </message>
    <message>
        <source>open video by three stream</source>
        <translation>Open with third stream</translation>
    </message>
    <message>
        <source>QMonitorProjSetDlg</source>
        <translation>Task settings</translation>
    </message>
    <message>
        <source>Wnd Scheme</source>
        <translation>Window layout</translation>
    </message>
    <message>
        <source>Set Wnd Scheme</source>
        <translation>Set window layout</translation>
    </message>
    <message>
        <source>Single Wnd</source>
        <translation>Single window</translation>
    </message>
    <message>
        <source>task name</source>
        <translation>Task name</translation>
    </message>
    <message>
        <source>wind num</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>task description</source>
        <translation>Task description</translation>
    </message>
    <message>
        <source>stream type</source>
        <translation>Stream type</translation>
    </message>
    <message>
        <source>spin times</source>
        <translation>Tour time</translation>
    </message>
    <message>
        <source>drag video to window</source>
        <translation>Drag video to a window</translation>
    </message>
    <message>
        <source>video preview</source>
        <translation>Video preview</translation>
    </message>
    <message>
        <source>channel name</source>
        <translation>Channel name</translation>
    </message>
    <message>
        <source>channel id</source>
        <translation>Channel ID</translation>
    </message>
    <message>
        <source>stop time(s)</source>
        <translation>Stay time (s)</translation>
    </message>
    <message>
        <source>Pre Point</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>node type</source>
        <translation>Node type</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>window num</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>%d video binded</source>
        <translation>%d video(s) bound</translation>
    </message>
    <message>
        <source>ball camera</source>
        <translation>Dome camera</translation>
    </message>
    <message>
        <source>half ball camera</source>
        <translation>Mini dome</translation>
    </message>
    <message>
        <source>normal camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>the window bind channel num is over %1 limit!</source>
        <translation>A window takes at most %1 channels.</translation>
    </message>
    <message>
        <source>the selection is not continuum!</source>
        <translation>The selection is not contiguous.</translation>
    </message>
    <message>
        <source>the selection has on the top of list!</source>
        <translation>The selection is already at the top.</translation>
    </message>
    <message>
        <source>the selection has on the bottom of list!</source>
        <translation>The selection is already at the bottom.</translation>
    </message>
    <message>
        <source>task cannot be renamed!</source>
        <translation>The task cannot be renamed.</translation>
    </message>
    <message>
        <source>Task name is not longer than 20!</source>
        <translation>The task name has at most 20 characters.</translation>
    </message>
    <message>
        <source>Task description is not longer than 80!</source>
        <translation>The task description has at most 80 characters.</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>task cannot be null!</source>
        <translation>The task must not be empty.</translation>
    </message>
    <message>
        <source>save success!</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>This device has no AssisStream!</source>
        <translation>This device has no sub stream.</translation>
    </message>
    <message>
        <source>This device has no ThirdStream!</source>
        <translation>This device has no third stream.</translation>
    </message>
    <message>
        <source>OpenVideo</source>
        <translation>Open video</translation>
    </message>
    <message>
        <source>the window bind channel num is over %1 limit,move failed!</source>
        <translation>A window takes at most %1 channels: move failed.</translation>
    </message>
    <message>
        <source>Some devices have not set sub stream!</source>
        <translation>Some devices have no sub stream set.</translation>
    </message>
    <message>
        <source>Some devices have not set sub stream 2!</source>
        <translation>Some devices have no sub stream 2 set.</translation>
    </message>
</context>
<context>
    <name>Wyn::QThumbCtrl</name>
    <message>
        <source>Task name is not longer than 20!</source>
        <translation>The task name has at most 20 characters.</translation>
    </message>
    <message>
        <source>Be true that the schemeName is not include \%&quot;&amp;&lt;&gt;&apos;</source>
        <translation>The scheme name must not contain \%&quot;&amp;&lt;&gt;&apos;</translation>
    </message>
</context>
<context>
    <name>Wyn::QWndSchemeDlg</name>
    <message>
        <source>window num</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>time span</source>
        <translation>Time span</translation>
    </message>
    <message>
        <source>QWndSchemeDlg</source>
        <translation>Window layout</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Text</translation>
    </message>
</context>
</TS>
