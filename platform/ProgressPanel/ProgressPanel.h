#pragma once
// The modal progress window shown while the console logs in or creates a
// module. One window per process, on the user-interface thread.

// Opens the window; false when no application object exists.
bool InitProgress();
void SetProRange(int low, int high);
// Moves the bar to step and shows text (UTF-8) under it.
void SetProValue(int step, const char* text, int flag);
// Title of the window (local 8-bit text).
void StartWork(const char* title);
// Subtitle (UTF-8).
void SetText(const char* text);
void UnInitProgress();
