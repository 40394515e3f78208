/*
 * Turns a parsed table into the bytes of the XML file the program reads, and checks a built file
 * by reading it back. BuildContentXml takes each written cell through AttributeValue, so every
 * value is tested against code page 936 and, unless it is a plain key, passed through
 * services::EncodeField; the finished text is then converted as a whole. VerifyContentXml compares
 * a UTF-8 table record by record in document order, and any other table through the program's own
 * list loaders and attribute queries by key.
 */
#include "ContentXml.h"

#include <pugixml.hpp>
#include <sstream>

#include "platform/TextEncoding.h"
#include "services/ContentReader.h"

namespace content {
namespace {

// Returns the cell in its stored form, still as UTF-8 text. The code page 936 conversion here only
// tests the value, so a bad cell is refused with its row and column and does not fail later for
// the whole file.
std::string AttributeValue(const Table& table, const Row& row, std::size_t column) {
  const auto& value = row.cells[column];
  if (table.utf8) return value;
  std::string gbk;
  if (!platform::Utf8ToGbk(value, gbk))
    throw TableError(table.Where(row.line, table.columns[column].name) + "\"" + value +
                     "\" cannot be written in code page 936");
  // Only column 0 is the key; every other column, and a Base64 key, goes through EncodeField.
  const bool plain = column == 0 && table.key == KeyCoding::Plain;
  return plain ? value : services::EncodeField(value);
}

std::string Describe(const std::string& value) {
  return "\"" + value + "\"";
}

}  // namespace

std::string BuildContentXml(const Table& table) {
  if (table.key == KeyCoding::None)
    throw TableError(table.Where(0) +
                     "a content table declares its key: @key plain or @key base64");
  pugi::xml_document document;
  auto declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  // The declared encoding matches the bytes returned below: UTF-8 as saved, or the code page 936
  // conversion.
  declaration.append_attribute("encoding") = table.utf8 ? "utf-8" : "gb2312";
  auto root = document.append_child("data");
  for (const auto& row : table.rows) {
    auto record = root.append_child("list");
    for (std::size_t column = 0; column < table.columns.size(); ++column) {
      if (!table.columns[column].written) continue;
      const auto value = AttributeValue(table, row, column);
      record.append_attribute(table.columns[column].name.c_str()) = value.c_str();
    }
  }
  // pugixml writes the CR LF of Base64 lines as character references, so they
  // survive in the attribute as the program's lookups by encoded key expect.
  std::ostringstream utf8;
  // Saved as UTF-8 because the attribute values are still UTF-8; the gb2312 case converts the
  // whole text afterwards.
  document.save(utf8, "  ", pugi::format_default, pugi::encoding_utf8);
  if (table.utf8) return utf8.str();
  std::string gbk;
  if (!platform::Utf8ToGbk(utf8.str(), gbk))
    throw TableError(table.Where(0) + "the file cannot be written in code page 936");
  return gbk;
}

namespace {

// A UTF-8 file holds every value as it stands, record by record.
void VerifyUtf8Xml(const Table& table, const std::string& xmlPath) {
  services::XmlDocument document;
  if (!document.LoadFile(xmlPath))
    throw TableError(table.Where(0) + "the built file does not load");
  // Records are matched to rows by position; a missing record and an extra record each have their
  // own refusal.
  auto record = document.Root().children("list").begin();
  const auto end = document.Root().children("list").end();
  for (const auto& row : table.rows) {
    if (record == end) throw TableError(table.Where(row.line) + "the built file lacks this record");
    for (std::size_t column = 0; column < table.columns.size(); ++column) {
      if (!table.columns[column].written) continue;
      const auto& name = table.columns[column].name;
      const std::string value = record->attribute(name.c_str()).value();
      if (value != row.cells[column])
        throw TableError(table.Where(row.line, name) + "reads back as " + Describe(value));
    }
    ++record;
  }
  if (record != end) throw TableError(table.Where(0) + "the built file has more records");
}

}  // namespace

void VerifyContentXml(const Table& table, const std::string& xmlPath) {
  if (table.utf8) return VerifyUtf8Xml(table, xmlPath);
  const auto& key = table.columns.front().name;
  const auto keys = table.key == KeyCoding::Plain ? services::LoadPlainList(xmlPath, "list", key)
                                                  : services::LoadDecodedList(xmlPath, "list", key);
  // The count is checked first, so indexing keys by row number below stays in range.
  if (keys.size() != table.rows.size())
    throw TableError(table.Where(0) + "the built file reads back " + std::to_string(keys.size()) +
                     " records instead of " + std::to_string(table.rows.size()));
  services::XmlDocument document;
  if (!document.LoadFile(xmlPath))
    throw TableError(table.Where(0) + "the built file does not load");
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const auto& row = table.rows[i];
    if (keys[i] != row.cells[0])
      throw TableError(table.Where(row.line, key) + "reads back as " + Describe(keys[i]));
    // The program queries by the key as the file stores it.
    const auto stored =
        table.key == KeyCoding::Plain ? row.cells[0] : services::EncodeField(row.cells[0]);
    // With the header's example names this reads list[@ChineseName="S"], where S is the key as
    // stored.
    const auto query = "list[@" + key + "=\"" + stored + "\"]";
    // Starts at column 1 because the key was already compared through keys above.
    for (std::size_t column = 1; column < table.columns.size(); ++column) {
      if (!table.columns[column].written) continue;
      const auto& name = table.columns[column].name;
      const auto value = services::ReadNodeAttribute(document, query, name);
      if (value != row.cells[column])
        throw TableError(table.Where(row.line, name) + "reads back as " + Describe(value));
    }
  }
}

}  // namespace content
