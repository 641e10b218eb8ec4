#pragma once
// Registers the operation-log, short-message, linked-resource, MCali,
// user-binding, news and menu-tool classes with the factory.
void RegisterExtraMessages();
