/*
 * Carries out one movement of one asset card, inside a run that first locks the year's state and
 * then the card. VytvorPohybKarty refuses a closed period, TBeh reads the card under its row lock,
 * and Spusti picks the case by the name of the dialog's page. The cases work from two sources that
 * must not be confused: v holds what the dialog passed, c holds the card as it was before the
 * movement. Changes to the card go through the record that Uprav opens, while accounting effects
 * become new records, by Zaznam for a movement and by Stornuj for a reversal. A failed check or
 * save throws EKolmar, which leaves the case at once, so checks stand before the writes they
 * protect.
 */
#include "assets/movements/MAJ_PohybKarty.h"

#include "assets/period/MAJ_ArchivZaznam.h"
#include "assets/period/MAJ_BehSpracovania.h"
#include "assets/cards/MAJ_KartyZaznam.h"
#include "assets/period/MAJ_ObdobieMajetku.h"
#include "assets/depreciation/MAJ_OdpisyZaznam.h"
#include "assets/movements/MAJ_UctDoklZaznam.h"

#include "accounting/posting/UCT_JUInterneZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <memory>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The statements written here go through this one connection. Rows taken with FOR UPDATE are held
// by its transaction, so an update of them sent over another connection would wait for it.
TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// Class numbers for the class variables used below: "vyradeny" of a machine and "doba" of a
// depreciation group.
constexpr int nTriedaStrojov = 18, nTriedaSkupin = 500;

const char* const sChybaZaznamu = "Chyba pri uložení účtovného dokladu karty majetku !";

// The card as the run read it under its row lock, before the movement.
struct TKarta {
  // The amounts and links of the card before the movement. Its pohyb part is the template from
  // which Zaznam builds the accounting record.
  TMAJ_OdpisovanaKarta k;
  QString sDSposob, sStroj;
  // Stays an invalid date while the card has no datum_vyr.
  QDate dVyradenie;
  Currency nUMesacny;
};

// Locks the card's row and reads it in one statement, so the values cannot change between the
// reading and the lock. Missing links come back as 0, which is why the cases test them with > 0.
TKarta ZamkniKartu(int nKarta) {
  // The lock names k alone: PostgreSQL refuses FOR UPDATE on the nullable side of an outer join,
  // and od and st are such sides. The columns are read by position below, so a new one belongs at
  // the end or shifts the indexes.
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT trim(s.refer), trim(coalesce(od.refer, '')), coalesce(k.odbor, 0), coalesce(k.utvar, 0), "
                     "coalesce(k.okruh, 0), coalesce(k.pracovnik, 0), coalesce(k.stroj, 0), "
                     "trim(coalesce(st.refer, '')), trim(coalesce(k.d_sposob, '')), "
                     "coalesce(k.u_vst_cena, 0)::numeric(19,4), coalesce(k.u_opravky, 0)::numeric(19,4), "
                     "coalesce(k.u_zost_cena, 0)::numeric(19,4), coalesce(k.u_od11, 0)::numeric(19,4), "
                     "coalesce(k.u_mesacny, 0)::numeric(19,4), k.datum_vyr "
                     "FROM ksz.maj_karty k JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu "
                     "LEFT JOIN ksz.subjekty od ON od.cislo_subjektu = k.odbor "
                     "LEFT JOIN ksz.subjekty st ON st.cislo_subjektu = k.stroj "
                     "WHERE k.cislo_subjektu = :k FOR UPDATE OF k"),
      {{QStringLiteral("k"), nKarta}});
  if (r.RowCount() == 0)
    throw EKolmar(S("Chyba pri uložení karty majetku !"));
  TKarta c;
  c.k.nCislo = nKarta;
  c.k.sRefer = r.AsString(0, 0);
  c.k.sOdbor = r.AsString(0, 1);
  TMAJ_Pohyb& p = c.k.pohyb;
  p.nKarta = nKarta;
  p.nOdbor = int(r.AsInteger(0, 2));
  p.nUtvar = int(r.AsInteger(0, 3));
  p.nOkruh = int(r.AsInteger(0, 4));
  p.nPracovnik = int(r.AsInteger(0, 5));
  p.nStroj = int(r.AsInteger(0, 6));
  c.sStroj = r.AsString(0, 7);
  c.sDSposob = r.AsString(0, 8);
  c.k.nVstCena = r.AsCurrency(0, 9);
  c.k.nOpravky = r.AsCurrency(0, 10);
  c.k.nZostCena = r.AsCurrency(0, 11);
  c.k.nOd11 = r.AsCurrency(0, 12);
  c.nUMesacny = r.AsCurrency(0, 13);
  if (!r.IsNull(0, 14))
    c.dVyradenie = r.AsDate(0, 14);
  return c;
}

// One run's card record and the card as read.
class TBeh {
public:
  // The order of the members matters: c is initialised before the body runs, so the card is
  // already locked when its record is prepared. v is kept as a reference, so the caller's input
  // must outlive this object.
  TBeh(int nKarta, const TMAJ_VstupPohybu& vstup) : v(vstup), c(ZamkniKartu(nKarta)) {
    PripravKartuSpracovania(karta);
  }
  void Spusti();

private:
  const TMAJ_VstupPohybu& v;
  TKarta c;
  TMAJ_KartyZaznam karta;

  // The card retrieved and in editing, for the case's new values.
  TMAJ_KartyZaznam& Uprav() {
    // Reads the card again into the record object. c stays untouched by this, so a case can still
    // use the old values after it has saved the new ones.
    if (!karta.FRetrieve(c.k.nCislo))
      throw EKolmar(S("Chyba pri uložení karty majetku !"));
    karta.Hlavicka.Edit();
    return karta;
  }
  // Called before the first write of the cases that add an accounting record, so that a refusal
  // comes while the card is unchanged.
  void KontrolaUctovania() { SkontrolujUctovanieKarty(c.k, v.nPohyb, GetReferSubjektu(v.nPohyb).trimmed()); }
  // Adds the accounting record of the movement, with the card's links as they were read at the
  // lock and the kind and date from the dialog. The amounts of sumy are given by position: old and
  // new entry price, accumulated depreciation, residual price, old and new monthly depreciation,
  // and the u_od11 amount.
  void Zaznam(const TMAJ_SumyPohybu& sumy, const QString& sDoklad = {}) {
    TMAJ_Pohyb p = c.k.pohyb;
    p.nPohyb = v.nPohyb;
    p.dDatum = v.dDatum;
    p.sDoklad = sDoklad;
    if (!UlozUctovnyZaznamMajetku(p, sumy))
      throw EKolmar(S(sChybaZaznamu));
  }
  void Neuctovna();
  void NeuctPre();
  void ZmenaOc();
  void Vyradenie();
  void InternyDoklad();
  void OpravaOdp();
  void VyrNespZar();
  void ZarNespVyr();
  void Stornuj(const TSYS_Result& r, int i, int nKarta);
  void Vymaz(int nZaznam);
  void Rozdelenie();
};

// The strings must equal the page names of the dialog. A name not listed here, such as "Empty",
// runs no case.
void TBeh::Spusti() {
  const QString& s = v.sStrana;
  if (s == QLatin1String("Neuctovna"))
    Neuctovna();
  else if (s == QLatin1String("NeuctPre"))
    NeuctPre();
  else if (s == QLatin1String("NeuctRoz"))
    Rozdelenie();
  else if (s == QLatin1String("ZmenaOc"))
    ZmenaOc();
  else if (s == QLatin1String("Vyradenie"))
    Vyradenie();
  else if (s == QLatin1String("OpravaOdp"))
    OpravaOdp();
  else if (s == QLatin1String("VyrNespZar"))
    VyrNespZar();
  else if (s == QLatin1String("ZarNespVyr"))
    ZarNespVyr();
}

// Changes descriptive data and the tax settings only, so neither the posting check nor an
// accounting record is needed.
void TBeh::Neuctovna() {
  if (v.nPocet < 1)
    throw EKolmar(S("Počet kusov musí byť >= 1 !"));
  TMAJ_KartyZaznam& k = Uprav();
  k.Pole("nazov").SetAsString(v.sNazov);
  k.Pole("vyrcislo").SetAsString(v.sVyrCislo);
  k.Pole("poznamky").SetAsString(v.sPoznamky);
  k.Pole("kusy").SetAsCurrency(Currency(v.nPocet));
  k.Pole("d_uplatnit").SetAsString(v.bUplatnit ? QStringLiteral("A") : QStringLiteral("N"));
  // The percent is kept in d_zivotnost, a field that holds a group's "doba" for methods "R" and
  // "Z" (see NeuctPre). It is therefore written for method "P" alone, and not when the local
  // variable srDanovyOdpis is "A".
  if (c.sDSposob == QLatin1String("P") &&
      SYS_Global->GetLokalVar(SYS_Global->srDanovyOdpis).trimmed() != QLatin1String("A"))
    k.Pole("d_zivotnost").SetAsCurrency(Currency(v.nOdpP));
  UlozKartuMajetku(k);
}

// Moves the card to other links. utvar and okruh are required; for kp, stavba and the depreciation
// group a 0 means that the card keeps its present value, not that the link is cleared.
void TBeh::NeuctPre() {
  if (v.nUtvar == 0)
    throw EKolmar(S("Útvar je povinný údaj !"));
  if (v.nOkruh == 0)
    throw EKolmar(S("Okruh činnosti je povinný údaj !"));
  TMAJ_KartyZaznam& k = Uprav();
  SetOdkaz(k.Hlavicka, QStringLiteral("utvar"), v.nUtvar);
  SetOdkaz(k.Hlavicka, QStringLiteral("okruh"), v.nOkruh);
  if (v.nKp > 0)
    SetOdkaz(k.Hlavicka, QStringLiteral("kp"), v.nKp);
  if (v.nKs > 0)
    SetOdkaz(k.Hlavicka, QStringLiteral("stavba"), v.nKs);
  // The group and its period change together, since d_zivotnost is derived from the group. With a
  // method other than "R" or "Z" a chosen group is ignored.
  if (v.nOdp > 0 && (c.sDSposob == QLatin1String("R") || c.sDSposob == QLatin1String("Z"))) {
    SetOdkaz(k.Hlavicka, QStringLiteral("d_skupina"), v.nOdp);
    k.Pole("d_zivotnost").SetAsCurrency(GetTriedaVarN(nTriedaSkupin, v.nOdp, QStringLiteral("doba")));
  }
  UlozKartuMajetku(k);
}

void TBeh::ZmenaOc() {
  KontrolaUctovania();
  // Both residual prices, d and u, are tested. Zero passes, so a card may be reduced exactly to
  // nothing left.
  if (v.nNDZost < Currency() || v.nNUZost < Currency())
    throw EKolmar(S("Zostatková cena po vykonaní pohybu nemôže byť menšia ako nula !"));
  TMAJ_KartyZaznam& k = Uprav();
  k.Pole("d_vst_cena").SetAsCurrency(v.nNDVst);
  k.Pole("u_vst_cena").SetAsCurrency(v.nNUVst);
  k.Pole("u_zost_cena").SetAsCurrency(v.nNUZost);
  // Both flags are required: a reduction, or a change without bTechZhod, leaves d_rok and the zv_
  // fields as they were.
  if (v.bTechZhod && v.bPlus) {
    k.Pole("d_rok").SetAsCurrency(Currency(v.nNRok));
    k.Pole("zv_cena").SetAsString(QStringLiteral("A"));
    k.Pole("zv_datum").SetAsDate(v.dDatum);
  }
  UlozKartuMajetku(k);
  Zaznam({v.nSUVst, v.nNUVst, v.nUOpr, v.nNUZost, Currency(), Currency(), Currency()});
}

// Disposes of the card: the machine is marked first, then the card gets the kind, date and
// document of the disposal, then the accounting record is added. Outside single-entry accounting
// the monthly depreciation must already be zero and the posting check must pass.
void TBeh::Vyradenie() {
  if (!SYS_Global->IsJU()) {
    if (c.nUMesacny != Currency())
      throw EKolmar(S("Mesačný odpis vyraďovaného majetku je nenulový !\r(Majetok sa v mesiaci vyradenia "
                      "neodpisuje.)"));
    KontrolaUctovania();
  }
  // The dialog asked about the machine before the run: no question waits under the locks.
  if (c.k.pohyb.nStroj > 0 && v.bVyraditStroj &&
      !SetTriedaVarS(nTriedaStrojov, c.k.pohyb.nStroj, QStringLiteral("vyradeny"), SYS_Global->sRok))
    throw EKolmar(S("Chyba pri vyradení stroja z číselníka !"));
  TMAJ_KartyZaznam& k = Uprav();
  SetOdkaz(k.Hlavicka, QStringLiteral("poh_vyr"), v.nPohyb);
  k.Pole("datum_vyr").SetAsDate(v.dDatum);
  k.Pole("doklad_vyr").SetAsString(v.sDoklad);
  UlozKartuMajetku(k);
  // The amounts come from c, the state before the disposal, and the new entry price is zero. For a
  // card of 1000 with 400 depreciated the record carries 1000, 0, 400 and 600.
  Zaznam({c.k.nVstCena, Currency(), c.k.nOpravky, c.k.nZostCena, Currency(), Currency(), c.k.nOd11}, v.sDoklad);
  if (SYS_Global->IsJU() && v.bZauctZost)
    InternyDoklad();
}

// The internal document of a single-entry sale: the residual price as a direct
// expense under the kind the dialog chose.
void TBeh::InternyDoklad() {
  // The factory returns the general record type, while rows are reached only through
  // TSYS_DokladZaznam. A failed cast gives a null pointer and ends in the same error as a failed
  // reset.
  const std::unique_ptr<TSYS_Zaznam> pDoklad = CreateTriedaZaznam(TUCT_JUInterneZaznam::nTrieda);
  auto* pDokladZaznam = dynamic_cast<TSYS_DokladZaznam*>(pDoklad.get());
  if (!pDokladZaznam || !pDokladZaznam->FReset(TUCT_JUInterneZaznam::nZlozka))
    throw EKolmar(S("Chyba pri uložení hlavičky interného dokladu !"));
  TSYS_DokladZaznam& doklad = *pDokladZaznam;
  doklad.Pole("nazov").SetAsString(S("Vyradenie predajom - karta DM č. ") + c.k.sRefer);
  doklad.Pole("datum").SetAsDate(v.dDatum);
  // The header is saved before a row is added. With a residual price of zero it remains the whole
  // document, without a row.
  if (!doklad.FUpdate(true))
    throw EKolmar(S("Chyba pri uložení hlavičky interného dokladu !"));
  if (v.nZostCena != Currency()) {
    if (!doklad.FResetPolozka())
      throw EKolmar(S("Chyba pri uložení položky interného dokladu !"));
    doklad.PoleRiadku("text_r").SetAsString(S("Zostatková cena"));
    doklad.PoleRiadku("operacia").SetAsString(QStringLiteral("-"));
    doklad.PoleRiadku("suma_r").SetAsCurrency(v.nZostCena);
    doklad.PoleRiadku("suma_r_cm").SetAsCurrency(v.nZostCena);
    doklad.PoleRiadku("ucet").SetAsInteger(v.nDruhPv);
    if (c.k.pohyb.nUtvar > 0)
      doklad.PoleRiadku("utvar").SetAsInteger(c.k.pohyb.nUtvar);
    if (c.k.pohyb.nOkruh > 0)
      doklad.PoleRiadku("okruh").SetAsInteger(c.k.pohyb.nOkruh);
    if (!doklad.FUpdate(true))
      throw EKolmar(S("Chyba pri uložení položky interného dokladu !"));
  }
  // The number is read from the record after its saves, so the message names the document as
  // stored.
  SYS_Error->SetWarning(S("Vytvorenie interného dokladu č. \"") + doklad.Pole("refer").AsString().trimmed() +
                        S("\" bolo úspešne vykonané !"));
}

// Replaces the monthly depreciation and the amounts that depend on it. These were computed in the
// dialog; here only the difference and the range are checked again before they are written.
void TBeh::OpravaOdp() {
  KontrolaUctovania();
  if (v.nRozdiel == Currency())
    throw EKolmar(S("Rozdiel nového a starého mesačného odpisu je nula ! "));
  // Both ends are allowed. With nOOd11 = 300 and nOZost = 1000 the new amount may be from -300 to
  // 1000: a negative one takes back at most nOOd11, a positive one at most uses up the residual
  // price.
  if (v.nNOdpis < -v.nOOd11 || v.nNOdpis > v.nOZost)
    throw EKolmar(S("Mesačný odpis musí byť v intervale < ") + FormatCurr(QStringLiteral(",0.00"), -v.nOOd11) +
                  QStringLiteral(";") + FormatCurr(QStringLiteral(",0.00"), v.nOZost) + QStringLiteral(" > !"));
  TMAJ_KartyZaznam& k = Uprav();
  k.Pole("u_opravky").SetAsCurrency(v.nNOpr);
  k.Pole("u_zost_cena").SetAsCurrency(v.nNZost);
  k.Pole("u_mesacny").SetAsCurrency(v.nNOdpis);
  k.Pole("u_od11").SetAsCurrency(v.nNOd11);
  if (v.bZmenaSadzby) {
    k.Pole("u_sadzba").SetAsCurrency(v.nSadzba);
    k.Pole("u_zivotnost").SetAsCurrency(v.nDoba);
  }
  UlozKartuMajetku(k);
  Zaznam({v.nOVst, v.nNVst, v.nNOpr, v.nNZost, v.nOOdpis, v.nNOdpis, v.nNOd11});
}

// The columns of a record its reversal copies; the selections of the records to
// reverse read them after the record's number, its entered flag and its value.
const char* const aKopiaZaznamu[] = {"polozka", "datum", "md", "dal", "doklad", "maj_odbor", "utvar", "okruh",
                                     "pracovnik", "stroj"};

// Builds the select list that Stornuj reads by position: 0 is the number, 1 the entered flag, 2
// the value, and column j of aKopiaZaznamu is at 3 + j. The coalesce makes a record with a null
// stav count as posted.
QString StlpceZaznamu(const char* sAlias) {
  QStringList a{QStringLiteral("%1.cislo_subjektu, coalesce(%1.stav, '') = 'Z', %1.hodnota").arg(QLatin1String(sAlias))};
  for (const char* s : aKopiaZaznamu)
    a << QLatin1String(sAlias) + QLatin1Char('.') + QLatin1String(s);
  return a.join(QStringLiteral(", "));
}

// A new unposted record negating the posted record of row i of r (read by
// StlpceZaznamu), of this movement's kind, on card nKarta (0: of no card, as this
// database writes "no card": NULL).
void TBeh::Stornuj(const TSYS_Result& r, int i, int nKarta) {
  TMAJ_UctDoklZaznam storno;
  storno.Vytvor();
  storno.bCisloPriUlozeni = true;
  bool bUlozene = storno.FReset(TMAJ_UctDoklZaznam::nTrieda);
  if (bUlozene) {
    // Null columns are skipped, so the new record keeps there what FReset left in it.
    for (int j = 0; j < int(std::size(aKopiaZaznamu)); ++j)
      if (!r.IsNull(i, 3 + j))
        storno.Pole(aKopiaZaznamu[j]).SetValue(r.Value(i, 3 + j));
    if (nKarta > 0)
      storno.Pole("karta").SetAsInteger(nKarta);
    storno.Pole("maj_pohyb").SetAsInteger(v.nPohyb);
    // Column 4 is "datum", the second name in aKopiaZaznamu, so reordering that list would break
    // this line. The month follows the copied date: a record of 15 March gets 3.
    if (!r.IsNull(i, 4))
      storno.Pole("mesiac").SetAsInteger(r.AsDate(i, 4).month());
    // The sign alone turns the copy into a reversal: a posted 120.50 gives -120.50, and the two
    // add up to zero on the same accounts.
    storno.Pole("hodnota").SetAsCurrency(-r.AsCurrency(i, 2));
    bUlozene = storno.FUpdate(true);
  }
  if (!bUlozene)
    throw EKolmar(S("Nepodarilo sa uložiť účtovný záznam majetku !"));
}

void TBeh::Vymaz(int nZaznam) {
  if (!DeleteSubjekt(nZaznam))
    throw EKolmar(S("Chyba pri vymazaní účtovného pohybu karty majetku !"));
}

// Undoes a card's entry by deleting the card. Posted records must survive that, so they are cut
// off from the card and reversed before the deletion.
void TBeh::VyrNespZar() {
  const TSYS_Params k{{QStringLiteral("k"), c.k.nCislo}};
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT %1 FROM ksz.maj_uctovne_doklady u WHERE u.karta = :k "
                     "ORDER BY u.stav = 'Z', u.cislo_subjektu FOR UPDATE OF u")
          .arg(StlpceZaznamu("u")),
      k);
  for (int i = 0; i < r.RowCount(); ++i) {
    // An entered record goes with the card: its deletion deletes the card's records,
    // each by its class's deletion, all at once.
    if (r.Value(i, 1).toBool())
      continue;
    // Must precede DeleteSubjekt, which would otherwise take this posted record along with the
    // card's other records.
    Work().Exec(QStringLiteral("UPDATE ksz.maj_uctovne_doklady SET karta = NULL WHERE cislo_subjektu = :c"),
                {{QStringLiteral("c"), int(r.AsInteger(i, 0))}});
    Stornuj(r, i, 0);
  }
  if (!DeleteSubjekt(c.k.nCislo))
    throw EKolmar(S("Chyba pri vymazaní karty majetku !"));
}

// Undoes a disposal: removes or reverses its accounting records, puts the machine back and clears
// the disposal fields of the card.
void TBeh::ZarNespVyr() {
  // The records of the disposal are found by kind type '08' and by the disposal date that was read
  // at the lock, before Uprav and the clearing below.
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT %1 FROM ksz.maj_uctovne_doklady d "
                     "JOIN ksz.maj_pohyby poh ON poh.cislo_subjektu = d.maj_pohyb "
                     "WHERE d.karta = :k AND poh.typ = '08' AND d.datum = :d ORDER BY d.datum DESC, d.cislo_subjektu "
                     "FOR UPDATE OF d")
          .arg(StlpceZaznamu("d")),
      {{QStringLiteral("k"), c.k.nCislo}, {QStringLiteral("d"), c.dVyradenie}});
  // An entered record is simply deleted. A posted one stays and gets a reversal, which remains on
  // this card, unlike in VyrNespZar, where the card ceases to exist.
  for (int i = 0; i < r.RowCount(); ++i) {
    const int n = int(r.AsInteger(i, 0));
    if (r.Value(i, 1).toBool())
      Vymaz(n);
    else
      Stornuj(r, i, c.k.nCislo);
  }
  // Writes "0" over the year that Vyradenie stores in the same variable.
  if (c.k.pohyb.nStroj > 0 &&
      !SetTriedaVarS(nTriedaStrojov, c.k.pohyb.nStroj, QStringLiteral("vyradeny"), QStringLiteral("0")))
    throw EKolmar(S("Chyba pri zaradení stroja do číselníka !"));
  // This local reference hides the member of the same name, but both are the same object.
  TMAJ_KartyZaznam& karta = Uprav();
  for (const char* s : {"poh_vyr", "datum_vyr", "doklad_vyr"})
    karta.Pole(s).Clear();
  UlozKartuMajetku(karta);
}

// The split's amounts: of the card and of its archive copies, and of a depreciation
// row.
const char* const aSumyKarty[] = {"d_vst_cena", "d_odpis",    "d_opravky",        "u_mesacny",
                                  "u_od11",     "u_vst_cena", "u_opravky",        "u_zost_cena",
                                  "d_neupl_odp_1rok", "d_odpis_stary", "d_opravky_stary"};
const char* const aSumyRiadku[] = {"zaccena", "odpis", "koncena", "u_zaccena", "u_odpis", "u_koncena"};

// The new record n gets what the old record o holds of aKopia and the share p of
// aSumy, the old one keeps the rest of aSumy.
template <std::size_t K, std::size_t N>
void Rozdel(TSYS_Zaznam& o, TSYS_Zaznam& n, const char* const (&aKopia)[K], const char* const (&aSumy)[N],
            const Currency& p) {
  // A null field is not copied, so n keeps there the value it had after its reset.
  for (const char* s : aKopia)
    if (!o.Pole(s).IsNull())
      n.Pole(s).SetValue(o.Pole(s).Value());
  for (const char* s : aSumy)
    n.Pole(s).SetAsCurrency(PodielRozdelenia(o.Pole(s).AsCurrency(), p));
}
template <std::size_t N>
void Odcitaj(TSYS_Zaznam& o, const TSYS_Zaznam& n, const char* const (&aSumy)[N]) {
  // Subtracts what n really holds instead of computing the remaining percent, so old and new
  // always add up to the former amount. With 100.05 split at 33.33 per cent n has 33.35 and o
  // keeps 66.70; n must therefore be filled first.
  o.Hlavicka.Edit();
  for (const char* s : aSumy)
    o.Pole(s).SetAsCurrency(o.Pole(s).AsCurrency() - const_cast<TSYS_Zaznam&>(n).Pole(s).AsCurrency());
}

// Fields both cards share unchanged after a split. aKopiaArchivu in Rozdelenie repeats this list
// and adds the archive's year and month, so a new card column may have to be entered in both.
const char* const aKopiaKarty[] = {
    "nazov",       "vyrcislo",  "odbor",     "kp",       "stavba",     "poh_zar",    "poh_vyr",     "doklad_zar",
    "doklad_vyr",  "pracovnik", "utvar",     "okruh",    "stroj",      "cislo_stroja", "kusy",      "zv_cena",
    "d_skupina",   "d_zivotnost", "d_sposob", "d_uplatnit", "d_rok",    "u_sposob",   "u_sadzba",    "u_zivotnost",
    "u_rok",       "poznamky",  "datum_zar", "datum_vyr", "zv_datum"};
const char* const aKopiaRiadku[] = {"rok_vypoctu", "sadzba", "u_pozn"};

// Splits the rows of table sTabulka of the old card, in the order sPoradie, with
// record objects of class T; the messages of a failed save of the new and the old
// row.
template <class T, std::size_t K, std::size_t N>
void RozdelRiadky(const char* sTabulka, const char* sPoradie, int nStara, int nNova, const Currency& p,
                  const char* const (&aKopia)[K], const char* const (&aSumy)[N], const char* sChybaNovej,
                  const char* sChybaStarej) {
  // The rows are listed before the first new one is saved, so the loop never meets its own output.
  // sPoradie must name its columns with the alias t.
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT t.cislo_subjektu, s.zlozka FROM ksz.%1 t JOIN ksz.subjekty s ON s.cislo_subjektu = "
                     "t.cislo_subjektu WHERE t.karta = :k ORDER BY %2")
          .arg(QLatin1String(sTabulka), QLatin1String(sPoradie)),
      {{QStringLiteral("k"), nStara}});
  T stary, novy;
  stary.Vytvor();
  novy.Vytvor();
  stary.bBezVerzie = true;
  novy.bCisloPriUlozeni = true;
  for (int i = 0; i < r.RowCount(); ++i) {
    // The two record objects are reused for each row, so both are loaded afresh here. The new row
    // is created in the same zlozka as the old one.
    if (!stary.FRetrieve(int(r.AsInteger(i, 0))) || !novy.FReset(int(r.AsInteger(i, 1))))
      throw EKolmar(S(sChybaNovej));
    novy.Pole("karta").SetAsInteger(nNova);
    Rozdel(stary, novy, aKopia, aSumy, p);
    if (!novy.FUpdate(false))
      throw EKolmar(S(sChybaNovej));
    // Comes after the save of the new row and before that of the old one: the old row must be
    // stored with its share already taken off.
    Odcitaj(stary, novy, aSumy);
    if (!stary.FUpdate(false))
      throw EKolmar(S(sChybaStarej));
  }
}

// Splits the card in two: a new card takes nPomer per cent of the amounts and the old one keeps
// the rest. The depreciation rows and the archive copies are then divided at the same percent. No
// accounting record is made.
void TBeh::Rozdelenie() {
  if (v.nVstStara <= Currency())
    throw EKolmar(S("Vstupná cena starej karty po rozdelení musí byť väčšia ako nula !"));
  const QString sRok = SYS_Global->sRok;
  TMAJ_KartyZaznam& stara = Uprav();
  TMAJ_KartyZaznam nova;
  PripravKartuSpracovania(nova);
  if (!nova.FReset(stara.nCislo_zlozky, sRok))
    throw EKolmar(S("Chyba pri uložení novej karty po rozdelení !"));
  Rozdel(stara, nova, aKopiaKarty, aSumyKarty, v.nPomer);
  // Taken over whole, even when null, because it is neither in the list of copied fields nor among
  // the amounts to divide.
  nova.Pole("d_neupl_odp_pouzity").SetValue(stara.Pole("d_neupl_odp_pouzity").Value());
  if (!nova.FUpdate(false, sRok))
    throw EKolmar(S("Chyba pri uložení novej karty po rozdelení !"));
  Odcitaj(stara, nova, aSumyKarty);
  if (!stara.FUpdate(false, sRok))
    throw EKolmar(S("Chyba pri uložení starej karty po rozdelení !"));
  // The new card's number is taken after its save, since the rows created below refer to it.
  const int nStara = c.k.nCislo, nNova = nova.nCislo_subjektu;
  RozdelRiadky<TMAJ_OdpisyZaznam>("maj_odpisy", "t.rok_vypoctu, t.cislo_subjektu", nStara, nNova, v.nPomer,
                                  aKopiaRiadku, aSumyRiadku, "Chyba pri uložení odpisu novej karty po rozdelení !",
                                  "Chyba pri uložení odpisu starej karty po rozdelení !");
  const char* const aKopiaArchivu[] = {
      "nazov",      "vyrcislo",  "odbor",    "kp",        "stavba",      "poh_zar",     "poh_vyr",   "doklad_zar",
      "doklad_vyr", "pracovnik", "utvar",    "okruh",     "stroj",       "cislo_stroja", "kusy",     "zv_cena",
      "d_skupina",  "d_zivotnost", "d_sposob", "d_uplatnit", "d_rok",    "u_sposob",    "u_sadzba",  "u_zivotnost",
      "u_rok",      "poznamky",  "datum_zar", "datum_vyr", "zv_datum",   "archiv_rok",  "archiv_mesiac"};
  RozdelRiadky<TMAJ_ArchivZaznam>("maj_archiv", "t.archiv_rok, t.archiv_mesiac, t.cislo_subjektu", nStara, nNova,
                                  v.nPomer, aKopiaArchivu, aSumyKarty,
                                  "Chyba pri uložení novej karty archívu po rozdelení !",
                                  "Chyba pri uložení starej karty archívu po rozdelení !");
}

} // namespace

// The product is rounded half up to a whole number and then divided by 100, which applies the
// percent and leaves two decimals. For x = 100.05 and p = 33.33 the product 3334.6665 becomes 3335
// and the share 33.35.
Currency PodielRozdelenia(const Currency& x, const Currency& p) {
  return Currency::Multiply(x, p, 0, Currency::TRound::HalfUp) / Currency(100);
}

void VytvorPohybKarty(int nKarta, const TMAJ_VstupPohybu& v) {
  BehSpracovaniaMajetku(S("Vytvorenie pohybu nebolo úspešné !"), [&] {
    SYS_Error->SetInfo(S("Zahájenie vykonania pohybu ..."));
    // The year's state is locked before the card, and its checks come first, so a refused movement
    // never touches the card. The previous year must be marked "A" and the month must not be "13".
    const TMAJ_StavRoka stav = ZamkniStavRoka(SYS_Global->sRok.toInt());
    if (stav.sMajetokPred != QLatin1String("A"))
      throw EKolmar(S("Predchádzajúci rok majetku nie je uzavretý, vytvorenie pohybov nie je povolené !"));
    if (stav.sMesiac == QLatin1String("13"))
      throw EKolmar(S("Posledný mesiac majetku je uzavretý, vytvorenie pohybov nie je povolené !"));
    // Constructing the object already locks the card, so it must stay below the checks of the
    // year.
    TBeh beh(nKarta, v);
    beh.Spusti();
    SYS_Error->SetInfo(S("Vytvorenie pohybu bolo úspešne vykonané !"));
  });
}
