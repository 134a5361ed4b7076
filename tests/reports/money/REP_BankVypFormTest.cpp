/*
 * Checks the bank statement report twice, first its rows and then its printing. Vypis saves a
 * statement through TUCT_BankaZaznam and gives back its record number, and Riadky flattens the
 * report's data set into text, so one comparison covers the row order, the opening balances and
 * the tax. The first test changes the dialog's filters and reads Data() again after each change.
 * The second carries the dialog through to a PDF, with a template copied into a temporary home and
 * a report host set in the global SYS_ReportForm.
 */
#include "money/BankaClient.h"
#include "money/bank/UCT_BankaZaznam.h"
#include "reports/money/REP_BankVypForm.h"
#include "support/QStringPrint.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

// A statement of the euro account dated dDatum with the lines r; 0 when refused.
int Vypis(TBankaClient& t, const QDate& dDatum, const QList<TBankaClient::TRiadok>& aRiadky) {
  TUCT_BankaZaznam z;
  if (!t.Vypis(z, t.nZlozkaEUR))
    return 0;
  z.Pole("DATUM").SetAsDate(dDatum);
  // Each line is taken by value, so it can be given the statement's date while the caller's const
  // list stays as it was.
  for (TBankaClient::TRiadok r : aRiadky) {
    r.dDatum = dDatum;
    if (!t.Riadok(z, r))
      return 0;
    z.Polozka.FieldByName(QStringLiteral("DATUM_KURZU_O")).SetAsDate(dDatum);
    if (!z.FUpdate(true))
      return 0;
  }
  // The loop saves after each line, so a statement without lines has not been saved yet and needs
  // its own FUpdate.
  if (aRiadky.isEmpty() && !z.FUpdate(true))
    return 0;
  return z.nCislo_subjektu;
}

// "statement|date|opening|line|amount|tax" of each row.
QStringList Riadky(TSYS_DataSet& q) {
  QStringList a;
  for (q.First(); !q.Eof(); q.Next()) {
    const auto p = [&q](const char* s) -> TSYS_Field& { return q.FieldByName(QString::fromLatin1(s)); };
    // A null amount becomes an empty string, which keeps the row of a statement without lines
    // apart from a line of 0.00.
    a << QStringList{p("doklad_refer").AsString().trimmed(), p("datum").AsDate().toString(QStringLiteral("dd.MM")),
                     CurrToStrDot(p("poc_stav_tm").AsCurrency(), 2), p("riadok").AsString(),
                     p("suma_r").IsNull() ? QString() : CurrToStrDot(p("suma_r").AsCurrency(), 2),
                     CurrToStrDot(p("transakcna_dan").AsCurrency(), 2)}
             .join(u'|');
  }
  return a;
}

} // namespace

// On a transaction account a transfer is taxed 0.4 % up to 40.00 and a withdrawal
// 0.8 %; a card payment and a deposit are not. Two statements of one date share the
// opening balance, which counts only earlier-dated statements; a statement without
// lines is one row. The statement number range and the date range choose.
TEST(REP_BankVypForm, StatementsWithTheirOpeningBalancesAndTax) {
  TBankaClient t;
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.bankove_ucty SET transakcny_ucet = 'A' WHERE cislo_subjektu = :u"),
                 {{QStringLiteral("u"), t.nUcetEUR}});
  const int n1 = Vypis(t, QDate(2026, 6, 10), {{"+", "20000"}, {"-", "3750"}, {"-", "12000"}, {"-", "625.50"}, {"-", "80"}});
  ASSERT_GT(n1, 0) << t.s.Messages().toStdString();
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.bankove_vypisy_polozka SET typ_transakcie = CASE riadok WHEN 2 THEN 'P' "
                                "WHEN 3 THEN 'P' WHEN 4 THEN 'V' WHEN 5 THEN 'K' END WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), n1}});
  const int n2 = Vypis(t, QDate(2026, 6, 12), {{"+", "100"}});
  const int n3 = Vypis(t, QDate(2026, 6, 12), {});
  // Vypis gives 0 for a refused statement, so the product is 0 when either of the two failed.
  ASSERT_GT(n2 * n3, 0) << t.s.Messages().toStdString();

  TREP_BankVypForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(22, t.nZlozkaEUR)) << t.s.Messages().toStdString();
  EXPECT_EQ(f.lblTrUcet->text(), QStringLiteral("Výpočet transakčnej dane: ANO"));
  EXPECT_TRUE(f.lblCisloUctu->text().endsWith(QStringLiteral(" (EUR)"))) << f.lblCisloUctu->text().toStdString();
  // 1 000.00 opening, the first statement +20 000 -16 455.50.
  EXPECT_EQ(Riadky(*f.Data()), (QStringList{"BV0100001|10.06|1000.00|1|20000.00|0.00",
                                            "BV0100001|10.06|1000.00|2|3750.00|15.00",
                                            "BV0100001|10.06|1000.00|3|12000.00|40.00",
                                            "BV0100001|10.06|1000.00|4|625.50|5.00",
                                            "BV0100001|10.06|1000.00|5|80.00|0.00",
                                            "BV0100002|12.06|4544.50|1|100.00|0.00",
                                            "BV0100003|12.06|4544.50|||0.00"}));
  f.edtB_Od->setValue(2);
  f.edtB_Do->setValue(2);
  EXPECT_EQ(Riadky(*f.Data()), QStringList{"BV0100002|12.06|4544.50|1|100.00|0.00"});
  // setChecked() does not emit clicked(), so the handler is called directly. The number range
  // still holds 2 to 2, so the two rows expected below show that it no longer counts.
  f.rbtB_Datum->setChecked(true);
  f.rbtB_DatumClick();
  EXPECT_FALSE(f.edtB_Od->isEnabled());
  f.edtB_DatumOd->setDate(QDate(2026, 6, 11));
  EXPECT_EQ(Riadky(*f.Data()).size(), 2);
}

// Without an account the dialog refuses to print; printed, the statements go through
// the template to PDF, with the first statement's opening balance as its variables.
TEST(REP_BankVypForm, NeedsAnAccountAndPrintsThroughItsTemplate) {
  TBankaClient t;
  ASSERT_GT(Vypis(t, QDate(2026, 6, 10), {{"+", "250"}, {"-", "40"}}), 0) << t.s.Messages().toStdString();
  {
    TREP_BankVypForm f;
    f.FormCreate();
    // FInit accepts an account number it finds nothing for and leaves the label's parts empty; the
    // refusal comes only from FBeforeOK.
    ASSERT_TRUE(f.FInit(22, 99999));
    EXPECT_EQ(f.lblCisloUctu->text(), QStringLiteral(" ()"));
    EXPECT_EQ(f.lblTrUcet->text(), QStringLiteral("Výpočet transakčnej dane: NIE"));
    EXPECT_FALSE(f.FBeforeOK());
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Účet banky je povinný údaj !"));
  }
  // The refusal's message is dropped here so that the check after the run sees only what printing
  // reports.
  t.s.prompter.aMessages.clear();
  TTempHome home;
  QDir().mkpath(home.File(QStringLiteral("reports")));
  ASSERT_TRUE(QFile::copy(SourceDir() + QStringLiteral("/reports/frx_bankvyp.xml"),
                          home.File(QStringLiteral("reports/frx_bankvyp.xml"))));
  TSYS_ReportForm host;
  SYS_ReportForm = &host;
  TREP_BankVypForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(22, t.nZlozkaEUR));
  ASSERT_TRUE(f.FBeforeOK());
  const QString sPdf = QDir::temp().filePath(QStringLiteral("kolmarx-vypis-z-uctu.pdf"));
  // A PDF left by an earlier run would satisfy the size check below even if nothing were printed
  // now.
  QFile::remove(sPdf);
  t.s.prompter.aSaveFiles << sPdf;
  f.bCreatePDF = true;
  f.FRun();
  SYS_ReportForm = nullptr;
  EXPECT_EQ(t.s.Messages(), QString());
  EXPECT_GT(QFileInfo(sPdf).size(), 0);
  EXPECT_EQ(host.frxReport.Variable(QStringLiteral("POC_TM")).value<Currency>(), Currency(1000));
  EXPECT_EQ(host.frxReport.Variable(QStringLiteral("TR_DAN")).toBool(), false);
}
