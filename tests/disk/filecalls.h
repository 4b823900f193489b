#pragma once
// The file operations of this test program, seen where the program hands them
// to the C library: every open, write, flush to the disk, rename and removal
// made through a descriptor or a name. The test program defines these library
// functions itself, so calls from the record code and from Qt pass through here
// on their way to the real ones.
//
//   filecalls::startrecording();
//   save();
//   for (const FileCall& call : filecalls::stoprecording()) ...
//
// Calls on descriptors that were not opened by name (pipes, the terminal) are not seen.
#include <string>
#include <vector>

namespace n7v {

struct FileCall {
    enum Kind { Open, Write, Truncate, Sync, Rename, Remove, MakeFolder };
    Kind kind;
    std::string path;  // as the program named it; for a descriptor, the name it was opened by
    std::string target;  // the new name of a rename
    int flags = 0;  // the flags of an open
};

namespace filecalls {

void startrecording();
std::vector<FileCall> stoprecording();

}  // namespace filecalls
}  // namespace n7v
