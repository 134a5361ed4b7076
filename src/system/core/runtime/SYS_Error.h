#pragma once
#include <QString>
#include <stdexcept>

// The error collector: every information, warning and failure of the system goes
// through it. It remembers whether a failure or a warning was reported since the
// last Reset; the transaction calls commit or roll back by Failed().
class TSYS_Error {
public:
  void Reset();
  bool SetInfo(const QString& sMsg);
  bool SetWarning(const QString& sMsg);
  bool SetFail(const QString& sMsg);
  bool Failed() const { return bIsError; }
  bool Warning() const { return bIsWarning; }
  // The flags of a whole function run: set by every failure (warning) since the
  // function log started, not cleared by the per-record transaction begins.
  bool RunFailed() const { return bRunFailed; }
  bool RunWarning() const { return bRunWarning; }
  void ResetRun() {
    bRunFailed = false;
    bRunWarning = false;
  }
  // A run nested in whatever ran before it (a function that a dialog or another
  // function starts) is judged by what it reports itself: an earlier failure of the
  // session must not make a later run look failed. The enclosing run gets its own
  // flags back, with those of the nested run added.
  class TNestedRun {
  public:
    explicit TNestedRun(TSYS_Error& e) : rError(e), bFailed(e.bRunFailed), bWarning(e.bRunWarning) { e.ResetRun(); }
    ~TNestedRun() {
      rError.bRunFailed = rError.bRunFailed || bFailed;
      rError.bRunWarning = rError.bRunWarning || bWarning;
    }
    TNestedRun(const TNestedRun&) = delete;
    TNestedRun& operator=(const TNestedRun&) = delete;

  private:
    TSYS_Error& rError;
    bool bFailed;
    bool bWarning;
  };

private:
  void Report(const QString& sTyp, const QString& sMsg);
  bool bIsError = false;
  bool bIsWarning = false;
  bool bRunFailed = false;
  bool bRunWarning = false;

public:
  // The failure of an operation that has ended while the next one runs (a document of
  // a posting run whose commit's answer came with the next one's first trip): the
  // run's failure, reported, but not the failure of the operation running now.
  bool SetFailOfEarlier(const QString& sMsg);
};

// Per thread: the program runs on one thread; tests run a second session on another.
extern thread_local TSYS_Error* SYS_Error;

// A failure of an operation: an exception with a Slovak text, caught once at the
// operation's top and reported through SYS_Error.
class EKolmar : public std::runtime_error {
public:
  explicit EKolmar(const QString& sMsg);
  QString Text() const { return sText; }

private:
  QString sText;
};

// A silent abort: ends the operation without a message.
class EAbort : public std::exception {
public:
  const char* what() const noexcept override { return "abort"; }
};

// "<context>\r\rChybové hlásenie:\r<cause>": the one form of every caught failure.
QString FailText(const QString& sContext, const QString& sCause);
// The text of any caught exception (EKolmar, std::exception or unknown).
QString ExceptionText(std::exception_ptr p);
