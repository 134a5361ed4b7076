#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>

class TSYS_DataSet;
class TSYS_DokladZaznam;
class TSYS_Zaznam;

// The records of the sample client firm, so that each module shows a few real ones:
// code lists (activity, unit, partner groups, a machine, a foreign currency with its
// rate, the equity account, posting templates, a bank account and a cash desk),
// partners with valid Slovak numbers, a VAT identification, internal documents and
// an input and an output VAT document posted by the posting run, the ledger's
// take-over of the journal, an advance of the opening state, the statement
// layouts and a payment order. What every new
// client is delivered with (the analytic accounts, the VAT codes with their
// accounts, the constant symbols, the banks, the tax offices) the sample uses as it
// is and does not add.
//
// Everything is written through the modules' own records, without a window, as a
// user's save with its checks and side effects, in the working year of the open
// client; a lookup set by code brings what its pick in the form brings, through
// the record's own routine for it. The statements have small layouts of their own (a balance sheet, a profit
// and loss account, the closing statements of a business and of a micro entity)
// over the accounts the documents post to. A record that is there already (found by its code or, for numbered
// documents, by its text) is taken as it is, so that a second run adds nothing and
// a run broken off is completed by the next one.
class TSYS_VzoroveZaznamy {
public:
  TSYS_VzoroveZaznamy();
  ~TSYS_VzoroveZaznamy();

  // Writes what is missing; false after a reported failure (what was saved before
  // it stays: each record has its own transaction).
  bool Zapis();

private:
  using TPolia = QList<std::pair<const char*, QVariant>>;
  using TVyber = QList<std::pair<const char*, int>>; // lookup prefix and record
  struct TRiadok {
    TPolia aPolia;
    TVyber aVyber;
  };

  void Ciselniky();
  void Ucty();
  void PenazneUcty();
  void Partneri();
  void Kontacie();
  void InterneDoklady();
  void DanoveDoklady();
  void Zaloha();
  void DanovyDokladZalohy();
  void Faktury();
  void ZalohovaFaktura();
  void InaPohladavka();
  void PrijataFaktura();
  void PrijataZalohovaFaktura();
  void InyZavazok();
  void PlatobnyPrikaz();
  void BankovyVypis();
  void PokladnicneDoklady();
  void Prevzatie();
  void Vykazy();

  // The record of folder nZlozka with code sRefer (or, when sRefer is empty, with
  // text sNazov) in any year, so that a later working year gets no second set; 0
  // when there is none.
  static int Najdi(int nZlozka, const QString& sRefer, const QString& sNazov = QString());
  // A delivered record of folder nZlozka by its code; raises when it is missing.
  static int Dodany(int nZlozka, const QString& sRefer);
  // A new record of class nTrieda in folder nZlozka with these fields and lookup
  // picks (and lines, for a class with lines), saved; the record found by its code
  // when it exists.
  int Zaznam(int nTrieda, int nZlozka, const QString& sRefer, const QString& sNazov, const TPolia& aPolia,
             const TVyber& aVyber = {}, const QList<TRiadok>& aRiadky = {});
  // A new record of class nTrieda in folder nZlozka; raises when the class or folder
  // refuses it.
  static std::unique_ptr<TSYS_Zaznam> Novy(int nTrieda, int nZlozka);
  // The same for a class of TZaznam (a document's, with lines).
  template <class TZaznam>
  static std::unique_ptr<TZaznam> Novy(int nTrieda, int nZlozka);
  // Appends a line to document z; raises when the document refuses it.
  static void NovyRiadok(TSYS_DokladZaznam& z);
  // Saves the record; raises when the save is refused.
  static int Uloz(TSYS_Zaznam& z, const QString& sCo);
  static void Nastav(TSYS_DataSet& ds, const TPolia& aPolia);
  // The lookups of ds set to the records given, with their codes and names.
  static void Vyber(TSYS_DataSet& ds, const TVyber& aVyber);
  // Posts the documents aDoklady of class nTrieda that have no journal lines yet, as
  // the bulk posting of their overview does, without building it.
  static void Zauctuj(int nTrieda, const QList<int>& aDoklady);
  // The date of day nDen of month nMesiac in the working year.
  QDate Datum(int nMesiac, int nDen) const { return QDate(nRok, nMesiac, nDen); }
  // The pairing symbol of the working year's invoice number n: the year and three digits.
  QString Parznak(int n) const { return QString::number(nRok) + QString::number(n).rightJustified(3, QLatin1Char('0')); }

  int nRok = 0;
  int nOkruh = 0, nUtvar = 0, nBanka = 0, nMena = 0, nSkupinaDod = 0, nSkupinaOdb = 0;
  int nPokladnica = 0, nBanka221 = 0, nOdberatelia = 0, nDodavatelia = 0;
  int nImanie = 0, nMaterial = 0, nSluzby = 0, nTrzby = 0;
  int nPrenajimatel = 0, nDodavatel = 0, nOdberatel = 0;
  int nKontDod = 0, nKontOdb = 0, nKontZaokr = 0;
};
