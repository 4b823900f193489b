#pragma once
// The program's memory and the system's pages. Memory the program has freed goes
// back to the system: the C library keeps freed memory for later allocations, and
// after a long ranking or history has been read and dropped (a window closed, a
// save done) that can be tens of megabytes the program no longer needs. A long list
// about to be filled gets its pages ahead, in few calls.
//
//   keepfreememoryreturnable();   // once, at start-up
//   givebackfreememory();         // after a save's rows are gone
//   givebackfreememorylater();    // in a window's destructor: once it has let go of everything
//   mapbeforefilling(rows.data(), bytes);   // a long list about to be written whole
#include <cstddef>

namespace n7v {

// One heap for every thread, as the C library can give back the free pages of its
// main heap but hardly those of the heaps it makes for other threads; the record
// readers' threads allocate little.
void keepfreememoryreturnable();

void givebackfreememory();
// The same once the events queued so far have run.
void givebackfreememorylater();

// Memory about to be written whole gets its pages from the system a megabyte at a
// time, rather than by one fault for each page as it is first written: under a
// virtual machine a fault can cost ten microseconds, and a long ranking's rows take
// thousands of pages. Blocks under a megabyte are left alone.
void mapbeforefilling(void* begin, std::size_t bytes);

}  // namespace n7v
