#pragma once
// ExecDialog: runs a modal view that it owns. The view is disposed of when
// ExecDialog returns, and also when something throws on the way, so no
// dialog is left behind or leaks.
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/views/Group.h"

namespace tv {

// Runs view (which may be nullptr: cmCancel) in group; the command that
// ended it.
template <typename V>
std::uint16_t ExecDialog(TGroup& group, std::unique_ptr<V> view) {
  return group.ExecView(view.get());
}

// Runs view in group, then hands it with the command that ended it to read,
// which takes what the user entered before the view goes; read's result.
template <typename V, typename Read>
decltype(auto) ExecDialog(TGroup& group, std::unique_ptr<V> view, Read&& read) {
  const std::uint16_t result = group.ExecView(view.get());
  return std::forward<Read>(read)(*view, result);
}

}  // namespace tv
