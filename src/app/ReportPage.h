#pragma once
// The learning report as a parent keeps it: one standalone, printable HTML
// page with its charts drawn in inline SVG, and the same figures as JSON for
// the report screen's movie.
#include <string>

#include "services/Journal.h"

namespace app {

// `childName` may be empty; every text is escaped.
std::string ReportHtml(const services::JournalReport& report, const services::ChildSummary& summary,
                       const std::string& childName, const std::string& madeOn);

// JSON arrays for the movie.
std::string DaysJson(const services::JournalReport& report);
std::string AccuracyJson(const services::JournalReport& report);
std::string MissedJson(const services::JournalReport& report);

}  // namespace app
