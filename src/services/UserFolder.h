#pragma once
// Where the program keeps what it writes for the child: Set.ini, the learning
// journal, saved report pages and drawings. A portable application folder
// keeps them in its own Data/self, as long as the user may write there; an
// installed one, which the user may not write, keeps them in
// $XDG_DATA_HOME/qinghe/ (~/.local/share/qinghe/ by default), where the first
// start copies the shipped Set.ini as it is. Every writer asks here.
#include <string>

namespace services {

// The folder, with its trailing separator; chosen once per run of the program
// (and then cleared of temporaries that killed saves left behind).
const std::string& UserFolder();
// A file in that folder.
std::string UserFile(const std::string& name);

}  // namespace services
