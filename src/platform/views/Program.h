#pragma once
// TProgram: the root view. It owns the driver reference, reads input from the
// driver and turns it into events (double clicks and mouse auto-repeat are
// made here, timed by the driver's clock), keeps the one pending event of
// PutEvent, runs idle work and repaints the whole view tree when the screen is
// dirty, just before it waits for input.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/screen/Driver.h"
#include "platform/views/Group.h"

namespace tv {

class TDeskTop;

class TProgram : public TGroup {
 public:
  explicit TProgram(screen::Driver& screenDriver);
  ~TProgram() override;

  static TProgram* application;
  static TDeskTop* deskTop;
  static TView* menuBar;
  static TView* statusLine;

  // Creates the menu bar (row 0), the desktop (rows 1 to H-2) and the status
  // line (row H-1) through the factories, once. A derived class calls it in
  // its constructor before it uses them; Run and NextEvent call it too.
  void Init();
  // Runs the application's own modal loop until something ends it.
  void Run();

  // The next event: the pending one first, then the driver's input. Idle work
  // and the repaint run before the driver is asked. False when no input came.
  virtual bool NextEvent(TEvent& event);
  // The driver's next input event within timeoutMs, without idle work, a
  // repaint or the pending event: for a wait that looks at the keyboard
  // now and then. With askHook, the test hook (onInputDrained) is asked
  // once when nothing came, as if the program waited. False when nothing
  // came.
  bool PollEvent(TEvent& event, int timeoutMs, bool askHook);
  void PostEvent(const TEvent& event);
  virtual void Idle();
  void HandleEvent(TEvent& event) override;
  const TPalette& GetPalette() const override;

  // Repaints every view back to front, places the cursor, flushes.
  void Redraw();
  static void Invalidate();
  static bool Invalid();
  // Lays the views out again for the driver's new size and repaints.
  void Resize();

  // The least screen the views need. On a smaller one the views keep a
  // layout of at least this size but are not shown: the screen holds only
  // notice(the screen's size), centred, and input is dropped except
  // quitKey, which ends the program as a quit request does. Set by the
  // application before Init.
  void SetLeastSize(TPoint least, std::uint16_t quitKey, std::function<std::string(TPoint)> notice);
  bool TooSmall() const;
  // True once quitKey ended the program while the screen was too small.
  bool QuitWhileTooSmall() const { return quitWhileTooSmall_; }

  // The view, or nullptr (and the view deleted) when Valid(cmValid) refuses it.
  TView* ValidView(TView* view);

  // True once a signal asked the program to end or the terminal went away:
  // from then on every modal loop ends at once, the application's last.
  static bool QuitRequested() { return quitRequested_; }
  // Whether the screen shows colours (true while there is no application).
  static bool ShowsColours() { return application == nullptr || application->driver.Colours() > 0; }

  screen::Driver& driver;
  // Called when the driver has no input although the program would wait for
  // it (only the memory driver does that). Tests use it to feed a script one
  // event at a time; the driver is asked once more after it returns.
  static std::function<void()> onInputDrained;

 protected:
  virtual TView* InitMenuBar(TRect r) = 0;
  virtual TView* InitStatusLine(TRect r) = 0;
  virtual TDeskTop* InitDeskTop(TRect r) = 0;

 private:
  bool Translate(const screen::InputEvent& in, TEvent& event);
  // What input does while the screen is too small: quitKey quits, the rest
  // is dropped; false when nothing is to be handled.
  bool TranslateTooSmall(const screen::InputEvent& in, TEvent& event);
  void PlaceCursor();
  void DrawNotice();
  // The driver's size, grown to the least size.
  TPoint LayoutSize() const;

  static bool quitRequested_;
  bool initialised_ = false;
  std::optional<TEvent> pending_;
  TPoint least_;
  std::uint16_t quitKey_ = 0;
  std::function<std::string(TPoint)> notice_;
  bool quitWhileTooSmall_ = false;
  // Mouse state for double clicks and auto-repeat.
  std::uint8_t held_ = 0;
  TPoint lastWhere_;
  TPoint lastDownWhere_;
  std::uint8_t lastDownButtons_ = 0;
  std::uint64_t lastDownMs_ = 0;
  bool lastWasDouble_ = false;
  bool haveLastDown_ = false;
  std::uint64_t nextAutoMs_ = 0;
  std::uint64_t lastAutoMs_ = 0;
};

}  // namespace tv
