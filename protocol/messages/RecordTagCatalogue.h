#pragma once
// Registers the record-tag and alarm-recording classes with the factory.
void RegisterRecordTagMessages();
