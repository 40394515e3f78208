#pragma once
// A freed screen leaves behind font engines nothing draws with any more,
// each with the glyphs it drew, and free memory scattered through the heap,
// where the allocator keeps it. Once things have settled both are given back.

namespace qt {

// Releases them a moment after the last call, so a run of screens freed one
// after another costs one release.
void ReleaseMemorySoon();
// Releases them now.
void ReleaseMemory();

}  // namespace qt
