#pragma once

namespace vellit::host {

// Runs the desktop application until its window is gone; returns the exit status.
// Requires GTK to be initialised.
int runApplication(int argc, char** argv);

}  // namespace vellit::host
