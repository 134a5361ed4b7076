#include "reports/ledger/LedgerKlient.h"
#include "reports/ledger/REP_DennikForm.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// The journal of 2026 from March to July: a bank statement's line, an internal
// document's lines, one line whose register row is of 2025 and one not taken over.
struct TDennik {
  TDennik() : k(2026) {
    const int nBV = k.Doklad(2, QStringLiteral("BV00001"), QStringLiteral("Výpis 1"));
    k.BankovyRiadok(nBV, 1, QStringLiteral("Úhrada faktúry 2026001"));
    k.BankovyRiadok(nBV, 2, QStringLiteral("Poplatok"));
    const int nID = k.Doklad(230, QStringLiteral("ID000001"), QStringLiteral("Predaj tovaru"));
    k.Riadok({nID, 1, "311001", "604001", "100", QDate(2026, 3, 15)});
    k.Riadok({nID, 2, "311001", "604001", "200", QDate(2026, 4, 10)});
    k.Riadok({nBV, 1, "221001", "311001", "150", QDate(2026, 5, 5)});
    k.Riadok({nID, 3, "311002", "602001", "50", QDate(2026, 5, 20)});
    k.Riadok({nID, 4, "501001", "321001", "80", QDate(2026, 6, 30)});
    k.Riadok({nID, 5, "311001", "604001", "999", QDate(2026, 6, 1), true, 2025});
    k.Riadok({nID, 6, "311001", "604001", "33", QDate(2026, 6, 15), false});
    k.Riadok({nID, 7, "311001", "604001", "10", QDate(2026, 7, 1)});
    d.FormCreate();
    EXPECT_TRUE(d.FInit(24, 23));
  }
  // April to June.
  void DruhyStvrtrok() {
    d.rbtD_OdDo->setChecked(true);
    d.cmbD_Od->setCurrentIndex(3);
    d.cmbD_Do->setCurrentIndex(5);
  }
  void Ucet(const QString& s) {
    d.rbtD_JedenUcet->setChecked(true);
    d.DBUcet_refer->setText(s);
  }
  TLedgerKlient k;
  TREP_DennikForm d;
};

Currency Suma(TSYS_DataSet& q, const char* sStlpec) {
  Currency c;
  for (q.First(); !q.Eof(); q.Next())
    c += q.FieldByName(QLatin1String(sStlpec)).AsCurrency();
  return c;
}

const QStringList aZoznam{QStringLiteral("datum"), QStringLiteral("prv_doklad"), QStringLiteral("prv_riadok"),
                          QStringLiteral("prv_text"), QStringLiteral("md_ucet"), QStringLiteral("dal_ucet"),
                          QStringLiteral("suma")};

} // namespace

// The mirror lists every pair once under each of its accounts, so the debit total
// equals the credit total; lines outside the period, of another year's register
// row or not taken over count nowhere.
TEST(REP_DennikForm, SummaryWithTheMirrorBalances) {
  TDennik t;
  t.DruhyStvrtrok();
  t.d.chkZrkadlo->setChecked(true);
  const auto q = t.d.Data();
  EXPECT_EQ(Riadky(*q, {QStringLiteral("md_ucet_refer"), QStringLiteral("dal_ucet_refer"), QStringLiteral("suma_md"),
                        QStringLiteral("suma_dal"), QStringLiteral("poc_poh_md"), QStringLiteral("poc_poh_dal")}),
            QStringList({"221001|311001|150|0|1|0", "311001|221001|0|150|0|1", "311001|604001|200|0|1|0",
                         "311002|602001|50|0|1|0", "321001|501001|0|80|0|1", "501001|321001|80|0|1|0",
                         "602001|311002|0|50|0|1", "604001|311001|0|200|0|1"}));
  EXPECT_EQ(Suma(*q, "suma_md"), Suma(*q, "suma_dal"));
  EXPECT_EQ(Suma(*q, "suma_md"), Currency(480));
  EXPECT_EQ(t.d.Sablona(), QStringLiteral("dennik_ucty_zr"));
}

// One account selects by its code's prefix on either side: a synthetic account all
// its analytic accounts, an analytic one itself; every layout obeys it.
TEST(REP_DennikForm, OneAccountByItsPrefixOnEitherSide) {
  struct TPripad {
    const char* sUcet;
    bool bDoklad;
    QStringList aRiadky; // md|dal|suma
  };
  const QList<TPripad> aPripady{
      {"311...", true, {"221001|311001|150", "311001|604001|200", "311002|602001|50"}},
      {"311001", true, {"221001|311001|150", "311001|604001|200"}},
      {"311.001", false, {"311001|604001|200", "221001|311001|150"}},
      {"", false, {"311001|604001|200", "221001|311001|150", "311002|602001|50", "501001|321001|80"}}};
  for (const TPripad& p : aPripady) {
    TDennik t;
    t.DruhyStvrtrok();
    (p.bDoklad ? t.d.rbtDoklad : t.d.rbtDatum)->setChecked(true);
    t.Ucet(QString::fromLatin1(p.sUcet));
    const auto q = t.d.Data();
    const QStringList aStlpce = p.bDoklad ? QStringList{QStringLiteral("md_ucet_refer"), QStringLiteral("dal_ucet_refer"),
                                                        QStringLiteral("suma")}
                                          : QStringList{QStringLiteral("md_ucet"), QStringLiteral("dal_ucet"),
                                                        QStringLiteral("suma")};
    EXPECT_EQ(Riadky(*q, aStlpce), p.aRiadky) << p.sUcet;
    EXPECT_EQ(t.d.Premenne()[1].second, QStringLiteral("Len účet: ") + QString::fromLatin1(p.sUcet));
  }
}

// In date order, a bank statement's line shows its own text and any other line its
// document's name; unticking "Iba zaúčtované pohyby" adds the line not taken over,
// the line of the other year's register row stays out, and a range that ends before
// it begins lists nothing.
TEST(REP_DennikForm, DateLayoutTextsAndLinesNotTakenOver) {
  TDennik t;
  t.DruhyStvrtrok();
  t.d.rbtDatum->setChecked(true);
  const QStringList aZauctovane{"10.04.2026|ID000001|2|Predaj tovaru|311001|604001|200",
                                "05.05.2026|BV00001|1|Úhrada faktúry 2026001|221001|311001|150",
                                "20.05.2026|ID000001|3|Predaj tovaru|311002|602001|50",
                                "30.06.2026|ID000001|4|Predaj tovaru|501001|321001|80"};
  EXPECT_EQ(Riadky(*t.d.Data(), aZoznam), aZauctovane);
  t.d.chkD_IbaZauctovane->setChecked(false);
  QStringList aVsetky = aZauctovane;
  aVsetky.insert(3, QStringLiteral("15.06.2026|ID000001|6|Predaj tovaru|311001|604001|33"));
  EXPECT_EQ(Riadky(*t.d.Data(), aZoznam), aVsetky);
  EXPECT_EQ(t.d.Premenne()[0].second, QStringLiteral("Všetky pohyby"));
  t.d.cmbD_Od->setCurrentIndex(6);
  EXPECT_EQ(t.d.Data()->RecordCount(), 0);
  EXPECT_EQ(t.d.Premenne()[2].second, QStringLiteral("( obdobie: júl - jún )"));
}

// The mirror of the lines lists each line under its debit and under its credit
// account, with the sides' dimensions exchanged.
TEST(REP_DennikForm, MirrorOfLinesExchangesTheSides) {
  TDennik t;
  const int nPartner = t.k.Ucet(QStringLiteral("P1")); // any register row serves as a code
  const int nID = t.k.Doklad(230, QStringLiteral("ID000002"), QStringLiteral("Faktúra"));
  t.k.Riadok({nID, 1, "311003", "604003", "7", QDate(2026, 8, 3), true, 0, nPartner});
  t.d.cmbD_Od->setCurrentIndex(7);
  t.d.rbtDoklad->setChecked(true);
  t.d.chkZrkadlo->setChecked(true);
  const auto q = t.d.Data();
  EXPECT_EQ(Riadky(*q, {QStringLiteral("md_ucet_refer"), QStringLiteral("dal_ucet_refer"),
                        QStringLiteral("md_partner_refer"), QStringLiteral("dal_partner_refer"),
                        QStringLiteral("prv_doklad_refer"), QStringLiteral("typ_dokladu"), QStringLiteral("suma")}),
            QStringList({"311003|604003|P1||ID000002|Interné doklady|7", "604003|311003||P1|ID000002|Interné doklady|7"}));
}

// One kind of document restricts the layouts of lines; the summary is never
// restricted by it and sets no DOKLADY.
TEST(REP_DennikForm, OneKindOfDocument) {
  TDennik t;
  t.DruhyStvrtrok();
  t.d.rbtDatum->setChecked(true);
  t.d.rbtDatumClick();
  t.d.rbtD_JedenDoklad->setChecked(true);
  t.d.cmbD_TypyDokladov->setCurrentIndex(0);
  EXPECT_EQ(Riadky(*t.d.Data(), {QStringLiteral("prv_doklad"), QStringLiteral("suma")}),
            QStringList({"BV00001|150"}));
  EXPECT_EQ(t.d.Premenne().last(), std::make_pair(QStringLiteral("DOKLADY"), QStringLiteral("Len doklady typu: Bankové výpisy")));
  t.d.rbtUcty->setChecked(true);
  t.d.rbtUctyClick();
  EXPECT_EQ(t.d.Data()->RecordCount(), 4);
  for (const auto& v : t.d.Premenne())
    EXPECT_NE(v.first, QStringLiteral("DOKLADY"));
}

// Each layout's handler enables the choices that apply to it and leaves what is
// selected alone.
TEST(REP_DennikForm, LayoutsEnableTheirChoices) {
  TDennik t;
  struct TPripad {
    void (TREP_DennikForm::*fKlik)();
    bool bDoklady, bAnalytika, bZrkadlo;
  };
  t.d.rbtD_JedenDoklad->setChecked(true);
  for (const TPripad& p : {TPripad{&TREP_DennikForm::rbtDokladClick, true, true, true},
                           TPripad{&TREP_DennikForm::rbtDatumClick, true, false, false},
                           TPripad{&TREP_DennikForm::rbtUctyClick, false, false, true}}) {
    (t.d.*p.fKlik)();
    EXPECT_EQ(t.d.rbtD_Doklady->isEnabled(), p.bDoklady);
    EXPECT_EQ(t.d.rbtD_JedenDoklad->isEnabled(), p.bDoklady);
    EXPECT_FALSE(t.d.cmbD_TypyDokladov->isEnabled());
    EXPECT_EQ(t.d.chkD_Analytika->isEnabled(), p.bAnalytika);
    EXPECT_EQ(t.d.chkZrkadlo->isEnabled(), p.bZrkadlo);
    EXPECT_TRUE(t.d.rbtD_JedenDoklad->isChecked());
  }
  t.d.rbtD_JedenUcet->setChecked(true);
  EXPECT_FALSE(t.d.DBUcet_refer->isReadOnly());
  t.d.rbtD_Ucty->setChecked(true);
  EXPECT_TRUE(t.d.DBUcet_refer->isReadOnly());
}

// Every layout prints through its template, with the captions of the choices.
TEST(REP_DennikForm, EveryLayoutPrintsToPdf) {
  struct TPripad {
    QRadioButton* TREP_DennikForm::*pTyp;
    bool bZrkadlo, bAnalytika;
    const char* sSablona;
    QStringList aTexty;
  };
  const QList<TPripad> aPripady{
      {&TREP_DennikForm::rbtUcty, false, false, "dennik_ucty", {"podľa účtov sumárne", "480,00"}},
      {&TREP_DennikForm::rbtUcty, true, false, "dennik_ucty_zr", {"zrkadlový výpis", "480,00"}},
      {&TREP_DennikForm::rbtDoklad, false, false, "dennik_doklad", {"Účet MD: 221001", "Interné doklady", "480,00"}},
      {&TREP_DennikForm::rbtDoklad, true, true, "dennik_doklad_dod", {"rozširujúca analytika", "960,00"}},
      {&TREP_DennikForm::rbtDatum, false, false, "dennik_datum", {"Úhrada faktúry 2026001", "Spolu za deň 05.05.2026", "480,00"}}};
  for (const TPripad& p : aPripady) {
    TDennik t;
    TSYS_ReportForm host;
    SYS_ReportForm = &host;
    t.DruhyStvrtrok();
    (t.d.*p.pTyp)->setChecked(true);
    t.d.chkZrkadlo->setChecked(p.bZrkadlo);
    t.d.chkD_Analytika->setChecked(p.bAnalytika);
    ASSERT_EQ(t.d.Sablona(), QString::fromLatin1(p.sSablona));
    const QString sPdf = t.k.Pdf(t.d, QString::fromLatin1(p.sSablona) + QStringLiteral(".pdf"));
    EXPECT_EQ(t.k.s.Messages(), QString()) << p.sSablona;
    const QString sText = PdfText(sPdf);
    for (const QString& s : p.aTexty)
      EXPECT_TRUE(sText.contains(s)) << p.sSablona << " " << s.toStdString() << "\n" << sText.toStdString();
    EXPECT_TRUE(sText.contains(QStringLiteral("( obdobie: apríl - jún )"))) << p.sSablona;
  }
}
