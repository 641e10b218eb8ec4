#pragma once
// Registers the TV-wall list and TV-wall task classes with the factory.
void RegisterTvWallTaskMessages();
