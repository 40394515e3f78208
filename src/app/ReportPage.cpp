/*
 * Builds the parent's learning report from a JournalReport in two forms. ReportHtml puts together
 * one standalone HTML page with inline CSS, two per-day SVG bar charts, an accuracy table and a
 * table of missed items. DaysJson, AccuracyJson and MissedJson write the same figures as JSON
 * arrays. Both forms share the helpers in the anonymous namespace: Html and Json escape text, and
 * Number, Figure and Percent format numbers. Each text taken from the report or the caller passes
 * through Html or Json before it is appended. Accuracy rows list each area followed by the
 * activities whose area field equals it, in report order.
 */
#include "app/ReportPage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {
namespace {

using services::JournalReport;

// Replaces the five characters that are special in HTML text and attribute values with entities
// and copies every other byte unchanged, so UTF-8 text survives; "a<b" becomes "a&lt;b".
std::string Html(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Json(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // The unsigned copy keeps the bytes of multibyte UTF-8 characters, negative where char is
    // signed, out of the below-0x20 test.
    auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      // Eight bytes hold the backslash, 'u', four hex digits and the terminator.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Always one decimal place: 2.46 gives "2.5" and 3 gives "3.0"; used for SVG coordinates and for
// minutes in JSON.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// Whole numbers without a decimal point: "16 题", "2.5 分钟".
std::string Figure(double value) {
  // A whole value goes through to_string (16.0 gives "16"); any other value goes through Number
  // (2.5 gives "2.5").
  return value == std::floor(value) ? std::to_string(static_cast<long long>(value)) : Number(value);
}

int Percent(int right, int answers) {
  // Rounds to the nearest whole percent: 2 right out of 3 answers is 66.67, which gives 67; with
  // no answers the result is 0 instead of a division by zero.
  return answers > 0 ? static_cast<int>(std::lround(100.0 * right / answers)) : 0;
}

// "2026-12-13" → "12-13".
std::string ShortDay(const std::string& day) {
  // Drops the first five characters of any string of 10 or more characters; shorter strings come
  // back unchanged.
  return day.size() >= 10 ? day.substr(5) : day;
}

// One bar per day, a value label over the highest bar, every fifth day named.
template <class Value>
std::string BarChart(const JournalReport& report, Value value, const char* colour,
                     const std::string& unit) {
  // Geometry in SVG user units: a 720×200 view box, 40 units on the left for the axis labels, 28
  // at the bottom for day names and 16 at the top.
  const int width = 720, height = 200, left = 40, bottom = 28, top = 16;
  double most = 0;
  // most is the largest day value; zero or below is replaced by 1, so the height division never
  // divides by zero and an all-zero month draws flat bars.
  for (const auto& day : report.days) most = std::max(most, value(day));
  if (most <= 0) most = 1;
  // Each day gets an equal share of the 670-unit plot width, about 22.3 for 30 days; the max with
  // 1 keeps an empty day list from dividing by zero.
  const double slot =
      static_cast<double>(width - left - 10) / std::max<std::size_t>(report.days.size(), 1);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                    std::to_string(width) + " " + std::to_string(height) +
                    "\" width=\"100%\" role=\"img\">";
  // base is the y of the zero line (172), so bars scale into base - top = 156 units.
  const int base = height - bottom;
  svg += "<line x1=\"" + std::to_string(left) + "\" y1=\"" + std::to_string(base) + "\" x2=\"" +
         std::to_string(width - 10) + "\" y2=\"" + std::to_string(base) + "\" stroke=\"#8a7f72\"/>";
  // Only two axis labels: the maximum at the top and 0 at the base line.
  svg += "<text x=\"" + std::to_string(left - 6) + "\" y=\"" + std::to_string(top + 4) +
         "\" text-anchor=\"end\" font-size=\"12\">" + Figure(most) + "</text>";
  svg += "<text x=\"" + std::to_string(left - 6) + "\" y=\"" + std::to_string(base) +
         "\" text-anchor=\"end\" font-size=\"12\">0</text>";
  for (std::size_t i = 0; i < report.days.size(); ++i) {
    const auto& day = report.days[i];
    // With value 8 and most 16, h is 78 and the bar's top lands at 172 - 78 = 94.
    double h = (base - top) * value(day) / most;
    // Each bar fills the middle 70% of its slot, starting 15% in.
    double x = left + slot * static_cast<double>(i) + slot * 0.15;
    // The title child gives each bar a tooltip with the full date, the value and the unit.
    svg += "<rect x=\"" + Number(x) + "\" y=\"" + Number(base - h) + "\" width=\"" +
           Number(slot * 0.7) + "\" height=\"" + Number(h) + "\" fill=\"" + colour +
           "\" rx=\"2\"><title>" + Html(day.day) + ": " + Figure(value(day)) + " " + Html(unit) +
           "</title></rect>";
    // Day names go under indices 0, 5, 10, … and under the last bar, centred at x + 0.35 slot.
    if (i % 5 == 0 || i + 1 == report.days.size()) {
      svg += "<text x=\"" + Number(x + slot * 0.35) + "\" y=\"" + std::to_string(height - 8) +
             "\" text-anchor=\"middle\" font-size=\"12\">" + Html(ShortDay(day.day)) + "</text>";
    }
  }
  return svg + "</svg>";
}

// Each area in report.areas gets a bold heading row, then one indented row for every activity
// whose area equals it. An activity is listed under every heading whose name matches its area, and
// it is not listed at all when none matches.
std::string AccuracyRows(const JournalReport& report) {
  std::string rows;
  for (const auto& area : report.areas) {
    // row appends to rows by reference. The green bar is 200 units at 100%, so percent * 2 sets
    // its width: 67% gives 134 units.
    auto row = [&](const std::string& name, int answers, int right, bool heading) {
      int percent = Percent(right, answers);
      rows += std::string("<tr") + (heading ? " class=\"area\"" : "") + "><td>" + Html(name) +
              "</td><td class=\"n\">" + std::to_string(answers) + "</td><td class=\"n\">" +
              std::to_string(right) +
              "</td><td><svg xmlns=\"http://www.w3.org/2000/svg\" "
              "viewBox=\"0 0 200 16\" width=\"200\" height=\"16\"><rect width=\"200\" "
              "height=\"16\" rx=\"4\" fill=\"#f0e6d2\"/><rect width=\"" +
              std::to_string(percent * 2) + "\" height=\"16\" rx=\"4\" fill=\"#4caf50\"/></svg> " +
              std::to_string(percent) + "%</td></tr>";
    };
    row(area.area, area.answers, area.right, true);
    for (const auto& activity : report.activities) {
      // Activity rows are indented with a leading full-width space.
      if (activity.area == area.area)
        row("　" + activity.title, activity.answers, activity.right, false);
    }
  }
  return rows;
}

}  // namespace

// Writes the page top to bottom: the head with inline CSS (including print rules), a title and
// summary line, then either a note for an empty report or the four sections.
std::string ReportHtml(const JournalReport& report, const services::ChildSummary& summary,
                       const std::string& childName, const std::string& madeOn) {
  // An empty name falls back to a fixed generic form of address, used both in the page title and
  // in the heading.
  std::string who = childName.empty() ? "小朋友" : childName;
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"zh-CN\"><head><meta charset=\"utf-8\">"
      "<title>学习记录 - " +
      Html(who) +
      "</title><style>"
      "body{font-family:'Noto Sans CJK SC','Microsoft YaHei',sans-serif;color:#3b2f2f;"
      "max-width:760px;margin:24px auto;padding:0 16px}"
      "h1{color:#e0702a}h2{border-bottom:2px solid #ff8c42;padding-bottom:4px;margin-top:28px}"
      "table{border-collapse:collapse;width:100%}td,th{padding:4px 8px;text-align:left}"
      "th{background:#fff6e0}.n{text-align:right}tr.area td{font-weight:bold;background:#fffaf0}"
      "section{page-break-inside:avoid}.note{color:#7a6e62}"
      "@media print{body{margin:0}h2{break-after:avoid}}"
      "</style></head><body>\n";
  page += "<h1>📒 " + Html(who) + "的学习记录</h1>\n";
  page += "<p>共学习 " + std::to_string(summary.learningDays) + " 天，本周得到 " +
          std::to_string(summary.starsThisWeek) + " 颗星。报告生成于 " + Html(madeOn) + "。</p>\n";
  // With no records the page ends after the summary line, with no charts or tables.
  if (report.Empty()) {
    page +=
        "<p class=\"note\">还没有学习记录。做几道练习题以后，这里就会画出每天的学习情况。</p>\n";
    return page + "</body></html>\n";
  }
  // Each lambda picks the figure its chart draws: answers converted to double, or minutes as
  // stored.
  page += "<section><h2>最近 30 天每天答题数</h2>\n" +
          BarChart(
              report, [](const services::DayFigures& d) { return double(d.answers); }, "#3d8bfd",
              "题") +
          "</section>\n";
  page += "<section><h2>最近 30 天每天学习分钟</h2>\n" +
          BarChart(
              report, [](const services::DayFigures& d) { return d.minutes; }, "#ff8c42", "分钟") +
          "</section>\n";
  page +=
      "<section><h2>各部分的正确率</h2>\n<table><tr><th>部分 / 活动</th><th class=\"n\">答题"
      "</th><th class=\"n\">答对</th><th>正确率</th></tr>" +
      AccuracyRows(report) + "</table></section>\n";
  page += "<section><h2>最常答错的题</h2>\n";
  // An empty missed list gives a note instead of a table; otherwise the items are ranked 1, 2, …
  // in report order.
  if (report.missed.empty()) {
    page += "<p class=\"note\">没有答错的题，真棒！</p>";
  } else {
    page +=
        "<table><tr><th>#</th><th>题目</th><th>部分</th><th>活动</th><th class=\"n\">答错"
        "次数</th></tr>";
    int rank = 0;
    for (const auto& item : report.missed) {
      page += "<tr><td>" + std::to_string(++rank) + "</td><td>" + Html(item.item) + "</td><td>" +
              Html(item.area) + "</td><td>" + Html(item.title) + "</td><td class=\"n\">" +
              std::to_string(item.wrong) + "</td></tr>";
    }
    page += "</table>";
  }
  page += "</section>\n<p class=\"note\">这份记录只保存在这台电脑上。</p>\n";
  return page + "</body></html>\n";
}

// One object per day with short keys: d for MM-DD, n for answers, r for right and m for minutes to
// one decimal, for example {"d":"12-13","n":16,"r":14,"m":2.5}.
std::string DaysJson(const JournalReport& report) {
  std::string json = "[";
  for (const auto& day : report.days) {
    // The buffer holds only "[" until the first object is written, so a size above 1 means a comma
    // is needed.
    if (json.size() > 1) json += ",";
    json += "{\"d\":" + Json(ShortDay(day.day)) + ",\"n\":" + std::to_string(day.answers) +
            ",\"r\":" + std::to_string(day.right) + ",\"m\":" + Number(day.minutes) + "}";
  }
  return json + "]";
}

// Rows follow the same area-then-activity order as the HTML table; level is 0 for an area and 1
// for an activity under it, and the counts are raw, without a percent.
std::string AccuracyJson(const JournalReport& report) {
  std::string json = "[";
  auto row = [&](const std::string& name, int answers, int right, int level) {
    if (json.size() > 1) json += ",";
    json += "{\"name\":" + Json(name) + ",\"n\":" + std::to_string(answers) +
            ",\"r\":" + std::to_string(right) + ",\"level\":" + std::to_string(level) + "}";
  };
  for (const auto& area : report.areas) {
    row(area.area, area.answers, area.right, 0);
    for (const auto& activity : report.activities) {
      if (activity.area == area.area) row(activity.title, activity.answers, activity.right, 1);
    }
  }
  return json + "]";
}

// Keys: i for item, a for area, t for title and w for the wrong count, in report order.
std::string MissedJson(const JournalReport& report) {
  std::string json = "[";
  for (const auto& item : report.missed) {
    if (json.size() > 1) json += ",";
    json += "{\"i\":" + Json(item.item) + ",\"a\":" + Json(item.area) +
            ",\"t\":" + Json(item.title) + ",\"w\":" + std::to_string(item.wrong) + "}";
  }
  return json + "]";
}

}  // namespace app
