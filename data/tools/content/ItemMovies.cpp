/*
 * Builds the item movies from the lists that ItemList writes, where each line names a target file,
 * a QML template and the row's JSON. BuildItemMovies reads every list and refuses a folder filled
 * by two lists, a repeated path, or numbered files that do not run 1..n. It then makes every file
 * in memory: each template is read once, the JSON gets a "length" object from SpeechOf and
 * LengthMs, and FillTemplate puts it into the item line. Only then are the files written, stale
 * movies removed and the record written.
 */
#include "ItemMovies.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "ContentTable.h"
#include "MediaLists.h"
#include "OutputFile.h"
#include "platform/SoundFile.h"

namespace content {
namespace {

namespace fs = std::filesystem;

constexpr const char* ItemLine = "property var item: ({})";

std::string ReadWhole(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw TableError(path + ": cannot read the file");
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

struct Item {
  std::string path;  // FOLDER/<n>.dat, or FOLDER/<name> from a column
  std::string templatePath;
  std::string json;
  std::string list;  // the list it came from, for messages
};

// The "speech" object of an item's JSON: column -> sound path.
std::vector<std::pair<std::string, std::string>> SpeechOf(const std::string& json) {
  std::vector<std::pair<std::string, std::string>> sounds;
  // ItemList writes the speech object last and JsonString escapes quotes inside values, so the
  // last match is the real one. 11 is the length of the searched text, which leaves at on the
  // first key's quote or on the closing brace.
  const auto start = json.rfind(",\"speech\":{");
  if (start == std::string::npos) return sounds;
  std::size_t at = start + 11;
  // Keys and values are JSON strings made by JsonString; sound paths hold no quote.
  while (at < json.size() && json[at] == '"') {
    const auto keyEnd = json.find('"', at + 1);
    const auto valueStart = json.find('"', keyEnd + 1);
    const auto valueEnd = json.find('"', valueStart + 1);
    if (keyEnd == std::string::npos || valueStart == std::string::npos ||
        valueEnd == std::string::npos)
      break;
    sounds.emplace_back(json.substr(at + 1, keyEnd - at - 1),
                        json.substr(valueStart + 1, valueEnd - valueStart - 1));
    at = valueEnd + 1;
    if (at < json.size() && json[at] == ',') ++at;
  }
  return sounds;
}

long long LengthMs(const std::string& file) {
  platform::SoundInfo info;
  if (!platform::ProbeSoundFile(file, info) || info.rate <= 0)
    throw TableError(file + ": the item's sound is missing or does not decode");
  // Whole milliseconds, rounded down: 44100 frames at 22050 Hz give 2000.
  return info.frames * 1000 / info.rate;
}

std::string WithLengths(const Item& item, const std::string& dataDir) {
  std::string lengths = ",\"length\":{";
  bool first = true;
  for (const auto& [column, sound] : SpeechOf(item.json)) {
    lengths += (first ? "" : ",") + JsonString(column) + ":" +
               std::to_string(LengthMs(dataDir + "/" + sound));
    first = false;
  }
  lengths += "}";
  std::string json = item.json;
  // Inserted before the item's final brace, so ..."speech":{"A":"s/x.mp3"}} becomes
  // ..."speech":{...},"length":{"A":2000}}. An item without speech gets an empty length object.
  json.insert(json.size() - 1, lengths);
  return json;
}

std::vector<Item> ReadList(const std::string& list) {
  std::vector<Item> items;
  std::istringstream lines(ReadWhole(list));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    const auto first = line.find('\t');
    const auto second = first == std::string::npos ? first : line.find('\t', first + 1);
    if (second == std::string::npos) throw TableError(list + ": malformed item line: " + line);
    items.push_back({line.substr(0, first), line.substr(first + 1, second - first - 1),
                     line.substr(second + 1), list});
  }
  return items;
}

// "<n>.dat": a numbered item movie.
bool IsNumbered(const std::string& file) {
  // Needs at least one character before ".dat". The digit test passes only when the first
  // non-digit is the dot, so "12.dat" is numbered while "a.dat" and "1a.dat" are not.
  const auto dot = file.size() >= 5 ? file.size() - 4 : 0;
  if (dot == 0 || file.compare(dot, 4, ".dat") != 0) return false;
  return file.find_first_not_of("0123456789") == dot;
}

}  // namespace

std::string FillTemplate(const std::string& qml, const std::string& itemJson,
                         const std::string& templateName) {
  const auto at = qml.find(ItemLine);
  if (at == std::string::npos || qml.find(ItemLine, at + 1) != std::string::npos)
    throw TableError(templateName + ": an item template holds the line \"" + ItemLine + "\" once");
  // ItemLine has 23 characters, so open is the "{". The result keeps "(" and ")" around the JSON,
  // giving ({...}).
  const auto open = at + std::string(ItemLine).size() - 3;  // the "{}" inside "({})"
  return qml.substr(0, open) + itemJson + qml.substr(open + 2);
}

int BuildItemMovies(const ItemBuildRequest& request) {
  // Folder -> the list that fills it, and its item numbers.
  std::map<std::string, std::string> owner;
  std::map<std::string, std::set<int>> numbers;
  std::map<std::string, std::set<std::string>> extensions;  // of every movie of a folder
  std::set<std::string> paths;
  std::vector<Item> items;
  for (const auto& list : request.lists) {
    for (auto& item : ReadList(list)) {
      const auto slash = item.path.rfind('/');
      const std::string folder = item.path.substr(0, slash);
      auto [it, fresh] = owner.emplace(folder, list);
      if (!fresh && it->second != list)
        throw TableError(folder + ": item movies from two tables, " + it->second + " and " + list);
      const std::string file = item.path.substr(slash + 1);
      if (!paths.insert(item.path).second) throw TableError(item.path + ": two items make it");
      if (IsNumbered(file)) numbers[folder].insert(std::stoi(file));
      extensions[folder].insert(fs::path(file).extension().string());
      items.push_back(std::move(item));
    }
  }
  for (const auto& [folder, set] : numbers) {
    // A set is sorted and holds no repeats, so a smallest of 1 and a largest equal to the count
    // mean exactly 1..n. {1,2,4} fails because 4 is not 3, and a "0.dat" fails on its start.
    if (*set.begin() != 1 || *set.rbegin() != static_cast<int>(set.size()))
      throw TableError(folder + ": item movies must run 1.." + std::to_string(set.size()));
  }
  // Everything is made before anything is written.
  std::map<std::string, std::string> templates;
  std::vector<std::pair<std::string, std::string>> outputs;
  // Every template read and sound probe happens in this loop, so a refusal here leaves the data
  // folder untouched.
  for (const auto& item : items) {
    auto found = templates.find(item.templatePath);
    if (found == templates.end()) {
      found =
          templates
              .emplace(item.templatePath, ReadWhole(request.templateDir + "/" + item.templatePath))
              .first;
    }
    outputs.emplace_back(item.path, FillTemplate(found->second, WithLengths(item, request.dataDir),
                                                 item.templatePath));
  }
  int written = 0;
  std::set<std::string> made;
  for (const auto& [path, bytes] : outputs) {
    // made takes every output whatever WriteWhole returns, so the cleanup below keeps it.
    if (WriteWhole(request.dataDir + "/" + path, bytes)) ++written;
    made.insert(path);
  }
  // A movie without its row goes: a file of the folder with the extension of its movies.
  for (const auto& [folder, list] : owner) {
    // Only files with an extension used by this folder's movies are removed; other files stay.
    for (const auto& entry : fs::directory_iterator(request.dataDir + "/" + folder)) {
      const std::string name = folder + "/" + entry.path().filename().string();
      if (extensions[folder].count(entry.path().extension().string()) && !made.count(name))
        fs::remove(entry.path());
    }
  }
  if (!request.record.empty()) {
    std::string record;
    // Because made is a set, the record lists paths in sorted order rather than list order.
    for (const auto& path : made) record += path + "\n";
    WriteWhole(request.record, record);
  }
  return written;
}

}  // namespace content
