#pragma once
// TView: the base of everything on the screen. A view has bounds in its
// owner's coordinates, options, state, an event mask and a palette that maps
// its colour indexes through the owner chain to screen attributes.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/views/DrawBuffer.h"
#include "platform/views/Event.h"
#include "platform/views/Geometry.h"
#include "platform/views/Palette.h"

namespace tv {

class TGroup;

// State flags.
enum : std::uint16_t {
  sfVisible = 0x0001,
  sfCursorVis = 0x0002,
  sfCursorIns = 0x0004,
  sfShadow = 0x0008,
  sfActive = 0x0010,
  sfSelected = 0x0020,
  sfFocused = 0x0040,
  sfDragging = 0x0080,
  sfDisabled = 0x0100,
  sfModal = 0x0200,
  sfExposed = 0x0800,
};

// Option flags.
enum : std::uint16_t {
  ofSelectable = 0x0001,
  ofTopSelect = 0x0002,
  ofFirstClick = 0x0004,
  ofFramed = 0x0008,
  ofPreProcess = 0x0010,
  ofPostProcess = 0x0020,
  ofTileable = 0x0080,
  ofCenterX = 0x0100,
  ofCenterY = 0x0200,
  ofCentered = 0x0300,
  ofValidate = 0x0400,
};

// Grow modes: which edges follow the owner when it changes size.
enum : std::uint8_t {
  gfGrowLoX = 0x01,
  gfGrowLoY = 0x02,
  gfGrowHiX = 0x04,
  gfGrowHiY = 0x08,
  gfGrowAll = 0x0F,
  gfGrowRel = 0x10,
};

// Drag modes.
enum : std::uint8_t {
  dmDragMove = 0x01,
  dmDragGrow = 0x02,
  dmLimitLoX = 0x10,
  dmLimitLoY = 0x20,
  dmLimitHiX = 0x40,
  dmLimitHiY = 0x80,
  dmLimitAll = 0xF0,
};

// The framework's own commands.
enum : std::uint16_t {
  cmValid = 0,
  cmQuit = 1,
  cmError = 2,
  cmMenu = 3,
  cmClose = 4,
  cmZoom = 5,
  cmResize = 6,
  cmNext = 7,
  cmPrev = 8,
  cmOK = 10,
  cmCancel = 11,
  cmYes = 12,
  cmNo = 13,
  cmDefault = 14,
  // Broadcasts.
  cmReceivedFocus = 50,
  cmReleasedFocus = 51,
  cmCommandSetChanged = 52,
  cmScrollBarChanged = 53,
  cmScrollBarClicked = 54,
  cmSelectWindowNum = 55,
  cmListItemSelected = 56,
  cmRecordHistory = 60,
  cmGrabDefault = 61,
  cmReleaseDefault = 62,
};

class TView {
 public:
  explicit TView(const TRect& bounds);
  virtual ~TView();
  TView(const TView&) = delete;
  TView& operator=(const TView&) = delete;

  // Drawing.
  virtual void Draw();
  void DrawView();  // marks the screen for redrawing if the view is exposed
  virtual const TPalette& GetPalette() const;
  // Maps a colour pair (low byte normal, high byte highlight) to attributes.
  std::uint16_t GetColor(std::uint16_t color) const;
  // Maps one palette index through this view and its owners to an attribute.
  std::uint8_t MapColor(std::uint8_t index) const;
  void WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buf);
  void WriteLine(int x, int y, int w, int h, const TDrawBuffer& buf);
  void WriteChar(int x, int y, std::uint8_t ch, std::uint8_t color, int count);
  void WriteStr(int x, int y, std::string_view str, std::uint8_t color);

  // Events.
  virtual void HandleEvent(TEvent& event);
  void ClearEvent(TEvent& event);
  bool GetEvent(TEvent& event);  // from the application's queue
  void PutEvent(const TEvent& event);
  // Puts a command event (infoPtr = info) into the application's queue.
  void PutCommand(std::uint16_t command, void* info = nullptr);
  bool MouseInView(TPoint global) const;
  bool MouseEvent(TEvent& event, std::uint16_t mask);  // waits for the next mouse event of mask

  // Geometry.
  TRect GetBounds() const;
  TRect GetExtent() const;  // 0,0,size
  TRect GetClipRect() const;
  TPoint MakeGlobal(TPoint local) const;
  TPoint MakeLocal(TPoint global) const;
  void Locate(const TRect& bounds);
  void MoveTo(int x, int y);
  void GrowTo(int w, int h);
  virtual void ChangeBounds(const TRect& bounds);
  virtual void CalcBounds(TRect& bounds, TPoint delta);
  virtual void SizeLimits(TPoint& min, TPoint& max);
  void DragView(TEvent& event, std::uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize);

  // State.
  virtual void SetState(std::uint16_t state, bool enable);
  bool GetState(std::uint16_t state) const { return (state_ & state) == state; }
  std::uint16_t State() const { return state_; }
  void Select();
  bool Focus();
  void Show();
  void Hide();
  void MakeFirst();
  bool Exposed() const;

  // Cursor, in the view's coordinates.
  void SetCursor(int x, int y);
  void ShowCursor();
  TPoint CursorPos() const { return cursor_; }

  // Modal execution and validation.
  virtual std::uint16_t Execute();
  virtual void EndModal(std::uint16_t command);
  virtual bool Valid(std::uint16_t command);

  // Data exchange: the view's part of its dialog's data record.
  virtual std::size_t DataSize();
  virtual void GetData(void* rec);
  virtual void SetData(const void* rec);

  virtual std::uint16_t GetHelpCtx();
  TView* NextView() const;  // the next subview of the owner, or nullptr
  TView* TopView() const;   // the innermost modal view

  // The global command set.
  static bool CommandEnabled(std::uint16_t command);
  static void EnableCommand(std::uint16_t command);
  static void DisableCommand(std::uint16_t command);
  static void EnableCommands(std::initializer_list<std::uint16_t> commands);
  static void DisableCommands(std::initializer_list<std::uint16_t> commands);
  // Enables every command (the state at start; tests begin from it).
  static void EnableAllCommands();
  // True once after the set changed; the program's idle time broadcasts
  // cmCommandSetChanged when it is.
  static bool TakeCommandSetChanged();

  TGroup* owner = nullptr;
  TPoint origin;
  TPoint size;
  std::uint16_t options = 0;
  std::uint16_t eventMask = evMouseDown | evKeyDown | evCommand;
  std::uint8_t growMode = 0;
  std::uint8_t dragMode = dmLimitLoY;
  std::uint16_t helpCtx = 0;

 protected:
  // Global offset of this view and the part of its extent that every owner
  // leaves visible, in screen coordinates; false when it is not exposed.
  bool GlobalClip(TPoint& offset, TRect& clip) const;

  std::uint16_t state_ = sfVisible;
  TPoint cursor_;
  static TView* topView_;  // the view ExecView is running, innermost

 private:
  // Writes h rows of w cells from buf, row r from cell r * stride on.
  void WriteRows(int x, int y, int w, int h, const TDrawBuffer& buf, int stride);
};

// Sends an event to a view and returns the infoPtr it answered with (a view
// that handles the event clears it and may store an answer in infoPtr);
// nullptr when the view is null or nobody handled it.
void* Message(TView* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr);

}  // namespace tv
