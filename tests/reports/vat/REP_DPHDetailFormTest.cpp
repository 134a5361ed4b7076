/*
 * Checks the detailed VAT listing of bank statement lines: which lines it picks for a period and a
 * side, how the dialog chooses its first period from the payer settings, and what reaches the
 * printed report. Each test opens a session, has Vypis write statements, sets the two period
 * variables and only then runs FormCreate and FInit. Riadky turns the dialog's dataset into text
 * rows to compare.
 */
#include "reports/vat/REP_DPHDetailForm.h"

#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/report/SYS_Report.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// A bank statement of 2026 numbered sRefer with lines "date|VAT code|side of the
// VAT record" (an empty code: none; an empty side: no VAT record); each line's
// amount is 100 × its number, the record's base 80 × and VAT 20 ×.
void Vypis(TClientSession& s, const char* sRefer, const QStringList& aRiadky) {
  const int nVypis = s.owner.Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer) VALUES (2, 2026, :r) "
                                                  "RETURNING cislo_subjektu"),
                                   {{QStringLiteral("r"), QLatin1String(sRefer)}})
                         .toInt();
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.bankove_vypisy_hlavicka (cislo_subjektu) VALUES (:v)"),
               {{QStringLiteral("v"), nVypis}});
  for (int i = 0; i < aRiadky.size(); ++i) {
    // Both bars are needed even when the parts are empty: "2026-03-07||" splits into a date and
    // two empty texts, so a[1] and a[2] exist.
    const QStringList a = aRiadky[i].split(u'|');
    const int n = i + 1;
    // n is cast once in the inner select and then used as number and as text. An empty or unknown
    // code makes the subquery null, and the line is stored without sadzba.
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.bankove_vypisy_polozka (cislo_subjektu, riadok, datum_o, text_r, suma_r, sadzba) "
                                "SELECT :v, n, CAST(:d AS date), 'Riadok ' || n, 100 * n, (SELECT cislo_subjektu FROM ksz.subjekty "
                                "WHERE zlozka = 26 AND refer = CAST(:k AS varchar)) FROM (SELECT CAST(:n AS integer) AS n) x"),
                 {{QStringLiteral("v"), nVypis}, {QStringLiteral("n"), n}, {QStringLiteral("d"), a[0]},
                  {QStringLiteral("k"), a[1]}});
    if (a[2].isEmpty())
      continue;
    s.owner.Exec(QStringLiteral("WITH r AS (INSERT INTO ksz.subjekty (zlozka, rok) VALUES (25, 2026) RETURNING cislo_subjektu) "
                                "INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, datum, zaklad, dph, "
                                "dph_mesiac, dph_rok, strana) SELECT cislo_subjektu, :v, x.n, CAST(:d AS date), 80 * x.n, 20 * x.n, "
                                "'001', 2026, :s FROM r, (SELECT CAST(:n AS integer) AS n) x"),
                 {{QStringLiteral("v"), nVypis}, {QStringLiteral("n"), n}, {QStringLiteral("d"), a[0]},
                  {QStringLiteral("s"), a[2]}});
  }
}

QStringList Riadky(TSYS_DataSet& q) {
  QStringList a;
  for (q.First(); !q.Eof(); q.Next()) {
    QStringList aStlpce;
    for (const char* s : {"doklad", "riadok", "datum", "kod_dph", "suma_riadku", "zaklad", "dph", "sadzba_dph"})
      aStlpce << q.FieldByName(QLatin1String(s)).AsString();
    a << aStlpce.join(u'|');
  }
  return a;
}

} // namespace

// The listing goes by the month of the bank line's own date (its VAT record says
// January) and the record's side; a line without a VAT code or without a VAT
// record is left out. A quarterly payer's dialog opens on the open quarter.
TEST(REP_DPHDetailForm, ListsTheLinesOfThePeriodAndSideByTheirOwnDate) {
  TClientSession s;
  s.OtvorenyRokSModulom();
  Vypis(s, "BV0100002", {"2026-03-05|001|VST", "2026-03-06|101|VYS", "2026-03-07||", "2026-03-08|001|"});
  Vypis(s, "BV0100001", {"2026-02-27|001|VST", "2026-05-31|001|VST"});
  SYS_Global->SetLokalVar(SYS_Global->srMesacnyPlatca, QStringLiteral("a"));
  SYS_Global->SetLokalVar(SYS_Global->srDanoveObdobie, QStringLiteral("3"));
  TREP_DPHDetailForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(22, 2)) << s.Messages().toStdString();
  EXPECT_TRUE(f.rbtDPH_Mesiac->isChecked());
  EXPECT_EQ(f.cmbDPH_Mesiac->currentText(), QStringLiteral("marec"));
  // The rate 23 cannot come from the amounts, as 20 on 80 would be 25.
  EXPECT_EQ(Riadky(*f.Data()), QStringList{"BV0100002|1|05.03.2026|001|100|80|20|23"});
  EXPECT_EQ(f.Obdobie(), QStringLiteral("( mesiac: marec )"));
  f.rbtVystup->setChecked(true);
  EXPECT_EQ(Riadky(*f.Data()), QStringList{"BV0100002|2|06.03.2026|101|200|160|40|23"});
  f.rbtVstup->setChecked(true);
  f.rbtDPH_Stvrtrok->setChecked(true);
  // setChecked does not emit clicked, so the click handler is called by hand.
  f.rbtDPH_StvrtrokClick();
  f.cmbDPH_Stvrtrok->setCurrentIndex(1);
  EXPECT_FALSE(f.cmbDPH_Mesiac->isEnabled());
  // Index 1 is April to June: the May line is in, the February and March ones are out. It is the
  // second line of its statement, hence 200, 160 and 40.
  EXPECT_EQ(Riadky(*f.Data()), QStringList{"BV0100001|2|31.05.2026|001|200|160|40|23"});
  EXPECT_EQ(f.Obdobie(), QStringLiteral("( 2. štvrťrok )"));
  f.rbtDPH_Mesiac->setChecked(true);
  f.rbtDPH_MesiacClick();
  EXPECT_EQ(f.cmbDPH_Stvrtrok->currentIndex(), 1);

  // For a quarterly payer, 206 is expected to open the second quarter, months 4 to 6.
  SYS_Global->SetLokalVar(SYS_Global->srMesacnyPlatca, QStringLiteral("N"));
  SYS_Global->SetLokalVar(SYS_Global->srDanoveObdobie, QStringLiteral("206"));
  TREP_DPHDetailForm q;
  q.FormCreate();
  ASSERT_TRUE(q.FInit(22, 2));
  EXPECT_TRUE(q.rbtDPH_Stvrtrok->isChecked());
  EXPECT_EQ(q.cmbDPH_Stvrtrok->currentIndex(), 1);
  EXPECT_EQ(q.Mesiace(), (std::pair{4, 6}));
}

// A year row whose VAT period is no number stops the dialog; a whole year closed
// selects no month and lists nothing; printed, the listing goes to PDF with its
// variables.
TEST(REP_DPHDetailForm, BadPeriodClosedYearAndPrint) {
  TClientSession s;
  s.OtvorenyRokSModulom();
  Vypis(s, "BV0100001", {"2026-03-05|001|VST"});
  SYS_Global->SetLokalVar(SYS_Global->srMesacnyPlatca, QStringLiteral("A"));
  SYS_Global->SetLokalVar(SYS_Global->srDanoveObdobie, QStringLiteral("x"));
  {
    TREP_DPHDetailForm f;
    f.FormCreate();
    EXPECT_FALSE(f.FInit(22, 2));
    EXPECT_EQ(s.Messages(), QStringLiteral("Obdobie DPH \"x\" nie je číslo !"));
  }
  // Drops the message about the rejected period, so the check for no messages after printing
  // covers the second dialog only.
  s.prompter.aMessages.clear();
  // 13 lies beyond December: the dialog still opens, but with no month chosen and 0 to 0 as its
  // range.
  SYS_Global->SetLokalVar(SYS_Global->srDanoveObdobie, QStringLiteral("13"));
  TTempHome home;
  QDir().mkpath(home.File(QStringLiteral("reports")));
  ASSERT_TRUE(QFile::copy(SourceDir() + QStringLiteral("/reports/frx_dph_detail.xml"),
                          home.File(QStringLiteral("reports/frx_dph_detail.xml"))));
  TREP_DPHDetailForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(22, 2));
  EXPECT_EQ(f.cmbDPH_Mesiac->currentIndex(), -1);
  EXPECT_EQ(f.Mesiace(), (std::pair{0, 0}));
  EXPECT_TRUE(f.Data()->IsEmpty());
  // Index 2 is March, the month the OBDOBIE variable must name after printing.
  f.cmbDPH_Mesiac->setCurrentIndex(2);
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-detail-dph.png"))));
  TSYS_ReportForm host;
  // The global points at a local object, so it is set back to null before host goes out of scope.
  SYS_ReportForm = &host;
  const QString sPdf = QDir::temp().filePath(QStringLiteral("kolmarx-detail-dph.pdf"));
  // A PDF left by an earlier run would satisfy the size check below.
  QFile::remove(sPdf);
  s.prompter.aSaveFiles << sPdf;
  f.bCreatePDF = true;
  EXPECT_TRUE(f.FRun());
  SYS_ReportForm = nullptr;
  EXPECT_EQ(s.Messages(), QString());
  EXPECT_GT(QFileInfo(sPdf).size(), 0);
  EXPECT_EQ(host.frxReport.Variable(QStringLiteral("TITUL")).toString(),
            QStringLiteral("DPH na vstupe - detailný výpis - rok 2026"));
  EXPECT_EQ(host.frxReport.Variable(QStringLiteral("TYP")).toString(), QStringLiteral("Bankové výpisy"));
  EXPECT_EQ(host.frxReport.Variable(QStringLiteral("OBDOBIE")).toString(), QStringLiteral("( mesiac: marec )"));
}
