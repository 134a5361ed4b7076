#include "reports/books/JUKnihyKlient.h"
#include "reports/books/REP_JUKnihaForm.h"

#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/session/SYS_SessionRoutines.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The books of the fixture with three more income kinds "1", "10" and "2", and the
// kind "0" that was valid up to 2024 and still has a line of 2025.
struct TKnihy {
  TKnihy() {
    for (const char* s : {"2", "10", "1"})
      aDruhy << k.f.Druh(50, QLatin1String(s), QStringLiteral("03"));
    nStary = k.f.Druh(50, QStringLiteral("0"), QStringLiteral("03"));
    k.f.s.owner.Exec(QStringLiteral("UPDATE ksz.ju_druhpv SET platnost_do = 2024, porcis = 1 WHERE cislo_subjektu = :d"),
                     {{QStringLiteral("d"), nStary}});
    k.Riadok(QDate(2025, 8, 1), k.nInterny, 3, nStary, QStringLiteral("pcel=7"));
    k.Riadok(QDate(2025, 8, 2), k.nInterny, 4, aDruhy[1], QStringLiteral("pcel=10"));
  }
  std::unique_ptr<TREP_ParamForm> Kniha(int i) {
    auto p = k.Dialog(QString::fromLatin1(TREP_JUKnihaForm::aKnihy[i].sTrieda));
    auto& d = dynamic_cast<TREP_JUKnihaForm&>(*p);
    d.tblParam.FieldByName(QStringLiteral("OD")).SetAsDate(QDate(2025, 1, 1));
    d.tblParam.FieldByName(QStringLiteral("DO")).SetAsDate(QDate(2025, 12, 31));
    return p;
  }
  // The income kinds' codes with their numbers, and when they were last changed.
  QString Cisla() {
    return k.f.s.owner
        .Value(QStringLiteral("SELECT string_agg(s.refer || '=' || coalesce(d.porcis::text, '-'), ' ' ORDER BY s.refer) "
                              "FROM ksz.ju_druhpv d JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu "
                              "WHERE s.zlozka = 50"))
        .toString();
  }
  QString Zmenene() {
    return k.f.s.owner.Value(QStringLiteral("SELECT string_agg(coalesce(datum_zmeny::text, '-'), ' ' ORDER BY refer) "
                                            "FROM ksz.subjekty WHERE zlozka = 50")).toString();
  }
  TJUKnihyKlient k;
  QList<int> aDruhy; // "2", "10", "1"
  int nStary = 0;
};

} // namespace

// The kinds valid in the year numbered by their codes as texts ("10" before "2"),
// then the kind no longer valid that has lines in the year; a second print writes
// nothing; a read-only session prints with the numbers stored.
TEST(REP_JUKnihaForm, NumberingOfTheKinds) {
  TKnihy t;
  auto p = t.Kniha(0);
  auto& d = dynamic_cast<TREP_JUKnihaForm&>(*p);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Rozpis príjmov"));
  ASSERT_TRUE(d.Cisluj()) << t.k.f.s.Messages().toStdString();
  EXPECT_EQ(t.Cisla(), QStringLiteral("0=6 1=1 10=2 2=3 P01=4 P02=5"));
  const QString sZmenene = t.Zmenene();
  ASSERT_TRUE(d.Cisluj());
  EXPECT_EQ(t.Zmenene(), sZmenene);
  EXPECT_EQ(GetDruhNazov(2), QStringLiteral("Druh 10"));
  EXPECT_EQ(GetDruhNazov(6), QStringLiteral("Druh 0"));

  t.k.f.s.owner.Exec(QStringLiteral("UPDATE ksz.ju_druhpv SET porcis = 9 WHERE cislo_subjektu = :d"),
                     {{QStringLiteral("d"), t.aDruhy[2]}});
  SYS_Global->bReadOnly = true;
  const bool bCisluj = d.Cisluj();
  SYS_Global->bReadOnly = false;
  EXPECT_TRUE(bCisluj);
  EXPECT_EQ(t.Cisla(), QStringLiteral("0=6 1=9 10=2 2=3 P01=4 P02=5"));
  EXPECT_EQ(t.k.f.s.Messages(), QString());
}

// The income book's rows: each line's income in the column of its kind's number, the
// lines of expense kinds and without a kind left out; one kind chosen keeps its lines.
TEST(REP_JUKnihaForm, ColumnsOfTheKinds) {
  TKnihy t;
  auto p = t.Kniha(0);
  auto& d = dynamic_cast<TREP_JUKnihaForm&>(*p);
  ASSERT_TRUE(d.Cisluj());
  auto q = d.Riadky();
  EXPECT_EQ(Riadky(*q, {"datum", "druh02", "druh04", "druh05", "druh06", "ovp_zaklad_dane"}),
            QStringList({"01.03.2025|0.00|9000.00|0.00|0.00|1", "01.04.2025|0.00|1250.40|0.00|0.00|1",
                         "15.04.2025|0.00|100.00|0.00|0.00|1", "20.04.2025|0.00|0.00|50.00|0.00|1",
                         "01.05.2025|0.00|0.00|1499.50|0.00|1", "01.08.2025|0.00|0.00|0.00|7.00|1",
                         "02.08.2025|10.00|0.00|0.00|0.00|1"}));
  d.tblParam.FieldByName(QStringLiteral("DRUH_P")).SetAsInteger(t.k.f.nPrijem02);
  auto j = d.Riadky();
  EXPECT_EQ(Riadky(*j, {"doklad", "druh05"}), QStringList({"PPD001001D|50.00", "001D|1499.50"}));
}

// The expense book: kinds of folder 51 numbered apart from the income kinds, the
// expense total in their columns, one type of source document; its print heads each
// column with its kind's name.
TEST(REP_JUKnihaForm, ExpenseBookAndItsPrint) {
  TKnihy t;
  auto p = t.Kniha(1);
  auto& d = dynamic_cast<TREP_JUKnihaForm&>(*p);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Rozpis výdavkov"));
  ASSERT_TRUE(d.Cisluj());
  auto q = d.Riadky();
  EXPECT_EQ(Riadky(*q, {"datum", "druh01", "druh02"}),
            QStringList({"25.05.2025|0.00|20.00", "01.06.2025|3200.49|0.00", "01.07.2025|0.00|850.50"}));
  d.T2->click();
  d.cmbTyp->setCurrentIndex(3);
  auto i = d.Riadky();
  EXPECT_EQ(Riadky(*i, {"doklad", "druh02"}), QStringList{"ID000001001D|20.00"});
  const QString sPdf = t.k.Pdf(d, QStringLiteral("vydavky.pdf"));
  const QString sText = PdfText(sPdf);
  EXPECT_EQ(t.k.f.s.Messages(), QString());
  EXPECT_TRUE(sText.contains(QStringLiteral("Rozpis výdavkov"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(QStringLiteral("Druh V06"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(QStringLiteral("ID000001001D"))) << sText.toStdString();

  auto r = t.Kniha(0);
  const QString sPrijmy = t.k.Pdf(*r, QStringLiteral("prijmy.pdf"));
  const QString sPrijmyText = PdfText(sPrijmy);
  EXPECT_TRUE(sPrijmyText.contains(QStringLiteral("Druh 0"))) << sPrijmyText.toStdString();
  EXPECT_TRUE(PdfPage(sPrijmy, 1, 60).save(QDir::temp().filePath(QStringLiteral("kolmarx-ju-prijmy.png"))));
}

// The kind's pick list: relation 367 for the book's own field only, the book's folder
// and the kinds valid in the working year ("0", valid up to 2024, not offered).
TEST(REP_JUKnihaForm, PickListOfTheKinds) {
  TKnihy t;
  auto p = t.Kniha(0);
  auto& d = dynamic_cast<TREP_JUKnihaForm&>(*p);
  EXPECT_EQ(d.FGetCisloVztahu(QStringLiteral("druh_p"), false), 367);
  EXPECT_EQ(d.FGetCisloVztahu(QStringLiteral("druh_v"), false), -1);
  ASSERT_TRUE(d.BeforeCiselnik(QStringLiteral("druh_p")));
  TSYS_Params params = d.GetFilterParams();
  const TSYS_Result r = t.k.f.s.owner.Exec(
      QStringLiteral("SELECT string_agg(subjekty.refer, ' ' ORDER BY subjekty.refer) FROM ksz.subjekty subjekty "
                     "WHERE subjekty.zlozka = 50") + d.GetFilterCiselnik(),
      params);
  EXPECT_EQ(r.AsString(0, 0), QStringLiteral("1 10 2 P01 P02"));
}
