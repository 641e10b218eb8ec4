#pragma once
// Registers the video-sharing classes with the factory.
void RegisterShareVideoMessages();
