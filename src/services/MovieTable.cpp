/*
 * Builds a table mapping each form name to its movie path and load time, and looks up a form's
 * entry in it.
 */
#include "services/MovieTable.h"

namespace services {
namespace {

constexpr MovieLoad Create = MovieLoad::OnCreate;
constexpr MovieLoad EveryShow = MovieLoad::OnEveryShow;

constexpr MovieEntry Movies[] = {
#define MOVIE(form, path, load, source) {form, path, load},
#define IDLE_MOVIE(path, source)
#include "services/MovieTable.inc"
#undef MOVIE
#undef IDLE_MOVIE
};

}  // namespace

const MovieEntry* FindMovieEntry(const std::string& form) {
  for (const MovieEntry& entry : Movies) {
    // Linear search; the first entry with a matching form wins.
    if (form == entry.form) return &entry;
  }
  return nullptr;
}

}  // namespace services
