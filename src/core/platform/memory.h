#pragma once
// Gives the memory the program has freed back to the system. The C library keeps
// freed memory for later allocations; after a long ranking or history has been read
// and dropped (a window closed, a save done) that can be hundreds of megabytes the
// program no longer needs.
namespace n7v {

void givebackfreememory();

}  // namespace n7v
