/*
 * Empties the ledger of the following year and opens it from the balances of the working year. The
 * opening first deletes the temporary rows and accounts, then carries the remaining balances over
 * in one SQL statement, then adds the year's result to account 431000 and copies the statement
 * layouts. The order matters, because each stage works on what the one before it left in the
 * tables. The preparation is a separate call that has to come before the opening, since it deletes
 * whatever ledger rows the following year holds.
 */
#include "accounting/closing/UCT_OtvorenieHlavnejKnihy.h"

#include "accounting/closing/UCT_UzavierkaPrevody.h"
#include "accounting/ledger/UCT_KonfPrenos.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_CislovanieDavky.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_Params.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

#include <QDateTime>

namespace {

// The DELETE in FPripravaHlavnejKnihy spells out the same 24, so the two must change together, or
// carried rows would keep their register rows when the ledger is emptied.
constexpr int nZlozkaMsuc = 24;

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// The dimensions of a balance row as its account keeps them: a dimension the
// account does not require is 0 (the pairing symbol ''), NULL and 0 are one.
const char* const sPrenasane =
    "WITH u AS ("
    "  SELECT r.cislo_subjektu AS ucet, r.p_utvar = 'A' AS f_utvar, r.p_okruh = 'A' AS f_okruh, "
    "         r.p_pracovnik = 'A' AS f_pracovnik, r.p_stroj = 'A' AS f_stroj, r.p_partner = 'A' AS f_partner, "
    "         r.p_parznak = 'A' AS f_parznak, r.p_skpmat = 'A' AS f_skpmat, r.p_doklad = 'A' AS f_doklad "
    "    FROM ksz.uctovny_rozvrh r JOIN ksz.subjekty a ON a.cislo_subjektu = r.cislo_subjektu "
    "   WHERE substr(a.refer, 4, 3) <> '...' AND left(a.refer, 1) NOT IN ('5', '6', '8', '9')), "
    "k AS ("
    "  SELECT m.ucet, "
    "         CASE WHEN u.f_utvar THEN coalesce(m.utvar, 0) ELSE 0 END AS utvar, "
    "         CASE WHEN u.f_okruh THEN coalesce(m.okruh, 0) ELSE 0 END AS okruh, "
    "         CASE WHEN u.f_pracovnik THEN coalesce(m.pracovnik, 0) ELSE 0 END AS pracovnik, "
    "         CASE WHEN u.f_stroj THEN coalesce(m.stroj, 0) ELSE 0 END AS stroj, "
    "         CASE WHEN u.f_partner THEN coalesce(m.partner, 0) ELSE 0 END AS partner, "
    "         CASE WHEN u.f_parznak THEN coalesce(rtrim(m.parznak), '') ELSE '' END AS parznak, "
    "         CASE WHEN u.f_skpmat THEN coalesce(m.skpmat, 0) ELSE 0 END AS skpmat, "
    "         CASE WHEN u.f_doklad THEN coalesce(m.doklad, 0) END AS doklad, "
    "         sum(coalesce(m.md, 0)) - sum(coalesce(m.dal, 0)) AS b "
    "    FROM ksz.msuc m JOIN ksz.subjekty s ON s.cislo_subjektu = m.cislo_subjektu JOIN u ON u.ucet = m.ucet "
    "   WHERE s.rok = :rok "
    "   GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9), "
    // A combination whose balance is zero carries nothing, its documents included.
    "c AS (SELECT k.*, sum(b) OVER (PARTITION BY ucet, utvar, okruh, pracovnik, stroj, partner, parznak, skpmat) "
    "             AS bk FROM k), "
    "n AS (SELECT c.*, row_number() OVER (ORDER BY ucet, utvar, okruh, pracovnik, stroj, partner, parznak, skpmat, "
    "             doklad) AS poradie FROM c WHERE bk <> 0), ";

// Y+1's register rows numbered as the folder numbers, then their balances, matched
// by the order in which the register rows were made.
const char* const sZapis =
    "s AS (INSERT INTO ksz.subjekty (rok, refer, nazov, zlozka, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
    "      SELECT :novy, %1, '', :zlozka, :teraz, :teraz, :uzivatel, :uzivatel FROM n ORDER BY poradie "
    "      RETURNING cislo_subjektu), "
    "r AS (SELECT cislo_subjektu, row_number() OVER (ORDER BY cislo_subjektu) AS poradie FROM s) "
    "INSERT INTO ksz.msuc (cislo_subjektu, ucet, utvar, okruh, pracovnik, stroj, partner, parznak, skpmat, doklad, "
    "                      md_poc, dal_poc, md, dal) "
    "SELECT r.cislo_subjektu, n.ucet, n.utvar, n.okruh, n.pracovnik, n.stroj, n.partner, n.parznak, n.skpmat, "
    "       n.doklad, greatest(n.b, 0), greatest(-n.b, 0), greatest(n.b, 0), greatest(-n.b, 0) "
    "  FROM n JOIN r ON r.poradie = n.poradie";

// Has to run before Prenes, which sums the year's ledger rows without looking at vymazat: a
// temporary row left behind would be counted in a carried balance. The rows are limited to nRok,
// while the marked accounts are deleted whatever their year. A NULL in vymazat counts as not
// temporary.
void ZmazDocasne(int nRok) {
  Work().Exec(QStringLiteral("WITH d AS (DELETE FROM ksz.msuc m USING ksz.subjekty s WHERE s.cislo_subjektu = "
                             "m.cislo_subjektu AND s.rok = :rok AND coalesce(m.vymazat, 0) = 1 "
                             "RETURNING m.cislo_subjektu) "
                             "DELETE FROM ksz.subjekty WHERE cislo_subjektu IN (SELECT cislo_subjektu FROM d)"),
              {{QStringLiteral("rok"), nRok}});
  // Positions are shares of the whole opening, not of this helper: the caller sets 10 and 40, this
  // function 15 and 20, VysledokNa431 50 and 60.
  TSYS_Teplomer::Pozicia(15);
  // The account's row of the chart goes with its register row.
  Work().Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE cislo_subjektu IN "
                             "(SELECT cislo_subjektu FROM ksz.uctovny_rozvrh WHERE coalesce(vymazat, 0) = 1)"));
  TSYS_Teplomer::Pozicia(20);
}

// Joins the two SQL texts into one statement, so the balances are computed and written in the
// database without a loop here. An account with md 500 and dal 300 has b = 200 and opens with
// md_poc and md 200; with the sums swapped, b = -200 goes to dal_poc and dal. On an account kept
// per document, documents of 100 and -40 give two rows, because their combination totals 60, while
// 100 and -100 give none.
void Prenes(int nRok) {
  const QString sNovy = QString::number(nRok + 1);
  // The numbering is read for the new year, the one the inserted register rows belong to.
  const TSYS_CislovanieDavky cislovanie = TSYS_CislovanieDavky::Nacitaj(Work(), nZlozkaMsuc, true, sNovy);
  // poradie starts at 1, so "poradie - 1" gives the first row offset 0. The parameters from
  // cislovat to sirka do not occur in the two texts above; they serve the expression that KodSql
  // puts in place of %1.
  Work().Exec(QString::fromLatin1(sPrenasane) +
                  QString::fromLatin1(sZapis).arg(TSYS_CislovanieDavky::KodSql(QStringLiteral("poradie - 1"))),
              {{QStringLiteral("rok"), nRok},
               {QStringLiteral("novy"), nRok + 1},
               {QStringLiteral("zlozka"), nZlozkaMsuc},
               {QStringLiteral("teraz"), QDateTime::currentDateTime()},
               {QStringLiteral("uzivatel"), SYS_ConnectionForm->FGetUzivatel()},
               {QStringLiteral("cislovat"), cislovanie.bCislovat},
               {QStringLiteral("predpona"), cislovanie.sPredpona},
               {QStringLiteral("prvy"), cislovanie.nPrvy},
               {QStringLiteral("sirka"), cislovanie.nSirka}});
}

// A parameter that the transfer to 702000 wrote; a missing one is no number and
// fails the run.
Currency Vysledok(const QString& sParameter) { return StrToCurr(SYS_Global->GetGlobalVar(sParameter)); }

// Books the year's result on the opening row of 431000: the amount in 702_DAL is a profit and goes
// to the credit side, the one in 702_MD a loss and goes to the debit side.
void VysledokNa431(TUCT_UzavierkaPrevody& prevody, int nRok) {
  const int nUcet = prevody.Ucet(QStringLiteral("431000"), QStringLiteral("Výsledok hospodárenia vo schvaľovacom konaní"),
                                 QStringLiteral("N"), false);
  TSYS_Teplomer::Pozicia(50);
  const int nRiadok = prevody.Riadok(nUcet, nRok + 1, false);
  TSYS_Teplomer::Pozicia(60);
  const Currency nStrata = Vysledok(QStringLiteral("702_MD")), nZisk = Vysledok(QStringLiteral("702_DAL"));
  // The amounts are added, not set, because Prenes may already have carried a balance onto this
  // row: a credit of 200 and a profit of 1000 give 1200. The opening column and the running column
  // move together, and NULL counts as 0.
  Work().Exec(QStringLiteral("UPDATE ksz.msuc SET dal_poc = coalesce(dal_poc, 0) + :zisk, dal = coalesce(dal, 0) + :zisk, "
                             "md_poc = coalesce(md_poc, 0) + :strata, md = coalesce(md, 0) + :strata "
                             "WHERE cislo_subjektu = :cs"),
              {{QStringLiteral("zisk"), CurrVar(nZisk)}, {QStringLiteral("strata"), CurrVar(nStrata)},
               {QStringLiteral("cs"), nRiadok}});
  // Once used, the result is removed, so another opening needs the transfer to 702000 to write it
  // afresh and cannot add the same amount a second time.
  SYS_Global->DeleteGlobalVar(QStringLiteral("702_MD"));
  SYS_Global->DeleteGlobalVar(QStringLiteral("702_DAL"));
}

} // namespace

void TUCT_OtvorenieHlavnejKnihy::FPripravaHlavnejKnihy() {
  const TSYS_Params novy{{QStringLiteral("rok"), SYS_Global->sRok.toInt() + 1}};
  // The ledger rows are found through the year of their register rows, so they must go before the
  // register rows do.
  Work().Exec(QStringLiteral("DELETE FROM ksz.msuc m USING ksz.subjekty s "
                             "WHERE s.cislo_subjektu = m.cislo_subjektu AND s.rok = :rok"),
              novy);
  Work().Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE zlozka = 24 AND rok = :rok"), novy);
  // The emptied ledger no longer holds what these journal lines posted; if they kept their mark,
  // the next take-over would pass them by.
  Work().Exec(QStringLiteral("UPDATE ksz.dennik d SET prevzaty = 'N' FROM ksz.subjekty s "
                             "WHERE s.cislo_subjektu = d.cislo_subjektu AND s.rok = :rok AND d.prevzaty <> 'N'"),
              novy);
}

void TUCT_OtvorenieHlavnejKnihy::FOtvorenieHlavnejKnihy(TUCT_UzavierkaPrevody& prevody) {
  const TSYS_Teplomer teplomer(QStringLiteral("Otvorenie hlavnej knihy ..."));
  teplomer.Pozicia(10);
  const int nRok = SYS_Global->sRok.toInt();
  ZmazDocasne(nRok);
  Prenes(nRok);
  teplomer.Pozicia(40);
  VysledokNa431(prevody, nRok);
  // 2013 still takes the second branch; 2014 is the first year that copies through
  // FKopirujKonfZavierky.
  const bool bSkopirovane =
      nRok > 2013 ? TUCT_KonfPrenos::FKopirujKonfZavierky() : TUCT_KonfPrenos::FKopirujKonfVysSuv();
  // The copying reports failure by its result, so it is turned into an exception here to stop the
  // caller's transaction.
  if (!bSkopirovane)
    throw EKolmar(QStringLiteral("Chyba pri duplikácií konfigurácie výsledovky a súvahy !"));
  teplomer.Pozicia(100);
}
