/*
 * Builds every output of one table from a single parse, and makes all the texts before the first
 * write, so a table that LoadTable or VerifyContentXml refuses leaves the files untouched. The XML
 * text is skipped when no XML path is asked for, and WriteWhole runs the XML check on the built
 * text. An empty path in the request skips that output.
 */
#include "ContentBuild.h"

#include "ContentTable.h"
#include "ContentXml.h"
#include "MediaLists.h"
#include "OutputFile.h"

namespace content {

void BuildTable(const BuildRequest& request) {
  const auto table = LoadTable(request.table);
  const auto xml = request.xml.empty() ? std::string() : BuildContentXml(table);
  const auto speech = SpeechList(table);
  const auto pictures = PictureList(table);
  const auto items = ItemList(table);
  if (!request.xml.empty()) {
    WriteWhole(request.xml, xml, [&](const std::string& built) { VerifyContentXml(table, built); });
  }
  if (!request.speech.empty()) WriteWhole(request.speech, speech);
  if (!request.pictures.empty()) WriteWhole(request.pictures, pictures);
  if (!request.items.empty()) WriteWhole(request.items, items);
}

}  // namespace content
