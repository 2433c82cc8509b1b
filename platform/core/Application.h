#pragma once

namespace engine {

// What the game asks of the application around it: to quit, a frame rate to run at and a screen
// that never dims. The host reads these; the engine sets the quit request itself on a stop signal.
// A host that cannot end itself (a page cannot close its own tab) says so, and the game then
// offers no quit.
class Application {
 public:
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void setCanQuit(bool can) { canQuit_ = can; }
  bool canQuit() const { return canQuit_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  // -1 when the game asked for none.
  int targetFrameRate() const { return targetFrameRate_; }
  void setScreenNeverSleeps(bool never) { screenNeverSleeps_ = never; }
  bool screenNeverSleeps() const { return screenNeverSleeps_; }

 private:
  int targetFrameRate_ = -1;
  bool screenNeverSleeps_ = false;
  bool quitRequested_ = false;
  bool canQuit_ = true;
};

}  // namespace engine
