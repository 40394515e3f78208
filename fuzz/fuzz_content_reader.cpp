// The content reader on arbitrary bytes as a content file: loading never
// crashes, the three list readers agree with each other and with the list
// box FillListFromXml fills, and a form's key lookup finds the first record
// with that key.
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/Control.h"
#include "platform/Guard.h"
#include "services/ContentReader.h"

namespace {

using fuzzsupport::Check;

// The fuzzer writes this same file as Data/XML/fuzz.xml. Here it is named with backslashes, the
// way the readers receive it.
const char* const kFile = "Data\\XML\\fuzz.xml";

// Keeps names that can go unquoted into the XPath that CheckLookup builds. The first character is
// a letter or underscore, then only letters, digits, '_', '-' or '.'. An empty name fails.
bool PlainName(const std::string& name) {
  if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) {
    return false;
  }
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') {
      return false;
    }
  }
  return true;
}

// A record may repeat an attribute; XPath compares every copy.
bool HasValue(pugi::xml_node record, const std::string& name, const std::string& value) {
  for (pugi::xml_attribute field = record.first_attribute(); field;
       field = field.next_attribute()) {
    if (name == field.name() && value == field.value()) return true;
  }
  return false;
}

// Only the root's element children named "list" count, in document order. Text, comments and other
// elements are skipped, so row i of each reader lines up with records[i].
std::vector<pugi::xml_node> Records(const services::XmlDocument& document) {
  std::vector<pugi::xml_node> records;
  for (pugi::xml_node child = document.Root().first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element && std::string(child.name()) == "list") {
      records.push_back(child);
    }
  }
  return records;
}

// The readers of one attribute over every record.
void CheckLists(const std::string& file, services::XmlDocument& document,
                const std::string& attribute) {
  std::vector<pugi::xml_node> records = Records(document);
  std::vector<std::string> plain = services::LoadPlainList(file, "list", attribute);
  std::vector<std::string> decoded = services::LoadDecodedList(file, "list", attribute);
  std::vector<std::string> indented = services::LoadIndentedList(file, "list", attribute);
  // Every record must give a row, even one without the attribute. pugixml reads a missing
  // attribute's value as "".
  Check(plain.size() == records.size(), "one plain row per record");
  Check(decoded.size() == records.size(), "one decoded row per record");
  Check(indented.size() == records.size(), "one indented row per record");
  for (std::size_t i = 0; i < records.size(); ++i) {
    Check(plain[i] == records[i].attribute(attribute.c_str()).value(), "plain row is the value");
    Check(decoded[i] == services::DecodeField(plain[i]), "decoded row is DecodeField of it");
    Check(indented[i] == "    " + decoded[i], "indented row is four spaces and the decoded row");
  }
  // A fresh box with no owner. After filling it must hold exactly the decoded rows, with row 0
  // selected, or -1 when there are none.
  platform::ListBox list(nullptr, "lbList");
  Check(services::FillListFromXml(file, document, list, "list", attribute) == 0,
        "FillListFromXml returns 0");
  Check(list.Items() == decoded, "the list box holds the decoded rows");
  Check(list.ItemIndex() == (decoded.empty() ? -1 : 0), "the first row is selected");
}

// Only the first record that has any attribute is checked, and its first attribute is the key. A
// name that is not plain, or a value holding a double quote, ends the whole check because the
// XPath could not express it.
void CheckLookup(const services::XmlDocument& document) {
  for (pugi::xml_node record : Records(document)) {
    pugi::xml_attribute key = record.first_attribute();
    if (!key) continue;
    std::string name = key.name();
    std::string value = key.value();
    if (!PlainName(name) || value.find('"') != std::string::npos) return;
    // The first record holding this key is the one the lookup finds.
    pugi::xml_node first;
    // The search runs over every record in order and compares every copy of the attribute, just as
    // the XPath predicate does.
    for (pugi::xml_node other : Records(document)) {
      if (HasValue(other, name, value)) {
        first = other;
        break;
      }
    }
    std::string xpath = "list[@" + name + "=\"" + value + "\"]";
    // Each plain-named field of the matched record must read through the lookup as DecodeField of
    // its value. When a name repeats, attribute() gives the first copy.
    for (pugi::xml_attribute field = first.first_attribute(); field;
         field = field.next_attribute()) {
      if (!PlainName(field.name())) continue;
      Check(services::ReadNodeAttribute(document, xpath, field.name()) ==
                services::DecodeField(first.attribute(field.name()).value()),
            "the lookup reads the first matching record");
    }
    Check(services::ReadNodeAttribute(document, xpath, "no-such-field") == " ",
          "a missing field reads as one space");
    // Stopping after one record keeps each input to one key lookup.
    return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& scratch = fuzzsupport::Scratch();
  scratch.Write("Data/XML/fuzz.xml", data, size);
  std::string file = scratch.Path() + kFile;
  services::XmlDocument document;
  // On a load failure the list reader must throw. FillListFromXml must leave the one item already
  // in the box, and any lookup on the unloaded document reads as one space.
  if (!document.LoadFile(file)) {
    bool threw = !platform::guarded([&] { services::LoadPlainList(file, "list", "key"); });
    Check(threw, "a file that does not load makes the list readers fail");
    platform::ListBox list(nullptr, "lbList");
    list.AddItem("kept");
    services::FillListFromXml(file, document, list, "list", "key");
    Check(list.Count() == 1, "a file that does not load leaves the list as it was");
    Check(services::ReadNodeAttribute(document, "list", "key") == " ",
          "an unloaded document reads as one space");
    return 0;
  }
  // The attribute checked is the first attribute name of the first record, falling back to "key".
  // When there are records with attributes, at least one column of real values is compared.
  CheckLookup(document);
  std::vector<pugi::xml_node> records = Records(document);
  std::string attribute = "key";
  if (!records.empty() && records.front().first_attribute()) {
    attribute = records.front().first_attribute().name();
  }
  CheckLists(file, document, attribute);
  return 0;
}
