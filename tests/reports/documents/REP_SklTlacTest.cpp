#include "reports/documents/REP_SklDokladForm.h"
#include "reports/documents/REP_SklKartaForm.h"

#include "reports/documents/DokladDialog.h"
#include "support/QStringPrint.h"
#include "support/RiadkyDat.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/records/SYS_Uctovanie.h"
#include "system/data/records/SYS_UctovanieDavka.h"
#include "system/ui/report/SYS_ReportForm.h"
#include "warehouse/documents/SKL_DokladyZaznam.h"
#include "warehouse/SkladDoklady.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// A receipt of two lines realised and posted, a consumption and a revaluation
// realised, each of the first material's card's movements, and a card without any.
struct REP_SklTlac : ::testing::Test, TSkladDoklady {
  REP_SklTlac() {
    const auto realizovany = [this](int n) {
      EXPECT_GT(n, 0) << t.Messages().toStdString();
      EXPECT_TRUE(Realizuj({n}).contains(S("bola úspešne vykonaná")));
      return n;
    };
    nNakupny = realizovany(Doklad(nPrijem, QDate(2026, 3, 2), {{nMaterial, "10", "2.5000"}, {nMaterial2, "4", "1.2500"}}));
    nSpotrebny = realizovany(Doklad(nSpotreba, QDate(2026, 3, 5), {{nMaterial, "3"}}));
    nPreceneny = realizovany(Doklad(nPrecenenie, QDate(2026, 3, 6), {{nMaterial, "0", "3.0000"}}));
    TSYS_UctovanieDavka davka(TSKL_DokladyZaznam::nTrieda, {nNakupny});
    davka.bKontrola = true;
    SYS_Uctovanie()->FUctuj(davka);
    EXPECT_EQ(Owner(S("SELECT stav FROM ksz.skl_doklady_hlavicka WHERE cislo_subjektu = %1").arg(nNakupny)).toString(),
              S("R"))
        << t.Messages().toStdString();
    nKarta = Owner(S("SELECT cislo_subjektu FROM ksz.skl_karty_hlavicka WHERE material = %1").arg(nMaterial)).toInt();
    nPrazdna = data.Karta(nSklad, data.Material(S("070000000125"), nSkupina), 2026, S("mj"), QString::number(nMj));
  }
  int nNakupny = 0, nSpotrebny = 0, nPreceneny = 0, nKarta = 0, nPrazdna = 0;
};

} // namespace

// The document print: a row per line with the receipt "P" or issue "V" kind (a
// revaluation is a receipt), in code and line order for the marked documents; the
// journal lines of a posted document, keyed to its last line, also when the box is
// cleared; none of a document not posted. Fewer than two marked: the current one.
TEST_F(REP_SklTlac, DocumentPrint) {
  auto f = DokladDialog<TREP_SklDokladForm>("TREP_SklDokladForm", nSpotrebny);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), S("Príjemka/výdajka"));
  EXPECT_TRUE(f->rbtAkt->isChecked());
  EXPECT_EQ(RiadkyDat(*f->Riadky(), {S("druh"), S("material_refer"), S("mnozstvo")}),
            QStringList({S("V|070000000123|3")}));
  EXPECT_EQ(f->Dennik()->RecordCount(), 0);

  auto v = DokladDialog<TREP_SklDokladForm>("TREP_SklDokladForm", nSpotrebny);
  v->aSubjekty = {nPreceneny, nNakupny, nSpotrebny};
  v->nPocetSub = 3;
  v->FInit(0, 0);
  EXPECT_TRUE(v->rbtAll->isChecked());
  EXPECT_EQ(RiadkyDat(*v->Riadky(), {S("refer"), S("druh"), S("material_refer"), S("rozuct_doklad")}),
            QStringList({S("00000001|P|070000000123|"), S("00000001|P|070000000124|%1").arg(nNakupny),
                         S("00000002|V|070000000123|%1").arg(nSpotrebny), S("00000003|P|070000000123|%1").arg(nPreceneny)}));
  EXPECT_EQ(RiadkyDat(*v->Dennik(), {S("prv_doklad"), S("md_ucet_refer"), S("dal_ucet_refer"), S("suma")}),
            QStringList({S("%1|112001|611001|30").arg(nNakupny)}));
  v->aSubjekty.clear();
  EXPECT_EQ(v->Riadky()->RecordCount(), 0);
}

// The card print: a row per movement in line order with the card's state; a card
// without movements prints once.
TEST_F(REP_SklTlac, CardPrint) {
  auto f = DokladDialog<TREP_SklKartaForm>("TREP_SklKartaForm", nKarta);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), S("Skladová karta"));
  EXPECT_EQ(RiadkyDat(*f->Pohyby(), {S("material_refer"), S("pohyb_refer"), S("prijem"), S("vydaj"), S("zostatok"),
                                  S("cena")}),
            QStringList({S("070000000123|02|10|0|10|21"), S("070000000123|60|0|3|7|21"),
                         S("070000000123|90|0|0|7|21")}));
  auto p = DokladDialog<TREP_SklKartaForm>("TREP_SklKartaForm", nPrazdna);
  EXPECT_EQ(RiadkyDat(*p->Pohyby(), {S("material_refer"), S("pohyb_refer")}), QStringList({S("070000000125|")}));
}

// Both prints through their templates to PDF: the issue headed "VÝDAJKA", the posted
// receipt with its journal lines when asked, the card with its movements.
TEST_F(REP_SklTlac, PrintToPdf) {
  TTempHome home;
  QDir().mkpath(home.File(S("reports")));
  for (const char* s : {"frx_skl_doklad.xml", "frx_skl_karta.xml"})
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
  auto d = DokladDialog<TREP_SklDokladForm>("TREP_SklDokladForm", nNakupny);
  d->aSubjekty = {nNakupny, nSpotrebny};
  d->nPocetSub = 2;
  d->FInit(0, 0);
  d->chkRozuct->setChecked(true);
  const QString sDoklady = tlac(*d, "skl-doklad");
  EXPECT_TRUE(sDoklady.contains(S("PRÍJEMKA č. 00000001"))) << sDoklady.toStdString();
  EXPECT_TRUE(sDoklady.contains(S("VÝDAJKA č. 00000002"))) << sDoklady.toStdString();
  EXPECT_TRUE(sDoklady.contains(S("MD 112001"))) << sDoklady.toStdString();
  EXPECT_TRUE(sDoklady.contains(S("Skladová cena spolu: 30,00"))) << sDoklady.toStdString();
  d->chkRozuct->setChecked(false);
  EXPECT_FALSE(tlac(*d, "skl-doklad-bez").contains(S("MD 112001")));
  auto k = DokladDialog<TREP_SklKartaForm>("TREP_SklKartaForm", nKarta);
  const QString sKarta = tlac(*k, "skl-karta");
  EXPECT_TRUE(sKarta.contains(S("SKLADOVÁ KARTA"))) << sKarta.toStdString();
  EXPECT_TRUE(sKarta.contains(S("Spolu 10,0000 3,0000"))) << sKarta.toStdString();
  SYS_ReportForm = nullptr;
}
