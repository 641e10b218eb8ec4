#pragma once
// Event information embedded in a JPEG picture: APP10 segments whose payload
// starts with the identifier "ZVEVT\0"; the payloads after the identifier,
// in file order, form the information.

enum { JPEG_TAGIO_MAX = 61440 }; // bytes the reader writes at most

// Copies the information of the picture into out (JPEG_TAGIO_MAX bytes) and
// returns its length; 0 when the picture holds none, -1 for bad arguments or
// a picture that is not JPEG. fileSize is the size of the whole file (unused
// beyond a sanity check of the picture length).
int jpeg_tagio_read(const unsigned char* picture, int length, unsigned char* out, const int* fileSize);
