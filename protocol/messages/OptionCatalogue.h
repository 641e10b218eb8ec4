#pragma once
// Registers the server option class ("cuOption") with the factory.
void RegisterOptionMessages();
