// A user who reads each real message box and closes it.
#pragma once

#include <string>
#include <vector>

namespace test {

// Each as "icon|caption|text". A child process reports them too.
inline std::vector<std::string> shownBoxes;

// For the calling thread's boxes, from now on.
void AnswerMessageBoxes();

}  // namespace test
