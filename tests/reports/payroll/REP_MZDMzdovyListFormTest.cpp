#include "reports/payroll/MzdyTlac.h"
#include "reports/payroll/MzdyVysledky.h"
#include "reports/payroll/REP_MZDMzdovyListForm.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/data/datasets/SYS_Query.h"

#include <QCheckBox>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// A year closed with its twelve months: employee "100" with a main contract from
// 2024 and its wage data, computed every month; a second contract of his starting
// in May.
struct TList {
  TList() : v(t, 13) {
    z = v.m.Zamestnanec(S("100"), S("8001011234"));
    const int n = v.m.Zmluva(z, 1, S("001"), QDate(2024, 1, 1));
    t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET hlavna = 'A' WHERE cislo_objektu = :n"), {{S("n"), n}});
    v.m.MzdoveUdaje(z, 1, S("A"));
    v.m.Zmluva(z, 2, S("001"), QDate(2026, 5, 1));
    nZp1 = v.Poistovna(true, S("24"));
    nZp2 = v.Poistovna(true, S("25"));
  }
  // The rows of the temporary table of employee nPracovnik as "riadok|zmluva|dm|m1..m12|spolu".
  QStringList Riadky(int nPracovnik) {
    auto q = CreateQuery();
    q->SQL = QStringList{S("SELECT * FROM mzd_mzdovy_list WHERE pracovnik = :p ORDER BY riadok, dm NULLS FIRST, zmluva")};
    q->SetParam(S("p"), nPracovnik);
    q->Open();
    QStringList a;
    for (q->First(); !q->Eof(); q->Next()) {
      QStringList r{q->FieldByName("riadok").AsString(), q->FieldByName("zmluva").AsString(), q->FieldByName("dm").AsString()};
      for (int m = 1; m <= 12; ++m)
        r << q->FieldByName(QStringLiteral("m%1").arg(m)).AsString();
      r << q->FieldByName("spolu").AsString();
      a << r.join(u'|');
    }
    return a;
  }
  QString Riadok(int nPracovnik, int nRiadok, int nZmluva = 0) {
    for (const QString& s : Riadky(nPracovnik))
      if (s.startsWith(QStringLiteral("%1|%2|").arg(nRiadok).arg(nZmluva)))
        return s;
    return QString();
  }
  TClientSession t;
  TMzdyVysledky v;
  TMzdyZamestnanci::TZamestnanec z;
  int nZp1 = 0, nZp2 = 0;
  TMzdyTlac tlac{t, {QStringLiteral("frx_mzd_mzdovylist.xml")}};
};

} // namespace

// Every month cell of a number row is the month's stored result; an insurer that
// changes in August writes its row with every month's code, the unchanged pension
// flag none; a contract starting in May has empty cells January to April; the
// partial tax base never goes below zero.
TEST(REP_MZDMzdovyListForm, TheGridOfAYear) {
  TList x;
  for (int m = 1; m <= 12; ++m) {
    x.v.Mesiac(x.z.nPracovnik, m,
               {{S("mzda_z"), 1000 + m}, {S("mzda_o"), 10}, {S("mzda_p"), 1010 + m}, {S("plat"), 800 + m},
                {S("brutto_d"), m == 3 ? 100 : 1000}, {S("fondy_d"), 134}, {S("pobera_dochodok"), S("N")},
                {S("zdr_poist"), m < 8 ? x.nZp1 : x.nZp2}, {S("d_p"), m == 2 ? 3 : 0}, {S("d_pk"), m == 2 ? 2 : 4}},
               {{S("h_odp"), 160}, {S("rozsahsp"), S("1111")}, {S("zakfond_nem"), 1000}, {S("uvazok"), 40}});
    if (m >= 5)
      x.v.Mesiac(x.z.nPracovnik, m, {}, {{S("h_odp"), 20}, {S("uvazok"), 10}}, 2);
  }
  TREP_MZDMzdovyListForm d;
  d.FormCreate();
  ASSERT_TRUE(d.FInit(902, 902));
  d.Vypocitaj();
  QStringList a27{S("27|0|")}, a29{S("29|0|")}, a70{S("70|0|")};
  for (int m = 1; m <= 12; ++m) {
    a27 << QStringLiteral("%1,00").arg(1010 + m);
    a29 << QStringLiteral("%1,00").arg(1010 + m);
    a70 << QStringLiteral("%1,00").arg(800 + m);
  }
  EXPECT_EQ(x.Riadok(x.z.nPracovnik, 27), a27.join(u'|') + S("|12198,00"));
  EXPECT_EQ(x.Riadok(x.z.nPracovnik, 29), a29.join(u'|') + S("|12198,00"));
  EXPECT_EQ(x.Riadok(x.z.nPracovnik, 70), a70.join(u'|') + S("|9678,00"));
  EXPECT_EQ(x.Riadok(x.z.nPracovnik, 9), S("9|0||24|24|24|24|24|24|24|25|25|25|25|25|"));
  EXPECT_EQ(x.Riadok(x.z.nPracovnik, 6), QString()) << "the same every month";
  EXPECT_EQ(x.Riadok(x.z.nPracovnik, 38),
            S("38|0||866,00|866,00|0,00|866,00|866,00|866,00|866,00|866,00|866,00|866,00|866,00|866,00|9526,00")
                .replace(S("|0,00|"), S("||")));
  // A day pair shows only where its first count is not 0; the year's both sums.
  EXPECT_EQ(x.Riadok(x.z.nPracovnik, 21), S("21|0|||  3       2|||||||||||  3      46"))
      << x.Riadky(x.z.nPracovnik).join(u'\n').toStdString();
  EXPECT_EQ(x.Riadok(x.z.nPracovnik, 14, 2), S("14|2||||||20,0|20,0|20,0|20,0|20,0|20,0|20,0|20,0|160,0"));
  EXPECT_EQ(x.Riadok(x.z.nPracovnik, 4, 2), QString()) << "the contract's load the same from May";
  EXPECT_EQ(x.Riadok(x.z.nPracovnik, 14, 1).section(u'|', 15), S("1920,0"));
  d.Zahod();
}

// An employee removed in an earlier year gets no sheet, one removed later does; the
// printed sheet shows the employee's grid.
TEST(REP_MZDMzdovyListForm, RemovedEmployeesAndThePrint) {
  TList x;
  x.v.Mesiac(x.z.nPracovnik, 1, {{S("mzda_p"), 1234}, {S("plat"), 999}});
  const TMzdyZamestnanci::TZamestnanec y = x.v.m.Zamestnanec(S("200"));
  const int n = x.v.m.Zmluva(y, 1, S("001"), QDate(2020, 1, 1));
  x.t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET hlavna = 'A' WHERE cislo_objektu = :n"), {{S("n"), n}});
  x.v.m.MzdoveUdaje(y, 1, S("A"));
  TREP_MZDMzdovyListForm d;
  d.FormCreate();
  ASSERT_TRUE(d.FInit(902, 902));
  for (const auto& [nRok, nListov] : {std::pair{2025, 1}, std::pair{2026, 1}, std::pair{2027, 2}}) {
    x.t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET rok_vymaz = :r WHERE cislo_subjektu = :p"),
                   {{S("r"), nRok}, {S("p"), y.nPracovnik}});
    d.Vypocitaj();
    EXPECT_EQ(d.qData->RecordCount(), nListov) << nRok;
  }
  d.Zahod();
  x.tlac.host.frmParam = &d; // as the launcher shows the dialog's report
  const QString sText = PdfText(x.tlac.Pdf(d, S("mzdovy-list")));
  EXPECT_EQ(x.t.Messages(), QString());
  EXPECT_TRUE(sText.contains(S("Mzdový list za rok - 2026")) && sText.contains(S("HRUBÝ PRÍJEM SPOLU k:")) &&
              sText.contains(S("1234,00")) && sText.contains(S("8001011234")))
      << sText.toStdString();
  d.chkLenVyp->setChecked(true);
  d.Vypocitaj();
  EXPECT_EQ(d.qData->RecordCount(), 1) << "only the employee with a computed month";
  d.Zahod();
}

// A deduction wage type whose code is not a whole number ends the run with the
// message and no output.
TEST(REP_MZDMzdovyListForm, ADeductionCodeNotANumberGivesTheMessage) {
  TList x;
  const int nDm = x.v.Zaznam(908, S("4A1"), S("Zlá zrážka"));
  const int h = x.v.m.Hlavicka(933, S("ksz.mzd_zrazky_hlavicka"),
                               {{S("pracovnik"), x.z.nPracovnik}, {S("mesiac"), 3}, {S("stale"), S("N")}});
  x.t.owner.Exec(S("INSERT INTO ksz.mzd_zrazky_polozka (cislo_subjektu, riadok, dm, suma) VALUES (:h, 1, :d, 5)"),
                 {{S("h"), h}, {S("d"), nDm}});
  TREP_MZDMzdovyListForm d;
  d.FormCreate();
  ASSERT_TRUE(d.FInit(902, 902));
  d.bCreatePDF = true;
  EXPECT_TRUE(d.FRun());
  EXPECT_TRUE(x.t.Messages().startsWith(S("Chyba pri vytváraní zostavy !"))) << x.t.Messages().toStdString();
}
