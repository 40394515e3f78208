/*
 * Capitalizes ASCII a to z byte by byte; every other byte passes through unchanged.
 */
#include "services/Letters.h"

namespace services {

std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace services
