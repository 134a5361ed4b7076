#include "vat/ObdobieDPHClient.h"

#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/forms/SYS_DokladForm.h"
#include "system/ui/overview/SYS_Grid.h"
#include "vat/UCT_NapocetPodkladovDPH.h"
#include "vat/UCT_PodkladyDPHZaznam.h"

#include <QDir>
#include <gtest/gtest.h>

// The record's checks in their order, each refusing the save with its text: the
// kind, a period, only one of month and quarter, the year. Papers that pass are
// saved, a new one as a regular return created today.
TEST(UCT_PodkladyDPHForm, ChecksKindPeriodAndYear) {
  TObdobieDPHClient t;
  const struct {
    const char* sDruh;
    int nMesiac, nStvrtrok, nRok;
    const char* sChyba;
  } aCases[] = {{"", 5, 0, 2026, "Druh výkazu je povinný údaj !"},
                {"R", 0, 0, 2026, "Obdobie výkazu je povinný údaj !"},
                {"R", 5, 2, 2026, "Ako obdobie výkazu treba vyplniť mesiac alebo štvrťrok !"},
                {"O", 0, 2, 0, "Rok výkazu je povinný údaj !"},
                {"D", 0, 2, 2026, nullptr}};
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sChyba ? c.sChyba : "ok");
    TUCT_PodkladyDPHZaznam z;
    z.Vytvor();
    ASSERT_TRUE(z.FReset(TUCT_PodkladyDPHZaznam::nZlozka));
    EXPECT_EQ(z.Pole("druh_vykazu").AsString(), QStringLiteral("R"));
    EXPECT_EQ(z.Pole("datum_vytvorenia").AsDate(), SYS_Global->GetCurDate());
    z.Pole("druh_vykazu").SetAsString(QString::fromLatin1(c.sDruh));
    z.Pole("obdobie_mesiac").SetAsInteger(c.nMesiac);
    z.Pole("obdobie_stvrtrok").SetAsInteger(c.nStvrtrok);
    z.Pole("obdobie_rok").SetAsInteger(c.nRok);
    const int nSprav = int(t.s.prompter.aMessages.size());
    EXPECT_EQ(z.FUpdate(true), !c.sChyba);
    if (c.sChyba) {
      ASSERT_GT(t.s.prompter.aMessages.size(), nSprav);
      EXPECT_EQ(t.s.prompter.aMessages.last().sText, QString::fromUtf8(c.sChyba));
    } else {
      EXPECT_GT(z.nCislo_subjektu, 0) << t.s.Messages().toStdString();
    }
  }
}

// Computed papers shown in their form: the header with the period and the three
// dates, the lines in the computation's order with the claimed parts as amounts.
// Saving them from the form dates the change.
TEST(UCT_PodkladyDPHForm, ShowsComputedPapers) {
  TObdobieDPHClient t;
  t.Rok(2025, "A", "013");
  t.Rok(2026, "A", "005");
  const int n = t.Faktura({.bPrijata = false, .sSuma = "2400", .sNeuhradene = "1800", .bPoPlatbe = true});
  t.ZaznamDPH(n, 1, {.sMesiac = "005", .sZaklad = "1000", .sDPH = "230", .sStrana = "VYS"});
  const int nPrijata = t.Faktura({});
  t.ZaznamDPH(nPrijata, 1, {.sMesiac = "005", .sZaklad = "80", .sDPH = "16"});
  ASSERT_TRUE(TUCT_NapocetPodkladovDPH::Spusti({.nMesiac = 5, .dUhrady = QDate(2026, 5, 31)})) << t.s.Messages().toStdString();
  const int nPapier = t.Text(QStringLiteral("SELECT max(cislo_subjektu) FROM ksz.podklady_dph_hlavicka")).toInt();

  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(61, p));
  p->show();
  ASSERT_TRUE(p->FRetrieve(nPapier));
  auto& f = dynamic_cast<TSYS_DokladForm&>(*p);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Podklady pre DPH"));
  EXPECT_EQ(f.Polozka.RecordCount(), 2);
  const TSYS_DataSet& l = f.Polozka;
  f.Polozka.Last();
  EXPECT_EQ(l.FieldByName(QStringLiteral("upl_dph")).AsCurrency(), Currency(QStringLiteral("57.5")));
  EXPECT_EQ(l.RowText(1, l.FieldByName(QStringLiteral("prv_doklad_refer")).Index()), QStringLiteral("OF0001"));
  f.resize(1200, 620);
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-podklady-dph.png"))));

  SYS_Global->SetCurDate(QDate(2026, 6, 2));
  f.Hlavicka.Edit();
  f.Hlavicka.FieldByName(QStringLiteral("druh_vykazu")).SetAsString(QStringLiteral("O"));
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT druh_vykazu || ' ' || CAST(datum_zmeny AS date) FROM ksz.podklady_dph_hlavicka "
                                  "WHERE cislo_subjektu = :d"),
                   nPapier),
            QStringLiteral("O 2026-06-02"));
}
