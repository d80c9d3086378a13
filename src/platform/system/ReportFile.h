#pragma once
// A report to a file. The text is held until Close, then written whole as
// a new file in that directory and renamed onto the name (WriteNewFile):
// an existing file's other names (hard links) keep their contents, and a
// failed write leaves the old file as it was and a new name free.
#include <sys/stat.h>

#include <memory>
#include <string>

#include "platform/system/TextFile.h"

namespace sys {

// The report to path, which names no file yet (existing null) or the
// regular file whose status is *existing. An existing file must be one the
// user may write; the new one keeps its permission bits, and its owner and
// group as ReplaceFile keeps them. A new file gets the bits open(2) would
// give it, and never replaces a file that appeared meanwhile. Where the
// directory takes no new file, a file with this one name is written in
// place as a plain open would; one with other names is refused, and
// Cause() then says why. Each Write and Close counts as one for the fault
// seam; Close also makes the calls of writing the new file, and writes
// nothing after a failed Write.
std::unique_ptr<OutputDevice> MakeReportFile(const std::string& path, const struct stat* existing);

}  // namespace sys
