#pragma once
// Registers the interrogation, note, trial-tag and disc-burner classes with the factory.
void RegisterPrisonMessages();
