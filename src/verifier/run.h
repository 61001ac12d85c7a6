#pragma once

#include <string>
#include <vector>

// One whole run for the command-line arguments (after the program's name):
// points, task input, contestant output, jury answer. Returns after a normal
// end; every failure that no guard takes is raised to the caller.
void runVerifier(const std::vector<std::string>& arguments);
