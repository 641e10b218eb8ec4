#pragma once
// Registers the server status, e-map address and FTP configuration classes
// with the factory.
void RegisterServerStatusMessages();
