#pragma once
// Parsers of the device-configuration SDK used by the intelligent-video overlay.
#include "RuleSketch/RuleSketch.h"

enum { ZV_EVENT_PEOPLE_COUNT = 0x1000000, ZV_PEOPLE_RECORD_SIZE = 256, ZV_PEOPLE_IN_AT = 176, ZV_PEOPLE_OUT_AT = 196 };

// Parses text for command into out. Command "VideoAnalyseRule": out is a
// RuleSketchBuffer of outSize bytes whose buffer takes RULESKETCH_RULE_SIZE
// bytes per rule; its count becomes the number of rules written. The text is
// one rule per line:
//   line|region name=<text without blanks> color=<RRGGBB> points=<x>,<y>;<x>,<y>...
// with 2 to 64 points in the 8192 x 8192 space. Lines that do not parse are
// skipped with a log line. 0 when every line parsed; -1 for bad arguments, an
// unknown command or a skipped line. *returned gets the bytes of rules written.
int CLIENT_ParseData(const char* command, const char* text, void* out, int outSize, int* returned);

// (event code, event record, three unused values, user value).
typedef int (*ZvParseCallback)(int code, void* record, int a, int b, int c, void* user);

// Walks the items of a rule packet (RuleSketch.h) and calls cb once per
// people-count item with ZV_EVENT_PEOPLE_COUNT and a ZV_PEOPLE_RECORD_SIZE-byte
// record holding the i32 people in at ZV_PEOPLE_IN_AT and out at ZV_PEOPLE_OUT_AT.
// 1 when the packet parsed (callbacks made); 0 for bad arguments or a packet
// that does not parse whole (no callback, a log line).
int CLIENT_ParseDataByCallback(const char* buffer, int length, ZvParseCallback cb, void* user);
