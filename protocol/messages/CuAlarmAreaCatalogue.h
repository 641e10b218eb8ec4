#pragma once
// Registers the client-unit classes of the people-count, alarm, alarm
// configuration, area and picture, intelligent-video, device status and
// grant, stored data, door and vehicle, and video-diagnosis operations.
void RegisterCuAlarmAreaDeviceMessages();
