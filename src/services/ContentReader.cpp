/*
 * Reads the program's XML content files and the fields stored in them. A file is read whole and
 * parsed in place by pugixml into an XmlDocument, which keeps the text buffer alive. Before
 * parsing, the text is converted to UTF-8 from its BOM or its declared encoding, unless it is
 * UTF-16 or UTF-32. Field values are Base64 over GBK bytes, and EncodeField and DecodeField fall
 * back to the raw text when conversion fails. The list helpers collect one attribute from each
 * matching child of the root, and StepListIndex moves a list box selection.
 */
#include "services/ContentReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/DataPath.h"
#include "platform/Guard.h"
#include "platform/TextEncoding.h"

namespace services {
namespace {

// This is the standard Base64 alphabet, in which a character's index is its six-bit value.
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Encoded output breaks with CRLF after every 76 characters, as MIME does.
constexpr std::size_t kLineLength = 76;
// Content files are small; anything beyond this is not one and is refused
// rather than read into memory.
constexpr off_t kLargestFile = 256 * 1024 * 1024;

// Maps each byte to its six-bit value, or to -1 for a byte outside the alphabet, which the decoder
// then skips.
std::array<signed char, 256> DecodingTable() {
  std::array<signed char, 256> table{};
  table.fill(-1);
  for (int i = 0; i < 64; ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
  return table;
}

// Sizes the buffer from fstat and reads until it is full. It refuses a file that is not a regular
// file or is over the size limit. Reaching end of file early keeps the bytes read and succeeds; a
// read error fails.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kLargestFile;
  if (ok) {
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
      ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
      // A read interrupted by a signal is retried.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok = n == 0;
        bytes.resize(done);
        break;
      }
      done += static_cast<std::size_t>(n);
    }
  }
  close(fd);
  return ok;
}

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return text;
}

// The encoding the XML declaration names, lower case; empty when there is none.
std::string DeclaredEncoding(const std::string& bytes) {
  // Only a declaration that starts at the very first byte counts.
  if (bytes.compare(0, 5, "<?xml") != 0) return {};
  std::size_t end = bytes.find("?>");
  if (end == std::string::npos) return {};
  std::string declaration = bytes.substr(0, end);
  std::size_t at = declaration.find("encoding");
  if (at == std::string::npos) return {};
  // Either quote may open the value, and the same quote must close it, so encoding='GBK' gives
  // "gbk".
  std::size_t quote = declaration.find_first_of("\"'", at);
  if (quote == std::string::npos) return {};
  std::size_t close = declaration.find(declaration[quote], quote + 1);
  if (close == std::string::npos) return {};
  return Lower(declaration.substr(quote + 1, close - quote - 1));
}

bool StartsWith(const std::string& bytes, const char* prefix, std::size_t length) {
  return bytes.size() >= length && std::memcmp(bytes.data(), prefix, length) == 0;
}

// Files in UTF-16 or UTF-32 announce themselves in their first bytes; pugixml
// converts those itself.
bool WideEncoding(const std::string& bytes) {
  // Checks the UTF-16 byte order marks. It also checks the patterns that "<?" makes in UTF-16 or
  // UTF-32 of either byte order when there is no mark.
  return StartsWith(bytes, "\xFF\xFE", 2) || StartsWith(bytes, "\xFE\xFF", 2) ||
         StartsWith(bytes, "\0<\0?", 4) || StartsWith(bytes, "<\0?\0", 4) ||
         StartsWith(bytes, "\0\0\0<", 4) || StartsWith(bytes, "<\0\0\0", 4);
}

// The text as UTF-8, from the encoding it declares. GB2312 is read as GBK,
// which contains it; the Windows reader of these files did the same.
bool ToUtf8(std::string& bytes) {
  // A UTF-8 BOM settles the encoding whatever the declaration says: the BOM is dropped, and the
  // rest must be valid UTF-8.
  if (StartsWith(bytes, "\xEF\xBB\xBF", 3)) {
    bytes.erase(0, 3);
    return platform::IsValidUtf8(bytes.data(), bytes.size());
  }
  std::string encoding = DeclaredEncoding(bytes);
  // With no declaration, or a UTF name on bytes that showed no wide pattern, the text is taken as
  // UTF-8 and only validated.
  if (encoding.empty() || encoding == "utf-8" || encoding == "utf8" ||
      encoding.rfind("utf-16", 0) == 0 || encoding == "unicode") {
    return platform::IsValidUtf8(bytes.data(), bytes.size());
  }
  const char* source = encoding.c_str();
  // Every GB2312 or GBK alias maps to CP936. Any other name goes to ConvertText as written, in
  // lower case.
  if (encoding == "gb2312" || encoding == "gbk" || encoding == "cp936" || encoding == "x-gbk" ||
      encoding == "csgb2312" || encoding == "euc-cn" || encoding == "windows-936") {
    source = "CP936";
  }
  std::string utf8;
  if (!platform::ConvertText(bytes, source, "UTF-8", utf8)) return false;
  bytes = std::move(utf8);
  return true;
}

template <class Transform>
std::vector<std::string> Collect(pugi::xml_node root, const std::string& nodeName,
                                 const std::string& attribute, Transform transform) {
  std::vector<std::string> rows;
  // Only direct element children of the root with exactly this name count. A missing attribute
  // gives the transform an empty value.
  for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element || nodeName != child.name()) continue;
    rows.push_back(transform(child.attribute(attribute.c_str()).value()));
  }
  return rows;
}

template <class Transform>
std::vector<std::string> LoadList(const std::string& file, const std::string& nodeName,
                                  const std::string& attribute, Transform transform) {
  XmlDocument document;
  // A file that cannot be read, converted or parsed throws here, while ReadNodeAttribute keeps its
  // default instead.
  if (!document.LoadFile(file)) throw platform::Failure("cannot load '" + file + "'");
  return Collect(document.Root(), nodeName, attribute, transform);
}

void Warn(const std::string& text) {
  platform::App().MessageBox(nullptr, text, "青禾乐乐___提示！", platform::MessageIcon::Warning);
}

}  // namespace

std::string EncodeBase64(const std::string& utf8) {
  std::string bytes;
  // Text that GBK cannot write throws, and EncodeField then hands it back unencoded.
  if (!platform::Utf8ToGbk(utf8, bytes)) throw platform::Failure("no code page 936 form");
  std::string out;
  // Reserves the encoded length plus about two break bytes for every 57 input bytes. For example,
  // 100 bytes reserve 133+3+4=140.
  out.reserve(bytes.size() * 4 / 3 + bytes.size() / 28 + 4);
  std::size_t column = 0;
  auto put = [&](char c) {
    // The break is written before the 77th character, so the output never ends with a line break.
    if (column == kLineLength) {
      out += "\r\n";
      column = 0;
    }
    out += c;
    ++column;
  };
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t size = bytes.size();
  // Each group of three bytes gives four characters, and a short last group is padded with '='.
  // For the two bytes 0x4D 0x61 the group is 0x4D6100, which gives characters 19, 22 and 4 plus
  // one '=': "TWE=".
  for (std::size_t i = 0; i < size; i += 3) {
    std::uint32_t group = static_cast<std::uint32_t>(data[i]) << 16;
    if (i + 1 < size) group |= static_cast<std::uint32_t>(data[i + 1]) << 8;
    if (i + 2 < size) group |= data[i + 2];
    put(kAlphabet[(group >> 18) & 63]);
    put(kAlphabet[(group >> 12) & 63]);
    put(i + 1 < size ? kAlphabet[(group >> 6) & 63] : '=');
    put(i + 2 < size ? kAlphabet[group & 63] : '=');
  }
  return out;
}

std::string DecodeBase64(const std::string& base64) {
  static const std::array<signed char, 256> table = DecodingTable();
  std::string bytes;
  bytes.reserve(base64.size() * 3 / 4);
  std::uint32_t buffer = 0;
  int bits = 0;
  for (char c : base64) {
    // Decoding stops at the first '='. Characters outside the alphabet, such as the CRLF breaks,
    // are skipped.
    if (c == '=') break;  // padding ends the data
    signed char value = table[static_cast<unsigned char>(c)];
    if (value < 0) continue;
    buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
    bits += 6;
    // A byte is emitted as soon as eight bits are held. Fewer than eight bits left over at the end
    // are dropped.
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((buffer >> bits) & 0xFF);
    }
  }
  std::string utf8;
  // Bytes that are not valid GBK throw, and DecodeField then returns the field as it stood.
  if (!platform::GbkToUtf8(bytes, utf8)) throw platform::Failure("not code page 936 text");
  return utf8;
}

// Empty text passes straight through, and text that GBK cannot write is returned as given.
std::string EncodeField(const std::string& text) {
  if (text.empty()) return text;
  try {
    return EncodeBase64(text);
  } catch (const platform::Failure&) {
    return text;
  }
}

// Only a conversion failure falls back to the given text. A string whose alphabet characters
// happen to decode to valid GBK comes back decoded.
std::string DecodeField(const std::string& text) {
  if (text.empty()) return text;
  try {
    return DecodeBase64(text);
  } catch (const platform::Failure&) {
    return text;
  }
}

void XmlDocument::Clear() {
  // The parse is reset before the text buffer is cleared, since load_buffer_inplace leaves the
  // document pointing into text_.
  document_.reset();
  text_.clear();
  fileName_.clear();
  loaded_ = false;
}

bool XmlDocument::LoadFile(const std::string& path) {
  Clear();
  // Each failure path clears the document and then restores fileName_, so the name survives a
  // failed load.
  fileName_ = path;
  // An empty resolved path counts as a file not found.
  std::string resolved = platform::ResolvePath(path);
  if (resolved.empty() || !ReadWholeFile(resolved, text_)) return false;
  pugi::xml_encoding encoding = pugi::encoding_auto;
  // Wide files go to pugixml untouched, with automatic detection. All other files are converted to
  // UTF-8 first and parsed as UTF-8.
  if (!WideEncoding(text_)) {
    if (!ToUtf8(text_)) {
      Clear();
      fileName_ = path;
      return false;
    }
    encoding = pugi::encoding_utf8;
  }
  pugi::xml_parse_result result =
      document_.load_buffer_inplace(text_.data(), text_.size(), pugi::parse_default, encoding);
  // A parse that succeeds but yields no root element still counts as a failed load.
  loaded_ = result && document_.document_element();
  if (!loaded_) {
    Clear();
    fileName_ = path;
  }
  return loaded_;
}

std::string ReadNodeAttribute(const XmlDocument& document, const std::string& xpath,
                              const std::string& attribute) {
  // The result defaults to a single space. That space comes back when the document is not loaded,
  // the path matches no node or the attribute is absent. A found value is decoded as a field.
  std::string text = " ";
  platform::guarded([&] {
    if (!document.Loaded()) return;
    pugi::xml_attribute found =
        document.Root().select_node(xpath.c_str()).node().attribute(attribute.c_str());
    if (found) text = DecodeField(found.value());
  });
  return text;
}

std::vector<std::string> LoadDecodedList(const std::string& file, const std::string& nodeName,
                                         const std::string& attribute) {
  return LoadList(file, nodeName, attribute, [](const char* value) { return DecodeField(value); });
}

std::vector<std::string> LoadPlainList(const std::string& file, const std::string& nodeName,
                                       const std::string& attribute) {
  return LoadList(file, nodeName, attribute, [](const char* value) { return std::string(value); });
}

std::vector<std::string> LoadIndentedList(const std::string& file, const std::string& nodeName,
                                          const std::string& attribute) {
  // Each decoded value gets four leading spaces.
  return LoadList(file, nodeName, attribute,
                  [](const char* value) { return "    " + DecodeField(value); });
}

int FillListFromXml(const std::string& file, XmlDocument& document, platform::ListBox& list,
                    const std::string& nodeName, const std::string& attribute) {
  platform::guarded([&] {
    // A file that fails to load throws before the list is cleared, so the list keeps its old
    // items.
    if (!document.LoadFile(file)) throw platform::Failure("cannot load '" + file + "'");
    list.Clear();
    // The form's document already holds the file: its records fill the list.
    list.SetItems(Collect(document.Root(), nodeName, attribute,
                          [](const char* value) { return DecodeField(value); }));
    // The first row is selected, and the function returns 0 on every path.
    list.SetItemIndex(0);
  });
  return 0;
}

// Accepts only a single path segment. It rejects an empty name, "." and "..", control bytes, DEL,
// both slashes and the colon. Bytes above 0x7F, as in UTF-8 names, are allowed.
bool IsSafeContentName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

// Any command other than prior or next selects the index unchanged.
int StepListIndex(const std::string& command, int index, platform::ListBox& list) {
  if (command == "prior") {
    // At or before the first item, prior warns and selects nothing. It returns a negative index as
    // it is and any other index as 0.
    if (index <= 0) {
      Warn("当前已经是第１个！");
      return index < 0 ? index : 0;
    }
    --index;
  } else if (command == "next") {
    // With 5 items, next from index 4 warns and returns 4; from index 3 it selects 4.
    if (index + 1 >= list.Count()) {
      Warn("当前已经是最后一个！");
      return index;
    }
    ++index;
  }
  list.SetItemIndex(index);
  return index;
}

}  // namespace services
