/*
 * Runs the settlement forms against the test database: the client writes the invoices, a record
 * object saves a document with its lines, and a separate form object loads it by its number.
 * Record and form are tied only by the stored rows, so a form sees a change made elsewhere after
 * its next FRetrieve. Each test then starts a new line with FResetPolozka and calls AfterCiselnik
 * directly to stand for the user's pick of an invoice.
 */
#include "MimoClient.h"
#include "money/settlements/UCT_KompForm.h"
#include "money/settlements/UCT_KompZaznam.h"
#include "money/settlements/UCT_MimoInkForm.h"
#include "money/settlements/UCT_MimoUhrForm.h"
#include "money/settlements/UCT_MimoZaznam.h"
#include "support/QStringPrint.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

TSYS_Field& P(TSYS_DataSet& p, const char* s) { return p.FieldByName(QString::fromLatin1(s)); }

} // namespace

// The shown collection document: its caption, its lines in the grid; a line's pick
// of an invoice fills amount and symbol; once posted its date is locked.
TEST(UCT_MimoInkForm, ShowsTheDocumentAndPicksTheInvoice) {
  TMimoClient t;
  const int nPrva = t.Faktura({.sParznak = "2026001"});
  const int nDruha = t.Faktura({.sSumaCM = "45.5", .sSuma = "45.5", .sParznak = "2026002"});
  TUCT_MimoZaznam z(TUCT_MimoZaznam::nTriedaInkasa);
  ASSERT_TRUE(t.Novy(z, TUCT_MimoZaznam::nZlozkaInkasa));
  ASSERT_TRUE(t.Riadok(z, nPrva)) << t.s.Messages().toStdString();

  TUCT_MimoInkForm f;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Doklady o mimoriadnom inkase"));
  ASSERT_TRUE(f.FRetrieve(z.nCislo_subjektu)) << t.s.Messages().toStdString();
  f.resize(1100, 600);
  f.show();
  ASSERT_TRUE(f.FResetPolozka()) << t.s.Messages().toStdString();
  // The pick needs the new line opened above; the unpaid 45.50 of the second invoice, not the 100
  // of the first, must land in it.
  f.AfterCiselnik(QStringLiteral("parovy"), nDruha);
  EXPECT_EQ(P(f.Polozka, "SUMA_R").AsCurrency(), Currency(QStringLiteral("45.5")));
  EXPECT_EQ(P(f.Polozka, "PARZNAK").AsString().trimmed(), QStringLiteral("2026002"));
  EXPECT_EQ(P(f.Polozka, "PARTNER_REFER").AsString().trimmed(), QStringLiteral("P0001"));
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(f.RDevGrid->RowCount(), 2);
  // 100 from the line saved through z plus 45.50 from the line saved here: the form's own header
  // must show the new total without another FRetrieve.
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("suma")).AsCurrency(), Currency(QStringLiteral("145.5")));
  // Only the writing of the picture is checked, not what it shows.
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-mimoriadny-doklad.png"))));

  // The state is set straight in the table, without a posting run, so f still holds the old one
  // until the FRetrieve below.
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.mimoriadne_doklady_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), z.nCislo_subjektu}});
  TUCT_MimoUhrForm u;
  EXPECT_EQ(u.windowTitle(), QStringLiteral("Doklady o mimoriadnej úhrade"));
  ASSERT_TRUE(f.FRetrieve(z.nCislo_subjektu));
  EXPECT_FALSE(f.DBDatum->isEnabled());
}

// The compensation form's operation menu offers the two operations; a changed
// operation clears the line's paired invoice.
TEST(UCT_KompForm, TheOperationMenuAndItsChange) {
  TMimoClient t;
  const int nPohladavka = t.Faktura({.sSumaCM = "300", .sSuma = "300", .sParznak = "VS1"});
  const int nZavazok = t.Faktura({.bPohladavka = false, .sSumaCM = "300", .sSuma = "300", .sParznak = "VS2"});
  TUCT_KompZaznam z;
  // 42 is the compensation folder, nZlozkaKomp in UCT_KompZaznamTest.cpp.
  ASSERT_TRUE(t.Novy(z, 42));
  ASSERT_TRUE(t.Riadok(z, nPohladavka, [](TSYS_DataSet& p) { P(p, "OPERACIA").SetAsString(QStringLiteral("I")); }))
      << t.s.Messages().toStdString();
  ASSERT_TRUE(t.Riadok(z, nZavazok, [](TSYS_DataSet& p) { P(p, "OPERACIA").SetAsString(QStringLiteral("U")); }))
      << t.s.Messages().toStdString();

  TUCT_KompForm f;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Kompenzačné doklady"));
  QStringList aPolozky;
  // Joining object name and text, with its & shortcut, lets one comparison also fix the number and
  // order of the actions.
  for (QAction* a : f.PopupOp->actions())
    aPolozky << a->objectName() + QLatin1Char('=') + a->text();
  EXPECT_EQ(aPolozky, (QStringList{"mniInkaso=&I - inkaso pohľadávok", "mniUhrada=&U - úhrada záväzkov"}));
  ASSERT_TRUE(f.FRetrieve(z.nCislo_subjektu)) << t.s.Messages().toStdString();
  f.resize(1100, 600);
  f.show();
  // The operation is locked on a stored line and opens only for the new line started below.
  EXPECT_TRUE(TMimoClient::Zamknuty(f.DBOperacia));
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-kompenzacny-doklad.png"))));

  ASSERT_TRUE(f.FResetPolozka()) << t.s.Messages().toStdString();
  EXPECT_FALSE(TMimoClient::Zamknuty(f.DBOperacia));
  // The operation is set before the pick, because changing it afterwards would clear the pairing.
  P(f.Polozka, "OPERACIA").SetAsString(QStringLiteral("I"));
  f.AfterCiselnik(QStringLiteral("parovy"), nPohladavka);
  EXPECT_EQ(P(f.Polozka, "PAROVY").AsInteger(), nPohladavka);
  // A change of the operation gives up the paired document chosen for the other one.
  P(f.Polozka, "OPERACIA").SetAsString(QStringLiteral("U"));
  // The assignment alone triggers the clearing; both the stored number and the displayed reference
  // must go.
  EXPECT_EQ(P(f.Polozka, "PAROVY").AsInteger(), 0);
  EXPECT_EQ(P(f.Polozka, "PAROVY_REFER").AsString(), QString());
}
