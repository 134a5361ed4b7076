#pragma once
#include "money/UCT_PenaznyZaznam.h"

// A cash document (class 21, ksz.pokladnicne_doklady_hlavicka with its lines in
// ksz.pokladnicne_doklady_polozka), wherever it is saved: money that entered (typ
// "P", a receipt, operations I + P R S) or left (typ "V", an expenditure, U - V Z T)
// one cash desk. The partner, the dates and the rate are the header's.
//
// A new document belongs to the desk whose folder it is in: it takes the desk, its
// currency with the currency's unit count, the working date and the year's control
// statement code of cash documents; in the main currency its rate is 1 for 1 unit.
// A line with a VAT code holds the tax base; its VAT record adds the VAT on top.
// suma_dokl is the sum of the lines without VAT code and of base and VAT of the VAT
// records, recounted from the stored rows at every save and every line deletion.
// A receipt is rounded by its "+" line "Zaokrúhlenie" (exactly that text) when the
// year rounds invoices; no receipt is saved in a year without a rounding template.
//
// A saved line keeps the registers in step, in its save's transaction: an I or U
// line its payment record (and the line takes its amounts back from it), any other
// line its VAT record while the document's VAT period is open; an R or Z line, and
// an I or U line paying an advance invoice, its advance record; an inserted S or T
// line draws its amount from its advance. A deleted line takes its records along
// and gives back what it drew.
class TUCT_PokladnaZaznam : public TUCT_PenaznyZaznam {
public:
  static constexpr int nTrieda = 21;
  static inline const QString sZaokruhlenie = QStringLiteral("Zaokrúhlenie");

  TUCT_PokladnaZaznam();

  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  bool Prijmovy() { return Pole("TYP").AsString().trimmed() == QLatin1String("P"); }
  // suma_dokl and suma_dokl_cm from the stored lines and VAT records; false after a
  // reported failure.
  bool PrepocitajHlavicku() override;
  // The header's sums at its save: moved by the one new line the save writes (and its
  // VAT record) when that is all it writes of the lines; else PrepocitajHlavicku.
  bool PrepocitajHlavickuUlozenia();
  // The rounding line of receipt nDoklad at rate nKurz for nPocetMeny units, and the
  // totals again; false after a reported failure.
  bool ZaokruhliDoklad(int nDoklad, const Currency& nKurz, const Currency& nPocetMeny);
  // The code a control statement code becomes on a document of the type: a receipt
  // keeps D1, D2 and XX, an expenditure B3, C2 and XX; any other is D2 or B3.
  static QString KodKVTypu(const QString& sKod, bool bPrijmovy);
  // The control statement block is used in the working year.
  static bool PouzivaKV();


protected:
  // In the order a save runs them: the header with its partner, its lines, and what
  // follows a moved date.
  bool FAfterReset() override;
  bool FKontrola() override;
  void NastavPartnera(int nPartner) override;
  bool FBeforeUpdate() override;
  bool FBeforeResetPolozka() override;
  bool FAfterResetPolozka() override;
  bool FKontrolaPolozka() override;
  bool FBeforeUpdatePolozka() override;
  bool FAfterUpdate() override;

private:
  bool bZmenilDatum = false; // the running save moves the document to another date
  bool KontrolaDatumu();

  // ---- the year's shared accounts asked in a new document's first trip
protected:
  // Every save rounds the document by the template of the year's shared accounts:
  // a new document asks them in its first trip (a stored one's saves ask them ahead
  // by the saves before).
  QList<TSYS_Connection::TRead> CitaniaUlozenia() const override;
};
