#pragma once
#include <QString>
#include <functional>

// The frame every payroll function of the period runs in: its transaction, the
// year's lock and state rows read under it, the checks of the payroll state that
// the function needs, its phases behind the progress window, its outcome in the
// function log and the dashboard told at the end. Only the closings move the
// state; the frame reads it. A phase of the work sets its caption with
// TSYS_Teplomer::Popis and the position back at 1, and row i of n with
// TSYS_Teplomer::Pozicia(0, 100, i, n).
class TMZD_FunkciaMiezd {
public:
  // How one function's frame differs from another's.
  struct TVariant {
    int nFunkcia = 0;
    bool bZamkni = false;   // the year's lock, then its rows read FOR UPDATE
    bool bRazitko = false;  // the payroll month must still be the dialog's
    QString sPredRok;       // the previous payroll year not closed; empty: not checked
    QString sAktRok;        // the current payroll year closed; empty: not checked
    QString sMesiac13;      // month 13 refused (bVyzaduje13: required); empty: not checked
    bool bVyzaduje13 = false;
    bool bStavKlienta = false; // the dashboard is told, whatever the outcome
  };
  // The variant of payroll function nFunkcia; one of nFunkcia 0 and no checks for a
  // function that has none.
  static const TVariant& Variant(int nFunkcia);

  // The function's own texts: its start (ending in " ..."), its success and failure.
  struct TTexty {
    QString sZaciatok;
    QString sUspech;
    QString sNeuspech;
    QString sTeplomer; // the progress caption at the start; empty: the start text
  };
  // What the dialog gives the frame: the payroll month it read when it opened, and
  // the year of the state checks (0: the working year).
  struct TDialog {
    int nAktMes = 0;
    int nRok = 0;
  };

  // Runs fPraca in the frame of variant v: a failed check or any error raised by
  // the work is told as its text followed by the failure text and rolls back all
  // of the outermost transaction, also of a caller this run is nested in; fUvolni
  // (may be empty) frees what the work writes through before the transaction ends.
  // True when no failure was reported.
  static bool Spusti(const TVariant& v, const TTexty& t, const TDialog& d, const std::function<void()>& fPraca,
                     const std::function<void()>& fUvolni = {});

private:
  // The lock and the locked reads of the working year's rows; raises when one fails
  // (the failure reported).
  static void Zamkni();
  // The state checks of variant v in their order for year nRok (0: the working
  // year), of which the payroll month nMesiac was read: raises the first failed
  // one's text. nAktMes is the dialog's month stamp.
  static void Skontroluj(const TVariant& v, int nRok, int nMesiac, int nAktMes);
};
