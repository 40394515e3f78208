// Base64 fields on arbitrary text: decoding never fails past DecodeField and
// gives UTF-8; text that has a code page 936 form comes back unchanged from
// encoding and decoding, in lines of at most 76 characters.
#include <cctype>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/Guard.h"
#include "platform/TextEncoding.h"
#include "services/ContentReader.h"

namespace {

using fuzzsupport::Check;

// Accepts only the layout EncodeBase64 is held to. Characters come from the Base64 alphabet and
// each full line has exactly 76 of them, ended by CR LF. The last line has at most 76 and no line
// break after it. A bare LF fails the alphabet test, a CR after any other count fails, and so does
// a CR with no LF after it.
bool WellFormedBase64(const std::string& encoded) {
  std::size_t column = 0;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    char c = encoded[i];
    if (c == '\r') {
      if (column != 76 || i + 1 >= encoded.size() || encoded[i + 1] != '\n') return false;
      column = 0;
      ++i;
      continue;
    }
    bool alphabet = std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=';
    if (!alphabet || ++column > 76) return false;
  }
  // A final CR LF leaves '\n' as the last character, so an encoding that ends in a line break is
  // refused.
  return encoded.empty() || encoded.back() != '\n';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);

  std::string decoded = services::DecodeField(text);
  std::string strict;
  // The strict decoder counts as succeeding only when guarded reports that the lambda ran through.
  if (platform::guarded([&] { strict = services::DecodeBase64(text); })) {
    Check(decoded == strict, "DecodeField is DecodeBase64 when that succeeds");
    Check(platform::IsValidUtf8(strict.data(), strict.size()), "decoded text is UTF-8");
  } else {
    Check(decoded == text, "text that does not decode stays as it is");
  }

  std::string gbk;
  // Text with no code page 936 form ends here. EncodeField must then give it back unchanged, and
  // none of the round-trip checks apply.
  if (!platform::Utf8ToGbk(text, gbk)) {
    Check(services::EncodeField(text) == text, "text without a GBK form stays as it is");
    return 0;
  }
  std::string encoded = services::EncodeBase64(text);
  Check(WellFormedBase64(encoded), "Base64 alphabet in lines of 76");
  Check(services::DecodeBase64(encoded) == text, "encoding then decoding gives the text back");
  Check(services::DecodeField(services::EncodeField(text)) == text, "fields round-trip");
  return 0;
}
