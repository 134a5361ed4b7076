/*
 * Stores computed pay in the database, lets the recapitulation dialog total it and compares its
 * three section tables, print variables and PDF text with expected values. A test writes pay rows
 * through v, opens a dialog for a range of months, calls Napln and then reads tblCast1 to tblCast3
 * as joined strings. Expected amounts come either from SQL over the same rows or from arithmetic
 * on the gross pay handed to Mzda. The rows have to be stored before Napln runs, and after a
 * changed choice the tests call Napln again before they read the tables.
 */
#include "reports/payroll/MzdyTlac.h"
#include "reports/payroll/MzdyVysledky.h"
#include "reports/payroll/REP_MZDRekapForm.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The rows of a section as "code|text|amount" (section 1) or "text|base|employer"
// (sections 2 and 3), the accounts after them when bUcty.
QStringList Riadky(TSYS_DataSet& t, bool bUcty = false) {
  QStringList a;
  // The DM column tells the sections apart, so one helper serves all three tables; a table without
  // it is read by its ZAKLAD and PODNIK columns instead.
  const bool bCast1 = t.FindField(QStringLiteral("DM")) != nullptr;
  // Amounts become text with two decimals, so rows compare as strings and differences below a cent
  // vanish. The lambda holds the dataset by reference and reads whichever row the loop stands on.
  const auto n = [&t](const char* s) { return QString::number(t.FieldByName(s).AsFloat(), 'f', 2); };
  for (t.First(); !t.Eof(); t.Next()) {
    QString s = bCast1 ? t.FieldByName("DM").AsString() + u'|' + t.FieldByName("NAZOV").AsString() + u'|' + n("CIASTKA")
                       : t.FieldByName("NAZOV").AsString() + u'|' + n("ZAKLAD") + u'|' + n("PODNIK");
    if (bUcty)
      s += u'|' + t.FieldByName("MD_REFER").AsString() + u'|' + t.FieldByName("DAL_REFER").AsString();
    a << s;
  }
  return a;
}

// The amount of the section 1 line of code sDm (summed over the groups).
double Suma1(TSYS_DataSet& t, const QString& sDm) {
  // By unit the same code occurs once for each unit, so the loop adds up the matches instead of
  // stopping at the first. A code that is not in the table gives 0, the same as a line of zero.
  double n = 0;
  for (t.First(); !t.Eof(); t.Next())
    if (t.FieldByName("DM").AsString() == sDm)
      n += t.FieldByName("CIASTKA").AsFloat();
  return n;
}

// Adds one column over all rows of the table, whatever their text, so a total line inside the
// table would be counted too.
double Stlpec(TSYS_DataSet& t, const char* sStlpec) {
  double n = 0;
  for (t.First(); !t.Eof(); t.Next())
    n += t.FieldByName(sStlpec).AsFloat();
  return n;
}

// A firm with its payroll month April 2026, the accounts of its payroll
// configuration and the recapitulation's templates.
struct TRekap {
  TRekap() : v(t, 4) {
    // The single :md value serves both debit accounts, health and sickness insurance, which is why
    // 524000 is expected on both kinds of lines in section 2. The health credit account is set to
    // 336000, while the expected lines carry 336025 and 336027, ending in the insurer's code.
    t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET mzd_zav = :zav, zdr_md = :md, zdr_dal = :dal, nem_md = :md, "
                   "nem_dal = :nem WHERE rok = 2026"),
                 {{S("zav"), t.Ucet(S("331000"), 2026)},
                  {S("md"), t.Ucet(S("524000"), 2026)},
                  {S("dal"), t.Ucet(S("336000"), 2026)},
                  {S("nem"), t.Ucet(S("336100"), 2026)}});
  }
  // Takes months counted from 1 and turns them into list positions counted from 0, so January to
  // March selects 0 and 2. FormCreate and FInit run first, and only then are the months chosen. A
  // failed FInit is reported, but the dialog is still returned.
  std::unique_ptr<TREP_MZDRekapForm> Dialog(int nOd, int nDo) {
    auto d = std::make_unique<TREP_MZDRekapForm>();
    d->FormCreate();
    EXPECT_TRUE(d->FInit(902, 902)) << t.Messages().toStdString();
    d->cmbOd->setCurrentIndex(nOd - 1);
    d->cmbDo->setCurrentIndex(nDo - 1);
    return d;
  }
  // One SQL sum over the computed pay of January to March.
  double Sql(const char* sVyraz) {
    // The months are fixed, so the result can be compared only with a dialog opened for 1 to 3.
    // The expression is pasted into the statement as it stands; if it adds columns and one of them
    // is NULL, that row drops out of the sum, so callers need filled columns or coalesce.
    return t.owner
        .Value(S("SELECT CAST(sum(%1) AS double precision) FROM ksz.mzd_vypocet vypoc WHERE mesiac BETWEEN 1 AND 3").arg(QLatin1String(sVyraz)))
        .toDouble();
  }
  // The order of these members matters: v and tlac are built from t, and host refers into tlac, so
  // each must be declared after what it uses.
  TClientSession t;
  TMzdyVysledky v;
  TMzdyTlac tlac{t, {QStringLiteral("frx_mzd_rekap.xml"), QStringLiteral("frx_mzd_rekap_bez.xml")}};
  TSYS_ReportForm& host = tlac.host;
};

// Builds one pay row whose amounts are fixed shares of the gross nHruba. For 1000 the employee
// pays 40 health and 14 sickness insurance, the employer 100, 14 and 140, and 800 and 100 go to
// plat and ucet. nZp is the key Poistovna returned, not the insurer's code.
TMzdyVysledky::TStlpce Mzda(int nZp, int nInvalidita, double nHruba) {
  // Each amount is rounded to cents before it is stored, so a sum of rows can differ from the
  // share of the summed gross. Sickness insurance for the six rows of the range test adds up to
  // 126.16, whereas 1.4 % of 9012 would be 126.17; that is why its expected value is taken from
  // SQL.
  const auto c = [](double n) { return QVariant(QString::number(n, 'f', 2)); };
  return {{S("zdr_poist"), nZp},          {S("invalidita"), nInvalidita},    {S("mzda_z"), c(nHruba)},
          {S("mzda_p"), c(nHruba)},       {S("spolu"), c(nHruba)},           {S("zakfond_zdr"), c(nHruba)},
          {S("fond_zdr"), c(nHruba * 0.04)}, {S("fond_zdr_pod"), c(nHruba * 0.1)}, {S("zakfond_nem"), c(nHruba)},
          {S("fond_nem"), c(nHruba * 0.014)}, {S("fond_nem_pod"), c(nHruba * 0.014)},
          {S("fond_sta_pod"), c(nHruba * 0.14)}, {S("zakfond_sta"), c(nHruba)}, {S("plat"), c(nHruba * 0.8)},
          {S("ucet"), c(nHruba * 0.1)}};
}

} // namespace

// January to March: each section's totals are the computation's by SQL, health
// insurer 27 books on its own credit account 336027, the social fund is the
// percentage of the bases rounded to cents.
TEST(REP_MZDRekapForm, TotalsOfARangeAreTheComputationsByInsurer) {
  TRekap x;
  // The two insurers get different gross pay, so mixed-up lines would show: 3006 in all for 27 and
  // 6006 for 25. The invalidity flag of the second employee's rows moves them to the "so ZPS" line
  // of section 2.
  const int nZp25 = x.v.Poistovna(true, S("25")), nZp27 = x.v.Poistovna(true, S("27"));
  for (int m = 1; m <= 3; ++m) {
    x.v.Vypocet(S("E1-%1").arg(m), m, Mzda(nZp27, 0, 1000 + m), {{S("zak_nah_1"), S("17000")}, {S("d_odp"), S("20")}});
    x.v.Vypocet(S("E2-%1").arg(m), m, Mzda(nZp25, 1, 2000 + m), {{S("zak_nah_2"), QVariant(m == 1 ? S("234.50") : S("0"))}});
  }
  // April lies outside the chosen range; its 5000 would spoil every total below if the upper month
  // were not respected.
  x.v.Vypocet(S("E3"), 4, Mzda(nZp25, 0, 5000));
  // The statement works whether or not the year already has its row. With 1.5 % the fund is taken
  // from three times 17000 plus 234.50, that is 51234.50, which gives 768.5175 and prints as
  // 768.52.
  x.t.owner.Exec(S("INSERT INTO ksz.mzd_konfig_prikaz (rok, zrsocf) VALUES (2026, 1.5) "
                   "ON CONFLICT (rok) DO UPDATE SET zrsocf = excluded.zrsocf"));
  auto d = x.Dialog(1, 3);
  d->Napln();
  EXPECT_DOUBLE_EQ(Suma1(d->tblCast1, S("299b")), x.Sql("mzda_p"));
  EXPECT_DOUBLE_EQ(Suma1(d->tblCast1, S("500c")), x.Sql("plat"));
  EXPECT_DOUBLE_EQ(Suma1(d->tblCast1, S("500b")), x.Sql("ucet"));
  EXPECT_DOUBLE_EQ(Suma1(d->tblCast1, S("493x")), x.Sql("fond_zdr"));
  // Both sides add binary fractions in a different order and grouping, hence the small tolerance
  // instead of equality.
  EXPECT_NEAR(Stlpec(d->tblCast2, "PODNIK"), x.Sql("coalesce(fond_zdr_pod, 0) + coalesce(fond_nem_pod, 0) + "
                                                   "coalesce(fond_sta_pod, 0)"), 1e-6);
  const QStringList a1 = Riadky(d->tblCast1, true), a2 = Riadky(d->tblCast2, true), a3 = Riadky(d->tblCast3);
  EXPECT_TRUE(a1.contains(S("4931|Zdravotné poistenie - 25|%1|331000|336025").arg(0.04 * (2001 + 2002 + 2003), 0, 'f', 2)))
      << a1.join(u'\n').toStdString();
  EXPECT_TRUE(a1.contains(S("4932|Zdravotné poistenie - 27|%1|331000|336027").arg(0.04 * (1001 + 1002 + 1003), 0, 'f', 2)))
      << a1.join(u'\n').toStdString();
  EXPECT_TRUE(a2.contains(S("Zdravotné poistenie so ZPS - 25|6006.00|600.60|524000|336025"))) << a2.join(u'\n').toStdString();
  EXPECT_TRUE(a2.contains(S("Zdravotné poistenie bez ZPS - 27|3006.00|300.60|524000|336027"))) << a2.join(u'\n').toStdString();
  EXPECT_TRUE(a2.contains(S("Nemocenské poistenie|9012.00|%1|524000|336100").arg(x.Sql("fond_nem_pod"), 0, 'f', 2)))
      << a2.join(u'\n').toStdString();
  const double nCena = x.Sql("mzda_p + fond_zdr_pod + fond_nem_pod + fond_sta_pod");
  // The whole list is compared, so the order of the lines and the blank separator count as well.
  // The number of employees is 2.00 although six codes were stored, two in each of the three
  // months.
  EXPECT_EQ(a3, (QStringList{S("Zdravotné poistenie spolu|0.00|901.20"),
                             S("Sociálne poistenie spolu|0.00|%1").arg(x.Sql("fond_nem_pod + fond_sta_pod"), 0, 'f', 2),
                             S("Odvody za podnik spolu|0.00|%1").arg(x.Sql("fond_zdr_pod + fond_nem_pod + fond_sta_pod"), 0, 'f', 2),
                             S("|0.00|0.00"), S("Tvorba sociálneho fondu|768.52|0.00"),
                             S("Celkový počet zamestnancov|2.00|0.00"), S("Celková cena práce|%1|0.00").arg(nCena, 0, 'f', 2)}));

  // Both print variants show the social fund, but only the first one prints the accounts, so
  // 336027 must appear for 0 and be absent for 1.
  for (const int nZostava : {0, 1}) {
    d->cmbMZD_Zost->setCurrentIndex(nZostava);
    const QString sPdf = x.tlac.Pdf(*d, S("rekapitulacia-%1").arg(nZostava));
    EXPECT_EQ(x.t.Messages(), QString());
    EXPECT_EQ(x.host.frxReport.Variable(QStringLiteral("TITLE")).toString(), S("Rekapitulácia za obdobie január - marec 2026"));
    const QString sText = PdfText(sPdf);
    EXPECT_TRUE(sText.contains(S("Tvorba sociálneho fondu")) && sText.contains(S("768,52"))) << sText.toStdString();
    EXPECT_EQ(sText.contains(S("336027")), nZostava == 0) << sText.toStdString();
  }
}

// Every one of 22 health insurers gets its line, numbered in the order of the
// insurers' codes; the codes sort as text, so "49310" comes after "4931".
TEST(REP_MZDRekapForm, EveryInsurerGetsItsLinesSortedAsText) {
  TRekap x;
  // The number is padded to two digits, giving codes 01 to 22, so that sorting them as text keeps
  // the numeric order.
  for (int i = 1; i <= 22; ++i)
    x.v.Vypocet(S("Z%1").arg(i), 1, Mzda(x.v.Poistovna(true, S("%1").arg(i, 2, 10, QLatin1Char('0'))), 0, 1000));
  auto d = x.Dialog(1, 1);
  d->Napln();
  QStringList aKody;
  for (d->tblCast1.First(); !d->tblCast1.Eof(); d->tblCast1.Next())
    if (d->tblCast1.FieldByName("DM").AsString().startsWith(S("493")))
      aKody << d->tblCast1.FieldByName("DM").AsString();
  // The 22 insurers' lines and the total 493x, which sorts last because a letter follows the
  // digits.
  EXPECT_EQ(aKody.size(), 23) << aKody.join(u' ').toStdString();
  EXPECT_EQ(aKody.mid(0, 4), (QStringList{"4931", "49310", "49311", "49312"}));
  EXPECT_EQ(aKody.last(), S("493x"));
  const QStringList a1 = Riadky(d->tblCast1);
  EXPECT_TRUE(a1.contains(S("49322|Zdravotné poistenie - 22|40.00"))) << a1.join(u'\n').toStdString();
}

// A range without computed pay: section 1 holds the two payment lines with zeros,
// section 2 the eight funds by name with zeros, section 3 its totals with zeros; by unit,
// section 1 is empty.
TEST(REP_MZDRekapForm, AnEmptyPeriod) {
  TRekap x;
  auto d = x.Dialog(2, 3);
  d->Napln();
  // Without pay there is no insurer either, so the health insurance lines are missing altogether,
  // not shown with zeros.
  EXPECT_EQ(Riadky(d->tblCast1), (QStringList{S("500b|Plat na účet|0.00"), S("500c|Plat|0.00")}));
  EXPECT_EQ(Riadky(d->tblCast2),
            (QStringList{S("Nemocenské poistenie|0.00|0.00"), S("Starobné poistenie|0.00|0.00"),
                         S("Invalidné poistenie|0.00|0.00"), S("Poistenie v nezamestnanosti|0.00|0.00"),
                         S("Poistenie na kurzarbeit|0.00|0.00"), S("Úrazové poistenie|0.00|0.00"),
                         S("Garančné poistenie|0.00|0.00"), S("Poistné do rezervného fondu solidarity|0.00|0.00")}));
  EXPECT_EQ(Riadky(d->tblCast3), (QStringList{S("Zdravotné poistenie spolu|0.00|0.00"), S("Odvody za podnik spolu|0.00|0.00"),
                                              S("|0.00|0.00"), S("Celkový počet zamestnancov|0.00|0.00"),
                                              S("Celková cena práce|0.00|0.00")}));
  d->cmbMZD_Stru->setCurrentIndex(1);
  d->Napln();
  EXPECT_EQ(d->tblCast1.RecordCount(), 0);
}

// By unit, section 1 is repeated for each unit in the order of the units' codes, and
// "nová strana" starts each on a page; a chosen employee restricts section 1 and
// the labour cost, hides the firm's sections and is named in the filter.
TEST(REP_MZDRekapForm, ByUnitAndForOneEmployee) {
  TRekap x;
  const int nZp = x.v.Poistovna(true, S("25"));
  // The first employee belongs to U2 and the second to U1, and by name Správa would precede
  // Výroba. The expected order U1, U2 therefore can come neither from the order of the employees
  // nor from the units' names.
  const int nU1 = x.v.Zaznam(3, S("U1"), S("Výroba")), nU2 = x.v.Zaznam(3, S("U2"), S("Správa"));
  x.v.Vypocet(S("100"), 1, Mzda(nZp, 0, 1000), {{S("utvar"), nU2}});
  x.v.Vypocet(S("200"), 1, Mzda(nZp, 0, 2000), {{S("utvar"), nU1}});
  auto d = x.Dialog(1, 1);
  d->cmbMZD_Stru->setCurrentIndex(1);
  d->cmbMZD_StruClick();
  d->chkMZD_Nova->setChecked(true);
  d->Napln();
  QStringList aHruba;
  for (d->tblCast1.First(); !d->tblCast1.Eof(); d->tblCast1.Next())
    if (d->tblCast1.FieldByName("DM").AsString() == QLatin1String("299b"))
      aHruba << d->tblCast1.FieldByName("UTVAR_REFER").AsString() + u'|' +
                    QString::number(d->tblCast1.FieldByName("CIASTKA").AsFloat(), 'f', 2);
  EXPECT_EQ(aHruba, (QStringList{S("U1|2000.00"), S("U2|1000.00")}));
  const QString sPdf = x.tlac.Pdf(*d, S("rekapitulacia-utvary"));
  EXPECT_EQ(x.t.Messages(), QString());
  EXPECT_TRUE(PdfText(sPdf, 1).contains(S("Útvar: U1")) && !PdfText(sPdf, 1).contains(S("Útvar: U2")));
  EXPECT_TRUE(PdfText(sPdf, 2).contains(S("Útvar: U2")));
  EXPECT_EQ(x.host.frxReport.Variable(QStringLiteral("NOVASTRANA")).toInt(), 1);

  auto e = x.Dialog(1, 1);
  // The parameter row must be in edit state before its fields are set. The key selects the
  // employee, while the text beside it is what the filter shows.
  e->tblParam.Edit();
  e->tblParam.FieldByName("PRACOVNIK").SetAsInteger(x.v.Kod(902, S("100")));
  e->tblParam.FieldByName("PRACOVNIK_REFER").SetAsString(S("100"));
  x.tlac.Pdf(*e, S("rekapitulacia-pracovnik"));
  EXPECT_EQ(x.t.Messages(), QString());
  EXPECT_EQ(x.host.frxReport.Variable(QStringLiteral("TLAC2")).toInt(), 0);
  EXPECT_EQ(x.host.frxReport.Variable(QStringLiteral("FILTER")).toString(), S(" (Pracovník = 100)"));
  e->Napln();
  EXPECT_DOUBLE_EQ(Suma1(e->tblCast1, S("299b")), 1000);
  const QStringList a3 = Riadky(e->tblCast3);
  EXPECT_EQ(a3.last(), S("Celková cena práce|%1|0.00").arg(double(1000 + 100 + 14 + 140), 0, 'f', 2));
  // The firm's contributions still cover both employees: their gross of 3000 gives three times
  // 254. Only the labour cost above is restricted, to 1254 for the gross of 1000.
  EXPECT_TRUE(a3.contains(S("Odvody za podnik spolu|0.00|%1").arg(double(3 * (100 + 14 + 140)), 0, 'f', 2))) << a3.join(u'\n').toStdString();
}
