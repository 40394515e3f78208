#pragma once
// The command words a form's movie may send, each with its action. Forms
// compare exactly unless they say lower case. The same table tells tools
// which words a form knows.
#include <functional>
#include <string>
#include <vector>

namespace services {

enum class CommandCompare { Exact, LowerCase };

class CommandTable {
 public:
  using Action = std::function<void(const std::string& args)>;

  explicit CommandTable(CommandCompare compare = CommandCompare::Exact) : compare_(compare) {}
  void SetCompare(CommandCompare compare) { compare_ = compare; }

  // Several words may share one action.
  void On(const std::string& word, Action action);
  void On(std::initializer_list<std::string> words, const Action& action);
  // Runs the action of the word; false for a word the form does not know.
  bool Dispatch(const std::string& command, const std::string& args) const;
  bool Knows(const std::string& command) const;
  std::vector<std::string> Words() const;

 private:
  const Action* Find(const std::string& command) const;

  CommandCompare compare_;
  std::vector<std::pair<std::string, Action>> entries_;
};

std::string LowerCase(std::string text);

}  // namespace services
