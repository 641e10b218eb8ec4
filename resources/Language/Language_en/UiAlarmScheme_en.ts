<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Wyn::QAlarmMultiSetAlarmTemDlg</name>
    <message>
        <source>QAlarmMultiSetAlarmTemDlg</source>
        <translation>Set alarm templates</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmMultiSetSattusDlg</name>
    <message>
        <source>QAlarmMultiSetSattusDlg</source>
        <translation>Set states</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmSchemeConfigDlg</name>
    <message>
        <source>QAlarmSchemeConfigDlg</source>
        <translation>Alarm scheme settings</translation>
    </message>
    <message>
        <source>           SchemeInfo</source>
        <translation>           Scheme info</translation>
    </message>
    <message>
        <source>            AlarmSource</source>
        <translation>            Alarm source</translation>
    </message>
    <message>
        <source>            LinkVideo</source>
        <translation>            Linked video</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmSchemeGlobalDlg</name>
    <message>
        <source>Level%1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>QAlarmSchemeGlobalDlg</source>
        <translation>Scheme settings</translation>
    </message>
    <message>
        <source>Time config</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Audio config</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Others config</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Auto Show Pic</source>
        <translation>Show picture</translation>
    </message>
    <message>
        <source>eMap alarm flash</source>
        <translation>Flash on e-map</translation>
    </message>
    <message>
        <source>Subsection</source>
        <translation>By period</translation>
    </message>
    <message>
        <source>Level of next subsection</source>
        <translation>Level of next period</translation>
    </message>
    <message>
        <source>Default sound set</source>
        <translation>Default sound</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Use-define Sound</source>
        <translation>Custom sound</translation>
    </message>
    <message>
        <source>Be true that the schemeName is not empty.</source>
        <translation>The scheme name must not be empty.</translation>
    </message>
    <message>
        <source>Be true that the schemeName is not include space.</source>
        <translation>The scheme name must not contain spaces.</translation>
    </message>
    <message>
        <source>Be true that the schemeName is not include \%&quot;&amp;&lt;&gt;&apos;</source>
        <translation>The scheme name must not contain \%&quot;&amp;&lt;&gt;&apos;</translation>
    </message>
    <message>
        <source>Be true that the length of schemeName is not more than 50</source>
        <translation>The scheme name must not be longer than 50 characters</translation>
    </message>
    <message>
        <source>Be true that the schemeDsc is not include \%&quot;&amp;&lt;&gt;&apos;</source>
        <translation>The description must not contain \%&quot;&amp;&lt;&gt;&apos;</translation>
    </message>
    <message>
        <source>Be true that the length of schemeDsc is not more than 255</source>
        <translation>The description must not be longer than 255 characters</translation>
    </message>
    <message>
        <source>The shcheme name has used, please use other name!</source>
        <translation>The scheme name is in use: please choose another.</translation>
    </message>
    <message>
        <source>Please check the begin time is less than end time of time section[%1]</source>
        <translation>The begin time of period [%1] must be before its end time</translation>
    </message>
    <message>
        <source>Please check the begin time and end time has repeat of time section[%1] and [%2]</source>
        <translation>Periods [%1] and [%2] overlap</translation>
    </message>
    <message>
        <source>Please select a sound type!</source>
        <translation>Please select a sound type.</translation>
    </message>
    <message>
        <source>Be true the input is Digital!</source>
        <translation>Please enter a number.</translation>
    </message>
    <message>
        <source>The loop count is not empty!</source>
        <translation>The loop count must not be empty.</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmSchemeLinkActionDlg</name>
    <message>
        <source>LinkOutput</source>
        <translation>Linked output</translation>
    </message>
    <message>
        <source>AutoStart</source>
        <translation>Auto start</translation>
    </message>
    <message>
        <source>You haven&apos;t choose a alarmout channel!</source>
        <translation>You have not chosen an alarm output channel.</translation>
    </message>
    <message>
        <source>Some channel has no alarm out right!</source>
        <translation>Some channels have no alarm output right.</translation>
    </message>
    <message>
        <source>Please select the link channel that should be removed firstly!</source>
        <translation>Please select the linked channel to remove first.</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmSchemeLinkDlg</name>
    <message>
        <source>Alarm type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>QAlarmSchemeLinkDlg</source>
        <translation>Linkage settings</translation>
    </message>
    <message>
        <source>AlarmSource</source>
        <translation>Alarm source</translation>
    </message>
    <message>
        <source>AlarmDevice</source>
        <translation>Alarm device</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>Alarm type</translation>
    </message>
    <message>
        <source>Please select the alarm source firstly!</source>
        <translation>Please select the alarm source first.</translation>
    </message>
    <message>
        <source>Sure not to set link info</source>
        <translation>Continue without linkage?</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmSchemeLinkTableDlg</name>
    <message>
        <source>StayTime</source>
        <translation>Stay time</translation>
    </message>
    <message>
        <source>Be true that the stay time is not null</source>
        <translation>The stay time must not be empty</translation>
    </message>
    <message>
        <source>Be true that the stay time is Digital</source>
        <translation>The stay time must be a number</translation>
    </message>
    <message>
        <source>Be true that the stay time is not in 10s-12h</source>
        <translation>The stay time is not within 10 s-12 h</translation>
    </message>
    <message>
        <source>Be true that the stay time is in 10s-12h</source>
        <translation>The stay time must be within 10 s-12 h</translation>
    </message>
    <message>
        <source>The max num of link channel is %1!</source>
        <translation>At most %1 linked channels.</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmSchemeLinkVideoDlg</name>
    <message>
        <source>LinkVideo</source>
        <translation>Linked video</translation>
    </message>
    <message>
        <source>Prepoint</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>GetLinkChl</source>
        <translation>Get linked channels</translation>
    </message>
    <message>
        <source>You haven&apos;t choose a camera!</source>
        <translation>You have not chosen a camera.</translation>
    </message>
    <message>
        <source>Please select the link channel that should be removed firstly!</source>
        <translation>Please select the linked channel to remove first.</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmSchemeListDelegate</name>
    <message>
        <source>select time template</source>
        <translation>Select time template</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmSchemeListDlg</name>
    <message>
        <source>AddScheme</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>ImportScheme</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>EmportScheme</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>QAlarmSchemeListDlg</source>
        <translation>Scheme list</translation>
    </message>
    <message>
        <source>Alarm scheme: %1 is uploading, please wait a moment</source>
        <translation>Alarm scheme %1 is uploading, please wait</translation>
    </message>
    <message>
        <source>The max count of scheme is %1!</source>
        <translation>At most %1 schemes.</translation>
    </message>
    <message>
        <source>Be true select one alarm scheme</source>
        <translation>Please select an alarm scheme</translation>
    </message>
    <message>
        <source>no scheme is selected.</source>
        <translation>No scheme is selected.</translation>
    </message>
    <message>
        <source>Sure to delete the selected alarm schemes</source>
        <translation>Delete the selected alarm schemes?</translation>
    </message>
    <message>
        <source>Alarm scheme: %1 is opened, can not be deleted</source>
        <translation>Alarm scheme %1 is on and cannot be deleted</translation>
    </message>
    <message>
        <source>Be true select one alarm scheme!</source>
        <translation>Please select an alarm scheme.</translation>
    </message>
    <message>
        <source>Please wait until other operation complete</source>
        <translation>Please wait until the other operation completes</translation>
    </message>
    <message>
        <source>Failed save scheme</source>
        <translation>Failed to save the scheme</translation>
    </message>
    <message>
        <source>Failed save delete</source>
        <translation>Failed to save the deletion</translation>
    </message>
    <message>
        <source>The current shceme has been modified by IP:%1! Are you want to update data?</source>
        <translation>The scheme has been modified by %1. Update the data?</translation>
    </message>
    <message>
        <source>Too long no saving.</source>
        <translation>Not saved for too long.</translation>
    </message>
    <message>
        <source>Please add alarm scheme firstly.</source>
        <translation>Please add an alarm scheme first.</translation>
    </message>
    <message>
        <source>Can&apos;t export alarm scheme which is opening</source>
        <translation>An alarm scheme that is on cannot be exported</translation>
    </message>
    <message>
        <source>shcheme export failed!</source>
        <translation>Scheme export failed.</translation>
    </message>
    <message>
        <source>Succeeded to export alarm scheme.</source>
        <translation>Alarm scheme exported.</translation>
    </message>
    <message>
        <source>Scheme parse failed!</source>
        <translation>The scheme could not be read.</translation>
    </message>
    <message>
        <source>Scheme count is large,maybe need more time!</source>
        <translation>Many schemes: this may take a while.</translation>
    </message>
    <message>
        <source>The count of scheme file that Imported is:</source>
        <translation>Scheme files imported:</translation>
    </message>
    <message>
        <source> The scheme file was failed to import!</source>
        <translation> The scheme file could not be imported.</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmSchemeMainDlg</name>
    <message>
        <source>QAlarmSchemeMainDlg</source>
        <translation>Alarm schemes</translation>
    </message>
</context>
<context>
    <name>Wyn::QAlarmSchemeSourceDlg</name>
    <message>
        <source>Video chanel</source>
        <translation>Video channel</translation>
    </message>
    <message>
        <source>Smart chanel</source>
        <translation>Smart channel</translation>
    </message>
    <message>
        <source>Alarm chanel</source>
        <translation>Alarm channel</translation>
    </message>
    <message>
        <source>DynamicEnvironment chanel</source>
        <translation>Environment channel</translation>
    </message>
    <message>
        <source>Select a alarm source to set alarm sound</source>
        <translation>Select an alarm source to set its sound</translation>
    </message>
    <message>
        <source>QAlarmSchemeSourceDlg</source>
        <translation>Alarm sources</translation>
    </message>
    <message>
        <source>AlarmSound</source>
        <translation>Alarm sound</translation>
    </message>
    <message>
        <source>You haven&apos;t choose a alarmtype!</source>
        <translation>You have not chosen an alarm type.</translation>
    </message>
    <message>
        <source>You haven&apos;t choose a alarmsource!</source>
        <translation>You have not chosen an alarm source.</translation>
    </message>
    <message>
        <source>Some channel has no alarm in right!</source>
        <translation>Some channels have no alarm input right.</translation>
    </message>
    <message>
        <source>The max num of alarm source is 500!</source>
        <translation>At most 500 alarm sources.</translation>
    </message>
    <message>
        <source>You haven&apos;t choose a device!</source>
        <translation>You have not chosen a device.</translation>
    </message>
    <message>
        <source>happen</source>
        <translation>occurred</translation>
    </message>
    <message>
        <source>Are you sure not config the alarm source and link info to continue?</source>
        <translation>Continue without alarm sources and linkage?</translation>
    </message>
    <message>
        <source>Please select the alarm source first!</source>
        <translation>Please select the alarm source first.</translation>
    </message>
</context>
</TS>
