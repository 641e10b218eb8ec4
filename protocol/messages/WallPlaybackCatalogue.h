#pragma once
// Registers the recording-delete, wall-decoder playback and picture-in-picture classes with the factory.
void RegisterWallPlaybackMessages();
