<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QEmapTVMatrixWnd</name>
    <message>
        <source>QEmapTVMatrixWnd</source>
        <translation>TV wall</translation>
    </message>
    <message>
        <source>TVMatrix</source>
        <translation>TV wall</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>QMultiSetStreamTypeDlgTV</name>
    <message>
        <source>QMultiSetStreamTypeDlgTV</source>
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
        <source>sub stream 2</source>
        <translation>Sub stream 2</translation>
    </message>
    <message>
        <source>Loacl Signal</source>
        <translation>Local signal</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the max open wnd of the screen is</source>
        <translation>the most windows this screen opens is</translation>
    </message>
    <message>
        <source>Loacl Signal</source>
        <translation>Local signal</translation>
    </message>
    <message>
        <source>The selected task is showing int the grafic,Are sure to delete!</source>
        <translation>The selected task is shown in the picture. Delete it?</translation>
    </message>
    <message>
        <source>TVWall project is using current task, can not delete!</source>
        <translation>A TV wall plan uses this task: it cannot be deleted.</translation>
    </message>
    <message>
        <source>Task name is not Add Task</source>
        <translation>A task cannot be named Add Task</translation>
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
        <source>This device has no any Stream!</source>
        <translation>This device has no stream.</translation>
    </message>
    <message>
        <source>Only K72 have Local signal!</source>
        <translation>Only a K72 has a local signal.</translation>
    </message>
</context>
<context>
    <name>QTVPlan</name>
    <message>
        <source>The project is null, can not save!</source>
        <translation>The plan is empty and cannot be saved.</translation>
    </message>
    <message>
        <source>Plan has been modified,give up or not?</source>
        <translation>The plan has changed. Discard the changes?</translation>
    </message>
    <message>
        <source>Be true that the projName is not empty.</source>
        <translation>The plan name must not be empty.</translation>
    </message>
    <message>
        <source>Be true that the projName is not include space.</source>
        <translation>The plan name must not contain spaces.</translation>
    </message>
    <message>
        <source>Be true that the projName is not include \%&quot;&amp;&lt;&gt;&apos;</source>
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
    <message>
        <source>Stay time must be digit!</source>
        <translation>The stay time must be a number.</translation>
    </message>
    <message>
        <source>Stay time must must be within 1min-24h</source>
        <translation>The stay time must be within 1 min-24 h</translation>
    </message>
</context>
<context>
    <name>Wyn::QCommonScreenDlg</name>
    <message>
        <source>No decoder binded</source>
        <translation>No decoder bound</translation>
    </message>
    <message>
        <source>No video binded</source>
        <translation>No video bound</translation>
    </message>
    <message>
        <source>%d video binded</source>
        <translation>%d video(s) bound</translation>
    </message>
</context>
<context>
    <name>Wyn::QCommonTitleDlg</name>
    <message>
        <source>task stop</source>
        <translation>Stop task</translation>
    </message>
    <message>
        <source>task start</source>
        <translation>Start task</translation>
    </message>
</context>
<context>
    <name>Wyn::QGraphicConfigWnd</name>
    <message>
        <source>Are you sure to clear the information of this screen?</source>
        <translation>Clear the information of this screen?</translation>
    </message>
</context>
<context>
    <name>Wyn::QMulitSetOsdEnableDlg</name>
    <message>
        <source>DisEnable</source>
        <translation>Disable</translation>
    </message>
</context>
<context>
    <name>Wyn::QMultiDealWithTV</name>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Be true that the stay time is Digital</source>
        <translation>The stay time must be a number</translation>
    </message>
    <message>
        <source>Be true that the stay time is not in 10s-65535s</source>
        <translation>The stay time is not within 10-65535 s</translation>
    </message>
</context>
<context>
    <name>Wyn::QMultiDeleteTV</name>
    <message>
        <source>QMultiDeleteTV</source>
        <translation>Batch delete</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Wyn::QOneKeyChangeDlg</name>
    <message>
        <source>QOneKeyChangeDlg</source>
        <translation>One-key settings</translation>
    </message>
    <message>
        <source>Assist Stream</source>
        <translation>Sub stream</translation>
    </message>
    <message>
        <source>Loacl Signal</source>
        <translation>Local signal</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Be true that the stay time is Digital</source>
        <translation>The stay time must be a number</translation>
    </message>
    <message>
        <source>Be true that the stay time is not in 10s-65535s</source>
        <translation>The stay time is not within 10-65535 s</translation>
    </message>
</context>
<context>
    <name>Wyn::QOpenWndTitleDlg</name>
    <message>
        <source>close window</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>max window</source>
        <translation>Maximise window</translation>
    </message>
    <message>
        <source>full window</source>
        <translation>Window full screen</translation>
    </message>
    <message>
        <source>open 4 windows</source>
        <translation>Open 4 windows</translation>
    </message>
    <message>
        <source>task stop</source>
        <translation>Stop task</translation>
    </message>
    <message>
        <source>mim window</source>
        <translation>Minimise window</translation>
    </message>
    <message>
        <source>task start</source>
        <translation>Start task</translation>
    </message>
</context>
<context>
    <name>Wyn::QPtzCtrlerWgt</name>
    <message>
        <source>FoucusIn</source>
        <translation>Focus +</translation>
    </message>
    <message>
        <source>FocusOut</source>
        <translation>Focus -</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>ZoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>ApertureIn</source>
        <translation>Iris +</translation>
    </message>
    <message>
        <source>ApertureOut</source>
        <translation>Iris -</translation>
    </message>
</context>
<context>
    <name>Wyn::QScreenThumbnail</name>
    <message>
        <source>Stay time(min)</source>
        <translation>Stay time (min)</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Delete?</translation>
    </message>
</context>
<context>
    <name>Wyn::QSetMatrixPlanDlg</name>
    <message>
        <source>TVWall Plan</source>
        <translation>TV wall plan</translation>
    </message>
    <message>
        <source>QSetMatrixPlanDlg</source>
        <translation>TV wall plan</translation>
    </message>
    <message>
        <source>TVWall Plan-%1</source>
        <translation>TV wall plan-%1</translation>
    </message>
    <message>
        <source>Fixed Time Plan-%1</source>
        <translation>Fixed time plan-%1</translation>
    </message>
    <message>
        <source>Relative Time Plan-%1</source>
        <translation>Relative time plan-%1</translation>
    </message>
    <message>
        <source>Plan has been modified,give up or not?</source>
        <translation>The plan has changed. Discard the changes?</translation>
    </message>
</context>
<context>
    <name>Wyn::QSetMatrixTaskDlg</name>
    <message>
        <source>please bind to k35 decode channel</source>
        <translation>Bind to a K35 decoder channel.</translation>
    </message>
    <message>
        <source>please selsct a Screen</source>
        <translation>Select a screen.</translation>
    </message>
    <message>
        <source>QSetMatrixTaskDlg</source>
        <translation>TV wall task</translation>
    </message>
    <message>
        <source>savetask</source>
        <translation>Save task</translation>
    </message>
    <message>
        <source>matrix</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>video preview</source>
        <translation>Video preview</translation>
    </message>
    <message>
        <source>tempTree</source>
        <translation>Temporary tree</translation>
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
        <source>main stream</source>
        <translation>Main stream</translation>
    </message>
    <message>
        <source>assist stream</source>
        <translation>Sub stream</translation>
    </message>
    <message>
        <source>sub stream 2</source>
        <translation>Sub stream 2</translation>
    </message>
    <message>
        <source>Loacl Signal</source>
        <translation>Local signal</translation>
    </message>
    <message>
        <source>Some devices have not set any stream!</source>
        <translation>Some devices have no stream set.</translation>
    </message>
    <message>
        <source>Some devices have not set sub stream!</source>
        <translation>Some devices have no sub stream set.</translation>
    </message>
    <message>
        <source>Some devices have not set sub stream 2!</source>
        <translation>Some devices have no sub stream 2 set.</translation>
    </message>
    <message>
        <source>Only K72 have Local signal!</source>
        <translation>Only a K72 has a local signal.</translation>
    </message>
    <message>
        <source>Stay Time(s)</source>
        <translation>Stay time (s)</translation>
    </message>
    <message>
        <source>StreamType</source>
        <translation>Stream type</translation>
    </message>
    <message>
        <source>OSDEnable</source>
        <translation>OSD on</translation>
    </message>
    <message>
        <source>OSDText</source>
        <translation>OSD text</translation>
    </message>
    <message>
        <source>PresetPos</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>cleanScreen</source>
        <translation>Clear screen</translation>
    </message>
    <message>
        <source>screen on/off</source>
        <translation>Screen on/off</translation>
    </message>
    <message>
        <source>model line</source>
        <translation>Model line</translation>
    </message>
    <message>
        <source>task stop</source>
        <translation>Stop task</translation>
    </message>
    <message>
        <source>onekeyset</source>
        <translation>One-key set</translation>
    </message>
    <message>
        <source>multi operator</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>save task</source>
        <translation>Save task</translation>
    </message>
    <message>
        <source>Tv Plan</source>
        <translation>TV plan</translation>
    </message>
    <message>
        <source>OpenOneScreen</source>
        <translation>1 screen</translation>
    </message>
    <message>
        <source>OpenFourScreen</source>
        <translation>4 screens</translation>
    </message>
    <message>
        <source>OpenSixScreen</source>
        <translation>6 screens</translation>
    </message>
    <message>
        <source>OpenEightScreen</source>
        <translation>8 screens</translation>
    </message>
    <message>
        <source>OpenNineScreen</source>
        <translation>9 screens</translation>
    </message>
    <message>
        <source>OpenSixteenScreen</source>
        <translation>16 screens</translation>
    </message>
    <message>
        <source>OpenthirtysixScreen</source>
        <translation>36 screens</translation>
    </message>
    <message>
        <source>OpensixtyfourScreen</source>
        <translation>64 screens</translation>
    </message>
    <message>
        <source>OpenCustomScreen</source>
        <translation>Custom screens</translation>
    </message>
    <message>
        <source>Lock TVwall</source>
        <translation>Lock TV wall</translation>
    </message>
    <message>
        <source>null</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>The channel is not support on other decoder!</source>
        <translation>The channel is not supported on another decoder.</translation>
    </message>
    <message>
        <source>Please drag to a available screen</source>
        <translation>Please drag to an available screen</translation>
    </message>
    <message>
        <source>This Channel not exist!</source>
        <translation>This channel does not exist.</translation>
    </message>
    <message>
        <source>Be true that the stay time is Digital</source>
        <translation>The stay time must be a number</translation>
    </message>
    <message>
        <source>Timespan should be within 10-65535!</source>
        <translation>The time span must be within 10-65535.</translation>
    </message>
    <message>
        <source>OSD Text Max 80</source>
        <translation>OSD text: at most 80 characters</translation>
    </message>
    <message>
        <source>Current TVWall has plan running,is cancel the plan?</source>
        <translation>A plan is running on this TV wall. Cancel it?</translation>
    </message>
    <message>
        <source>No TVWall for save task!</source>
        <translation>No TV wall to save the task on.</translation>
    </message>
    <message>
        <source>No decoder binded</source>
        <translation>No decoder bound</translation>
    </message>
    <message>
        <source>Fail to create task</source>
        <translation>Failed to create the task</translation>
    </message>
    <message>
        <source>task modify failed!</source>
        <translation>Failed to change the task.</translation>
    </message>
    <message>
        <source>&amp;&lt;&gt;&apos;&quot; can&apos;t exist in task name</source>
        <translation>The task name must not contain &amp;&lt;&gt;&apos;&quot;</translation>
    </message>
    <message>
        <source>Task name should be within 21</source>
        <translation>The task name has at most 21 characters</translation>
    </message>
    <message>
        <source>task start</source>
        <translation>Start task</translation>
    </message>
    <message>
        <source>No TV wall can be operaorting Plan!</source>
        <translation>No TV wall can run the plan.</translation>
    </message>
    <message>
        <source>This screen don&apos;t support opening window</source>
        <translation>This screen cannot open windows</translation>
    </message>
    <message>
        <source>The open num should not bigger than</source>
        <translation>The window count must not be more than</translation>
    </message>
    <message>
        <source>Are you sure to clear the information of every screen?</source>
        <translation>Clear the information of every screen?</translation>
    </message>
    <message>
        <source>Task has been modified,give up or not</source>
        <translation>The task has changed. Discard the changes?</translation>
    </message>
    <message>
        <source>modify tvwall info</source>
        <translation>Edit TV wall</translation>
    </message>
    <message>
        <source>delete a tvwall</source>
        <translation>Delete TV wall</translation>
    </message>
    <message>
        <source>add TvWall task!</source>
        <translation>Add TV wall task</translation>
    </message>
    <message>
        <source>Modify TvWall task!</source>
        <translation>Edit TV wall task</translation>
    </message>
    <message>
        <source>Delete TvWall task!</source>
        <translation>Delete TV wall task</translation>
    </message>
</context>
<context>
    <name>Wyn::QTVMatrixTableView</name>
    <message>
        <source>OpenVideo</source>
        <translation>Open video</translation>
    </message>
</context>
<context>
    <name>Wyn::QTVMatrixTaskCtrl</name>
    <message>
        <source>Fail to get tvwall list</source>
        <translation>Failed to get the TV wall list</translation>
    </message>
    <message>
        <source>Fail to parse tvwall xml,errcode=</source>
        <translation>Failed to read the TV wall XML, error code=</translation>
    </message>
    <message>
        <source>Fail to get tvwall config</source>
        <translation>Failed to get the TV wall settings</translation>
    </message>
    <message>
        <source>Handle to matrix,please waiting</source>
        <translation>Passed to the matrix, please wait</translation>
    </message>
    <message>
        <source>Fail to send tvwall to matrix</source>
        <translation>Failed to send the TV wall to the matrix</translation>
    </message>
    <message>
        <source>Fail to switch screen!</source>
        <translation>Failed to switch the screen.</translation>
    </message>
    <message>
        <source>Fail to get TVWall Task list</source>
        <translation>Failed to get the TV wall task list</translation>
    </message>
    <message>
        <source>Fail to parse tvwall task xml,errcode=</source>
        <translation>Failed to read the TV wall task XML, error code=</translation>
    </message>
    <message>
        <source>Fail to get tvwall task info</source>
        <translation>Failed to get the TV wall task info</translation>
    </message>
    <message>
        <source>Fail to modify task baseinfo</source>
        <translation>Failed to change the task&apos;s basic info</translation>
    </message>
    <message>
        <source>Fail to parse tvwall project xml!</source>
        <translation>Failed to read the TV wall plan XML.</translation>
    </message>
    <message>
        <source>Fail to get tvwall project info!</source>
        <translation>Failed to get the TV wall plan info.</translation>
    </message>
    <message>
        <source>Fail to save tvwall task info</source>
        <translation>Failed to save the TV wall task info</translation>
    </message>
</context>
<context>
    <name>Wyn::QTVPlanFixedTimeDlg</name>
    <message>
        <source>plan name</source>
        <translation>Plan name</translation>
    </message>
    <message>
        <source>strat leave time</source>
        <translation>Start/leave time</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Wyn::QTVPlanRelativeTimeDlg</name>
    <message>
        <source>plan name</source>
        <translation>Plan name</translation>
    </message>
    <message>
        <source>stay times</source>
        <translation>Stay time</translation>
    </message>
    <message>
        <source>min(1min-1440mins)</source>
        <translation>min (1-1440 min)</translation>
    </message>
    <message>
        <source>add task</source>
        <translation>Add task</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Wyn::QTVPlanThumbnail</name>
    <message>
        <source>FixedTime</source>
        <translation>Fixed time</translation>
    </message>
    <message>
        <source>RelativeTime</source>
        <translation>Relative time</translation>
    </message>
    <message>
        <source>add fixed time task</source>
        <translation>Add fixed time task</translation>
    </message>
    <message>
        <source>add relative time task</source>
        <translation>Add relative time task</translation>
    </message>
    <message>
        <source>fixed time task</source>
        <translation>Fixed time task</translation>
    </message>
    <message>
        <source>relative time task</source>
        <translation>Relative time task</translation>
    </message>
    <message>
        <source>TV Plan is running,can not modify!</source>
        <translation>The TV plan is running and cannot be changed.</translation>
    </message>
    <message>
        <source>TV Plan is running,can not delete!</source>
        <translation>The TV plan is running and cannot be deleted.</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Delete?</translation>
    </message>
</context>
<context>
    <name>Wyn::QTVWallOpenWndDlg</name>
    <message>
        <source>No video binded</source>
        <translation>No video bound</translation>
    </message>
    <message>
        <source>%d video binded</source>
        <translation>%d video(s) bound</translation>
    </message>
</context>
<context>
    <name>Wyn::QTVWallScreenSwitchDlg</name>
    <message>
        <source>config screen on/off</source>
        <translation>Screen on/off</translation>
    </message>
</context>
<context>
    <name>Wyn::QTVWallSetOpenWndNumDlg</name>
    <message>
        <source>open num set</source>
        <translation>Window count</translation>
    </message>
    <message>
        <source>M:</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>N:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Be true the input row is Digital</source>
        <translation>The rows must be a number</translation>
    </message>
    <message>
        <source>Be true the input col is Digital</source>
        <translation>The columns must be a number</translation>
    </message>
</context>
<context>
    <name>Wyn::QTaskSaveDlg</name>
    <message>
        <source>TaskName:</source>
        <translation>Task name:</translation>
    </message>
    <message>
        <source>%%&amp;\&lt;&gt;&apos;&quot; can&apos;t exist in task name</source>
        <translation>The task name must not contain &quot;%%&amp;\&lt;&gt;&apos;&quot;</translation>
    </message>
    <message>
        <source>Task name should be within 21</source>
        <translation>The task name has at most 21 characters</translation>
    </message>
</context>
</TS>
