#pragma once
// Alarm types of the intelligent-video alarms, as the alarm reports carry them.
// The client and the simulated servers share them.

enum CFLIvsAlarmType : int {
    IVS_ALARM_CROSS_LINE = 302,
    IVS_ALARM_CROSS_REGION = 303,
    IVS_ALARM_PASTE = 304,
    IVS_ALARM_LEFT = 305,
    IVS_ALARM_STAY = 306,
    IVS_ALARM_WANDER = 307,
    IVS_ALARM_PRESERVATION = 308,
    IVS_ALARM_MOVE = 309,
    IVS_ALARM_RIOTER = 311,
    IVS_ALARM_FIGHT = 314,
    IVS_ALARM_FACE_DETECT = 326,
    IVS_ALARM_572 = 572, // no other name; its rule is laid out as the stay alarm's
    IVS_ALARM_ABNORMAL_RUN = 574,
    IVS_ALARM_RETROGRADE = 575,
    IVS_ALARM_TAKEN_AWAY = 577,
    IVS_ALARM_PARKING = 578,
    IVS_ALARM_FACE = 579, // the face-detection live view's face alarms
    IVS_ALARM_CROSS_FENCE = 587,
    IVS_ALARM_589 = 589, // no other name; its rule is laid out as the rioter alarm's
};
