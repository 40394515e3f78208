#pragma once
// Writes a content table as the XML file the program reads: a root element
// whose "list" children are the records, one attribute per written column.
// The file declares gb2312 and holds code page 936 bytes; detail attributes
// are Base64 of code page 936 with a CRLF after every 76 characters, the key
// is plain or Base64 as the table declares.
#include <string>

#include "ContentTable.h"

namespace content {

// The bytes of the file. Throws TableError naming the row and column of a
// value code page 936 cannot write, or when the table declares no key.
std::string BuildContentXml(const Table& table);

// Reads a built file back with the program's own reader and throws
// TableError at the first record or field that differs from the table.
void VerifyContentXml(const Table& table, const std::string& xmlPath);

}  // namespace content
