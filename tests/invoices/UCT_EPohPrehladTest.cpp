/*
 * Checks deletion of issued invoices from their overview, both when it succeeds and when it is
 * refused. Each test saves an invoice through its record, calls FDelete on a newly created
 * overview and then reads the tables with SQL, so the result is judged by the stored rows and not
 * by the state of the objects.
 */
#include "invoices/UCT_EPohPrehlad.h"

#include "invoices/EpohClient.h"
#include "invoices/UCT_EpohZaznam.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {
// Creates the overview by its registered name, as a base-class pointer, and gives it the class and
// folder of the invoices before it is used.
std::unique_ptr<TSYS_PrehladGridForm> Prehlad() {
  auto p = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_EPohPrehlad"));
  p->nTriedaG = TUCT_EpohZaznam::nTrieda;
  p->nZlozkaG = TEpohClient::nZlozka;
  return p;
}
} // namespace

// Deleting an invoice that drew two advances gives both their drawn amounts back and
// takes its VAT records along with its register row, header and lines.
TEST(UCT_EPohPrehlad, DeletingAnInvoiceGivesItsAdvancesBack) {
  TEpohClient t;
  const int nZaloha1 = t.Zaloha("EUR", "300", "300", "0", "0", "1");
  // This advance starts with 100 already drawn. The invoice draws the remaining 400, so deletion
  // must lead back to 100.00 and not to zero.
  const int nZaloha2 = t.Zaloha("EUR", "500", "500", "100", "100", "1");
  // A zero from either call makes the product zero, so one check covers both advances.
  ASSERT_GT(nZaloha1 * nZaloha2, 0) << t.s.Messages().toStdString();
  TUCT_EpohZaznam z;
  z.Vytvor();
  ASSERT_TRUE(t.Faktura(z, {{"1000", true}, {nullptr, false, nZaloha1}, {nullptr, false, nZaloha2}}))
      << t.s.Messages().toStdString();
  const int n = z.nCislo_subjektu;
  const QString sCerpane = QStringLiteral("SELECT string_agg(suma_cerp::numeric(19,2)::text, ' ' ORDER BY "
                                          "cislo_subjektu) FROM ksz.zalohy WHERE cislo_subjektu IN (%1, %2)")
                               .arg(nZaloha1)
                               .arg(nZaloha2);
  // Needed before the deletion: the amounts expected afterwards would also be found if the invoice
  // had never drawn anything.
  ASSERT_EQ(t.Text(sCerpane), QStringLiteral("300.00 500.00"));

  ASSERT_TRUE(Prehlad()->FDelete(n)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sCerpane), QStringLiteral("0.00 100.00"));
  // Counts cannot be negative, so a sum of 0 proves that each of the four tables has lost its
  // rows.
  EXPECT_EQ(t.Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.suma_dph WHERE prv_doklad = :d) + (SELECT count(*) "
                                  "FROM ksz.pohladavky_polozka WHERE cislo_subjektu = :d) + (SELECT count(*) FROM "
                                  "ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d) + (SELECT count(*) FROM "
                                  "ksz.subjekty WHERE cislo_subjektu = :d)"),
                   n),
            QStringLiteral("0"));
}

// What stays, checked in this order: an invoice in a closed VAT period (of a year
// after the first, which knows no closed periods), a posted one, one with a paired
// payment; nothing of it is deleted.
TEST(UCT_EPohPrehlad, RefusedDeletionsKeepTheInvoice) {
  // Each case drops the reason tested before it but keeps the later ones, so the message shows
  // which check comes first. With all three reasons set, the closed period must win.
  struct {
    bool bUzavrete, bZauctovana, bUhradena;
    const char* sSprava;
  } cases[] = {
      {true, true, true, "Doklad je po uzávierke DPH, vymazanie nie je povolené !"},
      {false, true, true, "Doklad je v stave \"Rozúčtovaný\", vymazanie nie je povolené !"},
      {false, false, true, "Na faktúre je zaznamenaná úhrada, vymazanie nie je povolené !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sSprava);
    TEpohClient t(false);
    TUCT_EpohZaznam z;
    z.Vytvor();
    ASSERT_TRUE(t.Faktura(z, {{"100", true}})) << t.s.Messages().toStdString();
    const int n = z.nCislo_subjektu;
    if (c.bZauctovana)
      t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d"),
                     {{QStringLiteral("d"), n}});
    // The payment is paired with the invoice through parovy, while prv_doklad points to the
    // payment's own register row.
    if (c.bUhradena)
      t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.uhrady (cislo_subjektu, prv_doklad, prv_riadok, partner, parznak, "
                                    "suma, suma_cm, mena, parovy, typ, datum_uhrady) VALUES (:u, :u, 1, :p, 'X', 10, 10, "
                                    ":m, :d, 'I', '2026-06-12')"),
                     {{QStringLiteral("u"), t.Zaznam(32, QStringLiteral("UH1"))},
                      {QStringLiteral("p"), t.nPartner},
                      {QStringLiteral("m"), t.nEUR},
                      {QStringLiteral("d"), n}});
    // The reasons are written straight to the tables after the save, so the invoice itself is
    // created without them.
    if (c.bUzavrete)
      t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET danove_obdobie = '007' WHERE rok = 2026"));
    // Messages from the setup are dropped, so the expected text can come only from the deletion.
    t.s.prompter.aMessages.clear();
    EXPECT_FALSE(Prehlad()->FDelete(n));
    EXPECT_TRUE(t.s.Messages().contains(QString::fromUtf8(c.sSprava))) << t.s.Messages().toStdString();
    // The invoice has one line with VAT, so an untouched one still shows one VAT record and one
    // line.
    EXPECT_EQ(t.Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.suma_dph WHERE prv_doklad = :d) || ' ' || "
                                    "(SELECT count(*) FROM ksz.pohladavky_polozka WHERE cislo_subjektu = :d)"),
                     n),
              QStringLiteral("1 1"));
  }
}
