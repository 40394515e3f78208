// Content files read into lists and queried by XPath, at three sizes to show
// the growth: loading is one parse plus one decode per record.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/Application.h"
#include "platform/Control.h"
#include "services/ContentReader.h"

namespace {

namespace fs = std::filesystem;

std::string Key(int i) {
  return "字" + std::to_string(i);
}

// The benchmark's files, removed when the program ends.
struct BenchDir {
  BenchDir() : path(fs::temp_directory_path() / ("qinghe-bench-" + std::to_string(::getpid()))) {
    fs::create_directories(path);
    platform::App().SetAppDir(path.string() + "/");
  }
  ~BenchDir() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

// A content file of `count` records whose fields are all Base64, written once.
const std::string& ContentFile(int count) {
  static BenchDir dir;
  static std::map<int, std::string> files;
  auto found = files.find(count);
  if (found != files.end()) return found->second;
  fs::path path = dir.path / ("content" + std::to_string(count) + ".xml");
  std::ofstream out(path, std::ios::binary);
  out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n";
  std::string text = services::EncodeField("天地玄黄，宇宙洪荒。日月盈昃，辰宿列张。");
  for (int i = 0; i < count; ++i) {
    out << "  <list HanZi=\"" << services::EncodeField(Key(i)) << "\" PinYin=\""
        << services::EncodeField("tiān dì xuán huáng") << "\" Text=\"" << text << "\"/>\n";
  }
  out << "</root>\n";
  return files.emplace(count, path.string()).first->second;
}

void BM_FillListFromXml(benchmark::State& state) {
  int count = static_cast<int>(state.range(0));
  const std::string& file = ContentFile(count);
  platform::ListBox list(nullptr, "lbList");
  services::XmlDocument document;
  for (auto _ : state) {
    services::FillListFromXml(file, document, list, "list", "HanZi");
    benchmark::DoNotOptimize(list.Count());
  }
  if (list.Count() != count) state.SkipWithError("the list is not full");
  state.SetComplexityN(count);
}
BENCHMARK(BM_FillListFromXml)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// One attribute of the last record, found by its encoded key.
void BM_ReadNodeAttribute(benchmark::State& state) {
  int count = static_cast<int>(state.range(0));
  services::XmlDocument document;
  document.LoadFile(ContentFile(count));
  std::string xpath = "list[@HanZi=\"" + services::EncodeField(Key(count - 1)) + "\"]";
  for (auto _ : state) {
    std::string pinyin = services::ReadNodeAttribute(document, xpath, "PinYin");
    benchmark::DoNotOptimize(pinyin);
  }
  if (services::ReadNodeAttribute(document, xpath, "PinYin") != "tiān dì xuán huáng") {
    state.SkipWithError("the record was not found");
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_ReadNodeAttribute)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
