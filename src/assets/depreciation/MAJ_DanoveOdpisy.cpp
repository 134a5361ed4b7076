/*
 * Computes or cancels the tax depreciation of the working year for the asset cards, in one
 * transaction. SpracujDanoveOdpisy checks the year's state and then runs Vypocitaj or Stornuj;
 * both read the cards through Karty, which locks them, and go through them one by one. Each card
 * is changed in two places that must agree: the totals on the card and its depreciation row of the
 * year. Failures are thrown as exceptions up to SpracujDanoveOdpisy, and the year's marker changes
 * only after the last card.
 */
#include "assets/depreciation/MAJ_DanoveOdpisy.h"

#include "assets/cards/MAJ_KartyZaznam.h"
#include "assets/period/MAJ_BehSpracovania.h"
#include "assets/period/MAJ_ObdobieMajetku.h"
#include "assets/depreciation/MAJ_OdpisoveSkupiny.h"
#include "assets/depreciation/MAJ_Odpisy.h"
#include "assets/depreciation/MAJ_OdpisyZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/dialogs/SYS_TeplomerForm.h"

#include <cmath>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// The year's state, read under the lock of its rows, and the checks of a run.
void SkontrolujRok(int nRok, bool bVypocet) {
  // The state is read again here because the dialog's view may be old by now. With sDanovy "A" a
  // computation is refused and a cancellation goes on; with any other value it is the other way
  // round.
  const TMAJ_StavRoka stav = ZamkniStavRoka(nRok);
  if (stav.sMajetokPred != QLatin1String("A"))
    throw EKolmar(S("Predchádzajúci rok majetku nie je uzavretý, výpočet daňových odpisov nie je povolený !"));
  if (stav.sMajetok == QLatin1String("A"))
    throw EKolmar(S("Aktuálny rok majetku je uzavretý, výpočet daňových odpisov nie je povolený !"));
  // Both conditions must hold: month "12" and sUctovny "A". IsJU changes only the wording of the
  // message.
  if (stav.sMesiac != QLatin1String("12") || stav.sUctovny != QLatin1String("A"))
    throw EKolmar(SYS_Global->IsJU()
                      ? S("Činnosť je možné vykonať len v mesiaci december, ak už bola spustená funkcia pre archiváciu "
                          "kariet za mesiac december, ale mesiac ešte nebol uzavretý !")
                      : S("Činnosť je možné vykonať len v mesiaci december, ak už sú vypočítané účtovné odpisy za "
                          "mesiac december, ale mesiac ešte nebol uzavretý !"));
  // Two users may have opened the dialog before either ran it.
  if ((stav.sDanovy == QLatin1String("A")) == bVypocet)
    throw EKolmar(S("Daňové odpisy už boli spracované, funkciu spustil pravdepodobne iný užívateľ !"));
}

// Deletes the card's depreciation row of the year, nRiadok, when it has one.
void VymazRiadok(TMAJ_OdpisyZaznam& riadok, int nRiadok, const QString& sKarta) {
  // A card without a row, marked by 0, passes without a deletion.
  if (nRiadok > 0 && !riadok.FDelete(nRiadok))
    throw EKolmar(S("Chyba pri vymazaní daňových odpisov karty ") + sKarta + S(" !"));
}

void Priebeh(int i, int n, const char* sText) {
  if (!SYS_TeplomerForm)
    return;
  // The 100.0 keeps the division from being cut to whole numbers: card 1 of 3 gives 33 and card 3
  // gives 100. It is called only from inside the card loops, so n is at least 1.
  SYS_TeplomerForm->SetPosition(int(std::lround(i * (100.0 / n))));
  SYS_TeplomerForm->SetCaption(S(sText) + QStringLiteral(" - karta %1 z %2 ...").arg(i).arg(n));
}

// One card as it stood before the run. Vypocitaj takes its amounts from here, while Stornuj uses
// just the number, the code and the row.
struct TKarta {
  int nCislo = 0;
  QString sRefer;
  bool bUplatnit = false;
  int nSkupina = 0;
  TMAJ_DanovaKarta karta;
  Currency nNeuplatneny;
  int nRiadok = 0; // the card's depreciation row of the year, 0 for none
};

// Returns the cards registered up to the year in order of their code; for 2024 a card of 2025 is
// left out. FOR UPDATE OF k locks the card rows until the transaction ends, so nobody changes an
// amount between reading and saving. The join expects at most one depreciation row per card and
// year, since a second one would list the card twice.
std::vector<TKarta> Karty(int nRok) {
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT k.cislo_subjektu, trim(s.refer), coalesce(k.d_uplatnit, 'N'), coalesce(k.d_skupina, 0), "
                     "trim(coalesce(k.d_sposob, '')), coalesce(k.d_rok, 0), coalesce(k.zv_cena, 'N'), "
                     "coalesce(k.d_vst_cena, 0)::numeric(19,4), coalesce(k.d_opravky, 0)::numeric(19,4), "
                     "coalesce(k.d_opravky_stary, 0)::numeric(19,4), k.datum_zar, k.datum_vyr, "
                     "coalesce(k.u_sadzba, 0)::numeric(19,4), coalesce(k.d_zivotnost, 0)::numeric(19,4), "
                     "trim(coalesce(pohvyr.predaj, '')), coalesce(k.d_neupl_odp_1rok, 0)::numeric(19,4), "
                     "coalesce(o.cislo_subjektu, 0) "
                     "FROM ksz.maj_karty k JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu "
                     "LEFT JOIN ksz.maj_pohyby pohvyr ON pohvyr.cislo_subjektu = k.poh_vyr "
                     "LEFT JOIN ksz.maj_odpisy o ON o.karta = k.cislo_subjektu AND o.rok_vypoctu = :rok "
                     "WHERE s.rok <= :rok ORDER BY s.refer, k.cislo_subjektu FOR UPDATE OF k"),
      {{QStringLiteral("rok"), nRok}});
  std::vector<TKarta> a;
  for (int i = 0; i < r.RowCount(); ++i) {
    TKarta k;
    // The indexes follow the SELECT list, so a column added in its middle shifts all the later
    // ones.
    k.nCislo = int(r.AsInteger(i, 0));
    k.sRefer = r.AsString(i, 1);
    k.bUplatnit = r.AsString(i, 2).trimmed() == QLatin1String("A");
    k.nSkupina = int(r.AsInteger(i, 3));
    k.karta.sSposob = r.AsString(i, 4);
    k.karta.nRok = int(r.AsInteger(i, 5));
    k.karta.sZvCena = r.AsString(i, 6).trimmed();
    k.karta.nVstCena = r.AsCurrency(i, 7);
    k.karta.nOpravky = r.AsCurrency(i, 8);
    k.karta.nOpravkyStary = r.AsCurrency(i, 9);
    k.karta.dZaradenie = r.Value(i, 10).toDate();
    // A card that has not been disposed of gets an invalid date.
    k.karta.dVyradenie = r.IsNull(i, 11) ? QDate() : r.Value(i, 11).toDate();
    k.karta.nSadzba = r.AsCurrency(i, 12);
    k.karta.nZivotnost = r.AsCurrency(i, 13);
    k.karta.sPredaj = r.AsString(i, 14);
    k.nNeuplatneny = r.AsCurrency(i, 15);
    k.nRiadok = int(r.AsInteger(i, 16));
    a.push_back(std::move(k));
  }
  return a;
}

// Adds the year's depreciation to each card and writes its row for the year. Cards and groups are
// read once before the loop, and the amounts are computed from those copies.
void Vypocitaj(int nRok) {
  SYS_Error->SetInfo(S("Výpočet daňových odpisov ..."));
  const std::vector<TKarta> aKarty = Karty(nRok);
  const QHash<int, TMAJ_OdpisovaSkupina> aSkupiny = NacitajOdpisoveSkupiny(Work());
  TMAJ_KartyZaznam karta;
  karta.Vytvor();
  karta.bBezVerzie = true;
  TMAJ_OdpisyZaznam riadok;
  riadok.bCisloPriUlozeni = true;
  riadok.bBezVerzie = true;
  riadok.Vytvor();
  for (int i = 0; i < int(aKarty.size()); ++i) {
    const TKarta& k = aKarty[i];
    Priebeh(i + 1, int(aKarty.size()), "Výpočet daňových odpisov");
    TMAJ_DanovyOdpis odpis;
    // Set before the call, so that GetRocnyDanovyOdpis receives the card's amount in odpis.
    odpis.nNeuplatneny = k.nNeuplatneny;
    // A card that does not claim depreciation gets zero amounts and keeps its nNeuplatneny, yet
    // still receives a row for the year. A group number missing from the table gives a
    // default-constructed group.
    if (k.bUplatnit)
      GetRocnyDanovyOdpis(k.karta, aSkupiny.value(k.nSkupina), nRok, odpis);
    else
      odpis = TMAJ_DanovyOdpis{Currency(), k.nNeuplatneny, Currency(), Currency()};
    if (!karta.FRetrieve(k.nCislo))
      throw EKolmar(S("Chyba pri uložení karty majetku !"));
    karta.Hlavicka.Edit();
    // With 300 depreciated so far and 100 for this year, d_opravky becomes 400. The 100 is also
    // kept in d_odpis, because Stornuj needs it to take the same amount back.
    karta.Pole("d_opravky").SetAsCurrency(k.karta.nOpravky + odpis.nOdpis);
    karta.Pole("d_odpis").SetAsCurrency(odpis.nOdpis);
    karta.Pole("d_opravky_stary").SetAsCurrency(k.karta.nOpravkyStary + odpis.nOdpisStary);
    karta.Pole("d_odpis_stary").SetAsCurrency(odpis.nOdpisStary);
    // A positive amount is stored on the card. The value -1 is a signal, not an amount: it only
    // sets the flag d_neupl_odp_pouzity. Zero changes neither field.
    if (odpis.nNeuplatneny > Currency())
      karta.Pole("d_neupl_odp_1rok").SetAsCurrency(odpis.nNeuplatneny);
    else if (odpis.nNeuplatneny == Currency(-1))
      karta.Pole("d_neupl_odp_pouzity").SetAsString(QStringLiteral("A"));
    if (!karta.FUpdate(true))
      throw EKolmar(S("Chyba pri uložení karty majetku !"));
    // The old row goes before the new one is saved, which keeps one row per card and year.
    VymazRiadok(riadok, k.nRiadok, k.sRefer);
    // Uses the depreciation from before this run. With a price of 1200 and 300 depreciated, the
    // row starts at 900 and, after 100 for the year, ends at 800.
    const Currency nZaciatok = k.karta.nVstCena - k.karta.nOpravky;
    bool bUlozeny = riadok.FReset(TMAJ_OdpisyZaznam::nTrieda);
    // The fields are filled only when the empty record could be prepared; a failed reset and a
    // failed save end in the same exception below.
    if (bUlozeny) {
      SetOdkaz(riadok.Hlavicka, QStringLiteral("karta"), k.nCislo);
      riadok.Pole("rok_vypoctu").SetAsInteger(nRok);
      riadok.Pole("zaccena").SetAsCurrency(nZaciatok);
      riadok.Pole("odpis").SetAsCurrency(odpis.nOdpis);
      riadok.Pole("koncena").SetAsCurrency(nZaciatok - odpis.nOdpis);
      riadok.Pole("sadzba").SetAsCurrency(odpis.nSadzba);
      bUlozeny = riadok.FUpdate(true);
    }
    if (!bUlozeny)
      throw EKolmar(S("Chyba pri uložení odpisov karty majetku !"));
  }
  // Set once all cards are saved; the dialog reads it and from then on offers only the
  // cancellation.
  SYS_Global->SetLokalVar(SYS_Global->srDanovyOdpis, QStringLiteral("A"));
  SYS_Error->SetInfo(S("Výpočet daňových odpisov bol úspešne vykonaný !"));
}

// Takes the year's depreciation back using the amounts stored on each card, without computing it
// again, so a change of rates in the meantime does not matter.
void Stornuj(int nRok) {
  SYS_Error->SetInfo(S("Stornovanie daňových odpisov ..."));
  const std::vector<TKarta> aKarty = Karty(nRok);
  TMAJ_KartyZaznam karta;
  karta.Vytvor();
  karta.bBezVerzie = true;
  TMAJ_OdpisyZaznam riadok;
  riadok.Vytvor();
  for (int i = 0; i < int(aKarty.size()); ++i) {
    const TKarta& k = aKarty[i];
    Priebeh(i + 1, int(aKarty.size()), "Stornovanie daňových odpisov");
    if (!karta.FRetrieve(k.nCislo))
      throw EKolmar(S("Chyba pri uložení karty majetku !"));
    karta.Hlavicka.Edit();
    const auto Sum = [&karta](const char* s) { return karta.Pole(s).AsCurrency(); };
    // The subtraction must come before d_odpis is cleared: 400 less 100 gives 300, while clearing
    // first would leave 400. The d_opravky_stary pair below follows the same order.
    karta.Pole("d_opravky").SetAsCurrency(Sum("d_opravky") - Sum("d_odpis"));
    karta.Pole("d_odpis").SetAsCurrency(Currency());
    karta.Pole("d_opravky_stary").SetAsCurrency(Sum("d_opravky_stary") - Sum("d_odpis_stary"));
    karta.Pole("d_odpis_stary").SetAsCurrency(Currency());
    karta.Pole("d_neupl_odp_pouzity").SetAsString(QStringLiteral("N"));
    if (!karta.FUpdate(true))
      throw EKolmar(S("Chyba pri uložení karty majetku !"));
    VymazRiadok(riadok, k.nRiadok, k.sRefer);
  }
  // With "N" the year counts as not computed, so SkontrolujRok lets a new computation through.
  SYS_Global->SetLokalVar(SYS_Global->srDanovyOdpis, QStringLiteral("N"));
  SYS_Error->SetInfo(S("Stornovanie daňových odpisov bolo úspešne vykonané !"));
}

} // namespace

// The transaction opens before the check, because the locks taken there and in Karty must last
// until the changes are complete.
void SpracujDanoveOdpisy(bool bVypocet) {
  SYS_ConnectionForm->FBeginTransaction();
  // The progress window may be missing; the work then runs without showing progress.
  if (SYS_TeplomerForm)
    SYS_TeplomerForm->BeginProgress();
  try {
    SYS_Error->SetInfo(S("Zahájenie spracovania daňových odpisov ..."));
    const int nRok = SYS_Global->sRok.toInt();
    SkontrolujRok(nRok, bVypocet);
    bVypocet ? Vypocitaj(nRok) : Stornuj(nRok);
  } catch (...) {
    // Progress is closed on this path too, before the failure is reported.
    if (SYS_TeplomerForm)
      SYS_TeplomerForm->EndProgress();
    HlasNeuspechSpracovania(S("Spracovanie daňových odpisov nebolo úspešné !"));
  }
  if (SYS_TeplomerForm)
    SYS_TeplomerForm->EndProgress();
  SYS_ConnectionForm->FEndTransaction();
}
