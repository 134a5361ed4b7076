/*
 * Runs the monthly processing of asset cards: accounting depreciation, the year's tax depreciation
 * and the closing of the month, each on request, in that order and within one transaction.
 * SpracujMesiac checks the year's state first; a step that cannot go on throws, which ends the run
 * and leaves the failure in SYS_Error. Depreciation and closing meet in the card's u_mesacny: the
 * first fills it and passes over cards where it is not zero, the second archives the card and sets
 * it back to zero. Local variables of SYS_Global record the finished depreciation and the open
 * month.
 */
#include "assets/MAJ_MesacneSpracovanie.h"

#include "accounting/rules/UCT_StavJU.h"
#include "assets/MAJ_ArchivZaznam.h"
#include "assets/MAJ_KartyPrehlad.h"
#include "assets/MAJ_KartyZaznam.h"
#include "assets/MAJ_ObdobieMajetku.h"
#include "assets/MAJ_Odpisy.h"
#include "assets/MAJ_OdpisyZaznam.h"
#include "assets/MAJ_Uctovanie.h"

#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_NumberRoutines.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_CopyFields.h"
#include "system/data/SYS_RecordRoutines.h"
#include "system/ui/dialogs/SYS_TeplomerForm.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <cmath>
#include <memory>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// Blanks around the flag do not count, and an empty value reads as not set.
bool JeA(const QString& s) { return s.trimmed() == QLatin1String("A"); }

// Needs n above zero, which holds because the loops calling it run only when there are rows. The
// division is in floating point, so the fraction survives until the rounding: card 2 of 3 gives
// 67.
void Priebeh(int i, int n) {
  if (!SYS_TeplomerForm)
    return;
  SYS_TeplomerForm->SetPosition(int(std::lround(i * (100.0 / n))));
  SYS_TeplomerForm->SetCaption(QStringLiteral("Karta %1 z %2 ...").arg(i).arg(n));
}

void Zaciatok(const char* sText) {
  if (!SYS_TeplomerForm)
    return;
  SYS_TeplomerForm->SetCaption(S(sText));
  SYS_TeplomerForm->SetPosition(1);
}

// Throws unless the caller's month is still the open one, the previous year is closed and this
// year is not. The month is compared first: a request for month 5 stops here when the year's state
// already says 6.
void SkontrolujRok(int nRok, const QString& sMesiac) {
  const TMAJ_StavRoka stav = ZamkniStavRoka(nRok);
  if (stav.sMesiac != sMesiac.trimmed())
    throw EKolmar(S("Spracovanie už bolo vykonané, funkciu spustil pravdepodobne iný užívateľ !"));
  if (!JeA(stav.sMajetokPred))
    throw EKolmar(S("Predchádzajúci rok majetku nie je uzavretý, spracovanie mesiaca nie je povolené !"));
  if (JeA(stav.sMajetok))
    throw EKolmar(S("Aktuálny rok majetku je uzavretý, spracovanie mesiaca nie je povolené !"));
  // UzavriMesiac stores the closed month plus one, so 13 means that December is closed and the
  // year has no month left to process.
  if (stav.sMesiac == QLatin1String("13"))
    throw EKolmar(S("Posledný mesiac majetku je uzavretý, spracovanie mesiaca nie je povolené !"));
}

// The date of the month's records: the working date within its own month, else the
// month's last day.
QDate DatumSpracovania(int nRok, int nMesiac) {
  const QDate dDnes = SYS_Global->GetCurDate();
  if (dDnes.month() == nMesiac)
    return dDnes;
  // One month forward and one day back finds the last day whatever the month's length: February of
  // a leap year gives the 29th, and December passes through 1 January to the 31st.
  return QDate(nRok, nMesiac, 1).addMonths(1).addDays(-1);
}

// A card as the query read it, before the month's depreciation. In pohyb only the card and its
// assignments are filled; MesacneOdpisy adds the movement and the date to a copy.
struct TOdpisovanaKarta {
  int nCislo = 0;
  QString sRefer, sSposob, sOdbor;
  TMAJ_Pohyb pohyb;
  Currency nVstCena, nSadzba, nOpravky, nZostCena, nOd11;
};

// Picks the cards still to be depreciated: of this year or older, not disposed of and with
// u_mesacny at zero, so a card done earlier in the month is not charged twice. With an entry price
// of 1000, accumulated depreciation of 990 keeps the card in and 1000 leaves it out; zero
// accumulated depreciation lets it in at any price.
std::vector<TOdpisovanaKarta> KartyNaOdpis(int nRok) {
  // The row locks keep the amounts read here valid until they are written back, because the new
  // values are computed from them and not from the record loaded later. The lock names k alone, as
  // PostgreSQL refuses FOR UPDATE on the nullable side of an outer join.
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT k.cislo_subjektu, trim(s.refer), trim(coalesce(k.u_sposob, '')), "
                     "trim(coalesce(od.refer, '')), coalesce(k.odbor, 0), coalesce(k.utvar, 0), coalesce(k.okruh, 0), "
                     "coalesce(k.stroj, 0), coalesce(k.u_vst_cena, 0)::numeric(19,4), "
                     "coalesce(k.u_sadzba, 0)::numeric(19,4), coalesce(k.u_opravky, 0)::numeric(19,4), "
                     "coalesce(k.u_zost_cena, 0)::numeric(19,4), coalesce(k.u_od11, 0)::numeric(19,4) "
                     "FROM ksz.maj_karty k JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu "
                     "LEFT JOIN ksz.subjekty od ON od.cislo_subjektu = k.odbor "
                     "WHERE s.rok <= :rok AND coalesce(k.u_mesacny, 0) = 0 AND coalesce(k.poh_vyr, 0) = 0 AND "
                     "(coalesce(k.u_vst_cena, 0) > coalesce(k.u_opravky, 0) OR coalesce(k.u_opravky, 0) = 0) "
                     "ORDER BY s.refer, k.cislo_subjektu FOR UPDATE OF k"),
      {{QStringLiteral("rok"), nRok}});
  std::vector<TOdpisovanaKarta> a;
  for (int i = 0; i < r.RowCount(); ++i) {
    TOdpisovanaKarta k;
    k.nCislo = int(r.AsInteger(i, 0));
    k.sRefer = r.AsString(i, 1);
    k.sSposob = r.AsString(i, 2);
    k.sOdbor = r.AsString(i, 3);
    k.pohyb.nOdbor = int(r.AsInteger(i, 4));
    k.pohyb.nKarta = k.nCislo;
    k.pohyb.nUtvar = int(r.AsInteger(i, 5));
    k.pohyb.nOkruh = int(r.AsInteger(i, 6));
    k.pohyb.nStroj = int(r.AsInteger(i, 7));
    k.nVstCena = r.AsCurrency(i, 8);
    k.nSadzba = r.AsCurrency(i, 9);
    k.nOpravky = r.AsCurrency(i, 10);
    k.nZostCena = r.AsCurrency(i, 11);
    k.nOd11 = r.AsCurrency(i, 12);
    a.push_back(std::move(k));
  }
  return a;
}

// FUpdate tells a refusal by its return value; the exception makes it end the whole run instead of
// leaving one card behind.
void UlozKartu(TMAJ_KartyZaznam& karta) {
  if (!karta.FUpdate(true))
    throw EKolmar(S("Chyba pri uložení karty majetku !"));
}

// Charges one month to each card from KartyNaOdpis and saves a posting record for it, reusing a
// single record object for all the cards. The flag srUctovnyOdpis is set only after the last card.
void MesacneOdpisy(int nRok, int nMesiac) {
  // In this mode no depreciation is computed or posted, yet the step still counts as done, so the
  // flag is set here as well.
  if (SYS_Global->IsJU()) {
    SYS_Global->SetLokalVar(SYS_Global->srUctovnyOdpis, QStringLiteral("A"));
    SYS_Error->SetInfo(S("Archivácia kariet majetku bola úspešne vykonaná !"));
    return;
  }
  Zaciatok("Výpočet mesačných odpisov ...");
  const int nPohyb = PohybAutomatickehoOdpisu();
  if (nPohyb <= 0)
    throw EKolmar(S("Číselník pohybov neobsahuje účtovný pohyb pre automatické mesačné odpisy !"));
  const QString sPohyb = GetReferSubjektu(nPohyb).trimmed();
  const QDate dDatum = DatumSpracovania(nRok, nMesiac);
  const std::vector<TOdpisovanaKarta> aKarty = KartyNaOdpis(nRok);
  TMAJ_KartyZaznam karta;
  karta.Vytvor();
  karta.bBezVerzie = true;
  for (int i = 0; i < int(aKarty.size()); ++i) {
    const TOdpisovanaKarta& k = aKarty[i];
    Priebeh(i + 1, int(aKarty.size()));
    // A card with method X has its amounts updated below but gets no posting record, so it needs
    // no posting rule either. For the others the rule is checked before the card is changed.
    const bool bUctuje = k.sSposob != QLatin1String("X");
    if (bUctuje && !KontrolaUctovaniaPohybu(nPohyb, k.pohyb.nOdbor, false))
      throw EKolmar(S("Karta \"") + k.sRefer + S("\":\r\r") + S("Pre pohyb \"") + sPohyb + S("\" a odbor \"") +
                    k.sOdbor + S("\" nie je nastavený spôsob účtovania !"));
    // For example, with entry price 1200, accumulated 300, remaining 900, year so far 60 and x =
    // 20, the card ends with 320, 880 and 80; accumulated and remaining still add up to 1200.
    const Currency x = GetMesacnyUctovnyOdpis(k.sSposob, k.nVstCena, k.nSadzba, k.nOpravky);
    if (!karta.FRetrieve(k.nCislo))
      throw EKolmar(S("Chyba pri uložení karty majetku !"));
    karta.Hlavicka.Edit();
    karta.Pole("u_opravky").SetAsCurrency(k.nOpravky + x);
    karta.Pole("u_mesacny").SetAsCurrency(x);
    karta.Pole("u_zost_cena").SetAsCurrency(k.nZostCena - x);
    karta.Pole("u_od11").SetAsCurrency(k.nOd11 + x);
    UlozKartu(karta);
    if (!bUctuje)
      continue;
    TMAJ_Pohyb pohyb = k.pohyb;
    pohyb.nPohyb = nPohyb;
    pohyb.dDatum = dDatum;
    // The sums are given by position and show the state after the charge; the numbers above give
    // 1200, 0, 320, 880, 20, 0, 80.
    const TMAJ_SumyPohybu sumy{k.nVstCena, Currency(), k.nOpravky + x, k.nZostCena - x, x, Currency(), k.nOd11 + x};
    if (!UlozUctovnyZaznamMajetku(pohyb, sumy))
      throw EKolmar(S("Chyba pri uložení účtovného dokladu karty majetku !"));
  }
  SYS_Global->SetLokalVar(SYS_Global->srUctovnyOdpis, QStringLiteral("A"));
  SYS_Error->SetInfo(S("Výpočet účtovných odpisov bol úspešne vykonaný !"));
}

// The year's tax depreciation as its own function computes it, nested in this run.
void DanoveOdpisy() {
  std::unique_ptr<TSYS_PrehladGridForm> pFunkcia;
  // Declared after pFunkcia, so it is destroyed first, also when an exception leaves the function,
  // while the pointer it refers to still exists.
  const TSYS_FunkciaUvolni uvolni(pFunkcia);
  if (!CreateFunkcia(TMAJ_KartyZaznam::nTrieda, TMAJ_KartyPrehlad::nFunkciaDanoveOdpisy, pFunkcia,
                     TMAJ_KartyZaznam::nZlozka) ||
      !pFunkcia)
    throw EKolmar(S("Chyba pri vytvorení funkcie pre výpočet daňových odpisov !"));
  if (!pFunkcia->FRun())
    throw EKolmar(S("Výpočet daňových odpisov nebol úspešný !"));
}

// The card's columns the archive keeps as they stood at the closing.
const char* const aArchivovane[] = {
    "vyrcislo",   "odbor",     "kp",        "stavba",      "poh_zar",       "poh_vyr",        "datum_zar",
    "datum_vyr",  "doklad_zar", "doklad_vyr", "pracovnik", "utvar",         "okruh",          "stroj",
    "cislo_stroja", "kusy",    "zv_datum",  "zv_cena",     "d_skupina",     "d_zivotnost",    "d_sposob",
    "d_uplatnit", "d_rok",     "d_vst_cena", "d_odpis",    "d_odpis_stary", "d_opravky",      "d_opravky_stary",
    "u_sposob",   "u_sadzba",  "u_zivotnost", "u_rok",     "u_mesacny",     "u_od11",         "u_vst_cena",
    "u_opravky",  "u_zost_cena", "poznamky", "d_neupl_odp_1rok"};

// Saves one archive copy of the loaded card, marked with the year and month. A failed reset, save
// or flush ends in the same exception, which stops the closing.
void Archivuj(TMAJ_ArchivZaznam& archiv, TMAJ_KartyZaznam& karta, int nRok, int nMesiac) {
  bool bUlozene = archiv.FReset(TMAJ_ArchivZaznam::nTrieda);
  if (bUlozene) {
    archiv.Pole("refer").SetAsString(karta.Pole("refer").AsString());
    archiv.Pole("nazov").SetAsString(karta.Pole("nazov").AsString());
    archiv.Pole("karta").SetAsInteger(karta.nCislo_subjektu);
    archiv.Pole("archiv_rok").SetAsInteger(nRok);
    archiv.Pole("archiv_mesiac").SetAsInteger(nMesiac);
    // Fields are matched by name, so a column added to the list must exist in both the card and
    // the archive record.
    for (const char* sPole : aArchivovane)
      CopyFieldValue(archiv.Pole(sPole), karta.Pole(sPole));
    bUlozene = archiv.FUpdate(true);
  }
  // The copy's row travels with the next statement; a refused copy is named as such.
  if (bUlozene) {
    try {
      Work().Flush();
    } catch (...) {
      SYS_Error->SetFail(ExceptionText(std::current_exception()));
      bUlozene = false;
    }
  }
  if (!bUlozene)
    throw EKolmar(S("Chyba pri uložení karty majetku do archívu !"));
}

// The year's accounting depreciation into the card's depreciation row of the year.
void UlozUctovnyOdpisRoka(TMAJ_OdpisyZaznam& riadok, int nRiadok, TMAJ_KartyZaznam& karta) {
  // The number is 0 when the outer join in UzavriMesiac found no depreciation row for the year;
  // December cannot be closed without one.
  if (nRiadok <= 0 || !riadok.FRetrieve(nRiadok))
    throw EKolmar(S("Chyba pri uložení účtovného odpisu do archívu !"));
  const auto C = [&karta](const char* s) { return karta.Pole(s).AsCurrency(); };
  riadok.Hlavicka.Edit();
  // The opening value is worked back from the closing one: entry price 1200, accumulated 500 and
  // 240 charged this year give 940 at the start, and 940 - 240 = 700 at the end.
  riadok.Pole("u_zaccena").SetAsCurrency(C("u_vst_cena") + C("u_od11") - C("u_opravky"));
  riadok.Pole("u_odpis").SetAsCurrency(C("u_od11"));
  riadok.Pole("u_koncena").SetAsCurrency(C("u_vst_cena") - C("u_opravky"));
  riadok.Pole("u_pozn").SetAsString(karta.Pole("u_sposob").AsString().trimmed() + QLatin1Char('/') +
                                    CurrToStrDot(C("u_sadzba"), 2) + QLatin1Char('%'));
  if (!riadok.FUpdate(true))
    throw EKolmar(S("Chyba pri uložení účtovného odpisu do archívu !"));
}

// Archives every card the query returns, resets its monthly amount and opens the next month.
// December also requires the tax depreciation flag and writes the year's accounting figures.
void UzavriMesiac(int nRok, int nMesiac) {
  if (nMesiac == 12 && !JeA(SYS_Global->GetLokalVar(SYS_Global->srDanovyOdpis)))
    throw EKolmar(S("Nie sú vypočítané daňové odpisy bežného roka !"));
  Zaciatok("Uzávierka mesiaca ...");
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT k.cislo_subjektu, coalesce(o.cislo_subjektu, 0) "
                     "FROM ksz.maj_karty k JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu "
                     "LEFT JOIN ksz.maj_odpisy o ON o.karta = k.cislo_subjektu AND o.rok_vypoctu = :rok "
                     "WHERE %1 "
                     "ORDER BY s.refer, k.cislo_subjektu FOR UPDATE OF k")
                 .arg(KartyMajetkuRoka(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral(":rok"))),
      {{QStringLiteral("rok"), nRok}});
  TMAJ_KartyZaznam karta;
  karta.Vytvor();
  karta.bBezVerzie = true;
  TMAJ_ArchivZaznam archiv;
  archiv.Vytvor();
  archiv.bCisloPriUlozeni = true;
  archiv.bBezVerzie = true;
  TMAJ_OdpisyZaznam riadok;
  riadok.Vytvor();
  riadok.bBezVerzie = true;
  for (int i = 0; i < r.RowCount(); ++i) {
    Priebeh(i + 1, r.RowCount());
    if (!karta.FRetrieve(int(r.AsInteger(i, 0))))
      throw EKolmar(S("Chyba pri uložení karty majetku !"));
    // The copy must be taken before u_mesacny is cleared below, or the archive would lose the
    // month's depreciation.
    Archivuj(archiv, karta, nRok, nMesiac);
    if (nMesiac == 12)
      UlozUctovnyOdpisRoka(riadok, int(r.AsInteger(i, 1)), karta);
    karta.Hlavicka.Edit();
    karta.Pole("u_mesacny").SetAsCurrency(Currency());
    UlozKartu(karta);
  }
  SYS_Global->SetLokalVar(SYS_Global->srMajetokMesiac, QString::number(nMesiac + 1));
  // The new month starts with its depreciation not yet done; after December the flag stays as it
  // is, since no month follows in the year.
  if (nMesiac < 12)
    SYS_Global->SetLokalVar(SYS_Global->srUctovnyOdpis, QStringLiteral("N"));
  SYS_Error->SetInfo(S("Uzávierka mesiaca bola úspešne vykonaná !"));
}

} // namespace

// Exceptions from the steps do not reach the caller: they become failures in SYS_Error, and the
// transaction is ended on both paths.
void SpracujMesiac(const TMAJ_KrokyMesiaca& kroky) {
  SYS_ConnectionForm->FBeginTransaction();
  if (SYS_TeplomerForm)
    SYS_TeplomerForm->BeginProgress();
  try {
    SYS_Error->SetInfo(S("Zahájenie mesačného spracovania kariet majetku ..."));
    const int nRok = SYS_Global->sRok.toInt();
    SkontrolujRok(nRok, kroky.sMesiac);
    const int nMesiac = kroky.sMesiac.trimmed().toInt();
    if (kroky.bOdpisy)
      MesacneOdpisy(nRok, nMesiac);
    // Tax depreciation comes before the closing, which refuses December until srDanovyOdpis is A.
    if (kroky.bDanove)
      DanoveOdpisy();
    if (kroky.bUzavierka)
      UzavriMesiac(nRok, nMesiac);
  } catch (...) {
    if (SYS_TeplomerForm)
      SYS_TeplomerForm->EndProgress();
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    SYS_Error->SetFail(S("Mesačné spracovanie kariet majetku nebolo úspešné !"));
  }
  if (SYS_TeplomerForm)
    SYS_TeplomerForm->EndProgress();
  SYS_ConnectionForm->FEndTransaction();
}
