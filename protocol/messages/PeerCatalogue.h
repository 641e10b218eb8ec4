#pragma once
// Registers the classes of the video-device peer's registration with the
// central server (register, heartbeat, matrix control, TV-wall configuration).
void RegisterPeerMessages();
