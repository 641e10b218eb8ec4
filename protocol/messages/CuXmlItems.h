#pragma once
// Attribute reading of the list answers whose items are XML elements: the
// document of a received body, and numbers and texts of an item's attributes
// (a missing attribute reads 0 or empty).
#include <cstdint>
#include <string>

#include <tinyxml.h>

namespace CuXmlItems {

// The root element of length bytes of text, or null when they are not an
// XML document (or empty).
const TiXmlElement* parse(TiXmlDocument& doc, const char* data, int length);

int32_t int32Of(const TiXmlElement* e, const char* name);
int64_t int64Of(const TiXmlElement* e, const char* name);
double doubleOf(const TiXmlElement* e, const char* name);
std::string textOf(const TiXmlElement* e, const char* name);

} // namespace CuXmlItems
