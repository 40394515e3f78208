// qinghe_content: turns a content table into the files the program reads.
//
//   qinghe_content TABLE [--xml OUT.xml] [--speech OUT.list] [--pictures OUT.list]
//                        [--items OUT.list]
//
// A refused table leaves every output as it was; the message names the file,
// line and column.
#include <cstdio>
#include <string>

#include "ContentBuild.h"

namespace {

bool ParseOptions(int argc, char** argv, content::BuildRequest& request) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    std::string* target = argument == "--xml"        ? &request.xml
                          : argument == "--speech"   ? &request.speech
                          : argument == "--pictures" ? &request.pictures
                          : argument == "--items"    ? &request.items
                                                     : nullptr;
    if (target && i + 1 < argc) {
      *target = argv[++i];
    } else if (!target && argument.rfind("--", 0) != 0 && request.table.empty()) {
      request.table = argument;
    } else {
      return false;
    }
  }
  return !request.table.empty();
}

}  // namespace

int main(int argc, char** argv) {
  content::BuildRequest request;
  if (!ParseOptions(argc, argv, request)) {
    std::fprintf(stderr,
                 "usage: qinghe_content TABLE [--xml OUT.xml] [--speech OUT.list] "
                 "[--pictures OUT.list] [--items OUT.list]\n");
    return 2;
  }
  try {
    content::BuildTable(request);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "qinghe_content: %s\n", error.what());
    return 1;
  }
  return 0;
}
