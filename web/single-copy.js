// One copy of the game per browser profile: two tabs on the same lasting store would each write
// over the other's progress. A tab takes a Web Lock for as long as it lives, and only then loads
// the game; a tab that cannot get it within a moment says the game runs elsewhere and loads
// nothing. The moment allows for a reload, whose old page frees the lock as the new one asks.
function claimSingleCopy(loadGame) {
  var kWaitMs = 2000;
  if (!navigator.locks) {
    // Browsers without Web Locks play as before.
    loadGame();
    return;
  }
  var waiting = new AbortController();
  var timer = setTimeout(function () { waiting.abort(); }, kWaitMs);
  navigator.locks.request('beadshop-game', { signal: waiting.signal }, function () {
    clearTimeout(timer);
    loadGame();
    // Never settles, so the lock is held until the page goes away.
    return new Promise(function () {});
  }).catch(function () {
    window.beadshop.alreadyRunning = true;
    showProblem('beadshop is already running in another tab or window. Close it there to play here.');
  });
}
