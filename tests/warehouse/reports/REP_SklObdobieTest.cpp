#include "support/QStringPrint.h"
#include "support/RiadkyDat.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/report/SYS_ReportForm.h"
#include "warehouse/reports/REP_SklDennikZasobForm.h"
#include "warehouse/reports/REP_SklObratovkaForm.h"
#include "warehouse/reports/REP_SklStavZasobForm.h"
#include "warehouse/SkladDoklady.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// A year of movements: the first material received 10 at 2.5000 in April, issued 3
// in May, received 4 at 3.0000 in June and 5 at 3.0000 in July; the second material
// first received in June; a third material with a card and no movement.
struct REP_SklObdobie : ::testing::Test, TSkladDoklady {
  REP_SklObdobie() {
    const struct {
      int* pPohyb;
      int nMat;
      QDate d;
      const char *sMnozstvo, *sJednCena;
    } aDoklady[] = {{&nNakup, nMaterial, QDate(2026, 4, 2), "10", "2.5000"},
                    {&nManko, nMaterial, QDate(2026, 5, 15), "3", ""},
                    {&nNakup, nMaterial, QDate(2026, 6, 10), "4", "3.0000"},
                    {&nNakup, nMaterial2, QDate(2026, 6, 10), "2", "1.0000"},
                    {&nNakup, nMaterial, QDate(2026, 7, 5), "5", "3.0000"}};
    for (const auto& d : aDoklady) {
      const int n = Doklad(*d.pPohyb, d.d, {{d.nMat, d.sMnozstvo, d.sJednCena}});
      EXPECT_GT(n, 0) << t.Messages().toStdString();
      EXPECT_TRUE(Realizuj({n}).contains(S("bola úspešne vykonaná")));
    }
    nMaterial3 = data.Material(S("070000000125"), nSkupina);
    data.Karta(nSklad, nMaterial3, 2026, S("mj"), QString::number(nMj));
  }
  template <class T>
  std::unique_ptr<T> Dialog() {
    auto p = std::make_unique<T>();
    p->FormCreate();
    EXPECT_TRUE(p->FInit(708, 708)) << t.Messages().toStdString();
    return p;
  }
  int nMaterial3 = 0;
};

} // namespace

// The journal of a month lists its movements by store, kind, document and material,
// the moved quantity positive on either side; a kind or a store narrows it.
TEST_F(REP_SklObdobie, StockJournal) {
  auto f = Dialog<TREP_SklDennikZasobForm>();
  EXPECT_EQ(f->cmbMesiac->currentIndex(), 2);
  f->cmbMesiac->setCurrentIndex(5);
  EXPECT_EQ(f->Titul(), S("Denník zásob za mesiac jún"));
  const QStringList aStlpce{S("sklad_refer"), S("pohyb_refer"), S("material_refer"), S("datum"), S("mnozstvo"),
                            S("jedn_cena"), S("cena"), S("ucet_md_refer"), S("ucet_dal_refer")};
  EXPECT_EQ(RiadkyDat(*f->Data(), aStlpce),
            QStringList({S("S1|01|070000000123|10.06.2026|4|3|12|112001|321001"),
                         S("S1|01|070000000124|10.06.2026|2|1|2|112001|321001")}));
  f->cmbMesiac->setCurrentIndex(4);
  EXPECT_EQ(RiadkyDat(*f->Data(), {S("pohyb_refer"), S("mnozstvo"), S("cena")}), QStringList({S("70|3|7,5")}));
  f->FillLookup(&f->tblParam, S("POHYB"), nNakup);
  EXPECT_EQ(f->Data()->RecordCount(), 0);
  f->FillLookup(&f->tblParam, S("POHYB"), 0);
  f->FillLookup(&f->tblParam, S("SKLAD"), data.Sklad(S("S9")));
  EXPECT_EQ(f->Data()->RecordCount(), 0);
}

// The turnover list of April to June: the movements of those months only, by
// material, kind and date, receipts' and issues' values apart, and each card's balance at the end of June, which the
// July receipt does not touch.
TEST_F(REP_SklObdobie, TurnoverList) {
  auto f = Dialog<TREP_SklObratovkaForm>();
  EXPECT_EQ(f->cmbOd->currentIndex(), 0);
  EXPECT_EQ(f->cmbDo->currentIndex(), 2);
  EXPECT_FALSE(f->chkMedzisucty->isChecked());
  f->cmbOd->setCurrentIndex(3);
  f->cmbDo->setCurrentIndex(5);
  EXPECT_EQ(f->Titul(), S("Obratová súpiska zásob (apríl - jún)"));
  EXPECT_EQ(RiadkyDat(*f->Data(), {S("material_refer"), S("datum"), S("prijem"), S("vydaj"), S("cena_prijem"),
                                S("cena_vydaj"), S("zostatok")}),
            QStringList({S("070000000123|02.04.2026|10|0|25|0|11"), S("070000000123|10.06.2026|4|0|12|0|11"),
                         S("070000000123|15.05.2026|0|3|0|7,5|11"), S("070000000124|10.06.2026|2|0|2|0|2")}));
}

// The status of May lists the cards that moved by May and those that never moved,
// with their current quantity and value; not a card that first moved in June; with
// the zero box not a card of nothing.
TEST_F(REP_SklObdobie, StockStatus) {
  auto f = Dialog<TREP_SklStavZasobForm>();
  EXPECT_TRUE(f->chkVypis->isChecked());
  EXPECT_FALSE(f->DBSklad->isEnabled());
  f->chkSKL_IbaSklad->setChecked(true);
  EXPECT_TRUE(f->DBSklad->isEnabled());
  f->chkSKL_IbaSklad->setChecked(false);
  f->cmbMesiac->setCurrentIndex(4);
  EXPECT_EQ(f->Titul(), S("Stav zásob (máj 2026)"));
  const QStringList aStlpce{S("skupina_refer"), S("material_refer"), S("mnozstvo"), S("cena"), S("datum_pp")};
  EXPECT_EQ(RiadkyDat(*f->Data(), aStlpce), QStringList({S("07|070000000123|16|44,5|05.07.2026"),
                                                      S("07|070000000125|0|0|")}));
  f->chkNenulove->setChecked(true);
  EXPECT_EQ(RiadkyDat(*f->Data(), {S("material_refer")}), QStringList({S("070000000123")}));
}

// The three reports printed through their templates to PDF with their titles, rows
// and totals.
TEST_F(REP_SklObdobie, PrintToPdf) {
  TTempHome home;
  QDir().mkpath(home.File(S("reports")));
  for (const char* s : {"frx_skl_dennik.xml", "frx_skl_obratovka.xml", "frx_skl_stav.xml"})
    ASSERT_TRUE(QFile::copy(SourceDir() + S("/reports/") + S(s), home.File(S("reports/") + S(s))));
  TSYS_ReportForm host;
  SYS_ReportForm = &host;
  const auto tlac = [&](TREP_ParamForm& f, const char* sMeno) {
    const QString sPdf = QDir::temp().filePath(S("kolmarx-%1.pdf").arg(S(sMeno)));
    QFile::remove(sPdf);
    t.prompter.aSaveFiles << sPdf;
    f.bCreatePDF = true;
    EXPECT_TRUE(f.FRun()) << t.Messages().toStdString();
    EXPECT_TRUE(PdfPage(sPdf, 1, 70).save(QDir::temp().filePath(S("kolmarx-%1.png").arg(S(sMeno)))));
    return PdfText(sPdf).simplified();
  };
  auto d = Dialog<TREP_SklDennikZasobForm>();
  d->cmbMesiac->setCurrentIndex(5);
  const QString sDennik = tlac(*d, "skl-dennik");
  EXPECT_TRUE(sDennik.contains(S("Denník zásob za mesiac jún"))) << sDennik.toStdString();
  EXPECT_TRUE(sDennik.contains(S("Spolu (počet pohybov: 2) 14,00"))) << sDennik.toStdString();
  auto o = Dialog<TREP_SklObratovkaForm>();
  o->cmbOd->setCurrentIndex(3);
  o->cmbDo->setCurrentIndex(5);
  const QString sObratovka = tlac(*o, "skl-obratovka");
  EXPECT_TRUE(sObratovka.contains(S("Obratová súpiska zásob (apríl - jún)"))) << sObratovka.toStdString();
  EXPECT_TRUE(sObratovka.contains(S("zostatok: 11,0000"))) << sObratovka.toStdString();
  EXPECT_TRUE(sObratovka.contains(S("Spolu 16,0000 3,0000"))) << sObratovka.toStdString();
  auto s = Dialog<TREP_SklStavZasobForm>();
  s->cmbMesiac->setCurrentIndex(4);
  const QString sStav = tlac(*s, "skl-stav");
  EXPECT_TRUE(sStav.contains(S("Stav zásob (máj 2026)"))) << sStav.toStdString();
  EXPECT_TRUE(sStav.contains(S("Spolu (počet kariet: 2) 44,50"))) << sStav.toStdString();
  SYS_ReportForm = nullptr;
}
