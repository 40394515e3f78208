// qinghe_content: turns a content table into the files the program reads.
//
//   qinghe_content TABLE [--xml OUT.xml] [--speech OUT.list] [--pictures OUT.list]
//
// Everything is built and checked in memory first, and the XML file is read
// back with the program's own reader before it replaces the old one, so a
// refused table leaves every output as it was.
#include <cstdio>
#include <string>

#include "ContentTable.h"
#include "ContentXml.h"
#include "MediaLists.h"
#include "OutputFile.h"

namespace {

struct Options {
  std::string table;
  std::string xml;
  std::string speech;
  std::string pictures;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    std::string* target = argument == "--xml"        ? &options.xml
                          : argument == "--speech"   ? &options.speech
                          : argument == "--pictures" ? &options.pictures
                                                     : nullptr;
    if (target && i + 1 < argc) {
      *target = argv[++i];
    } else if (!target && argument.rfind("--", 0) != 0 && options.table.empty()) {
      options.table = argument;
    } else {
      return false;
    }
  }
  return !options.table.empty();
}

void Build(const Options& options) {
  const auto table = content::LoadTable(options.table);
  const auto xml = options.xml.empty() ? std::string() : content::BuildContentXml(table);
  if (!options.xml.empty()) {
    content::WriteWhole(options.xml, xml,
                        [&](const std::string& built) { content::VerifyContentXml(table, built); });
  }
  if (!options.speech.empty()) content::WriteWhole(options.speech, content::SpeechList(table));
  if (!options.pictures.empty()) content::WriteWhole(options.pictures, content::PictureList(table));
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: qinghe_content TABLE [--xml OUT.xml] [--speech OUT.list] "
                 "[--pictures OUT.list]\n");
    return 2;
  }
  try {
    Build(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "qinghe_content: %s\n", error.what());
    return 1;
  }
  return 0;
}
