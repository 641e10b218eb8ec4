#pragma once
// Registers the alarm-server message classes (operations 309 to 320) with the
// operation table's factories.
void RegisterAlarmServerMessages();
