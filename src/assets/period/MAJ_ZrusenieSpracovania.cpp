/*
 * Takes back the latest month closing in five phases that run in one call. Throughout, nMesiac is
 * the open month and p the closed one before it; both are fixed at the start, because the stored
 * month is already set back in the first phase. The archive ties the phases together: a missing
 * copy shows which cards are new, the copies restore the others, and only then are they deleted by
 * the numbers ObnovKarty returned. Accounting records are not deleted but offset by reversals at
 * the end.
 */
#include "assets/period/MAJ_ZrusenieSpracovania.h"

#include "assets/period/MAJ_ArchivZaznam.h"
#include "assets/period/MAJ_BehSpracovania.h"
#include "assets/cards/MAJ_KartyZaznam.h"
#include "assets/period/MAJ_ObdobieMajetku.h"
#include "assets/movements/MAJ_UctDoklZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_CopyFields.h"
#include "system/ui/dialogs/SYS_TeplomerForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

bool JeA(const QString& s) { return s.trimmed() == QLatin1String("A"); }

// The progress window may not exist, so it is updated only when present; the phase text reaches
// SYS_Error in either case.
void Faza(int nPozicia, const char* sText) {
  if (SYS_TeplomerForm) {
    SYS_TeplomerForm->SetPosition(nPozicia);
    SYS_TeplomerForm->SetCaption(S(sText));
  }
  SYS_Error->SetInfo(S(sText));
}

void Hotovo() { SYS_Error->SetInfo(QStringLiteral("OK !")); }

void SkontrolujRok(int nAktMes, const TMAJ_StavRoka& stav) {
  if (stav.sMesiac.toInt() != nAktMes)
    throw EKolmar(S("Zrušenie uzávierky mesiaca už bolo vykonané, funkciu spustil pravdepodobne iný užívateľ !"));
  if (!JeA(stav.sMajetokPred))
    throw EKolmar(S("Predchádzajúci rok majetku nie je uzavretý, zrušenie uzávierky mesiaca nie je povolené !"));
  if (JeA(stav.sMajetok))
    throw EKolmar(S("Aktuálny rok majetku je uzavretý, zrušenie uzávierky mesiaca nie je povolené !"));
  // In an open month a set switch means that its processing has begun, and the cancel would mix
  // with it. With month 13 the test is left out, because the December closing itself requires the
  // tax switch to be "A" and leaves the accounting one unchanged.
  if (nAktMes != 13 && (JeA(stav.sUctovny) || JeA(stav.sDanovy)))
    throw EKolmar(S("Už boli spustené niektoré kroky mesačného spracovania aktuálneho mesiaca, zrušenie uzávierky "
                    "mesiaca nie je povolené !"));
}

// Phase 1: the cards registered in the year that the closing of month p did not
// archive were entered in the open month; their records stay, detached, to be
// reversed in phase 5.
void VymazNoveKarty(int nRok, int nMesiac, int p) {
  Faza(20, "Fáza 1 z 5 - vymazanie kariet ...");
  // Month 13 is only the mark of a closed December, so no cards are looked for. With month 6 open,
  // a card registered this year without an archive copy for month 5 is deleted.
  if (nMesiac != 13) {
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT k.cislo_subjektu FROM ksz.maj_karty k JOIN ksz.subjekty s ON s.cislo_subjektu = "
                       "k.cislo_subjektu WHERE s.rok = :rok AND NOT EXISTS (SELECT 1 FROM ksz.maj_archiv a WHERE "
                       "a.karta = k.cislo_subjektu AND a.archiv_rok = :rok AND a.archiv_mesiac = :p) "
                       "ORDER BY s.refer, k.cislo_subjektu"),
        {{QStringLiteral("rok"), nRok}, {QStringLiteral("p"), p}});
    for (int i = 0; i < r.RowCount(); ++i) {
      const int nKarta = int(r.AsInteger(i, 0));
      // The records must let go of the card before it is deleted. StornujZaznamy still finds them,
      // since it selects by year and month and not by card.
      Work().Exec(QStringLiteral("UPDATE ksz.maj_uctovne_doklady SET karta = NULL WHERE karta = :k"),
                  {{QStringLiteral("k"), nKarta}});
      if (!DeleteSubjekt(nKarta))
        throw EKolmar(S("Zrušenie mesačného spracovania kariet majetku nebolo úspešné !"));
    }
  }
  SYS_Global->SetLokalVar(SYS_Global->srMajetokMesiac, QString::number(p));
  Hotovo();
}

// Phase 2: each archived card as the closing found it, less the closed month's
// depreciation; the archive copies' numbers for phase 4.
QList<int> ObnovKarty(int nRok, int p) {
  Faza(40, "Fáza 2 z 5 - obnova kariet ...");
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT a.cislo_subjektu, a.karta FROM ksz.maj_archiv a WHERE a.archiv_rok = :rok AND "
                     "a.archiv_mesiac = :p ORDER BY a.cislo_subjektu"),
      {{QStringLiteral("rok"), nRok}, {QStringLiteral("p"), p}});
  TMAJ_KartyZaznam karta;
  PripravKartuSpracovania(karta);
  TMAJ_ArchivZaznam archiv;
  archiv.Vytvor();
  QList<int> aArchiv;
  for (int i = 0; i < r.RowCount(); ++i) {
    aArchiv << int(r.AsInteger(i, 0));
    // A copy that has lost its card, or a row that cannot be loaded, stops the run, so a month is
    // not restored in part.
    if (r.IsNull(i, 1) || !archiv.FRetrieve(aArchiv.last()) || !karta.FRetrieve(int(r.AsInteger(i, 1))))
      throw EKolmar(S("Chyba pri uložení karty majetku podľa archívu !"));
    karta.Hlavicka.Edit();
    for (const char* sPole : {"refer", "nazov"})
      CopyFieldValue(karta.Pole(sPole), archiv.Pole(sPole));
    for (int j = 0; j < nArchivovaneStlpce; ++j)
      CopyFieldValue(karta.Pole(aArchivovaneStlpce[j]), archiv.Pole(aArchivovaneStlpce[j]));
    // C reads from the card after the copying above, so these are the archived amounts.
    const auto C = [&karta](const char* s) { return karta.Pole(s).AsCurrency(); };
    const Currency nMesacny = C("u_mesacny");
    // The copy was made after the month's depreciation, which therefore has to come off. An
    // archived 350, 850 and 150 with u_mesacny 50 gives 300, 900 and 100. Setting u_mesacny to
    // zero then lets the monthly depreciation pick the card up again.
    karta.Pole("u_opravky").SetAsCurrency(C("u_opravky") - nMesacny);
    karta.Pole("u_zost_cena").SetAsCurrency(C("u_zost_cena") + nMesacny);
    karta.Pole("u_od11").SetAsCurrency(C("u_od11") - nMesacny);
    karta.Pole("u_mesacny").SetAsCurrency(Currency());
    if (!karta.FUpdate(false))
      throw EKolmar(S("Chyba pri uložení karty majetku podľa archívu !"));
  }
  Hotovo();
  return aArchiv;
}

// Phase 3: from a closed December the year's tax depreciation is cancelled by its
// own function, nested in this run.
void ZrusDanoveOdpisy(int nMesiac) {
  Faza(60, "Fáza 3 z 5 - zrušenie daňového odpisu ...");
  if (nMesiac == 13)
    SpustiDanoveOdpisy(true, {"Chyba pri vytvorení funkcie pre stornovanie daňových odpisov !",
                              "Chyba pri inicializácií funkcie pre stornovanie daňových odpisov !",
                              "Stornovanie daňových odpisov nebol úspešný !"});
  // This is done for every month, not just December: the reopened month has lost its depreciation
  // and must be able to run it again.
  SYS_Global->SetLokalVar(SYS_Global->srUctovnyOdpis, QStringLiteral("N"));
  Hotovo();
}

// Phase 4: the closed month's archive copies, by the archive's own deletion, all
// of them at once (each with its own rules, in a few trips whatever their number).
void VymazArchiv(const QList<int>& aArchiv) {
  Faza(80, "Fáza 4 z 5 - vymazanie archívu ...");
  TMAJ_ArchivZaznam archiv;
  archiv.Vytvor();
  // A closing of a year without cards leaves no copies, and the deletion is then not called at
  // all.
  if (!aArchiv.isEmpty() && !archiv.FDelete(aArchiv))
    throw EKolmar(S("Zrušenie mesačného spracovania kariet majetku nebolo úspešné !"));
  Hotovo();
}

// Phase 5: a reversal of every record of the open month and of the closed month's
// automatic depreciation, in the source's month and date, both marked reversed so
// that no later cancel takes them again.
void StornujZaznamy(int nRok, int nMesiac, int p) {
  Faza(100, "Fáza 5 z 5 - stornovanie účtovných pohybov ...");
  const char* const aKopia[] = {"karta", "polozka", "mesiac",    "datum", "maj_pohyb", "md",   "dal",
                                "doklad", "maj_odbor", "utvar", "okruh", "pracovnik", "stroj"};
  // The selected columns follow the order of aKopia after two leading ones, so entry j is read
  // from result column 2 + j. A new name added to the array is both selected and copied.
  QStringList aStlpce;
  for (const char* s : aKopia)
    aStlpce << QStringLiteral("u.") + QLatin1String(s);
  // For the open month any record not yet reversed is taken, and the left join keeps those without
  // a movement. For the closed month only records whose movement passes the type and accounting
  // tests are taken, so its other records stay in force.
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT u.cislo_subjektu, u.hodnota, %1 FROM ksz.maj_uctovne_doklady u "
                     "JOIN ksz.subjekty s ON s.cislo_subjektu = u.cislo_subjektu "
                     "LEFT JOIN ksz.maj_pohyby poh ON poh.cislo_subjektu = u.maj_pohyb "
                     "WHERE s.rok = :rok AND coalesce(u.storno, 'N') = 'N' AND (u.mesiac = :m OR "
                     "(u.mesiac = :p AND poh.typ = '10' AND poh.uctovny = 'A')) ORDER BY u.cislo_subjektu "
                     "FOR UPDATE OF u")
          .arg(aStlpce.join(QStringLiteral(", "))),
      {{QStringLiteral("rok"), nRok}, {QStringLiteral("m"), nMesiac}, {QStringLiteral("p"), p}});
  TMAJ_UctDoklZaznam storno;
  storno.Vytvor();
  storno.bCisloPriUlozeni = true;
  storno.bBezVerzie = true;
  for (int i = 0; i < r.RowCount(); ++i) {
    const int nZdroj = int(r.AsInteger(i, 0));
    bool bUlozene = storno.FReset(TMAJ_UctDoklZaznam::nTrieda);
    if (bUlozene) {
      // Empty source columns are left as FReset set them, which includes the card of records
      // detached in the first phase.
      for (int j = 0; j < int(std::size(aKopia)); ++j)
        if (!r.IsNull(i, 2 + j))
          storno.Pole(aKopia[j]).SetValue(r.Value(i, 2 + j));
      // A source of 50 gets a record of -50, so the two add up to zero in the same month.
      storno.Pole("hodnota").SetAsCurrency(-r.AsCurrency(i, 1));
      storno.Pole("storno").SetAsString(QStringLiteral("A"));
      bUlozene = storno.FUpdate(true);
    }
    if (!bUlozene)
      throw EKolmar(S("Nepodarilo sa uložiť storno účtovný záznam majetku !"));
    // Marking the source is queued to save a trip per record. The Flush after the loop sends what
    // is still waiting, so a failure shows up before success is reported.
    Work().ExecLater(QStringLiteral("UPDATE ksz.maj_uctovne_doklady SET storno = 'A' WHERE cislo_subjektu = :c"),
                     {{QStringLiteral("c"), nZdroj}});
  }
  Work().Flush();
  Hotovo();
}

} // namespace

void ZrusMesacneSpracovanie(int nAktMes) {
  BehSpracovaniaMajetku(S("Zrušenie mesačného spracovania kariet majetku nebolo úspešné !"), [nAktMes] {
    SYS_Error->SetInfo(S("Zahájenie zrušenia mesačného spracovania kariet majetku ..."));
    const int nRok = SYS_Global->sRok.toInt();
    const TMAJ_StavRoka stav = ZamkniStavRoka(nRok);
    SkontrolujRok(nAktMes, stav);
    // With "13" stored, p is 12 and December is reopened; with "6" stored, May is.
    const int nMesiac = stav.sMesiac.toInt(), p = nMesiac - 1;
    VymazNoveKarty(nRok, nMesiac, p);
    const QList<int> aArchiv = ObnovKarty(nRok, p);
    ZrusDanoveOdpisy(nMesiac);
    VymazArchiv(aArchiv);
    StornujZaznamy(nRok, nMesiac, p);
    SYS_Error->SetInfo(S("Zrušenia mesačného spracovania kariet majetku bolo úspešne dokončené !"));
  });
}
