#pragma once
// Registers the short-message, linked-resource, user-binding, news and
// menu-tool classes with the factory.
void RegisterExtraMessages();
