/*
 * Runs work in a second database session on its own thread, so a test can watch real locks. The
 * thread and the test share only atomic values, and lock waits are found by polling pg_locks.
 */
#include "support/SecondSession.h"

#include <QThread>

TSecondSession::TSecondSession(const TTestClientDatabase& db, std::function<void()> fWork)
    : thread([this, &db, fWork = std::move(fWork)] {
        // Both objects live on the thread's stack, so the pointers to them are cleared before they
        // end. db is held by reference and must outlive the thread.
        TSYS_ConnectionForm module;
        TSYS_Error error;
        SYS_ConnectionForm = &module;
        SYS_Error = &error;
        db.Connect(module.SQLConnect);
        nPid = module.SQLConnect.Value(QStringLiteral("SELECT pg_backend_pid()")).toInt();
        fWork();
        SYS_ConnectionForm = nullptr;
        SYS_Error = nullptr;
      }) {}

TSecondSession::~TSecondSession() { Join(); }

void TSecondSession::Join() {
  // Makes a repeated Join harmless, as when the destructor follows SawWait.
  if (thread.joinable())
    thread.join();
}

bool TSecondSession::WaitsForLock(TSYS_Connection& observer) const {
  // A pid of 0 means not connected yet; this allows 250 x 20 ms for it, before the lock wait
  // starts its own 5 s.
  for (int i = 0; i < 250 && nPid == 0; ++i)
    QThread::msleep(20);
  return nPid != 0 && SessionWaitsForLock(observer, nPid);
}

bool SessionWaitsForLock(TSYS_Connection& observer, int nPid) {
  for (int i = 0; i < 250; ++i) {
    if (observer.Value(QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_locks WHERE pid = :pid AND NOT granted)"),
                       {{QStringLiteral("pid"), nPid}})
            .toBool())
      return true;
    QThread::msleep(20);
  }
  return false;
}

THoldingSession::THoldingSession(const TTestClientDatabase& db, int nPid, std::function<void()> fTake)
    : session(db, [this, nPid, fTake = std::move(fTake)] {
        SYS_ConnectionForm->FBeginTransaction();
        fTake();
        // Set only after fTake returns, so a test that sees it knows the locks are taken.
        bHolding = true;
        // Can watch from inside the open transaction, since pg_locks shows the current state, not
        // a snapshot.
        bSawWait = SessionWaitsForLock(SYS_ConnectionForm->SQLConnect, nPid);
        SYS_ConnectionForm->FEndTransaction();
      }) {}

bool THoldingSession::Holding() const {
  for (int i = 0; i < 500 && !bHolding; ++i)
    QThread::msleep(10);
  return bHolding;
}

bool THoldingSession::SawWait() {
  // Joined first, so the flag is final when read.
  session.Join();
  return bSawWait;
}
