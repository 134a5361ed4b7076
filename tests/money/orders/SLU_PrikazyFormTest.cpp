/*
 * Drives the order's form against a real database client, once from code and once through
 * simulated keys. The first test resets a new order, applies two lookups, saves the header,
 * appends two lines through the record behind the form and then reads the shown widgets and the
 * grid. The second types a whole order and compares what the database holds afterwards. In both,
 * the client is created before the form and a successful FReset comes before the form's fields are
 * touched.
 */
#include "money/orders/SLU_PrikazyForm.h"

#include "PrikazClient.h"
#include "money/orders/SLU_PrikazyZaznam.h"
#include "money/orders/SLU_RiadokPrikazu.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

// The order's form: the picks of the own bank account and of the invoice text fill
// the payer and the note; shown with its lines, the IBANs stand in groups of four,
// the line grid has the payees and the total is the lines' sum.
TEST(SLU_PrikazyForm, PicksFillTheHeaderAndTheShownOrderHasItsLines) {
  TPrikazClient t;
  const int nText = t.s.NovyZaznam(12, 12,
                                   {{QStringLiteral("refer"), QStringLiteral("T1")},
                                    {QStringLiteral("nazov"), QStringLiteral("Poďakovanie")},
                                    {QStringLiteral("riadky"), QStringLiteral("Ďakujeme za spoluprácu.")}});
  ASSERT_GT(nText, 0) << t.s.Messages().toStdString();
  TSLU_PrikazyForm f;
  ASSERT_TRUE(f.FReset(TPrikazClient::nZlozka)) << t.s.Messages().toStdString();
  // The reset has already filled in a default payer, so these fields are emptied first; what the
  // comparison below finds in them can then come only from the pick. The currency is not emptied,
  // so its EUR proves less.
  for (const char* s : {"CISLO_UCTU", "IBAN", "KOD_BANKY", "SIDLO", "DORUCITEL"})
    f.Hlavicka.FieldByName(QString::fromLatin1(s)).Clear();
  f.FillLookup(&f.Hlavicka, QStringLiteral("ucet_banky"), t.nUcet);
  f.FillLookup(&f.Hlavicka, QStringLiteral("poznamka"), nText);
  const auto pole = [&f](const char* s) { return f.Hlavicka.FieldByName(QString::fromLatin1(s)).AsString().trimmed(); };
  // KOD_BANKY was cleared as the reference to the bank, while KOD_BANKY_REFER is read here as the
  // bank's code. The IBAN agrees with the other values: SK75, bank 0200, prefix 000000, number
  // 2912345609.
  EXPECT_EQ(QStringList({pole("CISLO_UCTU"), pole("IBAN"), pole("KOD_BANKY_REFER"), pole("SIDLO"), pole("MENA_REFER"),
                         pole("DORUCITEL"), pole("POZNAMKA_TEXT")})
                .join(QLatin1Char('|')),
            QStringLiteral("2912345609|SK7502000000002912345609|0200|Bratislava|EUR|Ján Novák|Ďakujeme za spoluprácu."));
  f.Hlavicka.FieldByName(QStringLiteral("NAZOV")).SetAsString(QStringLiteral("Úhrady za jún"));
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();

  // The prepared row already carries a payee name, the amount 120.50 and a variable symbol; only
  // the account, the bank and the description are set for the first line.
  TSLU_RiadokPrikazu r = TPrikazClient::Riadok();
  r.sUcetPrijemcu = QStringLiteral("2612345607");
  r.nKodBankyPrijemcu = t.nTatra;
  r.sPopis = QStringLiteral("Faktúra za materiál");
  ASSERT_TRUE(UlozRiadokPrikazu(f.Prikaz(), r)) << t.s.Messages().toStdString();
  // The same structure is used again, so a field not overwritten here would carry its value from
  // the first line into the second.
  r.sNazovPrijemcu = QStringLiteral("Prenajímateľ a.s.");
  r.sUcetPrijemcu = QStringLiteral("19-2000145399");
  r.nKodBankyPrijemcu = t.nVUB;
  r.nSuma = Currency(QStringLiteral("492"));
  r.sVarsym = QStringLiteral("2026017");
  r.sPopis = QStringLiteral("Nájom jún");
  ASSERT_TRUE(UlozRiadokPrikazu(f.Prikaz(), r)) << t.s.Messages().toStdString();

  f.show();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Platobné príkazy"));
  // The grouping belongs to the display alone: the field compared above holds the same IBAN
  // without blanks.
  EXPECT_EQ(f.DBIBAN->text(), QStringLiteral("SK75 0200 0000 0029 1234 5609"));
  EXPECT_EQ(TSYS_FormLayout::Stitok(f.DBCislo_uctu)->text(), QStringLiteral("Číslo účtu platiteľa:"));
  // 120.50 of the first line and 492 of the second make 612.50.
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("SUMA_CELKOM")).AsCurrency(), Currency(QStringLiteral("612.50")));
  ASSERT_EQ(f.RDevGrid->DataSet()->RecordCount(), 2);
  QStringList aStlpce;
  for (int n : f.RDevGrid->VisibleColumns())
    aStlpce << f.RDevGrid->Model().Column(n).sCaption;
  EXPECT_EQ(aStlpce.join(QLatin1Char(',')),
            QStringLiteral("R.,Názov príjemcu,Účet príjemcu,Kód b.,IBAN príjemcu,Suma,Variabilný symbol,Konšt.,"
                           "Špecifický symbol,Faktúra,Pracovník,Popis"));
  // Saves a picture of the form in the temporary folder under a fixed name, so each run replaces
  // the last one; a failed save fails the test.
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-platobny-prikaz.png"))));
}

// An order typed as a user types it, each editor left by Tab or by Enter: the issue
// date, a payee's line of account, bank code, amount and variable symbol; the save
// gives the line its IBAN from the account and the bank, and the order its total.
// Both ways give the same order.
TEST(SLU_PrikazyForm, TypedWithTabOrWithEnterAlike) {
  // The body runs with the given way of leaving an editor and hands its result back in sVysledok.
  // It builds its own client and form, so a run starts from a fresh order. A failed ASSERT leaves
  // only this lambda, not the whole test.
  const QString sPrikaz = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TPrikazClient t;
    TSLU_PrikazyForm f;
    ASSERT_TRUE(f.FReset(TPrikazClient::nZlozka)) << t.s.Messages().toStdString();
    f.resize(1200, 800);
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    TKlavesnica::Napis(f.DBNazov, QStringLiteral("Úhrady za jún"), odchod);
    // Typed without a year; the stored date is expected as 2026-06-12, so the program has to
    // complete it.
    TKlavesnica::Napis(f.DBD_vystavenia, QStringLiteral("12.6."), odchod);
    // Ctrl+N must have opened a new line before the payee is typed, which the Insert state
    // confirms.
    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert) << t.s.Messages().toStdString();
    TKlavesnica::Napis(f.DBNazov_prijemcu, QStringLiteral("Dodávateľ s.r.o."), odchod);
    TKlavesnica::Napis(f.DBUcet_prijemcu, QStringLiteral("2612345607"), odchod);
    TKlavesnica::Napis(f.DBKod_banky_prijemcu_refer, QStringLiteral("1100"), odchod);
    TKlavesnica::Napis(f.DBSuma_r, QStringLiteral("120,5"), odchod);
    TKlavesnica::Napis(f.DBVarsym, QStringLiteral("2026001"), odchod);
    // Alt+U saves the header and the open line together; the header back in Browse shows that the
    // save went through.
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
    // Read from the database and not from the editors, so the comparison covers what was really
    // stored.
    sVysledok = t.Riadky(f.nCislo_subjektu) + QStringLiteral(" | ") +
                t.Text(QStringLiteral("SELECT concat_ws('|', h.d_vystavenia, h.suma_celkom::numeric(19,2), p.varsym) "
                                      "FROM ksz.prikazy_hlavicka h JOIN ksz.prikazy_polozka p USING (cislo_subjektu) "
                                      "WHERE h.cislo_subjektu = :d"),
                       f.nCislo_subjektu);
  });
  // The IBAN was never typed: bank 1100, prefix 000000 and number 2612345607 give it, with the
  // check digits 98. The amount typed as 120,5 appears both as the line's and as the order's
  // total.
  EXPECT_EQ(sPrikaz, QStringLiteral("1|Dodávateľ s.r.o.|2612345607|SK9811000000002612345607|1100|120.50 | "
                                    "2026-06-12|120.50|2026001"));
}
