#pragma once
// Files the program writes whole: the new contents go to a temporary file
// beside the old one, named ".NAME.PID.N.tmp" after the writing process, and
// take the file's name in one rename. A process killed in between leaves its
// temporary behind; the next start removes those of processes that are gone.
#include <string>

namespace platform {

// Opens a new temporary beside `target` for writing; -1 (errno set) when it
// cannot. `temporary` receives its name.
int CreateTemporaryBeside(const std::string& target, std::string& temporary);
// Flushes a folder's entries to the disk (after a rename in it).
void SyncDirectory(const std::string& directory);
// Replaces `target` by `bytes` in one step; false when it cannot, and then
// the old file is as it was and no temporary is left.
bool WriteFileAtomically(const std::string& target, const std::string& bytes);
// Removes from `folder` the temporaries of the writers above whose process
// has ended, and nothing else; gives how many it removed.
int RemoveStaleTemporaries(const std::string& folder);

}  // namespace platform
