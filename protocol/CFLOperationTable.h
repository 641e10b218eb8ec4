#pragma once
// The constant operation table (493 entries, entry 0 "invalidOperation") and
// unit table (107 server-type names). Lookups are exact and case-sensitive;
// entry 0 is never matched.
#include <cstddef>
#include <cstdint>

struct CFLOperationEntry {
    uint32_t code;
    const char* name;
};

const int kCFLOperationCount = 493;
const int kCFLUnitCount = 107;

// The table and its entry count.
const CFLOperationEntry* CFLGetOperationTable(int& count);

// Index (1..492) of the entry with that name or code, or -1.
int CFLFindOperationByName(const char* name);
int CFLFindOperationByName(const char* name, size_t length);
int CFLFindOperationByCode(uint32_t code);
// Code of the name, 0 when none; name of the code, "invalidOperation" when none.
uint32_t CFLOperationCodeOf(const char* name);
const char* CFLOperationNameOf(uint32_t code);

// Unit index of the name (0 when none) and name of a unit ("UnKnown" when out of range).
uint32_t CFLUnitOf(const char* name);
uint32_t CFLUnitOf(const char* name, size_t length);
const char* CFLUnitNameOf(uint32_t unit);
