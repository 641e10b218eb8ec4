#pragma once
// Registers the message classes of the catalogues with the operation table's
// factories (RegisterMessageFactory). Called once by the factory before its
// first lookup.
void RegisterCatalogueMessages();
