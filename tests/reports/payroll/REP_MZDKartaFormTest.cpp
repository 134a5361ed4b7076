#include "reports/payroll/MzdyTlac.h"
#include "reports/payroll/MzdyVysledky.h"
#include "reports/payroll/REP_MZDKartaForm.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/ui/overview/SYS_FilterForm.h"
#include "system/ui/report/SYS_UnivZostForm.h"

#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Employees 100 and 200 in unit U1 and 300 in unit U2, each with his main contract's
// monthly wage; 400 without contract and wage data.
struct TKarta {
  TKarta() : v(t) {
    SYS_FilterForm = &filter;
    const int nU1 = v.Zaznam(3, S("U1"), S("Výroba")), nU2 = v.Zaznam(3, S("U2"), S("Správa"));
    for (const auto& [sRefer, nUtvar, nMzda] : {std::tuple{"100", nU1, 1000}, std::tuple{"200", nU1, 1500},
                                                 std::tuple{"300", nU2, 900}}) {
      const TMzdyZamestnanci::TZamestnanec z = v.m.Zamestnanec(S(sRefer));
      const int n = v.m.Zmluva(z, 1, S("001"), QDate(2024, 1, 1));
      t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET hlavna = 'A', utvar = :u WHERE cislo_objektu = :n"),
                   {{S("u"), nUtvar}, {S("n"), n}});
      v.m.MzdoveUdaje(z, 1, S("A"), Currency::FromRaw(qint64(nMzda) * 10000));
    }
    v.m.Zamestnanec(S("400"));
  }
  ~TKarta() { SYS_FilterForm = nullptr; }
  // Picks the columns aNazvy in the builder and the grouping nSkupina, as its buttons
  // do, then prints.
  static void Vyber(QWidget* p, const QStringList& aNazvy, int nSkupina) {
    auto* b = qobject_cast<TSYS_UnivZostForm*>(p);
    ASSERT_TRUE(b);
    for (const QString& s : aNazvy) {
      const QList<QListWidgetItem*> a = b->ListBoxFrom->findItems(s, Qt::MatchExactly);
      ASSERT_EQ(a.size(), 1) << s.toStdString();
      b->ListBoxFrom->setCurrentItem(a.first());
      b->btnFromClick();
    }
    b->cmbStruktura->setCurrentIndex(nSkupina);
    b->btnTlacClick();
    if (b->isVisible())
      b->reject();
  }
  TClientSession t;
  TMzdyVysledky v;
  TSYS_FilterForm filter;
  TMzdyTlac tlac{t, {QStringLiteral("frx_mzd_karta.xml")}};
};

} // namespace

// Three chosen columns grouped by unit: each unit's employees with their count and
// the sum of the wage column; the employee without a contract under an empty unit.
TEST(REP_MZDKartaForm, ChosenColumnsGroupedByUnitWithCountsAndSums) {
  TKarta k;
  TREP_MZDKartaForm d;
  d.FormCreate();
  ASSERT_TRUE(d.FInit(902, 902));
  OnModalWindow([](QWidget* p) { TKarta::Vyber(p, {S("Číslo p."), S("Názov pracovníka"), S("Mesačná mzda")}, 7); });
  const QString sPdf = k.tlac.Pdf(d, S("karta"));
  EXPECT_EQ(k.t.Messages(), QString());
  const QString sText = PdfText(sPdf);
  EXPECT_TRUE(sText.contains(S("Útvar: Výroba")) && sText.contains(S("Útvar: Správa"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(QRegularExpression(S("\\(\\s*2\\s*\\)\\s+2\\s*500"))) &&
              sText.contains(QRegularExpression(S("\\(\\s*1\\s*\\)\\s+900"))))
      << sText.toStdString();
  for (const char* s : {"100", "200", "300", "400"})
    EXPECT_TRUE(sText.contains(QRegularExpression(S("\\b%1\\b").arg(S(s))))) << s;
}

// Closing the builder with no column chosen prints nothing and says nothing; its
// filter button without stored expressions for "pKartaPrac" only warns.
TEST(REP_MZDKartaForm, NoColumnsNoReportAndTheFilterWithoutExpressions) {
  TKarta k;
  TREP_MZDKartaForm d;
  d.FormCreate();
  ASSERT_TRUE(d.FInit(902, 902));
  // No file is asked for: the run ends before a report exists.
  d.bCreatePDF = true;
  OnModalWindow([](QWidget* p) { TKarta::Vyber(p, {}, 0); });
  EXPECT_TRUE(d.FRun());
  EXPECT_EQ(k.t.Messages(), QString());
  OnModalWindow([](QWidget* p) {
    auto* b = qobject_cast<TSYS_UnivZostForm*>(p);
    ASSERT_TRUE(b);
    b->btnFilterClick();
    b->reject();
  });
  EXPECT_TRUE(d.FRun());
  EXPECT_EQ(k.t.Messages(), S("Pre tento dialóg filter zatiaľ nefunguje !"));
}

// The rows hold every offered column and every employee, with or without contract.
TEST(REP_MZDKartaForm, TheRowsHoldEveryOfferedColumn) {
  TKarta k;
  const std::unique_ptr<TSYS_DataSet> q = CreateQuery();
  q->SQL = QStringList{TREP_MZDKartaForm::Sql() + S("ORDER BY prac_refer")};
  q->Open();
  QStringList a;
  for (int i = 0; i < q->FieldCount(); ++i)
    a << q->Field(i).FieldName();
  QStringList b = TREP_MZDKartaForm::Polia();
  a.sort();
  b.sort();
  EXPECT_EQ(a, b);
  QStringList aRiadky;
  for (q->First(); !q->Eof(); q->Next())
    aRiadky << q->FieldByName("prac_refer").AsString() + u'|' + q->FieldByName("utvar_refer").AsString() + u'|' +
                   q->FieldByName("mesacna_mzda").AsString();
  EXPECT_EQ(aRiadky, (QStringList{"100|U1|1000", "200|U1|1500", "300|U2|900", "400||"}));
}
