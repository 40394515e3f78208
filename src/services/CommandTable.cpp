/*
 * Keeps command words in the order they were registered and finds an action by a linear search.
 * When the table compares in lower case, both sides are lowered first. Dispatch, Knows and Words
 * all read this same list.
 */
#include "services/CommandTable.h"

#include <algorithm>

namespace services {

std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
    // Only ASCII A to Z are lowered, so the bytes of multibyte characters pass unchanged. For
    // example, "BtnExit" becomes "btnexit".
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : static_cast<char>(c);
  });
  return text;
}

void CommandTable::On(const std::string& word, Action action) {
  entries_.emplace_back(word, std::move(action));
}

void CommandTable::On(std::initializer_list<std::string> words, const Action& action) {
  for (const std::string& word : words) On(word, action);
}

const CommandTable::Action* CommandTable::Find(const std::string& command) const {
  std::string key = compare_ == CommandCompare::LowerCase ? LowerCase(command) : command;
  // Duplicate words are all kept, and the first one registered wins.
  for (const auto& [word, action] : entries_) {
    std::string candidate = compare_ == CommandCompare::LowerCase ? LowerCase(word) : word;
    if (candidate == key) return &action;
  }
  return nullptr;
}

bool CommandTable::Dispatch(const std::string& command, const std::string& args) const {
  const Action* action = Find(command);
  if (!action) return false;
  (*action)(args);
  return true;
}

bool CommandTable::Knows(const std::string& command) const {
  return Find(command) != nullptr;
}

std::vector<std::string> CommandTable::Words() const {
  std::vector<std::string> words;
  for (const auto& entry : entries_) words.push_back(entry.first);
  return words;
}

}  // namespace services
