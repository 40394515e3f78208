#pragma once
// Which movie each form plays and when it loads it.
#include <string>

namespace services {

enum class MovieLoad { OnCreate, OnEveryShow };

struct MovieEntry {
  const char* form;
  const char* path;  // under the application directory, as the program writes it
  MovieLoad load;
};

// The entry of a form, or null for a form without a movie of its own.
const MovieEntry* FindMovieEntry(const std::string& form);

// The movie a form loads to silence its own when it closes.
inline constexpr const char* IdleMovie =
#define MOVIE(form, path, load, source)
#define IDLE_MOVIE(path, source) path
#include "services/MovieTable.inc"
#undef MOVIE
#undef IDLE_MOVIE
    ;

}  // namespace services
