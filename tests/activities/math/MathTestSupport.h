#pragma once
// Shared set-up of the math tests: a fresh program state for each test, queued
// draws written as the values they produce, seeded runs for properties, and
// our own tables read as rows of cells.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ProgramState.h"
#include "platform/Random.h"
#include "services/Shell.h"

namespace mathtest {

inline const std::string kAppDirUrl = "C|/qinghe/";

class MathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ResetRandom();
    platform::ResetModuleStates();
    services::Shell().AppDirUrl = kAppDirUrl;
  }
  void TearDown() override {
    platform::ResetRandom();
    platform::ResetModuleStates();
  }

  // Every reseed of the makers takes the next seed of a fixed sequence.
  static void SeedRuns(std::uint32_t first) {
    platform::SetRandSeed(first);
    platform::SetRandomizeSource([seed = first]() mutable {
      seed = seed * 2654435761u + 12345u;
      return seed;
    });
  }
};

// The queued draw that makes a draw over from..to give value.
inline int Offset(int value, int from) {
  return value - from;
}

// Queues the draws, runs the maker and checks it took exactly those draws.
template <class Maker>
void RunWithDraws(const std::vector<int>& draws, Maker maker) {
  platform::ClearQueuedDraws();
  platform::QueueDraws(draws);
  maker();
  EXPECT_EQ(platform::QueuedDrawCount(), 0u) << "the maker took fewer draws than queued";
}

// The parts of `text` between separators, empty ones left out.
inline std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

// The rows of one of our tables (a path in the source tree), each cut into its
// tab-separated cells: every line after the header, but blank lines and lines
// starting with '#' or '@'. A row without `cells` cells fails the test and is
// left out.
inline std::vector<std::vector<std::string>> ReadTableRows(const std::string& path,
                                                           std::size_t cells) {
  std::ifstream in(std::string(QINGHE_SOURCE_DIR) + "/" + path);
  if (!in) ADD_FAILURE() << "cannot read " << path;
  std::vector<std::vector<std::string>> rows;
  bool header = true;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#' || line[0] == '@') continue;
    if (header) {
      header = false;
      continue;
    }
    auto row = Split(line, '\t');
    if (row.size() != cells) {
      ADD_FAILURE() << "not " << cells << " cells in " << path << ": " << line;
      continue;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Pearson's statistic of counts against an even spread over `cells` outcomes.
inline double ChiSquareAgainstEven(const std::map<std::string, int>& counts, int cells) {
  int total = 0;
  for (const auto& [outcome, count] : counts) total += count;
  double expected = static_cast<double>(total) / cells;
  double statistic = (cells - static_cast<int>(counts.size())) * expected;
  for (const auto& [outcome, count] : counts) {
    statistic += (count - expected) * (count - expected) / expected;
  }
  return statistic;
}

// Far beyond the 1-in-a-million point of five degrees of freedom (about 36), yet
// a key stuck on one outcome of four scores in the thousands.
constexpr double kEvenSpreadBound = 45.0;

// An independent reading of the expression: numbers, the four operators with
// their precedence, and brackets.
class ExpressionReader {
 public:
  explicit ExpressionReader(std::string text) : text_(std::move(text)) {}

  int Read() {
    int value = Sum();
    if (position_ != text_.size()) throw std::runtime_error("unread text: " + text_);
    return value;
  }
  bool exact = true;

 private:
  bool Take(const std::string& token) {
    if (text_.compare(position_, token.size(), token) != 0) return false;
    position_ += token.size();
    return true;
  }
  int Sum() {
    int value = Product();
    while (true) {
      if (Take("＋")) {
        value += Product();
      } else if (Take("－")) {
        value -= Product();
      } else {
        return value;
      }
    }
  }
  int Product() {
    int value = Factor();
    while (true) {
      if (Take("×")) {
        value *= Factor();
      } else if (Take("÷")) {
        int divisor = Factor();
        if (divisor == 0 || value % divisor != 0) {
          exact = false;
          return value;
        }
        value /= divisor;
      } else {
        return value;
      }
    }
  }
  int Factor() {
    if (Take("(")) {
      int value = Sum();
      if (!Take(")")) throw std::runtime_error("unclosed bracket: " + text_);
      return value;
    }
    std::size_t start = position_;
    while (position_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[position_])))
      ++position_;
    if (start == position_) throw std::runtime_error("no number at " + text_.substr(start));
    return std::stoi(text_.substr(start, position_ - start));
  }

  std::string text_;
  std::size_t position_ = 0;
};

}  // namespace mathtest
