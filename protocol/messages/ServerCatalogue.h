#pragma once
// Registers the server-to-server message classes: DMS clients and grants,
// MDS configuration and store plans, PTS, EAS, peccancy alarms, dactylograms.
void RegisterServerMessages();
