#pragma once
// Registers the server status classes with the factory.
void RegisterServerStatusMessages();
