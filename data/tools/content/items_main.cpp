// qinghe_items: makes the item movies the item lists of qinghe_content ask for,
// once the speech they play exists.
//
//   qinghe_items --out DATA_DIR --templates SRC_DIR [--record FILE] LIST...
#include <cstdio>
#include <string>

#include "ItemMovies.h"

int main(int argc, char** argv) {
  content::ItemBuildRequest request;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    std::string* target = argument == "--out"         ? &request.dataDir
                          : argument == "--templates" ? &request.templateDir
                          : argument == "--record"    ? &request.record
                                                      : nullptr;
    if (target && i + 1 < argc) {
      *target = argv[++i];
    } else if (!target && argument.rfind("--", 0) != 0) {
      request.lists.push_back(argument);
    } else {
      request.dataDir.clear();
      break;
    }
  }
  if (request.dataDir.empty() || request.templateDir.empty()) {
    std::fprintf(
        stderr, "usage: qinghe_items --out DATA_DIR --templates SRC_DIR [--record FILE] LIST...\n");
    return 2;
  }
  try {
    content::BuildItemMovies(request);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "qinghe_items: %s\n", error.what());
    return 1;
  }
  return 0;
}
