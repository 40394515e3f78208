#pragma once
// Files of the data build appear whole or not at all: each is written to a
// temporary name beside its place and renamed over it.
#include <functional>
#include <string>

namespace content {

// Leaves the file alone (and its time) when it already holds these bytes;
// returns whether it wrote. `check` runs on the temporary file before the
// rename and may throw to keep the old file. Throws TableError on I/O errors.
bool WriteWhole(const std::string& path, const std::string& bytes,
                const std::function<void(const std::string&)>& check = {});

}  // namespace content
