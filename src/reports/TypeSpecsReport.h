#pragma once
// The type-specifications report: the unit types the browser lists, in the
// listed order, one line each, 50 to a page under the column titles.
#include <string>
#include <vector>

namespace reports {

// The report's bytes. entries are type keys of the equipment table (class
// glyph, blank, 19 name characters, record number); classHeading and
// orderHeading are the texts of the selected class ("All" or a class name)
// and sort order ("Description", "Melee", ...). Every line ends with CR LF;
// each page but the last and the whole end with a form-feed line.
std::string TypeSpecsReportText(const std::vector<std::string>& entries, const std::string& classHeading,
                                const std::string& orderHeading);

// Asks for the destination and sends the report of entries there; a failure
// is told once, after the close.
void PrintTypeSpecs(const std::vector<std::string>& entries, const std::string& classHeading,
                    const std::string& orderHeading);

}  // namespace reports
