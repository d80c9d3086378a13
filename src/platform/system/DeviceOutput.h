#pragma once
// A report to a character device, such as a printer port: written without
// blocking, each wait for the device bounded by the report's time limit and
// ended by a quit request (OutputWait.h), so an offline printer cannot
// freeze the program.
#include <memory>
#include <string>

#include "platform/system/File.h"
#include "platform/system/TextFile.h"

namespace sys {

// The device opened as file, by name (which a wait's notice shows). Its
// Write is one fault-seam Write, its Close the file's Close.
std::unique_ptr<OutputDevice> MakeDeviceOutput(File file, std::string name);

}  // namespace sys
