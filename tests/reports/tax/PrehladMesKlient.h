#pragma once
#include "reports/tax/MZD_PrehladMesVstZaklad.h"
#include "reports/tax/REP_MZDPrehladMesForm.h"
#include "support/ClientSession.h"
#include "support/EDaneSpustac.h"
#include "support/ModalWindow.h"
#include "support/TempHome.h"

#include <QDateTime>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

// The monthly tax statement's dialog over a client whose data are written straight
// into their tables: the firm "Ryba s.r.o." (a legal person) of working year nRok,
// the payroll configuration of the year with the pay day sDenVyp, the account
// SK31 1100 0000 0029 4512 3456 and the legal form "s.r.o.", the payroll month
// nMesiac; computed pay and deductions of wage types "470" to "474" of any month.
// The program folder is a temporary one with its XML folder, the clock stands at
// 5 July 2026, the client database is "ryba_2026", and the e-filing launcher is a
// script of the test that keeps the arguments it was given.
struct TPrehladMesKlient {
  explicit TPrehladMesKlient(int nRok = 2026, int nMesiac = 6, const char* sDenVyp = "15");
  ~TPrehladMesKlient();

  // A computed pay of month nMesiac of the working year: gross income, tax advance
  // and tax bonus.
  void Vypocet(int nMesiac, const char* sBrutto, const char* sDan, const char* sBonus = "0");
  // A deduction line of wage type sDruh ("470" to "474") put into month nMesiac.
  void Zrazka(int nMesiac, const char* sDruh, const char* sSuma);
  // A computed pay of month nMesiac of year nRok with only the withholding tax sZvldan.
  void Zrazena(int nRok, int nMesiac, const char* sZvldan);
  // The payroll configuration's bank: a new record whose code is sKod.
  void Banka(const char* sKod);
  // The dialog as the launcher opens it (FInit), on the month nMesiac (1 to 12),
  // the file handed to the Java launcher.
  TREP_MZDPrehladMesForm& Otvor(int nMesiac);
  // The files of the program folder's XML folder, by name.
  QStringList Subory() const;
  // What the e-filing launcher was given, once it has run (empty when it did not).
  QString Odovzdane() const { return spustac.Odovzdane(); }

  TClientSession t;
  TTempHome home;
  TEDaneSpustac spustac{home.Path()};
  int nRok;
  TREP_MZDPrehladMesForm f;

private:
  int Register(int nZlozka, const QString& sRefer, int nRokRegistra = 0);
  QString sOldRok, sOldDatabaza, sOldLogin;
};

// The next review form of the statement, of class F (a review form of any year by
// default), confirmed with Enter in its first amount as the user does.
template <class F = TMZD_PrehladMesVstZaklad>
void PotvrdFormular() {
  OnModalWindow([](QWidget* p) {
    auto* vst = qobject_cast<F*>(p);
    ASSERT_NE(vst, nullptr);
    QTest::keyClick(vst->edtSuma[0], Qt::Key_Return);
  });
}
