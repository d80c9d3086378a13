#pragma once
// TGroup: a view that owns subviews. Insertion order is the drawing order
// (first at the back), the Tab order and the order of the data record.
#include <functional>
#include <vector>

#include "platform/views/View.h"

namespace tv {

enum class Phase : std::uint8_t { Focused, PreProcess, PostProcess };

class TGroup : public TView {
 public:
  explicit TGroup(const TRect& bounds);
  ~TGroup() override;  // deletes every subview

  void Insert(TView* view);                   // takes ownership, on top
  void InsertBefore(TView* view, TView* target);
  void Remove(TView* view);                   // gives ownership back
  void Delete(TView* view);                   // removes and deletes
  const std::vector<TView*>& Subviews() const { return subviews_; }
  TView* First() const { return subviews_.empty() ? nullptr : subviews_.front(); }
  TView* Last() const { return subviews_.empty() ? nullptr : subviews_.back(); }
  TView* FirstThat(const std::function<bool(TView*)>& test) const;

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t state, bool enable) override;
  void ChangeBounds(const TRect& bounds) override;

  // Focus among the subviews, in insertion order.
  bool FocusNext(bool forwards);
  void SetCurrent(TView* view);
  // Makes the topmost visible, selectable, enabled subview current (or none).
  void ResetCurrent();
  // Moves a subview to the end of the order: drawn last, on top of the others.
  void BringToFront(TView* view);

  // Runs view as a modal view of this group until EndModal; returns the
  // ending command. Nests.
  std::uint16_t ExecView(TView* view);
  std::uint16_t Execute() override;
  void EndModal(std::uint16_t command) override;
  // Asks the subviews in order; stops at the first refusal.
  bool Valid(std::uint16_t command) override;

  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

  TView* current = nullptr;
  Phase phase = Phase::Focused;
  std::uint16_t endState = 0;

 private:
  TView* FindNext(bool forwards) const;
  bool Contains(const TView* view) const;
  // Whether view, one of the subviews when changes_ was seen, still is one:
  // a walk over a copy of the subviews skips those that left meanwhile.
  bool StillContains(const TView* view, std::uint64_t seen) const;
  void DrawShadow(const TView* view);

  std::vector<TView*> subviews_;
  std::uint64_t changes_ = 0;  // of subviews_: every insertion, removal and move
};

}  // namespace tv
