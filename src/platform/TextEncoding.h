#pragma once
// Text crosses between UTF-8 (everything in memory) and code page 936 (GBK),
// the encoding of the settings file and of the bytes under Base64 fields.
#include <string>

namespace platform {

// False when the text holds a character GBK cannot write (or is not UTF-8).
bool Utf8ToGbk(const std::string& utf8, std::string& gbk);
// False when the bytes are not valid GBK.
bool GbkToUtf8(const std::string& gbk, std::string& utf8);

// As the system's ANSI conversion does: a character that does not convert
// becomes "?" instead of failing.
std::string Utf8ToGbkLossy(const std::string& utf8);
std::string GbkToUtf8Lossy(const std::string& gbk);

// Any pair of iconv encodings; false on a byte sequence that does not convert.
bool ConvertText(const std::string& text, const char* from, const char* to, std::string& out);

bool IsAscii(const std::string& text);
bool IsValidUtf8(const char* data, std::size_t size);

}  // namespace platform
