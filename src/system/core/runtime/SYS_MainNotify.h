#pragma once

// What other parts of the system tell the main window, reached through the
// session object (SYS_Global->pMainNotify; null while no main window exists).
// Each is a direct call on the interface thread; a caller that must not wait for
// it (the dashboard's shortcuts) queues the call. A change made in a transaction
// is told only after its commit succeeded.
class TSYS_MainNotify {
public:
  virtual ~TSYS_MainNotify() = default;
  // The menu tree was changed (folders, code lists that make folders).
  virtual void ResetStrom() = 0;
  // The client's years changed (year closing and opening): the year list anew,
  // the client's current year selected and made the working year.
  virtual void ResetRok() = 0;
  // The client list anew and the current client connected again.
  virtual void ResetKlient() = 0;
  // Opens folder nZlozka as a double click in the menu tree does.
  virtual bool RunClass(int nZlozka) = 0;
  // The client dashboard, while it is shown: the VAT period and accounting-month
  // texts, the working date, the client's money and payroll figures.
  virtual void ResetDanObd() = 0;
  virtual void ResetDatum() = 0;
  virtual void StavKlienta() = 0;
};
