#pragma once

#include <string>

namespace vst2host
{

/** In double quotes, with a quote, a backslash and a line break escaped by a
    backslash: how the host prints a window name, so that a name with spaces
    or quotes stays one field of its line. */
std::string quoted (const std::string& text);

/** Reads back what quoted() wrote, starting at text[position] (which must be
    the opening quote); on success sets position just past the closing quote.
    False for a missing quote or an escape quoted() never writes. */
bool readQuoted (const std::string& text, std::string::size_type& position, std::string& result);

} // namespace vst2host
