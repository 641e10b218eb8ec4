#pragma once
// Registers the client-unit classes of the session, directory, live video,
// talk, matrix, record, video tag and PTZ operations with the factory.
void RegisterCuSessionMediaPtzMessages();
