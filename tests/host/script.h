#pragma once

#include <istream>
#include <string>
#include <vector>

namespace vindral::host {

/// Splits at blanks outside double quotes. Throws `CommandError` for a quote that is left open.
std::vector<std::string> SplitWords(const std::string& line);

/// Runs one command a line, up to the first that fails. Empty lines and those that start with "#"
/// are passed over.
bool RunScript(std::istream& script);

}  // namespace vindral::host
