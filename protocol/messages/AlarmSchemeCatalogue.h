#pragma once
// Registers the alarm-scheme classes with the factory.
void RegisterAlarmSchemeMessages();
