#pragma once
// Event information of intelligent-video alarms: a 32-bit little-endian
// event type followed by the event record of that type.
#include <cstdint>

typedef int (*ZvEventInfoCallback)(int eventType, const unsigned char* data, int length, int reserved1, int reserved2,
                                   void* user);

// Calls cb once with the event type and the record; 0 on success, -1 for
// information shorter than the type or a missing callback.
int ZV_ParseEventInfo(const unsigned char* info, int length, ZvEventInfoCallback cb, void* user);

// The event record, the same layout for every event type; all values
// little-endian, points as (int16 x, int16 y) in an 8192 x 8192 space over the picture.
//   0  rule name, 64 bytes, NUL-terminated local 8-bit text
//  64  int32 direction (0, 1, 2 both)     68  int32 detection mode (2 objects inside)
//  72  int32 line point count, then 20 points         (first line / first fence)
// 156  int32 region point count, then 20 points
// 240  int32 second line point count, then 20 points  (second fence / second polyline)
// 324  object box: int32 left, top, right, bottom
// 340  int32 track point count, then 20 points        (the object's track)
// 424  int32 object count, then 20 objects of 100 bytes: box (16), int32 track count, 20 points
enum { ZV_MAX_POINTS = 20, ZV_MAX_OBJECTS = 20, ZV_EVENT_RECORD_SIZE = 2428 };

struct ZvPoint {
    int16_t x = 0;
    int16_t y = 0;
};

struct ZvBox {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct ZvPointList {
    int count = 0; // clamped to 0 .. ZV_MAX_POINTS
    ZvPoint points[ZV_MAX_POINTS];
};

struct ZvObject {
    ZvBox box;
    ZvPointList track;
};

struct ZvEventRecord {
    char name[64] = {};
    int direction = 0;
    int mode = 0;
    ZvPointList line;
    ZvPointList region;
    ZvPointList line2;
    ZvBox box;
    ZvPointList track;
    int objectCount = 0; // clamped to 0 .. ZV_MAX_OBJECTS
    ZvObject objects[ZV_MAX_OBJECTS];
};

// Reads the record from length bytes; bytes beyond length read as zero.
void ZV_ReadEventRecord(const unsigned char* data, int length, ZvEventRecord& out);
