// Whole scripts against the started program, in a small data folder laid out
// afresh for every input: no script may crash the program or let an
// exception out of it. Steps that cannot be done (no such form) only end the
// script; long waits are cut short so an input stays quick.
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/Program.h"
#include "frontend/headless/HeadlessSession.h"
#include "frontend/headless/Script.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"

namespace {

using fuzzsupport::Check;

const char kSettings[] =
    "[UserSet]\r\nUser_Name=\xd0\xa1\xc3\xf7\r\nUser_Age=6\r\nbFullScreen=1\r\n"
    "[XHZSet]\r\nRemChinese=7\r\n";
const char kCards[] =
    "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n<data>\r\n"
    "  <list ChineseName=\"\xd0\xa1\xb9\xb7\" EnglishName=\"ZG9n\" JianJie=\"0KG5tw==\"/>\r\n"
    "  <list ChineseName=\"\xd0\xa1\xc3\xa8\" EnglishName=\"Y2F0\"/>\r\n</data>\r\n";

void Write(const char* relative, const char* text) {
  std::string bytes(text);
  fuzzsupport::Scratch().Write(relative, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                               bytes.size());
}

// Waits add up to at most a minute of the program's time.
bool Quick(const std::vector<headless::Step>& steps) {
  long total = 0;
  for (const headless::Step& step : steps) {
    if (step.fields[0] == "shot") return false;
    if (step.fields[0] == "wait") total += platform::StrToInt(step.fields[1]);
    if (step.fields[0] == "draw" && step.fields.size() > 100) return false;
  }
  return total <= 60000 && steps.size() <= 400;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string script(reinterpret_cast<const char*>(data), size);
  std::vector<headless::Step> steps;
  headless::ScriptError error;
  if (!headless::ParseScript(script, steps, error) || !Quick(steps)) return -1;
  auto& scratch = fuzzsupport::Scratch();
  Write("Data/self/Set.ini", kSettings);
  Write("Data/XML/\xe8\xae\xa4\xe8\xaf\x86\xe5\x8a\xa8\xe7\x89\xa9.xml", kCards);
  headless::SessionOptions options;
  options.appDir = scratch.Path();
  std::string failure;
  {
    fuzzsupport::NullStream transcript;
    headless::HeadlessSession session(transcript, app::StartProgram, options);
    try {
      session.RunScript(script, error);
    } catch (const std::exception& exception) {
      failure = exception.what();
    } catch (...) {
      failure = "an exception that is not std::exception";
    }
  }
  if (!failure.empty()) std::fprintf(stderr, "exception: %s\n", failure.c_str());
  Check(failure.empty(), "no exception leaves the program");
  return 0;
}
