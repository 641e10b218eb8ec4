<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QAssistantCmdDlg</name>
    <message>
        <source>QAssistantCmdDlg</source>
        <translation>Assistant point</translation>
    </message>
    <message>
        <source>assistant control</source>
        <translation>Assistant point</translation>
    </message>
    <message>
        <source>Assistant cmd：</source>
        <translation>Point number:</translation>
    </message>
    <message>
        <source>open assitantpoint</source>
        <translation>Open Assist Point</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QCruiseSetDlg</name>
    <message>
        <source>QCruiseSetDlg</source>
        <translation>Cruise</translation>
    </message>
    <message>
        <source>CruiseSet</source>
        <translation>Cruise</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>num</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>All Prepoint</source>
        <translation>All presets</translation>
    </message>
    <message>
        <source>add prepoint</source>
        <translation>Cruise presets</translation>
    </message>
    <message>
        <source>add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QCruiseTabwndDlg</name>
    <message>
        <source>QCruiseTabwndDlg</source>
        <translation>Cruises</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>modify</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>QFishEyeCtrl</name>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
</context>
<context>
    <name>QFocusControlCtrl</name>
    <message>
        <source>AutoFoucs</source>
        <translation>Auto focus</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close Assist Point</source>
        <translation>Close Assist Point</translation>
    </message>
    <message>
        <source>Ptz Open Assistant Point</source>
        <translation>Ptz Open Assistant Point</translation>
    </message>
    <message>
        <source>Open Assist Point</source>
        <translation>Open Assist Point</translation>
    </message>
    <message>
        <source>Ptz Close Assistant Point</source>
        <translation>Ptz Close Assistant Point</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Presetpos</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Launch time</source>
        <translation>Stay (s)</translation>
    </message>
    <message>
        <source>Time shall be within 3-6000 second!</source>
        <translation>The stay must be 3 to 6000 seconds!</translation>
    </message>
    <message>
        <source>please select one!</source>
        <translation>Please select one!</translation>
    </message>
    <message>
        <source>please input Err_PtzCtrl_Err_UncompleteNumAndName!</source>
        <translation>Please enter the cruise number and name!</translation>
    </message>
    <message>
        <source>the range of cruise num is 1-8!</source>
        <translation>The cruise number must be 1 to 8!</translation>
    </message>
    <message>
        <source>the cruise no support of %&amp;\&lt;&gt;&apos;&quot;</source>
        <translation>A cruise name cannot contain %&amp;\&lt;&gt;&apos;&quot;</translation>
    </message>
    <message>
        <source>CruiseName should be with in 10!</source>
        <translation>A cruise name has at most 10 characters!</translation>
    </message>
    <message>
        <source>please input Err_DevCtree_Err_AddMoreThanTwoPoint!</source>
        <translation>Please add at least two presets!</translation>
    </message>
    <message>
        <source>please input Err_DevCtree_Err_LessThan %1 Points!</source>
        <translation>A cruise has at most %1 presets!</translation>
    </message>
    <message>
        <source>please input Err_DevCtree_Err_CruiseAlreadyExisted!</source>
        <translation>A cruise with this number exists already!</translation>
    </message>
    <message>
        <source>Ptz Set Cruise</source>
        <translation>Ptz Set Cruise</translation>
    </message>
    <message>
        <source>please input Err_DevCtree_Err_SaveCruiseSucceed!</source>
        <translation>Cruise saved!</translation>
    </message>
    <message>
        <source>SaveCruiseFailed,the size of cruise is the max</source>
        <translation>Saving the cruise failed: the cruise is at its maximum size</translation>
    </message>
    <message>
        <source>SaveCruiseFailed,please check the cruise name and the prepoint length</source>
        <translation>Saving the cruise failed: please check the cruise name and the number of presets</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Cruise</source>
        <translation>Cruise</translation>
    </message>
    <message>
        <source>current no cruise</source>
        <translation>There is no cruise</translation>
    </message>
    <message>
        <source>please select one</source>
        <translation>Please select one</translation>
    </message>
    <message>
        <source>Ptz Enable Cruise</source>
        <translation>Ptz Enable Cruise</translation>
    </message>
    <message>
        <source>Ptz Disabel Cruise</source>
        <translation>Ptz Disabel Cruise</translation>
    </message>
    <message>
        <source>Cruise num cannot more than %1!</source>
        <translation>There can be at most %1 cruises!</translation>
    </message>
    <message>
        <source>please seclet one</source>
        <translation>Please select one</translation>
    </message>
    <message>
        <source>Are you sure to delete this cruise?</source>
        <translation>Delete this cruise?</translation>
    </message>
    <message>
        <source>Ptz Delete Cruise</source>
        <translation>Ptz Delete Cruise</translation>
    </message>
    <message>
        <source>Can not find current cruise!</source>
        <translation>The cruise was not found!</translation>
    </message>
    <message>
        <source>Curise is running, can not delete curise!</source>
        <translation>A cruise is running; cruises cannot be deleted!</translation>
    </message>
    <message>
        <source>tooltip_fisheye_up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>tooltip_fisheye_down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>tooltip_fisheye_left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>tooltip_fisheye_right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>tooltip_fisheye_add</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>tooltip_fisheye_des</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>tooltip_fisheye_s</source>
        <translation>S</translation>
    </message>
    <message>
        <source>tooltip_fisheye_n</source>
        <translation>N</translation>
    </message>
    <message>
        <source>FishEye SetInfo failed!</source>
        <translation>Fish-eye setting failed!</translation>
    </message>
    <message>
        <source>FishEye control failed!</source>
        <translation>Fish-eye control failed!</translation>
    </message>
    <message>
        <source>tooltip_scaleup</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>tooltip_scaledown</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>tooltip_focusup</source>
        <translation>Focus near</translation>
    </message>
    <message>
        <source>tooltip_focusdown</source>
        <translation>Focus far</translation>
    </message>
    <message>
        <source>set leftline</source>
        <translation>Set left border</translation>
    </message>
    <message>
        <source>set rightline</source>
        <translation>Set right border</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start Note</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>Stop Note</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Ptz Set left Border</source>
        <translation>Ptz Set left Border</translation>
    </message>
    <message>
        <source>Ptz Set Right Border</source>
        <translation>Ptz Set Right Border</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Ptz Start Scan</source>
        <translation>Ptz Start Scan</translation>
    </message>
    <message>
        <source>Ptz Stop Scan</source>
        <translation>Ptz Stop Scan</translation>
    </message>
    <message>
        <source>Please Select an Item!</source>
        <translation>Please select an item!</translation>
    </message>
    <message>
        <source>Ptz Start Record Track</source>
        <translation>Ptz Start Record Track</translation>
    </message>
    <message>
        <source>Ptz Stop Record Track</source>
        <translation>Ptz Stop Record Track</translation>
    </message>
    <message>
        <source>Ptz Enable Track</source>
        <translation>Ptz Enable Track</translation>
    </message>
    <message>
        <source>Ptz Disable Track</source>
        <translation>Ptz Disable Track</translation>
    </message>
    <message>
        <source>Track is running,can&apos;t change Track!</source>
        <translation>A track is running; the track cannot be changed!</translation>
    </message>
    <message>
        <source>Track id is between 1 and 5!</source>
        <translation>The track number must be 1 to 5!</translation>
    </message>
    <message>
        <source>Track is running!</source>
        <translation>A track is running!</translation>
    </message>
    <message>
        <source>please input complate num!</source>
        <translation>Please enter the preset number!</translation>
    </message>
    <message>
        <source>please input complate name!</source>
        <translation>Please enter the preset name!</translation>
    </message>
    <message>
        <source>the range of prepoint is 1-255!</source>
        <translation>The preset number must be 1 to 255!</translation>
    </message>
    <message>
        <source>prepoint name no support of %&amp;\&lt;&gt;&apos;&quot;</source>
        <translation>A preset name cannot contain %&amp;\&lt;&gt;&apos;&quot;</translation>
    </message>
    <message>
        <source>PrepointName should be with in 10!</source>
        <translation>A preset name has at most 10 characters!</translation>
    </message>
    <message>
        <source>Ptz Change PrePoint</source>
        <translation>Ptz Change PrePoint</translation>
    </message>
    <message>
        <source>Number exists,cover or not!</source>
        <translation>The number exists. Overwrite it?</translation>
    </message>
    <message>
        <source>Ptz Add PrePoint</source>
        <translation>Ptz Add PrePoint</translation>
    </message>
    <message>
        <source>Cruise is running,can&apos;t add prepoint</source>
        <translation>A cruise is running; presets cannot be added</translation>
    </message>
    <message>
        <source>please choose the prepoint which is need to be changed!</source>
        <translation>Please choose the preset to change!</translation>
    </message>
    <message>
        <source>Cruise is running,can&apos;t modify prepoint!</source>
        <translation>A cruise is running; presets cannot be changed!</translation>
    </message>
    <message>
        <source>current no preset point</source>
        <translation>There is no preset</translation>
    </message>
    <message>
        <source>Cruise is running,can&apos;t goto prepoint</source>
        <translation>A cruise is running; presets cannot be called</translation>
    </message>
    <message>
        <source>please choose one!</source>
        <translation>Please choose one!</translation>
    </message>
    <message>
        <source>Ptz Goto PrePoint,the name of prepoint is :</source>
        <translation>Ptz Goto PrePoint,the name of prepoint is :</translation>
    </message>
    <message>
        <source>please select one item</source>
        <translation>Please select one item</translation>
    </message>
    <message>
        <source>Cruise is running,can&apos;t delete prepoint</source>
        <translation>A cruise is running; presets cannot be deleted</translation>
    </message>
    <message>
        <source>Are you sure to delete this prepoint?</source>
        <translation>Delete this preset?</translation>
    </message>
    <message>
        <source>Ptz Delete PrePoint</source>
        <translation>Ptz Delete PrePoint</translation>
    </message>
    <message>
        <source>Can&apos;t find the prepoint!</source>
        <translation>The preset was not found!</translation>
    </message>
    <message>
        <source>AutoRotate</source>
        <translation>Auto rotation</translation>
    </message>
    <message>
        <source>Ptz Enable Light</source>
        <translation>Ptz Enable Light</translation>
    </message>
    <message>
        <source>Ptz Disable Light</source>
        <translation>Ptz Disable Light</translation>
    </message>
    <message>
        <source>Ptz Enable Rain Brush</source>
        <translation>Ptz Enable Rain Brush</translation>
    </message>
    <message>
        <source>Ptz Disable Rain Brush</source>
        <translation>Ptz Disable Rain Brush</translation>
    </message>
    <message>
        <source>Ptz Enable Enable Auto Rotate</source>
        <translation>Ptz Enable Enable Auto Rotate</translation>
    </message>
    <message>
        <source>Ptz Enable Disable Auto Rotate</source>
        <translation>Ptz Enable Disable Auto Rotate</translation>
    </message>
    <message>
        <source>Ptz Enable Enable Infrared</source>
        <translation>Ptz Enable Enable Infrared</translation>
    </message>
    <message>
        <source>Ptz Enable Disable Infrared</source>
        <translation>Ptz Enable Disable Infrared</translation>
    </message>
    <message>
        <source>prepoint</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>cruise</source>
        <translation>Cruises</translation>
    </message>
    <message>
        <source>ptzMenu</source>
        <translation>PTZ menu</translation>
    </message>
    <message>
        <source>light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>rainBrush</source>
        <translation>Wiper</translation>
    </message>
    <message>
        <source>AssistOne</source>
        <translation>Assistant point</translation>
    </message>
    <message>
        <source>Infrared</source>
        <translation>Infrared</translation>
    </message>
    <message>
        <source>line scan</source>
        <translation>Line scan</translation>
    </message>
    <message>
        <source>cruise trace</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>tooltip_ptzLock</source>
        <translation>Lock PTZ</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>3D positioning</translation>
    </message>
    <message>
        <source>tooltip_up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>tooltip_down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>tooltip_left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>tooltip_right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>tooltip_topright</source>
        <translation>Up right</translation>
    </message>
    <message>
        <source>tooltip_bottomright</source>
        <translation>Down right</translation>
    </message>
    <message>
        <source>tooltip_topleft</source>
        <translation>Up left</translation>
    </message>
    <message>
        <source>tooltip_bottomleft</source>
        <translation>Down left</translation>
    </message>
    <message>
        <source>tooltip_apertureup</source>
        <translation>Iris open</translation>
    </message>
    <message>
        <source>tooltip_aperturedown</source>
        <translation>Iris close</translation>
    </message>
    <message>
        <source>tooltip_mousesimu</source>
        <translation>Mouse PTZ</translation>
    </message>
    <message>
        <source>tooltip_ptzUnlock</source>
        <translation>Unlock PTZ</translation>
    </message>
    <message>
        <source>up</source>
        <translation>up</translation>
    </message>
    <message>
        <source>down</source>
        <translation>down</translation>
    </message>
    <message>
        <source>left</source>
        <translation>left</translation>
    </message>
    <message>
        <source>right</source>
        <translation>right</translation>
    </message>
    <message>
        <source>leftup</source>
        <translation>leftup</translation>
    </message>
    <message>
        <source>leftdown</source>
        <translation>leftdown</translation>
    </message>
    <message>
        <source>rightup</source>
        <translation>rightup</translation>
    </message>
    <message>
        <source>rightdown</source>
        <translation>rightdown</translation>
    </message>
    <message>
        <source>start add zoom</source>
        <translation>start add zoom</translation>
    </message>
    <message>
        <source>stop add zoom</source>
        <translation>stop add zoom</translation>
    </message>
    <message>
        <source>start delete zoom</source>
        <translation>start delete zoom</translation>
    </message>
    <message>
        <source>stop delete zoom</source>
        <translation>stop delete zoom</translation>
    </message>
    <message>
        <source>start add focus</source>
        <translation>start add focus</translation>
    </message>
    <message>
        <source>stop add focus</source>
        <translation>stop add focus</translation>
    </message>
    <message>
        <source>start delete focus</source>
        <translation>start delete focus</translation>
    </message>
    <message>
        <source>stop delete focus</source>
        <translation>stop delete focus</translation>
    </message>
    <message>
        <source>start add aperture</source>
        <translation>start add aperture</translation>
    </message>
    <message>
        <source>stop add aperture</source>
        <translation>stop add aperture</translation>
    </message>
    <message>
        <source>start delete aperture</source>
        <translation>start delete aperture</translation>
    </message>
    <message>
        <source>stop delete aperture</source>
        <translation>stop delete aperture</translation>
    </message>
    <message>
        <source>Ptz Direction Operation:</source>
        <translation>Ptz Direction Operation:</translation>
    </message>
    <message>
        <source>start </source>
        <translation>start </translation>
    </message>
    <message>
        <source>stop </source>
        <translation>stop </translation>
    </message>
    <message>
        <source>Ptz Set Step</source>
        <translation>Ptz Set Step</translation>
    </message>
    <message>
        <source>Ptz 3DSite</source>
        <translation>Ptz 3DSite</translation>
    </message>
    <message>
        <source>Ptz MouseSimulate</source>
        <translation>Ptz MouseSimulate</translation>
    </message>
    <message>
        <source>ptz cruise is running!</source>
        <translation>A PTZ cruise is running!</translation>
    </message>
    <message>
        <source>ptz line scan is running!</source>
        <translation>A PTZ line scan is running!</translation>
    </message>
    <message>
        <source>ptz points is running!</source>
        <translation>A PTZ track is running!</translation>
    </message>
    <message>
        <source>Ptz Unlock</source>
        <translation>Ptz Unlock</translation>
    </message>
    <message>
        <source>Ptz Lock</source>
        <translation>Ptz Lock</translation>
    </message>
    <message>
        <source>PTZ lock succeed</source>
        <translation>PTZ locked</translation>
    </message>
    <message>
        <source>PTZ unlock succeed</source>
        <translation>PTZ unlocked</translation>
    </message>
    <message>
        <source>PTZ lock failed</source>
        <translation>PTZ lock failed</translation>
    </message>
    <message>
        <source>PTZ unlock failed</source>
        <translation>PTZ unlock failed</translation>
    </message>
    <message>
        <source>Reason: DMS offline.</source>
        <translation>Reason: the device management server is offline.</translation>
    </message>
    <message>
        <source>Reason: PTZ is locked by %1.</source>
        <translation>Reason: PTZ is locked by %1.</translation>
    </message>
    <message>
        <source>Reason: </source>
        <translation>Reason: </translation>
    </message>
    <message>
        <source>PTZ is locked by user: </source>
        <translation>PTZ is locked by user: </translation>
    </message>
    <message>
        <source>channels:</source>
        <translation>Channel </translation>
    </message>
    <message>
        <source>ptz</source>
        <translation> PTZ: </translation>
    </message>
    <message>
        <source>locked by user %1</source>
        <translation>taken over by user %1</translation>
    </message>
    <message>
        <source>Locate PrePoint failed</source>
        <translation>Failed to go to the preset</translation>
    </message>
    <message>
        <source>Add PrePoint failed</source>
        <translation>Failed to add the preset</translation>
    </message>
    <message>
        <source>Delete PrePoint failed</source>
        <translation>Failed to delete the preset</translation>
    </message>
    <message>
        <source>CMS visit DB failed!</source>
        <translation>The central server could not reach its database!</translation>
    </message>
    <message>
        <source>Close Ptz Menu</source>
        <translation>Close PTZ menu</translation>
    </message>
    <message>
        <source>Ptz Move Menu Up</source>
        <translation>Ptz Move Menu Up</translation>
    </message>
    <message>
        <source>Ptz Move Menu Down</source>
        <translation>Ptz Move Menu Down</translation>
    </message>
    <message>
        <source>Ptz Move Menu Left</source>
        <translation>Ptz Move Menu Left</translation>
    </message>
    <message>
        <source>Ptz Move Menu Right</source>
        <translation>Ptz Move Menu Right</translation>
    </message>
    <message>
        <source>Ptz Open Menu Item</source>
        <translation>Ptz Open Menu Item</translation>
    </message>
    <message>
        <source>Ptz Open Menu</source>
        <translation>Ptz Open Menu</translation>
    </message>
    <message>
        <source>Open Ptz Menu</source>
        <translation>Open PTZ menu</translation>
    </message>
    <message>
        <source>Ptz Close Menu</source>
        <translation>Ptz Close Menu</translation>
    </message>
</context>
<context>
    <name>QPreSetPosDlg</name>
    <message>
        <source>预置点设置</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>PrePoint Set</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>num</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QPresetposTabwndDlg</name>
    <message>
        <source>Form</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>locate</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>modify</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>QPtzCtrl</name>
    <message>
        <source>QPtzCtrl</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>more fun</source>
        <translation>More</translation>
    </message>
    <message>
        <source>step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>ptzMenu</source>
        <translation>PTZ menu</translation>
    </message>
    <message>
        <source>AssistOne</source>
        <translation>Assistant point</translation>
    </message>
    <message>
        <source>AssistTwo</source>
        <translation>Assistant point 2</translation>
    </message>
    <message>
        <source>Infrared</source>
        <translation>Infrared</translation>
    </message>
    <message>
        <source>set</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>excute</source>
        <translation>Run</translation>
    </message>
</context>
<context>
    <name>QPtzMenuDlg</name>
    <message>
        <source>QPtzMenuDlg</source>
        <translation>PTZ menu</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>PTZ menu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>openmenu</source>
        <translation>Open PTZ menu</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
