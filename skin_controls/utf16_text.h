// Text in the form that GDI+ and OLE take.
#pragma once

#include <string>
#include <vector>

namespace skin {

// Converts from the system's ANSI code page. The result holds the terminating zero too; it is
// empty, with null data, if the text can't be converted.
std::vector<wchar_t> TextToUtf16(const std::string& text);

}  // namespace skin
