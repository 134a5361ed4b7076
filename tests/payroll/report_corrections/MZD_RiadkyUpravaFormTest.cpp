#include "payroll/report_corrections/MZD_DochodListForm.h"
#include "payroll/report_corrections/MZD_PotUpravaForm.h"
#include "payroll/report_corrections/MZD_PotUpravaNovaForm.h"
#include "payroll/report_corrections/MZD_SuhrnnyUpravaForm.h"
#include "payroll/report_corrections/MZD_ZmenaPlatUpravaForm.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/WLookupEdit.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// A report's table of the given fields (money unless a text or a date) with a row
// per entry of aRiadky, each the fields' values in order.
void Tabulka(TSYS_DataSet& t, const QStringList& aPolia, const QList<QVariantList>& aRiadky,
             const QStringList& aTexty = {}, const QStringList& aDatumy = {}) {
  for (const QString& s : aPolia)
    t.AddField(s, aTexty.contains(s) ? TFieldType::String : aDatumy.contains(s) ? TFieldType::DateTime
                                                                                 : TFieldType::Currency,
               aTexty.contains(s) ? 50 : 0);
  t.CreateDataSet();
  for (const QVariantList& r : aRiadky) {
    t.Append();
    for (int i = 0; i < r.size(); ++i)
      aTexty.contains(aPolia[i]) ? t.FieldByName(aPolia[i]).SetAsString(r[i].toString())
                                 : t.FieldByName(aPolia[i]).SetAsCurrency(Currency(QStringView(r[i].toString())));
    t.Post();
  }
  t.First();
}

// The navigator's button of action n (in the order First, Prior, Next, Last,
// Insert, Delete, Post, Cancel) pressed as the user presses it.
void Tlacidlo(TSYS_RiadkyForm& f, int n) {
  QAction* a = f.Navigator->actions().value(n);
  ASSERT_TRUE(a);
  QTest::mouseClick(f.Navigator->widgetForAction(a), Qt::LeftButton);
}

} // namespace

// The certificate editors of both years: Insert adds no line and Delete, after the
// base form's question, removes none; a difference typed into R04_ROZ is posted
// into the report's table while the computed R04 stays and cannot be typed into.
TEST(MZD_RiadkyUpravaForm, CertificateEditsOnlyItsLine) {
  const std::function<std::unique_ptr<TMZD_PotUpravaForm>(TSYS_DataSet&)> aEditory[] = {
      [](TSYS_DataSet& t) { return std::make_unique<TMZD_PotUpravaForm>(t); },
      [](TSYS_DataSet& t) { return std::make_unique<TMZD_PotUpravaNovaForm>(t); }};
  for (const auto& fNovy : aEditory) {
    TClientSession s;
    TSYS_DataSet t(nullptr, S("tblPotvrdenie"));
    QStringList aPolia{S("REFER"), S("NAZOV"), S("MESIACE")};
    for (const char* p : {"R01", "R01a", "R02", "R02a", "R02b", "R04", "R10", "R11"})
      aPolia << S(p) << S(p) + S("_ROZ");
    for (const char* p : {"R01b", "R01c", "R02c", "R05", "R06", "R07", "R07a", "R08", "R09"})
      aPolia << S(p);
    Tabulka(t, aPolia, {{S("0001"), S("Novák Ján"), S("01-12"), 12000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 850, 0}},
            {S("REFER"), S("NAZOV"), S("MESIACE")});
    auto f = fNovy(t);
    ASSERT_TRUE(TKlavesnica::Zobraz(*f));
    EXPECT_EQ(f->windowTitle(), S("Úprava riadkov"));
    auto* pR04 = f->findChild<QWidget*>(S("R04"));
    ASSERT_TRUE(pR04);
    EXPECT_FALSE(pR04->isEnabled());
    TKlavesnica::Napis(f->findChild<QWidget*>(S("R04_ROZ")), S("12,50"), TKlavesnica::TOdchod::Tab);
    Tlacidlo(*f, 6);
    EXPECT_EQ(t.FieldByName(S("R04_ROZ")).AsCurrency(), Currency(QStringView(u"12.50")));
    EXPECT_EQ(t.FieldByName(S("R04")).AsCurrency(), Currency(850));
    Tlacidlo(*f, 4);
    s.prompter.Expect(S("vymazať"), TAnswer::Yes);
    Tlacidlo(*f, 5);
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_TRUE(s.prompter.aQuestions.join(u'|').contains(S("vymazať"))) << s.prompter.aQuestions.join(u'|').toStdString();
    EXPECT_FALSE(f->HladajEdit->isVisible());
    // A click on a column title leaves the search field as it was.
    QTest::mouseClick(f->Grid->Header().viewport(), Qt::LeftButton, {},
                      QPoint(f->Grid->Header().sectionViewportPosition(1) + 5, 5));
    EXPECT_EQ(f->HladajEdit->DataField(), QString());
  }
}

// The summary statement's editor: the surname typed into the search edit moves to
// its line; the navigator only moves, saves and cancels.
TEST(MZD_RiadkyUpravaForm, SummaryEditorSearchesTheSurname) {
  TClientSession s;
  TSYS_DataSet t(nullptr, S("tblSuhrnny"));
  QStringList aPolia{S("PRIEZVISKO"), S("MENO"), S("RC")};
  QStringList aDatumy;
  for (int i = 1; i <= 12; ++i)
    aDatumy << S("OD%1").arg(i) << S("DO%1").arg(i);
  Tabulka(t, aPolia + aDatumy,
          {{S("Adamec"), S("Ján"), S("8001011111")}, {S("Kováč"), S("Peter"), S("8001012222")},
           {S("Zelený"), S("Ivan"), S("8001013333")}},
          aPolia, aDatumy);
  TMZD_SuhrnnyUpravaForm f(t);
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  EXPECT_EQ(f.windowTitle(), S("Úprava súhrnného výkazu do ZP"));
  EXPECT_TRUE(f.HladajEdit->isVisible());
  EXPECT_FALSE(f.Navigator->actions().value(4)->isVisible());
  EXPECT_FALSE(f.Navigator->actions().value(5)->isVisible());
  TKlavesnica::Prepis(f.HladajEdit, S("Kov"));
  EXPECT_EQ(t.FieldByName(S("PRIEZVISKO")).AsString(), S("Kováč"));
  EXPECT_FALSE(f.findChild<QWidget*>(S("PRIEZVISKO"))->isEnabled() &&
               !f.findChild<TSYS_DBEdit*>(S("PRIEZVISKO"))->isReadOnly());
}

// The pension record sheet and the payer-category notice keep the base form's
// Insert; the notice offers the thirty category codes and the three validities.
TEST(MZD_RiadkyUpravaForm, RecordSheetAndPayerCategoryAddLines) {
  TClientSession s;
  TSYS_DataSet d(nullptr, S("tblDochod"));
  Tabulka(d, {S("ROK"), S("ZNAK"), S("OD"), S("DO"), S("VZ"), S("VZ2"), S("DNI")}, {{S("2025"), S("P")}},
          {S("ROK"), S("ZNAK")}, {S("OD"), S("DO")});
  TMZD_DochodListForm fd(d);
  ASSERT_TRUE(TKlavesnica::Zobraz(fd));
  Tlacidlo(fd, 4);
  TKlavesnica::Napis(fd.findChild<QWidget*>(S("ROK")), S("2026"), TKlavesnica::TOdchod::Tab);
  Tlacidlo(fd, 6);
  EXPECT_EQ(d.RecordCount(), 2);
  TSYS_DataSet z(nullptr, S("tblZmena"));
  Tabulka(z, {S("RC"), S("TITUL"), S("MENO"), S("PRIEZVISKO"), S("KOD"), S("PLATNOST"), S("DATUM")}, {{S("8001011111")}},
          {S("RC"), S("TITUL"), S("MENO"), S("PRIEZVISKO"), S("KOD"), S("PLATNOST")}, {S("DATUM")});
  TMZD_ZmenaPlatUpravaForm fz(z);
  ASSERT_TRUE(TKlavesnica::Zobraz(fz));
  EXPECT_EQ(TMZD_ZmenaPlatUpravaForm::Kody().aItems.size(), 30);
  Tlacidlo(fz, 4);
  auto* pKod = fz.findChild<QComboBox*>(S("KOD"));
  ASSERT_TRUE(pKod);
  EXPECT_EQ(pKod->count(), 30);
  ASSERT_TRUE(TKlavesnica::Vyber(fz.findChild<QComboBox*>(S("PLATNOST")), S("K - koniec platnosti kategórie platiteľa poistného"),
                                 TKlavesnica::TOdchod::Tab));
  Tlacidlo(fz, 6);
  EXPECT_EQ(z.RecordCount(), 2);
  EXPECT_EQ(z.FieldByName(S("PLATNOST")).AsString(), S("K"));
  EXPECT_EQ(z.FieldByName(S("RC")).AsString(), QString());
}
