#pragma once
// Registers the user-binding, news and menu-tool classes with the factory.
void RegisterExtraMessages();
