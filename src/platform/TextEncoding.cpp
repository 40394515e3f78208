/*
 * Converts between UTF-8 and GBK (CP936) with iconv, using converters cached per thread and reset
 * before each reuse. Convert runs iconv into a 4096-byte buffer at a time and, at input it cannot
 * convert, asks a skip callback how many bytes to pass over. The strict functions give up there;
 * the lossy ones write '?' and go on. All-ASCII text is copied as it is without opening a
 * converter.
 */
#include "platform/TextEncoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <map>
#include <utility>

namespace platform {
namespace {

const char* const kGbk = "CP936";
const char* const kUtf8 = "UTF-8";

// Opening a converter costs more than converting a short field, so each
// thread keeps the ones it used.
class Converters {
 public:
  ~Converters() {
    for (auto& entry : open_) iconv_close(entry.second);
  }
  iconv_t Get(const char* from, const char* to) {
    auto key = std::make_pair(std::string(from), std::string(to));
    auto found = open_.find(key);
    if (found != open_.end()) {
      iconv(found->second, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
      return found->second;
    }
    // iconv_open takes the target first. A failed open is not cached, so the next call tries
    // again.
    iconv_t converter = iconv_open(to, from);
    if (converter != reinterpret_cast<iconv_t>(-1)) open_.emplace(key, converter);
    return converter;
  }

 private:
  std::map<std::pair<std::string, std::string>, iconv_t> open_;
};

iconv_t Converter(const char* from, const char* to) {
  thread_local Converters converters;
  return converters.Get(from, to);
}

std::size_t Utf8SequenceLength(unsigned char lead) {
  // A continuation byte (0x80-0xBF) found as a lead counts as one byte, so a lossy skip moves past
  // a stray one byte by byte.
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

// Converts, handing each unconvertible input position to `skip`, which
// returns how many bytes to pass over (0: give up).
template <class Skip>
bool Convert(const std::string& text, const char* from, const char* to, std::string& out,
             Skip skip) {
  iconv_t converter = Converter(from, to);
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  out.clear();
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char buffer[4096];
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof(buffer);
    // iconv moves in and inLeft itself; whatever it wrote before stopping is appended before the
    // error is looked at.
    std::size_t done = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    if (done != static_cast<std::size_t>(-1)) continue;
    // E2BIG only means the buffer filled; the loop flushes it and goes on.
    if (errno == E2BIG) continue;
    // Reached for an invalid sequence and for one cut short at the end of the text alike.
    std::size_t passed = skip(reinterpret_cast<unsigned char*>(in), inLeft, out);
    if (passed == 0) return false;
    // A skip may claim more than is left: lead 0xE4 with one byte left claims 3 and passes 1.
    passed = std::min(passed, inLeft);
    in += passed;
    inLeft -= passed;
    // Clears any shift state left by the sequence that was skipped.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
  }
  char* outPtr = buffer;
  std::size_t outLeft = sizeof(buffer);
  // With a null input this call writes any closing sequence the target needs.
  iconv(converter, nullptr, nullptr, &outPtr, &outLeft);
  out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
  return true;
}

// Returning 0 makes Convert stop with false at the first unconvertible byte; out keeps what was
// converted before it.
std::size_t Fail(unsigned char*, std::size_t, std::string&) {
  return 0;
}

}  // namespace

bool ConvertText(const std::string& text, const char* from, const char* to, std::string& out) {
  return Convert(text, from, to, out, Fail);
}

bool IsAscii(const std::string& text) {
  for (unsigned char c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}

bool IsValidUtf8(const char* data, std::size_t size) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(data);
  std::size_t i = 0;
  while (i < size) {
    unsigned char lead = bytes[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    // 0xC0 and 0xC1 could only start overlong two-byte forms, so they fail here; longer overlong
    // forms are caught after decoding.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07;
    } else {
      return false;
    }
    // A sequence cut short by the end of the data is invalid.
    if (i + length > size) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) return false;
      code = (code << 6) | (bytes[i + k] & 0x3F);
    }
    bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // F4 90 80 80 decodes to 0x110000 and fails the range check.
    if (overlong || surrogate || code > 0x10FFFF) return false;
    i += length;
  }
  return true;
}

bool Utf8ToGbk(const std::string& utf8, std::string& gbk) {
  // The ASCII path succeeds even when no converter can be opened.
  if (IsAscii(utf8)) {
    gbk = utf8;
    return true;
  }
  return Convert(utf8, kUtf8, kGbk, gbk, Fail);
}

bool GbkToUtf8(const std::string& gbk, std::string& utf8) {
  if (IsAscii(gbk)) {
    utf8 = gbk;
    return true;
  }
  return Convert(gbk, kGbk, kUtf8, utf8, Fail);
}

std::string Utf8ToGbkLossy(const std::string& utf8) {
  if (IsAscii(utf8)) return utf8;
  std::string gbk;
  // Returns 1 if no converter opens, leaving the result empty; otherwise the result holds what
  // converted.
  Convert(utf8, kUtf8, kGbk, gbk, [](unsigned char* at, std::size_t, std::string& out) {
    out += '?';
    // Passes the whole sequence the lead byte announces, so one bad character becomes one '?'.
    return Utf8SequenceLength(*at);
  });
  return gbk;
}

std::string GbkToUtf8Lossy(const std::string& gbk) {
  if (IsAscii(gbk)) return gbk;
  std::string utf8;
  Convert(gbk, kGbk, kUtf8, utf8, [](unsigned char*, std::size_t, std::string& out) {
    out += '?';
    // GBK characters are not measured here: one '?' is written for each byte passed over.
    return std::size_t{1};
  });
  return utf8;
}

}  // namespace platform
