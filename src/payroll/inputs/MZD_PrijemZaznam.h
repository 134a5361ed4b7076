#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "payroll/inputs/MZD_MesacnyVstup.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <optional>

// The incomes of one contract in one payroll month, wherever they are saved: the
// gross wages of the month (class 925) and the standing incomes carried from month
// to month (class 926), both headers of ksz.mzd_prijem_hlavicka (stale "N" and "A")
// with their lines in ksz.mzd_prijem_polozka. Headers are made by code (the
// contract's save, the month closing); a user adds, changes and deletes lines of the
// current payroll month only.
//
// A line's rate follows its wage type's rate kind and the contract's wages; leaving
// its days, hours or quantity computes the hours and the amount (DniZadane,
// HodinyZadane, MnozstvoZadane). The rate is kept to six decimals and computed with
// exact decimals, never through double.
class TMZD_PrijemZaznam : public TMZD_MesacnyVstup {
public:
  // What tells the two classes apart.
  struct TDruh {
    int nTrieda;
    const char* sStale;
    const char* sVstup; // the kind of input the refusals name ("hrubej mzdy")
    // Gross wages: dated lines, the month's working days on a chosen wage type, the
    // 13th and 14th salary in their months, the days an agreement worker is
    // registered for health insurance.
    bool bMzdy;
  };
  static const TDruh& HrubeMzdy();
  static const TDruh& PravidelnePrijmy();

  explicit TMZD_PrijemZaznam(const TDruh& druh);
  const TDruh& Druh() const { return druh; }

  static TSYS_ZaznamPopis PopisHlavicky(const TDruh& druh);
  static TSYS_ZaznamPopis PopisRiadkov(const TDruh& druh);
  // The join of the header's contract line, as "prijem_zmluva": its main-contract
  // flag, dates, kind (code and name), profession's name, unit's code and np.
  static QString SpojenieZmluvy();

  // The header's month lies before the current payroll month (or in an earlier year).
  bool Uzavrety() const override;
  // The line's date is empty or lies in the payroll month (always for standing incomes).
  bool DatumVMesiaci();
  // The line's date was left: one outside the payroll month is told at once and stays
  // as typed, the focus back on it. False then.
  bool DatumOpusteny();
  inline static const QString sMimoMesiaca = QStringLiteral("Uvedený dátum je mimo aktuálneho mesiaca !");

  // The condition of the wage-type pick (on the register's alias "subjekty") and its
  // values: gross wages offer the 13th salary in the May payroll and the 14th in the
  // November one, standing incomes neither.
  QString FilterDruhuMzdy(TSYS_Params& params) const;

  // Wage type nDm was chosen for the edited line: its days (gross wages: the working
  // days and holidays of the month's calendar), its rate by the rate kind, the hints
  // of its kind. False after a reported failure, the line as far as it was filled.
  bool VyberDruhMzdy(int nDm);
  // Machine nStroj was chosen (its unit and activity come along), or cleared (0).
  bool VyberStroj(int nStroj);

  // The line's calculators, each only while the line is edited or inserted.
  void DniZadane();
  void HodinyZadane();
  void MnozstvoZadane();

  // Hours to half hours: twice the value rounded half away from zero, halved.
  static Currency NaPolHodiny(const Currency& nHodiny);

  // The agreement days flagged "A" in the header.
  int PocetDniDohody() const;
  // Flags the days of the contract within the payroll month (the header being
  // edited); nothing else.
  void OznacCelyMesiac();

  // The rate as the line holds it, in millionths.
  static qint64 Sadzba(const TSYS_Field& f);
  // Rate nSadzba (millionths) × nPerc ÷ 100, cut down to thousandths and rounded to
  // cents: the rate a wage type's percentage pays.
  static Currency Percentom(qint64 nSadzba, const Currency& nPerc);

protected:
  bool FAfterUpdate() override;
  bool FAfterReset() override;
  bool FAfterRetrieve() override;
  bool FBeforeResetPolozka() override;
  bool FAfterResetPolozka() override;
  bool FKontrolaPolozka() override;

private:
  struct TDruhMzdy {
    QString sRefer, sTypSadzba, sTypSpec;
    Currency nPerc;
  };
  TDruhMzdy NacitajDruhMzdy(int nDm) const;
  // The working days and holidays of the header's month in the working year's calendar.
  Currency DniKalendara() const;
  // The contract's monthly working-time fund, in hours and in days.
  struct TFond {
    Currency nHodiny, nDni;
  };
  TFond Fond();

  // What the lines of one document read alike, read by its first line that asks and
  // kept for the others (the wage types are a list the session keeps): the rates by rate kind, the month's calendar
  // days, the contract's fund and, before a save's transaction, whether the payroll
  // posts into the books and whether the contract's pay is computed. Read anew for every new or opened document, and
  // when the header names another employee, contract or month, so that a change
  // another session saves is taken at the next document.
  struct TDokladu {
    int nPracovnik = -1, nZmluva = -1, nMesiac = -1;
    QHash<QString, qint64> aSadzby;
    std::optional<Currency> nDniKalendara;
    std::optional<TFond> fond;
    std::optional<bool> bUctuje; // the checks before a save's transaction
    std::optional<bool> bPocita; // the contract's pay is computed, at a new line's start
  };
  TDokladu& Dokladu() const;
  mutable TDokladu dokladu;
  int Zmluva() { return int(Pole("zmluva").AsInteger()); }
  bool Upravuje() const { return Polozka.Editing(); }
  // The rate of rate kind k for the header's contract, in millionths.
  qint64 SadzbaDruhu(const TDruhMzdy& k);
  // The dimensions the wage type's account asks for; false after a refusal.
  bool KontrolaAnalytiky();

  const TDruh& druh;

  // ---- what the lines' checks read, once for many lines
  // Whether the header's contract is computed: asked by the first of the lines posted
  // for one save, the rest of them take its answer.
  bool PocitaMzdu();
  // The flags of many contracts read at once, for the records a run saves next in the
  // same transaction: while the session writes no wage-data line, their first lines
  // take them.
  QHash<QPair<int, int>, bool> aPocitaVopred;
  quint64 nPocitaTransakcia = 0, nPocitaStav = 0;

public:
  void PocitaMzduVopred(const QList<QPair<int, int>>& aZmluvy);

private:
  // The wage type's account, the account's code and the dimensions it asks for (as
  // GetPovinnaAnalytika gives their letters): inside a run's transaction read once a
  // run, under the wage type's shared lock, until the session writes the wage types.
  struct TUcetDruhu {
    int nUcet = 0;
    QString sRefer, sAnalytika;
  };
  static TUcetDruhu UcetDruhu(int nDm);
  // The payroll posts into the books: the configuration's switch, read once a run alike.
  static bool Uctuje();
  // The same for a line's checks: before a save's transaction as the document's
  // first line read it, inside one under its lock as Uctuje reads it.
  bool UctujeDokladu();
  int nPocitaPracovnik = -1, nPocitaZmluva = -1; // the contract whose flag is kept
  bool bPocita = false;
};
