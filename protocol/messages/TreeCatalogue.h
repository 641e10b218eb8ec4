#pragma once
// Registers the organisation and device tree classes with the factory.
void RegisterTreeMessages();
