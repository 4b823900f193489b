#pragma once
// The file operations of this test program, seen where the program hands them
// to the C library: every open, write, flush to the disk, rename and removal
// made through a descriptor or a name. The test program defines these library
// functions itself, so calls from the record code and from Qt pass through here
// on their way to the real ones.
//
//   filecalls::startRecording();
//   save();
//   for (const FileCall& call : filecalls::stopRecording()) ...
//
//   filecalls::killBeforeChange(12);   // this process dies at its 12th file change from now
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

void startRecording();
std::vector<FileCall> stopRecording();

// Changes made so far by this process: opens for writing, writes, cuts, flushes,
// renames, removals and new folders.
long long changes();
// Kills this process (SIGKILL) just before its `n`-th change from now, so the
// first n - 1 are done and the n-th is not; 0 disarms.
void killBeforeChange(long long n);

}  // namespace filecalls
}  // namespace n7v
