#pragma once
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class TSYS_PrehladGridForm;

// Creates the headless overview of class nTrieda for function nFunkcia together
// with the function's parameter dialog (frmParam); nZlozka is the folder it works
// in. False after a reported failure (also when the session is read-only); what was
// created before the failure stays in pPrehlad for FreeFunkcia.
bool CreateFunkcia(int nTrieda, int nFunkcia, std::unique_ptr<TSYS_PrehladGridForm>& pPrehlad, int nZlozka);
// Frees the dialog, then the overview; false after a reported failure.
bool FreeFunkcia(std::unique_ptr<TSYS_PrehladGridForm>& pPrehlad);
// FreeFunkcia of a function made by CreateFunkcia when the scope ends, also when a
// failure leaves it.
class TSYS_FunkciaUvolni {
public:
  explicit TSYS_FunkciaUvolni(std::unique_ptr<TSYS_PrehladGridForm>& p) : pPrehlad(p) {}
  ~TSYS_FunkciaUvolni() { FreeFunkcia(pPrehlad); }
  TSYS_FunkciaUvolni(const TSYS_FunkciaUvolni&) = delete;
  TSYS_FunkciaUvolni& operator=(const TSYS_FunkciaUvolni&) = delete;

private:
  std::unique_ptr<TSYS_PrehladGridForm>& pPrehlad;
};

// One run of a function as every caller starts it: the overview's function menu,
// the record form's function menu and the main window's menu tree. The callers
// differ only in the values below.
class TSYS_FunkciaRun {
public:
  static inline const QString sPreOznacene = QStringLiteral(" pre označené záznamy ?");
  static inline const QString sPreAktualny = QStringLiteral(" pre aktuálny záznam ?");
  static inline const QString sBezZaznamov = QStringLiteral(" ?");

  int nTrieda = 0;
  int nFunkcia = 0;
  int nZlozka = 0;
  QString sNazov;  // the name in the confirmation of the bare dialog
  QString sKoniec; // the ending of that question
  // The records the function works on (0 for a group row); may raise EKolmar.
  std::function<QList<int>()> fSubjekty;
  // The lines a line function works on, in place of fSubjekty; may raise EKolmar.
  // Empty: line functions get fSubjekty like any other.
  std::function<QList<int>()> fPolozky;
  // Reports the failed creation beyond what CreateFunkcia said; may stay empty.
  QString sChybaVytvorenia;

  // Creates the function, lets the user confirm it, runs it in the function log and
  // says how it ended; always frees it and ends the progress display. True when the
  // function ran.
  bool Run();

  // A menu caption as a name: every "&" removed.
  static QString MenuNazov(const QString& sCaption);

private:
  bool Confirm(TSYS_PrehladGridForm& prehlad);
  void Execute(TSYS_PrehladGridForm& prehlad);
};
