#pragma once
// The two addresses the main menu opens in the default browser: the
// program's own pages, shipped in the data folder so they open offline.
namespace app {

inline constexpr const char* WebSitePage = "Data/web/index.html";
inline constexpr const char* MorePage = "Data/web/more.html";

}  // namespace app
