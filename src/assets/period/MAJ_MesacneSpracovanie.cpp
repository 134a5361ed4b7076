/*
 * Carries the asset cards of the working year through one month. SpracujMesiac checks the year's
 * state and then runs the chosen steps in a fixed order: accounting depreciation, tax
 * depreciation, closing. The steps pass nothing to each other directly; they meet in the card rows
 * and in the year's switches srUctovnyOdpis, srDanovyOdpis and srMajetokMesiac. The closing comes
 * last because it copies the cards into the archive with the month's depreciation still on them,
 * and in December it needs the tax switch already set. A step that cannot go on throws, which ends
 * the whole run.
 */
#include "assets/period/MAJ_MesacneSpracovanie.h"

#include "accounting/rules/UCT_StavJU.h"
#include "assets/period/MAJ_ArchivZaznam.h"
#include "assets/period/MAJ_BehSpracovania.h"
#include "assets/cards/MAJ_KartyZaznam.h"
#include "assets/period/MAJ_ObdobieMajetku.h"
#include "assets/depreciation/MAJ_Odpisy.h"
#include "assets/depreciation/MAJ_OdpisyZaznam.h"
#include "assets/movements/MAJ_Uctovanie.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_CopyFields.h"
#include "system/data/records/SYS_RecordRoutines.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

bool JeA(const QString& s) { return s.trimmed() == QLatin1String("A"); }

// The state is read under the lock, so what is tested here still holds while the later steps
// write. The month is compared first: a second user whose dialog still shows a month already
// closed is told so, whatever the other tests would say.
void SkontrolujRok(int nRok, const QString& sMesiac) {
  const TMAJ_StavRoka stav = ZamkniStavRoka(nRok);
  if (stav.sMesiac != sMesiac.trimmed())
    throw EKolmar(S("Spracovanie už bolo vykonané, funkciu spustil pravdepodobne iný užívateľ !"));
  if (!JeA(stav.sMajetokPred))
    throw EKolmar(S("Predchádzajúci rok majetku nie je uzavretý, spracovanie mesiaca nie je povolené !"));
  if (JeA(stav.sMajetok))
    throw EKolmar(S("Aktuálny rok majetku je uzavretý, spracovanie mesiaca nie je povolené !"));
  // The closing of December stores "13", so a dialog showing "13" passes the comparison above and
  // has to be refused here.
  if (stav.sMesiac == QLatin1String("13"))
    throw EKolmar(S("Posledný mesiac majetku je uzavretý, spracovanie mesiaca nie je povolené !"));
}

void MesacneOdpisy(int nRok, int nMesiac) {
  // Single-entry books compute and book nothing here; the step only sets the switch that marks it
  // as done.
  if (SYS_Global->IsJU()) {
    SYS_Global->SetLokalVar(SYS_Global->srUctovnyOdpis, QStringLiteral("A"));
    SYS_Error->SetInfo(S("Archivácia kariet majetku bola úspešne vykonaná !"));
    return;
  }
  ZaciatokSpracovania(S("Výpočet mesačných odpisov ..."));
  const int nPohyb = PohybAutomatickehoOdpisu();
  if (nPohyb <= 0)
    throw EKolmar(S("Číselník pohybov neobsahuje účtovný pohyb pre automatické mesačné odpisy !"));
  const QString sPohyb = GetReferSubjektu(nPohyb).trimmed();
  const QDate dDatum = DatumSpracovania(nRok, nMesiac);
  // A card with a nonzero u_mesacny already has its depreciation for the month and is left out, so
  // a repeated run does not add it twice; the closing clears the column again. A price of 1000
  // with u_opravky 1000 is fully written off and skipped, while a card with u_opravky 0 is taken
  // whatever its price.
  const std::vector<TMAJ_OdpisovanaKarta> aKarty = KartyNaOdpis(
      nRok, QStringLiteral("coalesce(k.u_mesacny, 0) = 0 AND coalesce(k.poh_vyr, 0) = 0 AND "
                           "(coalesce(k.u_vst_cena, 0) > coalesce(k.u_opravky, 0) OR coalesce(k.u_opravky, 0) = 0)"));
  TMAJ_KartyZaznam karta;
  PripravKartuSpracovania(karta);
  for (int i = 0; i < int(aKarty.size()); ++i) {
    const TMAJ_OdpisovanaKarta& k = aKarty[i];
    PriebehKarty(i + 1, int(aKarty.size()));
    // A card with method "X" still gets its amounts updated below, but it is neither checked for
    // posting nor given an accounting record.
    const bool bUctuje = k.sSposob != QLatin1String("X");
    if (bUctuje)
      SkontrolujUctovanieKarty(k, nPohyb, sPohyb);
    const Currency x = GetMesacnyUctovnyOdpis(k.sSposob, k.nVstCena, k.nSadzba, k.nOpravky);
    if (!karta.FRetrieve(k.nCislo))
      throw EKolmar(S("Chyba pri uložení karty majetku !"));
    karta.Hlavicka.Edit();
    // The amounts start from the values read into k, and the month's x moves between them. With
    // u_opravky 300, u_zost_cena 900, u_od11 100 and x 50, the card ends with 350, 850 and 150, so
    // u_opravky and u_zost_cena still add up to 1200.
    karta.Pole("u_opravky").SetAsCurrency(k.nOpravky + x);
    karta.Pole("u_mesacny").SetAsCurrency(x);
    karta.Pole("u_zost_cena").SetAsCurrency(k.nZostCena - x);
    karta.Pole("u_od11").SetAsCurrency(k.nOd11 + x);
    UlozKartuMajetku(karta);
    if (!bUctuje)
      continue;
    TMAJ_Pohyb pohyb = k.pohyb;
    pohyb.nPohyb = nPohyb;
    pohyb.dDatum = dDatum;
    // k still holds the amounts from before this month, so x is added again here to give the
    // record the same totals as the saved card.
    const TMAJ_SumyPohybu sumy{k.nVstCena, Currency(), k.nOpravky + x, k.nZostCena - x, x, Currency(), k.nOd11 + x};
    if (!UlozUctovnyZaznamMajetku(pohyb, sumy))
      throw EKolmar(S("Chyba pri uložení účtovného dokladu karty majetku !"));
  }
  SYS_Global->SetLokalVar(SYS_Global->srUctovnyOdpis, QStringLiteral("A"));
  SYS_Error->SetInfo(S("Výpočet účtovných odpisov bol úspešne vykonaný !"));
}

// Expects karta to be loaded with u_mesacny not yet cleared, because the cancel of a closing
// subtracts the archived amount. The archive object is reused for each card, and FReset starts a
// new row in it.
void Archivuj(TMAJ_ArchivZaznam& archiv, TMAJ_KartyZaznam& karta, int nRok, int nMesiac) {
  bool bUlozene = archiv.FReset(TMAJ_ArchivZaznam::nTrieda);
  if (bUlozene) {
    archiv.Pole("refer").SetAsString(karta.Pole("refer").AsString());
    archiv.Pole("nazov").SetAsString(karta.Pole("nazov").AsString());
    archiv.Pole("karta").SetAsInteger(karta.nCislo_subjektu);
    archiv.Pole("archiv_rok").SetAsInteger(nRok);
    archiv.Pole("archiv_mesiac").SetAsInteger(nMesiac);
    // The cancel copies back by this same column list, so a column left out of it is neither
    // archived nor restored.
    for (int j = 0; j < nArchivovaneStlpce; ++j)
      CopyFieldValue(archiv.Pole(aArchivovaneStlpce[j]), karta.Pole(aArchivovaneStlpce[j]));
    bUlozene = archiv.FUpdate(true);
  }
  // The copy's row travels with the next statement; a refused copy is named as such.
  if (bUlozene) {
    try {
      Work().Flush();
    } catch (...) {
      // The text of the caught exception is recorded before the general message is thrown below,
      // otherwise the cause of the refusal would be lost.
      SYS_Error->SetFail(ExceptionText(std::current_exception()));
      bUlozene = false;
    }
  }
  if (!bUlozene)
    throw EKolmar(S("Chyba pri uložení karty majetku do archívu !"));
}

// The year's accounting depreciation into the card's depreciation row of the year.
void UlozUctovnyOdpisRoka(TMAJ_OdpisyZaznam& riadok, int nRiadok, TMAJ_KartyZaznam& karta) {
  // The number 0 stands for a card with no depreciation row for the year; that stops the December
  // closing instead of leaving the card out.
  if (nRiadok <= 0 || !riadok.FRetrieve(nRiadok))
    throw EKolmar(S("Chyba pri uložení účtovného odpisu do archívu !"));
  const auto C = [&karta](const char* s) { return karta.Pole(s).AsCurrency(); };
  riadok.Hlavicka.Edit();
  // The opening value is worked back from the current totals. With u_vst_cena 1200, u_opravky 900
  // and u_od11 600 it is 900, and the closing value is 300, which is the opening value less the
  // year's 600.
  riadok.Pole("u_zaccena").SetAsCurrency(C("u_vst_cena") + C("u_od11") - C("u_opravky"));
  riadok.Pole("u_odpis").SetAsCurrency(C("u_od11"));
  riadok.Pole("u_koncena").SetAsCurrency(C("u_vst_cena") - C("u_opravky"));
  riadok.Pole("u_pozn").SetAsString(karta.Pole("u_sposob").AsString().trimmed() + QLatin1Char('/') +
                                    CurrToStrDot(C("u_sadzba"), 2) + QLatin1Char('%'));
  if (!riadok.FUpdate(true))
    throw EKolmar(S("Chyba pri uložení účtovného odpisu do archívu !"));
}

void UzavriMesiac(int nRok, int nMesiac) {
  if (nMesiac == 12 && !JeA(SYS_Global->GetLokalVar(SYS_Global->srDanovyOdpis)))
    throw EKolmar(S("Nie sú vypočítané daňové odpisy bežného roka !"));
  ZaciatokSpracovania(S("Uzávierka mesiaca ..."));
  // The left join keeps cards without a depreciation row for the year and gives them 0, which
  // matters only in December. The lock covers the card rows alone and is taken for all of them
  // before the first one is changed.
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT k.cislo_subjektu, coalesce(o.cislo_subjektu, 0) "
                     "FROM ksz.maj_karty k JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu "
                     "LEFT JOIN ksz.maj_odpisy o ON o.karta = k.cislo_subjektu AND o.rok_vypoctu = :rok "
                     "WHERE %1 "
                     "ORDER BY s.refer, k.cislo_subjektu FOR UPDATE OF k")
                 .arg(KartyMajetkuRoka(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral(":rok"))),
      {{QStringLiteral("rok"), nRok}});
  TMAJ_KartyZaznam karta;
  PripravKartuSpracovania(karta);
  TMAJ_ArchivZaznam archiv;
  archiv.Vytvor();
  archiv.bCisloPriUlozeni = true;
  archiv.bBezVerzie = true;
  TMAJ_OdpisyZaznam riadok;
  riadok.Vytvor();
  riadok.bBezVerzie = true;
  for (int i = 0; i < r.RowCount(); ++i) {
    PriebehKarty(i + 1, r.RowCount());
    if (!karta.FRetrieve(int(r.AsInteger(i, 0))))
      throw EKolmar(S("Chyba pri uložení karty majetku !"));
    Archivuj(archiv, karta, nRok, nMesiac);
    if (nMesiac == 12)
      UlozUctovnyOdpisRoka(riadok, int(r.AsInteger(i, 1)), karta);
    // Clearing follows the archiving, so the copy keeps the month's amount while the card becomes
    // eligible for the next month's depreciation.
    karta.Hlavicka.Edit();
    karta.Pole("u_mesacny").SetAsCurrency(Currency());
    UlozKartuMajetku(karta);
  }
  // Closing month 5 stores "6", and closing month 12 stores "13", the mark of a closed December.
  // After December srUctovnyOdpis keeps its value, as no further month of the year is opened.
  SYS_Global->SetLokalVar(SYS_Global->srMajetokMesiac, QString::number(nMesiac + 1));
  if (nMesiac < 12)
    SYS_Global->SetLokalVar(SYS_Global->srUctovnyOdpis, QStringLiteral("N"));
  SYS_Error->SetInfo(S("Uzávierka mesiaca bola úspešne vykonaná !"));
}

} // namespace

void SpracujMesiac(const TMAJ_KrokyMesiaca& kroky) {
  BehSpracovaniaMajetku(S("Mesačné spracovanie kariet majetku nebolo úspešné !"), [&kroky] {
    SYS_Error->SetInfo(S("Zahájenie mesačného spracovania kariet majetku ..."));
    const int nRok = SYS_Global->sRok.toInt();
    SkontrolujRok(nRok, kroky.sMesiac);
    const int nMesiac = kroky.sMesiac.trimmed().toInt();
    if (kroky.bOdpisy)
      MesacneOdpisy(nRok, nMesiac);
    if (kroky.bDanove)
      SpustiDanoveOdpisy(false, {"Chyba pri vytvorení funkcie pre výpočet daňových odpisov !", "",
                                 "Výpočet daňových odpisov nebol úspešný !"});
    if (kroky.bUzavierka)
      UzavriMesiac(nRok, nMesiac);
  });
}
