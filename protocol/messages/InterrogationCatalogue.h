#pragma once
// Registers the interrogation record classes with the factory.
void RegisterInterrogationMessages();
