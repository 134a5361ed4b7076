/*
 * Gives the asset processing functions a common frame and common steps. BehSpracovaniaMajetku
 * wraps the caller's steps in a transaction and a progress window, and the steps signal failure by
 * throwing. The card helpers work inside such a run: KartyNaOdpis reads and locks the cards,
 * PripravKartuSpracovania prepares one record for reuse, and UlozKartuMajetku saves it. The
 * progress helpers do nothing when there is no progress window.
 */
#include "assets/period/MAJ_BehSpracovania.h"

#include "assets/cards/MAJ_KartyPrehlad.h"
#include "assets/cards/MAJ_KartyZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/dialogs/SYS_TeplomerForm.h"
#include "system/ui/functions/FNC_ParamForm.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <cmath>
#include <memory>

void BehSpracovaniaMajetku(const QString& sNeuspech, const std::function<void()>& fKroky) {
  SYS_ConnectionForm->FBeginTransaction();
  if (SYS_TeplomerForm)
    SYS_TeplomerForm->BeginProgress();
  try {
    fKroky();
  } catch (...) {
    if (SYS_TeplomerForm)
      SYS_TeplomerForm->EndProgress();
    // Called inside the handler on purpose, since it rethrows the exception being handled to learn
    // its type.
    HlasNeuspechSpracovania(sNeuspech);
  }
  if (SYS_TeplomerForm)
    SYS_TeplomerForm->EndProgress();
  SYS_ConnectionForm->FEndTransaction();
}

// Must be called while an exception is being handled; a bare throw without one terminates the
// program.
void HlasNeuspechSpracovania(const QString& sNeuspech) {
  try {
    // EAbort is caught first and adds no text, as its failure was already reported; the closing
    // message sNeuspech follows in both cases.
    throw;
  } catch (const EAbort&) {
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
  SYS_Error->SetFail(sNeuspech);
}

void ZaciatokSpracovania(const QString& sText) {
  if (!SYS_TeplomerForm)
    return;
  SYS_TeplomerForm->SetCaption(sText);
  SYS_TeplomerForm->SetPosition(1);
}

void PriebehKarty(int i, int n) {
  if (!SYS_TeplomerForm)
    return;
  // Needs n above 0. Card 1 of 3 gives 33 and card 2 gives 67; the 100.0 keeps the division from
  // being cut to whole numbers.
  SYS_TeplomerForm->SetPosition(int(std::lround(i * (100.0 / n))));
  SYS_TeplomerForm->SetCaption(QStringLiteral("Karta %1 z %2 ...").arg(i).arg(n));
}

QDate DatumSpracovania(int nRok, int nMesiac) {
  const QDate dDnes = SYS_Global->GetCurDate();
  if (dDnes.month() == nMesiac)
    return dDnes;
  // Going through the first of the next month handles month lengths and leap years: 2024 and 2
  // give 1 March less a day, 29 February.
  return QDate(nRok, nMesiac, 1).addMonths(1).addDays(-1);
}

void UlozKartuMajetku(TMAJ_KartyZaznam& karta) {
  if (!karta.FUpdate(true))
    throw EKolmar(QString::fromUtf8("Chyba pri uložení karty majetku !"));
}

void PripravKartuSpracovania(TMAJ_KartyZaznam& karta) {
  karta.Vytvor();
  karta.bBezVerzie = true;
}

const char* const aArchivovaneStlpce[] = {
    "vyrcislo",   "odbor",     "kp",        "stavba",      "poh_zar",       "poh_vyr",        "datum_zar",
    "datum_vyr",  "doklad_zar", "doklad_vyr", "pracovnik", "utvar",         "okruh",          "stroj",
    "cislo_stroja", "kusy",    "zv_datum",  "zv_cena",     "d_skupina",     "d_zivotnost",    "d_sposob",
    "d_uplatnit", "d_rok",     "d_vst_cena", "d_odpis",    "d_odpis_stary", "d_opravky",      "d_opravky_stary",
    "u_sposob",   "u_sadzba",  "u_zivotnost", "u_rok",     "u_mesacny",     "u_od11",         "u_vst_cena",
    "u_opravky",  "u_zost_cena", "poznamky", "d_neupl_odp_1rok"};
// Taken from the array itself, because the header declares it without a size and its users cannot
// work out the length.
const int nArchivovaneStlpce = int(std::size(aArchivovaneStlpce));

// Must run inside a transaction, or the row locks would not last until the cards are saved. The
// condition is inserted as SQL text over the alias k, so it has to come from code; only the year
// is bound as a parameter. The lock names k alone, since PostgreSQL does not allow it on the
// optional side of a LEFT JOIN.
std::vector<TMAJ_OdpisovanaKarta> KartyNaOdpis(int nRok, const QString& sPodmienka) {
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT k.cislo_subjektu, trim(s.refer), trim(coalesce(k.u_sposob, '')), "
                     "trim(coalesce(od.refer, '')), coalesce(k.odbor, 0), coalesce(k.utvar, 0), coalesce(k.okruh, 0), "
                     "coalesce(k.stroj, 0), coalesce(k.u_vst_cena, 0)::numeric(19,4), "
                     "coalesce(k.u_sadzba, 0)::numeric(19,4), coalesce(k.u_opravky, 0)::numeric(19,4), "
                     "coalesce(k.u_zost_cena, 0)::numeric(19,4), coalesce(k.u_od11, 0)::numeric(19,4), k.datum_zar "
                     "FROM ksz.maj_karty k JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu "
                     "LEFT JOIN ksz.subjekty od ON od.cislo_subjektu = k.odbor "
                     "WHERE s.rok <= :rok AND %1 "
                     "ORDER BY s.refer, k.cislo_subjektu FOR UPDATE OF k")
          .arg(sPodmienka),
      {{QStringLiteral("rok"), nRok}});
  std::vector<TMAJ_OdpisovanaKarta> a;
  a.reserve(r.RowCount());
  // Columns are read by position, so a change to the SELECT list must be matched here.
  for (int i = 0; i < r.RowCount(); ++i) {
    TMAJ_OdpisovanaKarta k;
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
    // The date is the one column without a default; a card with no date keeps an invalid QDate,
    // which callers have to test for.
    if (!r.IsNull(i, 13))
      k.dZaradenie = r.AsDate(i, 13);
    a.push_back(std::move(k));
  }
  return a;
}

// The check uses the department's number, while the message shows its reference, empty when the
// card has no department.
void SkontrolujUctovanieKarty(const TMAJ_OdpisovanaKarta& k, int nPohyb, const QString& sPohyb) {
  if (!KontrolaUctovaniaPohybu(nPohyb, k.pohyb.nOdbor, false))
    throw EKolmar(QStringLiteral("Karta \"") + k.sRefer + QStringLiteral("\":\r\rPre pohyb \"") + sPohyb +
                  QStringLiteral("\" a odbor \"") + k.sOdbor + QString::fromUtf8("\" nie je nastavený spôsob účtovania !"));
}

void SpustiDanoveOdpisy(bool bInit, const TMAJ_ChybyDanovychOdpisov& chyby) {
  std::unique_ptr<TSYS_PrehladGridForm> pFunkcia;
  // Declared after pFunkcia and therefore destroyed before it, also when one of the throws below
  // leaves the function.
  const TSYS_FunkciaUvolni uvolni(pFunkcia);
  if (!CreateFunkcia(TMAJ_KartyZaznam::nTrieda, TMAJ_KartyPrehlad::nFunkciaDanoveOdpisy, pFunkcia,
                     TMAJ_KartyZaznam::nZlozka) ||
      !pFunkcia)
    throw EKolmar(QString::fromUtf8(chyby.sVytvorenie));
  // With bInit a function lacking a parameter dialog counts as a failed initialisation; without
  // bInit the dialog is not touched.
  if (bInit && (!pFunkcia->frmParam || !pFunkcia->frmParam->FInit({})))
    throw EKolmar(QString::fromUtf8(chyby.sInicializacia));
  if (!pFunkcia->FRun())
    throw EKolmar(QString::fromUtf8(chyby.sBeh));
}
