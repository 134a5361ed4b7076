#pragma once
#include "support/TestClientDatabase.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <atomic>
#include <functional>
#include <thread>

// Waits (up to 5 s) until the backend nPid waits for a lock, watched on observer;
// false when it never did.
bool SessionWaitsForLock(TSYS_Connection& observer, int nPid);

// A second user of the same client database, working on a thread of its own with
// its own data module and error collector, so that real locks between two
// sessions can be watched from the test's thread.
class TSecondSession {
public:
  // Starts fWork on the thread, with SYS_ConnectionForm and SYS_Error of its own.
  TSecondSession(const TTestClientDatabase& db, std::function<void()> fWork);
  ~TSecondSession(); // joins
  // Waits (up to 5 s) until the session is blocked by a lock; false when it never was.
  bool WaitsForLock(TSYS_Connection& observer) const;
  void Join();

private:
  std::atomic<int> nPid{0};
  std::thread thread;
};

// A second user who takes locks first: fTake runs in a transaction of its own on a
// thread, which then holds what it locked until the backend nPid (the test's session)
// waits for a lock, or 5 s passed, and ends the transaction.
class THoldingSession {
public:
  THoldingSession(const TTestClientDatabase& db, int nPid, std::function<void()> fTake);
  // Waits (up to 5 s) until fTake has run; false when it never did.
  bool Holding() const;
  // Joins; whether nPid waited for a lock while the transaction was held.
  bool SawWait();

private:
  std::atomic<bool> bHolding{false}, bSawWait{false};
  TSecondSession session;
};
