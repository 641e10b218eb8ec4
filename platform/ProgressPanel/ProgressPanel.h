#pragma once
// The modal progress window shown while the console logs in or creates a
// module. One window per process, on the user-interface thread.

// Opens the window; false when no application object exists.
bool InitProgress();
void SetProRange(int low, int high);
// Moves the bar to step and shows text (UTF-8) under it.
void SetProValue(int step, const char* text, int flag);
// With TOLVA_PROGRESS_ECHO=1 (the page host sets it) writes a new step text (UTF-8) to standard
// output as "progress <text>"; SetProValue does so for every text it shows.
void EchoProgressText(const char* text);
// Title of the window (local 8-bit text).
void StartWork(const char* title);
// Subtitle (UTF-8).
void SetText(const char* text);
void UnInitProgress();
// A warning (UTF-8) that holds for the whole login, echoed and told to the
// observer with flag 2; the window's step text is left as it is.
void ShowProgressWarning(const char* text);
// Called on the user-interface thread with every step text (UTF-8) the window
// shows or echoes; flag 1 marks a failure, 2 a warning. One observer; null removes it.
typedef void (*ProgressObserver)(const char* text, int flag, void* user);
void SetProgressObserver(ProgressObserver observer, void* user);
