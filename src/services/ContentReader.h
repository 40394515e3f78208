#pragma once
// The content files under Data\XML: one document, the records are the root's
// children named "list", every field an attribute, stored as plain text or as
// Base64 of the code page 936 bytes. These operations read them.
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace platform {
class ListBox;
}

namespace services {

// Base64 of the text's code page 936 bytes, a CRLF between lines of 76
// characters. Throws platform::Failure when a character has no GBK code.
std::string EncodeBase64(const std::string& utf8);
// Skips every character outside the Base64 alphabet. Throws platform::Failure
// when the bytes are not GBK text.
std::string DecodeBase64(const std::string& base64);
// Empty stays empty; a text that does not encode (decode) stays as it is.
std::string EncodeField(const std::string& text);
std::string DecodeField(const std::string& text);

// A content file loaded for queries. The file may be UTF-8, UTF-16 or declare
// GB2312, GBK or GB18030.
class XmlDocument {
 public:
  XmlDocument() = default;
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // False (and nothing loaded) when the file is missing or not well-formed XML.
  bool LoadFile(const std::string& path);
  bool Loaded() const { return loaded_; }
  void Clear();
  const std::string& FileName() const { return fileName_; }
  pugi::xml_node Root() const { return document_.document_element(); }

 private:
  std::string text_;  // parsed in place: the document's strings point into it
  pugi::xml_document document_;
  std::string fileName_;
  bool loaded_ = false;
};

// DecodeField of `attribute` of the first node the XPath expression selects
// under the root; one space when anything fails.
std::string ReadNodeAttribute(const XmlDocument& document, const std::string& xpath,
                              const std::string& attribute);

// One row per record named `nodeName`, a missing attribute giving an empty row:
// the values decoded, as they stand, or decoded after four spaces. Throw
// platform::Failure when the file does not load.
std::vector<std::string> LoadDecodedList(const std::string& file, const std::string& nodeName,
                                         const std::string& attribute);
std::vector<std::string> LoadPlainList(const std::string& file, const std::string& nodeName,
                                       const std::string& attribute);
std::vector<std::string> LoadIndentedList(const std::string& file, const std::string& nodeName,
                                          const std::string& attribute);

// Loads the file into the form's document and fills the list box with the
// decoded values, selecting the first row. Returns 0, the index to start at,
// also when something failed.
int FillListFromXml(const std::string& file, XmlDocument& document, platform::ListBox& list,
                    const std::string& nodeName, const std::string& attribute);

// Whether a content name (a row of a list) can name a file inside a folder:
// not empty, no separator, no "." or "..", no drive ("C:") and no control
// character. A row that fails names no file at all.
bool IsSafeContentName(const std::string& name);

// "prior" and "next" step the index, with a warning at either end that leaves
// it unchanged; any other command keeps it. The row is selected.
int StepListIndex(const std::string& command, int index, platform::ListBox& list);

}  // namespace services
