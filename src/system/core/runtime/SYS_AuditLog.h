#pragma once
#include <QList>
#include <QString>
#include <functional>

// The function log: while a function runs, messages are collected as rows instead
// of message boxes, and shown together at its end.
struct TAuditRow {
  QString sTyp;    // "I", "W" or "E"
  QString sSprava; // the message, carriage returns turned into blanks
};

class TSYS_AuditLog {
public:
  void StartAudit();    // a new log: rows emptied, collecting on
  void StopAudit();     // collecting off, rows kept
  void ContinueAudit(); // collecting on, rows kept
  bool IsAudit() const { return bIsAudit; }
  void InsertMsg(const QString& sTyp, const QString& sMsg);
  // Shows the rows (modally, through the viewer the window layer installs) and
  // then empties them.
  void ShowAudit();
  // A function that ends without having written anything says why, as a warning;
  // the run it reports in then ends without the success text.
  static void NoResult(const QString& sMsg);
  bool NoResultReported() const { return bNoResult; }

  const QList<TAuditRow>& Rows() const { return aRows; }
  using TViewer = std::function<void(const QList<TAuditRow>&)>;
  void SetViewer(TViewer fViewer) { fView = std::move(fViewer); }

private:
  bool bIsAudit = false;
  bool bNoResult = false;
  QList<TAuditRow> aRows;
  TViewer fView;
};

extern TSYS_AuditLog* SYS_AuditLog;
