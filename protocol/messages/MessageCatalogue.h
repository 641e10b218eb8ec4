#pragma once
// Registers the message classes of the catalogues with the operation table's
// factories (RegisterMessageFactory). Called once by the factory before its
// first lookup. The build generates it: it calls every
// "void Register<Name>Messages()" that a file of protocol/messages/ defines,
// so a new catalogue only defines its function in its own file.
void RegisterCatalogueMessages();
