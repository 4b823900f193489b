#pragma once
// How the program's pictures reach an X display, chosen before the application
// connects to it.
//
//   sendimagesoverconnection();   // before QApplication is made
//   QApplication app(argc, argv);
namespace n7v {

// Repaints go to the X server through the program's connection instead of shared
// memory. With shared memory, a repaint of a place shown a moment before first
// waits for the server to have read it: a round trip that wakes Qt's reader thread
// too. The title's ticker repaints its line three times a second, and a game its
// key line at every key; a line is a few tens of kilobytes, which the connection
// takes at once, with no answer to wait for.
void sendimagesoverconnection();

}  // namespace n7v
