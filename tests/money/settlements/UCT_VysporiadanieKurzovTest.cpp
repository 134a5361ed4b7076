#include "MimoClient.h"
#include "money/settlements/UCT_MimoZaznam.h"
#include "money/settlements/UCT_VysporiadanieKurzov.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <gtest/gtest.h>

namespace {

const QDate dUzavierka(2026, 12, 31);

// The dollar at 1.0420 on the closing date.
struct TVysporiadanie : TMimoClient {
  TVysporiadanie() { Kurz(nUSD, dUzavierka, "1.0420"); }

  // Function 58 run by the collection documents' overview on its dialog's values;
  // its log, "type|message" a row.
  QString Spusti(bool bZalohove = false) {
    std::unique_ptr<TSYS_PrehladGridForm> p;
    if (!CreateFunkcia(TUCT_MimoZaznam::nTriedaInkasa, 58, p, TUCT_MimoZaznam::nZlozkaInkasa))
      return QStringLiteral("no function");
    if (!p->frmParam->FInit({}))
      return QStringLiteral("no dialog");
    p->frmParam->tblParams.FieldByName(QStringLiteral("ZALOHOVE")).SetAsString(bZalohove ? QStringLiteral("A")
                                                                                          : QStringLiteral("N"));
    SYS_AuditLog->StartAudit();
    p->FOstatne();
    SYS_AuditLog->StopAudit();
    QStringList a;
    for (const TAuditRow& r : SYS_AuditLog->Rows())
      a << r.sTyp + QLatin1Char('|') + r.sSprava;
    FreeFunkcia(p);
    return a.join(QLatin1Char('\n'));
  }
  // "folder|name|date|state|total" of the run's documents and their lines
  // "invoice symbol|amount", by folder.
  QStringList Doklady() {
    const TSYS_Result r = s.owner.Exec(QStringLiteral(
        "SELECT concat_ws('|', s.zlozka, s.nazov, h.datum, h.stav, h.typ, h.suma::numeric(19, 2), "
        "(SELECT string_agg(p.parznak || ' ' || p.suma_r::numeric(19, 2), ', ' ORDER BY p.riadok) "
        " FROM ksz.mimoriadne_doklady_polozka p WHERE p.cislo_subjektu = h.cislo_subjektu)) "
        "FROM ksz.mimoriadne_doklady_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
        "ORDER BY s.zlozka"));
    QStringList a;
    for (int i = 0; i < r.RowCount(); ++i)
      a << r.AsString(i, 0);
    return a;
  }
  // "amount|in currency|difference|date" of every payment record.
  QStringList VsetkyUhrady() {
    const TSYS_Result r = s.owner.Exec(QStringLiteral(
        "SELECT concat_ws('|', parznak, suma::numeric(19, 2), suma_cm::numeric(19, 2), kurz_roz::numeric(19, 2), "
        "datum_uhrady) FROM ksz.uhrady ORDER BY parznak"));
    QStringList a;
    for (int i = 0; i < r.RowCount(); ++i)
      a << r.AsString(i, 0);
    return a;
  }
};

} // namespace

// The difference is the unpaid foreign amount converted at the closing rate less the
// unpaid main-currency amount; the conversion divides by the rate itself: a rounded
// reciprocal (0.9597, 0.9217) would give 2 399.25 in place of 2 399.23 and 921.70 in
// place of 921.66.
TEST(UCT_VysporiadanieKurzov, DifferenceDividesByTheRate) {
  const struct {
    const char *sCM, *sTM, *sKurz, *sRozdiel;
  } aCases[] = {{"2500", "2380", "1.0420", "19.23"}, {"1000", "920", "1.0850", "1.66"}, {"1042", "1000", "1.0420", "0"},
                {"-300", "-280", "1.0420", "-7.91"}, {"100000", "256", "390.5", "0.08"}};
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sCM);
    const auto C = [](const char* s) { return Currency(QString::fromLatin1(s)); };
    EXPECT_EQ(KurzovyRozdiel(C(c.sCM), C(c.sTM), C(c.sKurz), Currency(1)), C(c.sRozdiel));
  }
}

// Every unpaid foreign invoice of the working year and the years before gets a line
// of minus its difference: receivables on a collection document, payables on a
// payment document, dated with the closing date and entered. Its payment record
// settles the difference in euro and nothing in dollars, so the invoice's unpaid euro
// amount becomes its unpaid dollars at the closing rate. Not taken: euro invoices,
// invoices of a later year, advance invoices unless asked for, invoices whose unpaid
// dollars round to nothing and invoices whose value does not change.
TEST(UCT_VysporiadanieKurzov, SettlesEveryChangedForeignInvoice) {
  for (const bool bZalohove : {false, true}) {
    SCOPED_TRACE(bZalohove);
    TVysporiadanie t;
    const int nPohladavka = t.Faktura({.sSumaCM = "2500", .sSuma = "2380", .sParznak = "A1", .nMena = t.nUSD});
    const int nZavazok =
        t.Faktura({.bPohladavka = false, .sSumaCM = "1000", .sSuma = "900", .sParznak = "B1", .nMena = t.nUSD});
    t.Faktura({.sSumaCM = "100", .sSuma = "90", .sParznak = "A2", .nMena = t.nUSD, .nRok = 2025});
    t.Faktura({.sSumaCM = "100", .sSuma = "90", .sParznak = "A3", .nMena = t.nUSD, .nRok = 2027});
    t.Faktura({.sSumaCM = "100", .sSuma = "90", .sParznak = "A4"});
    t.Faktura({.sSumaCM = "100", .sSuma = "90", .sParznak = "A5", .nMena = t.nUSD, .sTyp = "Z"});
    t.Faktura({.sSumaCM = "0.004", .sSuma = "5", .sParznak = "A6", .nMena = t.nUSD});
    t.Faktura({.sSumaCM = "1042", .sSuma = "1000", .sParznak = "A7", .nMena = t.nUSD});

    const qint64 nStraze = t.s.module.SQLConnect.Counts().nSavepoints;
    const QString sLog = t.Spusti(bZalohove);
    EXPECT_TRUE(sLog.endsWith(QStringLiteral("I|Vysporiadanie kurzových rozdielov bolo úspešne vykonané !")))
        << sLog.toStdString();
    // Any failure rolls the whole run back: none of its statements goes under a guard.
    EXPECT_EQ(t.s.module.SQLConnect.Counts().nSavepoints, nStraze);
    const QString sNazov = QStringLiteral("Ročné vysporadanie kurzových rozdielov|2026-12-31|Z|");
    EXPECT_EQ(t.Doklady(),
              (QStringList{QStringLiteral("43|") + sNazov +
                               (bZalohove ? QStringLiteral("I|-31.17|A1 -19.23, A2 -5.97, A5 -5.97")
                                          : QStringLiteral("I|-25.20|A1 -19.23, A2 -5.97")),
                           QStringLiteral("44|") + sNazov + QStringLiteral("U|-59.69|B1 -59.69")}));
    EXPECT_EQ(t.Neuhradene(nPohladavka), QStringLiteral("2399.23|2500.00"));
    EXPECT_EQ(t.Neuhradene(nZavazok), QStringLiteral("959.69|1000.00"));
    EXPECT_EQ(t.VsetkyUhrady().first(), QStringLiteral("A1|-19.23|0.00|0.00|2026-12-31"));
  }
}

// Only receivables change: only the collection document is made. A second run finds
// nothing left to settle and says so.
TEST(UCT_VysporiadanieKurzov, ReceivablesOnlyAndASecondRun) {
  TVysporiadanie t;
  t.Faktura({.sSumaCM = "2500", .sSuma = "2380", .sParznak = "A1", .nMena = t.nUSD});
  t.Faktura({.bPohladavka = false, .sSumaCM = "1042", .sSuma = "1000", .sParznak = "B1", .nMena = t.nUSD});
  const QString sLog = t.Spusti();
  EXPECT_TRUE(sLog.endsWith(QStringLiteral("úspešne vykonané !"))) << sLog.toStdString();
  EXPECT_EQ(t.Doklady().size(), 1);
  EXPECT_TRUE(t.Doklady().value(0).startsWith(QStringLiteral("43|"))) << t.Doklady().join(QLatin1Char(' ')).toStdString();

  const QString sDruhy = t.Spusti();
  EXPECT_TRUE(sDruhy.contains(QStringLiteral("E|Počet neuhradených pohľadávok a záväzkov v cudzej mene je nula, funkciu "
                                             "nie je potrebné vykonať !\nE|Vysporiadanie kurzových rozdielov nebolo "
                                             "úspešné !")))
      << sDruhy.toStdString();
  EXPECT_EQ(t.Doklady().size(), 1);
}

// A run that fails leaves nothing: an invoice without a variable symbol is refused
// by the line check and the documents, lines and payment records of the run go with
// it; a missing rate the user does not add stops the run before anything is written.
TEST(UCT_VysporiadanieKurzov, AFailureRollsTheWholeRunBack) {
  {
    TVysporiadanie t;
    const int nPrva = t.Faktura({.sSumaCM = "2500", .sSuma = "2380", .sParznak = "A1", .nMena = t.nUSD});
    const int nBezSymbolu = t.Faktura({.sSumaCM = "100", .sSuma = "90", .sParznak = "A2", .nMena = t.nUSD});
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET parznak = NULL WHERE cislo_subjektu = :f"),
                   {{QStringLiteral("f"), nBezSymbolu}});
    const QString sLog = t.Spusti();
    EXPECT_TRUE(sLog.contains(QStringLiteral("E|Variabilný symbol je povinný údaj !\nE|Chyba pri uložení hlavičky "
                                             "mimoriadneho dokladu !\nE|Vysporiadanie kurzových rozdielov nebolo "
                                             "úspešné !")))
        << sLog.toStdString();
    EXPECT_EQ(t.Doklady(), QStringList{});
    EXPECT_EQ(t.VsetkyUhrady(), QStringList{});
    EXPECT_EQ(t.Neuhradene(nPrva), QStringLiteral("2380.00|2500.00"));
  }
  {
    TVysporiadanie t;
    const int nMena = t.Zaznam(15, QStringLiteral("GBP"));
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.cudzie_meny (cislo_subjektu, mnozstvo) VALUES (:m, 1)"),
                   {{QStringLiteral("m"), nMena}});
    t.Faktura({.sSumaCM = "2500", .sSuma = "2380", .sParznak = "A1", .nMena = t.nUSD});
    t.Faktura({.sSumaCM = "100", .sSuma = "110", .sParznak = "A2", .nMena = nMena});
    t.s.prompter.Expect(QStringLiteral("V číselníku kurzov ECB nie je kurz k 31.12.2026 pre menu GBP"), TAnswer::No);
    const QString sLog = t.Spusti();
    EXPECT_TRUE(sLog.contains(QStringLiteral("E|Dátum kurzu nebola vyplnená, funkcia bola prerušená !\nE|Vysporiadanie "
                                             "kurzových rozdielov nebolo úspešné !")))
        << sLog.toStdString();
    EXPECT_EQ(t.Doklady(), QStringList{});
  }
}
