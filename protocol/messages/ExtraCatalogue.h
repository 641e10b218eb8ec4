#pragma once
// Registers the short-message, user-binding, news and menu-tool classes
// with the factory.
void RegisterExtraMessages();
