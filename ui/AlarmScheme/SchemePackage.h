#pragma once
// The scheme package file: several scheme documents in one text file, as
// "COUNT&" followed by "LENGTH&TEXT&" for each text. A length counts
// characters; a line end stored as "\r\n" counts as one.
#include <string>
#include <vector>

namespace Wyn {

typedef std::vector<std::string> SchemeTextList;

// 0 written; -1 when the file cannot be written or the list is empty (the
// file is left empty then).
int WriteSchemePackage(const SchemeTextList& list, const std::string& fileName);
// Appends the file's texts to list: 0, or -1 when the file cannot be read or
// is not a package (the texts read before the fault stay in list).
int ReadSchemePackage(SchemeTextList& list, const std::string& fileName);
// The same over the file's bytes.
int ReadSchemePackageBytes(SchemeTextList& list, const std::string& bytes);

} // namespace Wyn
