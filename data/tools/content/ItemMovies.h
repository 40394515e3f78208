#pragma once
// Item movies: every row of a table with @movie becomes FOLDER/<n>.dat, its
// QML template with the row put in. The row goes into the one line
//   property var item: ({})
// of the template, as a JSON object with the length of each sound in
// milliseconds added ("length", by column), so that a movie can pace itself
// along its speech.
#include <string>
#include <vector>

namespace content {

struct ItemBuildRequest {
  std::string dataDir;             // Data/
  std::string templateDir;         // where TEMPLATE paths start (src/)
  std::string record;              // the files made, one a line
  std::vector<std::string> lists;  // item lists written by qinghe_content --items
};

// The template with the item put in; throws TableError when the template has
// no "property var item: ({})" line or more than one.
std::string FillTemplate(const std::string& qml, const std::string& itemJson,
                         const std::string& templateName);

// Writes every item movie, removes the .dat files of each item folder that no
// row names (a movie without its row), and refuses (TableError, nothing
// written) a folder two tables fill, numbers that do not run 1..n, a sound
// that does not decode. Returns the number of files written.
int BuildItemMovies(const ItemBuildRequest& request);

}  // namespace content
