#pragma once
// Registers the record-tag classes with the factory.
void RegisterRecordTagMessages();
