#pragma once
// Registers the server status and e-map address classes with the factory.
void RegisterServerStatusMessages();
