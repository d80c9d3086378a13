#pragma once
// Names of the files the program keeps beside another one.
#include <string>
#include <string_view>

namespace sys {

// The directory part of path with its final slash; "" for a bare name.
std::string DirectoryPrefix(const std::string& path);
// 16 hexadecimal digits from the system's random source: part of a name
// nobody can guess, and so cannot plant a file or a link under ahead.
std::string UnguessableSuffix();
// "." + path's own name + suffix, in path's directory: a hidden file beside
// it, e.g. ".GAME3.SAV.journal".
std::string HiddenNameBeside(const std::string& path, std::string_view suffix);

}  // namespace sys
