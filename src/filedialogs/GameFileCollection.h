#pragma once
// TGameFileCollection: the file list's entries in the order the list shows
// them: files by name, then directories by name, then ".." last. Names are
// compared as if upper-cased (DOS names had one case), equal ones byte-wise;
// an entry whose name is already present is refused.
#include <vector>

#include "filedialogs/GameFileRec.h"
#include "platform/views/Collections.h"

namespace filedialogs {

class TGameFileCollection : public tv::TSortedCollection<TGameFileRec> {
 public:
  TGameFileCollection() : tv::TSortedCollection<TGameFileRec>(false) {}

  int Compare(const TGameFileRec& key1, const TGameFileRec& key2) const override;

  // The base's InsertAll, with the items first put in Compare's order by a
  // key made once per item (its kind and its upper-cased name), so that the
  // base finds them in order and sorts nothing.
  void InsertAll(std::vector<TGameFileRec> items);
};

}  // namespace filedialogs
