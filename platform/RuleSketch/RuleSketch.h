#pragma once
// Drawing library of intelligent-video overlays: keeps, per player port, the
// analysis rules (lines and regions) and the tracked objects that reach it,
// and paints them over a video picture with QPainter.
//
// Coordinates are in an 8192 x 8192 space over the picture. All values on the
// wire are little-endian; a packet that does not parse whole is refused with a
// log line and changes nothing.
//
// Rule packet (stream data of kind 5): a list of items, each
//   u32 tag, u32 body length, body
// tag 1, a rule:   u32 rule id, u32 kind (1 line, 2 region), u32 colour
//                  (0x00BBGGRR), u32 point count n (2 to 64), n x (i16 x, i16 y)
// tag 2, people counted since the last packet: i32 in, i32 out (read by the
//                  device-configuration parser, skipped here)
// other tags are skipped. The rules of a packet replace the port's stream rules.
//
// Track packet (stream data of kind 6):
//   u32 object count (0 to 256), then per object
//   u32 id, i16 left, top, right, bottom, u32 colour (0: default),
//   u16 tail point count m (0 to 64), u16 reserved, m x (i16 x, i16 y)
// The objects of a packet replace the port's objects.
//
// Rule buffer (configuration rules, filled by the device-configuration
// parser): RULESKETCH_RULE_SIZE bytes per rule:
//   0 u32 kind, 4 u32 colour, 8 u32 point count (up to 64), 12 name (128 bytes,
//   zero-terminated), 140 points as (i32 x, i32 y)
//
// Alarm rule record: 0 u32 rule count, 132 name (128 bytes), 288 u32 attribute,
// 292 u32 alarm type, 296 u32 item count, 300 items of RULESKETCH_ITEM_SIZE bytes:
//   0 i32 kind (1 line, 2 region; 0: a line for two points, else a region),
//   4 i32 point count (up to 84), 8 points as (i32 x, i32 y)
#include <cstdint>

class QPainter;
class QWidget;

enum {
    RULESKETCH_MAX_PORT = 1024,
    RULESKETCH_MAX_POINTS = 64,
    RULESKETCH_MAX_OBJECTS = 256,
    RULESKETCH_RULE_SIZE = 347048,
    RULESKETCH_ITEM_SIZE = 680,
    RULESKETCH_ITEM_POINTS = 84,
    RULESKETCH_ALARM_RECORD_SIZE = 357892,
    RULESKETCH_ALARM_ITEMS_AT = 300
};

// Kinds of DRAW_SetEnable.
enum { DRAW_TRACK = 1, DRAW_RULE = 3 };
// Codes of DRAW_Ioctl.
enum { IVS_TRACKTAIL = 1, IVS_OBJECT_AT = 6 };
// Kinds of DRAW_SetPen and DRAW_SetLifeCount: stream rules, objects and alarm
// rules, object tails.
enum { DRAW_KIND_RULE = 1, DRAW_KIND_OBJECT = 2, DRAW_KIND_TAIL = 3 };

// Describes a rule buffer: rules filled by the parser, the buffer, its size.
struct RuleSketchBuffer {
    int32_t count;
    unsigned char* buffer;
    int32_t size;
};

// Library start and end (results 0); the last end drops every port.
int DRAW_Startup();
int DRAW_Cleanup();
// A port's state is made by DRAW_Open and dropped by DRAW_Close; 0, or -1 for
// a port outside 1 to RULESKETCH_MAX_PORT.
int DRAW_Open(int port);
int DRAW_Close(int port);
// Pen of a kind: colour 0x00BBGGRR (-1 keeps the default), width (0 keeps it), style (unused).
int DRAW_SetPen(int port, int kind, int colour, int width, int style);
// Items of a kind stay shown for count frames after the frame they came with.
int DRAW_SetLifeCount(int port, int kind, int count);
int DRAW_InputRuleData(int port, const char* data, int length, int frame);
int DRAW_InputTrackData(int port, int reserved, const char* data, int length, int frame);
// Drops the objects whose life has ended.
int DRAW_Refresh(int port);
// Paints the port's rules and objects for the frame over window's area.
int DRAW_Draw(int port, QPainter* painter, QWidget* window, int frame);
int DRAW_SetEnable(int port, int kind, int flag);
// IVS_TRACKTAIL: buffer holds an i32 tail length. IVS_OBJECT_AT: buffer of 128
// bytes holds an i32 x and y in window pixels and gets the id of the object
// there as its first i32; -1 when no object holds the point.
int DRAW_Ioctl(int port, int code, void* buffer, int size);
// Configuration rules from a filled rule buffer; they replace the former ones.
int DRAW_InputRuleConfig(int port, int reserved, const RuleSketchBuffer* rules, int flags);
// The rule of an alarm (shown as an object-kind item).
int DRAW_InputAlarmRule(int port, int reserved, const void* record, int size);
