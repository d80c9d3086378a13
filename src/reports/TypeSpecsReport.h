#pragma once
// The type-specifications report: the unit types the browser lists, in the
// listed order, one line each, 50 to a page under the column titles.
#include <string>
#include <vector>

namespace reports {

// The report's lines, without their ends. entries are type keys of the
// equipment table (class glyph, blank, 19 name characters, record number);
// classHeading and orderHeading are the texts of the selected class ("All"
// or a class name) and sort order ("Description", "Melee", ...). Paged for
// the printer, each page but the last and the whole end with a line holding
// a form feed and a new page repeats the column titles; unpaged, the titles
// stand once and no form feed is written.
std::vector<std::string> TypeSpecsReportLines(const std::vector<std::string>& entries, const std::string& classHeading,
                                              const std::string& orderHeading, bool paged);

// The report's bytes as printed: paged, every line ended by CR LF.
std::string TypeSpecsReportText(const std::vector<std::string>& entries, const std::string& classHeading,
                                const std::string& orderHeading);

// Asks for the destination and sends the report of entries there; a failure
// is told once, after the close.
void PrintTypeSpecs(const std::vector<std::string>& entries, const std::string& classHeading,
                    const std::string& orderHeading);

}  // namespace reports
