#pragma once
// Text encodings of the line file: UTF-8 is what we write; older files come in Windows-1250,
// the 8-bit code page of Czech systems.
#include <string>
#include <string_view>

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no cut-off sequences.
bool JePlatneUtf8(std::string_view paText);

// Windows-1250 to UTF-8; the five bytes the code page leaves undefined become U+FFFD.
std::string Cp1250NaUtf8(std::string_view paText);
// The same appended to paVystup.
void PridatCp1250NaUtf8(std::string& paVystup, std::string_view paText);
