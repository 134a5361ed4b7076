#include "reports/payroll/MzdyTlac.h"
#include "reports/payroll/MzdyVysledky.h"
#include "reports/payroll/REP_MZDVypPaskaForm.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// A slip's rows as "row|left text|left amount|right text|right amount", the bold
// cells marked with "*", empty rows left out.
QStringList Riadky(TSYS_DataSet& t, const QString& sCislo) {
  QStringList a;
  for (t.First(); !t.Eof(); t.Next()) {
    if (t.FieldByName("CISLO").AsString() != sCislo)
      continue;
    const auto stlpec = [&t](const char* s) {
      const QString sText = t.FieldByName(QStringLiteral("ZLOZKA") + QLatin1String(s)).AsString();
      const Currency nSuma = t.FieldByName(QStringLiteral("SK") + QLatin1String(s)).AsCurrency();
      const bool bBold = t.FieldByName(QStringLiteral("RIAD") + QLatin1String(s) + QStringLiteral("_BOLD")).AsInteger() == 1;
      return (bBold ? QStringLiteral("*") : QString()) + sText + u'|' + CurrToStrDot(nSuma, 2);
    };
    const QString sRiadok = stlpec("1") + u'|' + stlpec("2");
    if (sRiadok != QLatin1String("|0.00||0.00"))
      a << QString::number(t.FieldByName("RIADOK").AsInteger()) + u'|' + sRiadok;
  }
  return a;
}

// A firm with its payroll month May 2026 and the slip template in its program folder.
struct TPasky {
  TPasky() : v(t) { nZp = v.Zaznam(918, S("27"), S("Union zdravotná poisťovňa")); }
  // A dialog made and initialised as the launcher does.
  std::unique_ptr<TREP_MZDVypPaskaForm> Dialog() {
    auto d = std::make_unique<TREP_MZDVypPaskaForm>();
    d->FormCreate();
    EXPECT_TRUE(d->FInit(902, 902)) << t.Messages().toStdString();
    return d;
  }
  // The slips printed to a PDF file named sMeno; its path.
  QString Pdf(TREP_MZDVypPaskaForm& d, const QString& sMeno) { return tlac.Pdf(d, sMeno); }
  TClientSession t;
  TMzdyVysledky v;
  TMzdyTlac tlac{t, {QStringLiteral("frx_mzd_paska.xml")}};
  TTempHome& home = tlac.home;
  int nZp = 0;
};

// A month's pay, with the health insurer's contribution of the employee.
TMzdyVysledky::TStlpce Mzda(int nZp, const char* sHruba, const char* sZdr, const char* sPlat) {
  return {{S("mzda_p"), S(sHruba)},       {S("spolu"), S(sHruba)},  {S("zdr_poist"), nZp},
          {S("zakfond_zdr"), S(sHruba)},  {S("fond_zdr"), S(sZdr)}, {S("fond_zdr_pod"), S("100")},
          {S("fond_nem_pod"), S("14")},   {S("plat"), S(sPlat)},
          {S("fondy_d"), S(sZdr)},        {S("dan"), S("0")}};
}

} // namespace

// With 14 rows the slip's lines fill the left column from the top, the employer's
// contributions the right column down to the total labour cost on its row 12, and
// the payment is on row 14; a dual note moves
// both up one row and takes row 14. The net pay is never below zero and always bold;
// the payment by bank names the net-pay account's IBAN in groups of four.
TEST(REP_MZDVypPaskaForm, ClosingLinesAtTheirPositionsAndThePayment) {
  TPasky x;
  x.v.Vypocet(S("100"), 5, Mzda(x.nZp, "1000", "40", "960"), {{S("d_odp"), S("20")}, {S("h_odp"), S("160")}});
  x.v.Vypocet(S("200"), 5, Mzda(x.nZp, "100", "120", "0") << std::pair{S("d_kal"), QVariant(31)});
  const int nBanka = x.v.Vypocet(S("300"), 5,
                                 Mzda(x.nZp, "900", "36", "0")
                                     << std::pair{S("ucet"), QVariant(S("864"))}
                                     << std::pair{S("sposob_vypl"), QVariant(x.v.Kod(917, S("002")))});
  x.v.Ucet(nBanka, S("SK3112000000198742637541"));
  auto d = x.Dialog();
  d->edtRiadky->setValue(14);
  int nPosun = -1;
  QString sPrepocet;
  d->Napln(nPosun, sPrepocet);
  EXPECT_EQ(nPosun, 0);
  EXPECT_EQ(Riadky(d->tblHlavicka, S("100")),
            (QStringList{S("1|*Odpracované dni, hodiny|0.00||0.00"),
                         S("2|*Hrubá mzda|1000.00|*Poistné platené firmou|0.00"),
                         S("3|*Príjem spolu|1000.00|Zdravotné poistenie|100.00"),
                         S("4|Union zdravotná poisťovňa|-40.00|Nemocenské poistenie|14.00"),
                         S("5|*Čistá mzda|960.00|Starobné poistenie|0.00"), S("6||0.00|Invalidné poistenie|0.00"),
                         S("7||0.00|Poistenie v nezamestnanosti|0.00"), S("8||0.00|Poistenie na kurzarbeit|0.00"),
                         S("9||0.00|Úrazové poistenie|0.00"), S("10||0.00|Garančné poistenie|0.00"),
                         S("11||0.00|Rezervný fond|0.00"), S("12||0.00|*Celková cena práce|1114.00"),
                         S("14||0.00|*ČIASTKA K VÝPLATE|960.00")}));
  const QStringList aZaporna = Riadky(d->tblHlavicka, S("200"));
  EXPECT_TRUE(aZaporna.contains(S("4|*Čistá mzda|0.00|Nemocenské poistenie|14.00"))) << aZaporna.join(u'\n').toStdString();
  const QStringList aBanka = Riadky(d->tblHlavicka, S("300"));
  EXPECT_TRUE(aBanka.contains(S("14||0.00|*NA ÚČET (SK31 1200 0000 1987 4263 7541)|864.00"))) << aBanka.join(u'\n').toStdString();

  const QString sPdf = x.Pdf(*d, QStringLiteral("pasky"));
  EXPECT_EQ(x.t.Messages(), QString());
  const QString sText = PdfText(sPdf);
  for (const char* s : {"Os. číslo: 100", "NA ÚČET (SK31 1200 0000 1987 4263 7541)", "Celková cena práce", "1 114,00",
                        "Zamestnávateľ:"})
    EXPECT_TRUE(sText.contains(S(s))) << s << "\n" << sText.toStdString();
  const QRegularExpression cista(QStringLiteral("Čistá mzda\\s+0,00"));
  EXPECT_TRUE(sText.contains(cista)) << sText.toStdString();

  x.t.owner.Exec(S("UPDATE ksz.lokal_param SET dual_povolit = 'A', dual_od = '2026-01-01', dual_do = '2026-12-31', "
                   "dual_kurz = 30.126 WHERE rok = 2026"));
  d->Napln(nPosun, sPrepocet);
  EXPECT_EQ(nPosun, 1);
  EXPECT_EQ(sPrepocet, S("* prepočítané kurzom 1 EUR = 30,1260 SKK"));
  const QStringList aDual = Riadky(d->tblHlavicka, S("100"));
  EXPECT_EQ(aDual.mid(aDual.size() - 3),
            (QStringList{S("11||0.00|*Celková cena práce|1114.00"), S("13||0.00|*ČIASTKA K VÝPLATE|960.00"),
                         S("14||0.00|*") + GetDualSuma(QDate(2026, 5, 1), Currency(960), S("EUR")) + S("|0.00")}));
}

// Personal numbers of seven and of eleven digits are two slips, each with its own
// rows; a line beyond the slip's last position is not printed. The slips propose
// their own margins.
TEST(REP_MZDVypPaskaForm, LongPersonalNumbersKeepTheirOwnSlips) {
  TPasky x;
  x.v.Vypocet(S("1234567"), 5, Mzda(x.nZp, "1000", "40", "960"));
  x.v.Vypocet(S("12345678901"), 5, Mzda(x.nZp, "2000", "80", "1920"));
  auto d = x.Dialog();
  Currency nHore(20), nVlavo(20);
  bool bPevne = true;
  ASSERT_TRUE(d->FMargins(nHore, nVlavo, bPevne));
  EXPECT_EQ(std::tuple(nHore, nVlavo, bPevne), std::tuple(Currency(5), Currency(10), false)) << "the slips' own margins";
  d->edtRiadky->setValue(4);
  int nPosun = 0;
  QString sPrepocet;
  d->Napln(nPosun, sPrepocet);
  EXPECT_EQ(d->tblHlavicka.RecordCount(), 8);
  const QStringList a = Riadky(d->tblHlavicka, S("1234567")), b = Riadky(d->tblHlavicka, S("12345678901"));
  EXPECT_TRUE(a.contains(S("4|*Čistá mzda|960.00|*ČIASTKA K VÝPLATE|960.00"))) << a.join(u'\n').toStdString();
  EXPECT_EQ(b, (QStringList{S("1|*Hrubá mzda|2000.00|*|0.00"), S("2|*Príjem spolu|2000.00|*Celková cena práce|2114.00"),
                            S("3|Union zdravotná poisťovňa|-80.00|Zdravotné poistenie|100.00"),
                            S("4|*Čistá mzda|1920.00|*ČIASTKA K VÝPLATE|1920.00")}));
}

// By unit with "nová strana" each unit's slips start a page; the marked employees
// with nothing marked print no slip.
TEST(REP_MZDVypPaskaForm, UnitsStartPagesAndNoMarkedNoSlip) {
  TPasky x;
  const int nU1 = x.v.Zaznam(3, S("U1"), S("Výroba")), nU2 = x.v.Zaznam(3, S("U2"), S("Správa"));
  x.v.Vypocet(S("100"), 5, Mzda(x.nZp, "1000", "40", "960"), {{S("utvar"), nU2}});
  x.v.Vypocet(S("200"), 5, Mzda(x.nZp, "1100", "44", "1056"), {{S("utvar"), nU1}});
  auto d = x.Dialog();
  ASSERT_TRUE(TKlavesnica::Zobraz(*d));
  ASSERT_TRUE(TKlavesnica::Vyber(d->cmbMZD_Stru, S("Útvar"), TKlavesnica::TOdchod::Tab));
  d->chkMZD_Nova->setFocus(Qt::TabFocusReason);
  QTest::keyClick(d->chkMZD_Nova, Qt::Key_Space);
  const QString sPdf = x.Pdf(*d, QStringLiteral("pasky-utvary"));
  EXPECT_EQ(x.t.Messages(), QString());
  const QString s1 = PdfText(sPdf, 1), s2 = PdfText(sPdf, 2);
  EXPECT_TRUE(s1.contains(S("Os. číslo: 200")) && !s1.contains(S("Os. číslo: 100"))) << s1.toStdString();
  EXPECT_TRUE(s2.contains(S("Os. číslo: 100")) && s2.contains(S("Útvar: U2 (Správa)"))) << s2.toStdString();

  ASSERT_TRUE(TKlavesnica::Vyber(d->cmbMZD_Stru, S("Podnik"), TKlavesnica::TOdchod::Tab));
  EXPECT_FALSE(d->chkMZD_Nova->isChecked());
  d->chkOznacene->setFocus(Qt::TabFocusReason);
  QTest::keyClick(d->chkOznacene, Qt::Key_Space);
  int nPosun = 0;
  QString sPrepocet;
  d->Napln(nPosun, sPrepocet);
  EXPECT_EQ(d->tblHlavicka.RecordCount(), 0);
}

// A missing template, a template naming a dataset the slips do not have and one
// without the slips' group band end the run with the message and its cause, and
// leave no file.
TEST(REP_MZDVypPaskaForm, BrokenTemplatesGiveTheMessageAndNoOutput) {
  TPasky x;
  x.v.Vypocet(S("100"), 5, Mzda(x.nZp, "1000", "40", "960"));
  auto d = x.Dialog();
  const QString sSablona = x.home.File(QStringLiteral("reports/frx_mzd_paska.xml"));
  QFile f(sSablona);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString sObsah = QString::fromUtf8(f.readAll());
  f.close();
  const QString sZly = QString(sObsah).replace(S("dataset=\"Paska\""), S("dataset=\"Pasky\""));
  const QString sBezPasu = QString(sObsah).replace(S("name=\"GroupHeader\""), S("name=\"Skupina\""));
  for (const QString& sText : {QString(), sZly, sBezPasu}) {
    QFile::remove(sSablona);
    if (!sText.isEmpty()) {
      QFile g(sSablona);
      ASSERT_TRUE(g.open(QIODevice::WriteOnly));
      g.write(sText.toUtf8());
    }
    x.t.prompter.aMessages.clear();
    const QString sPdf = x.Pdf(*d, QStringLiteral("pasky-zle"));
    EXPECT_TRUE(x.t.Messages().startsWith(S("Chyba pri vytváraní zostavy !"))) << x.t.Messages().toStdString();
    EXPECT_TRUE(x.t.Messages().contains(sText.isEmpty() ? S("frx_mzd_paska") : sText == sZly ? S("Pasky") : S("GroupHeader")))
        << x.t.Messages().toStdString();
    EXPECT_FALSE(QFileInfo::exists(sPdf));
    x.t.prompter.aSaveFiles.clear(); // no file was asked for
  }
}

namespace {

// The words of a printed slip's right column from the slip's header ("Os. číslo:
// <sCislo>") down to the total labour cost, as pdftotext -bbox places them: each
// as "rows below the header|left edge|text", the rows counted in the slip's 15 pt.
QStringList PravyStlpec(const QString& sPdf, const QString& sCislo) {
  const QString sHtml = RunTool(S("pdftotext"), {S("-bbox"), sPdf, S("-")});
  const QRegularExpression slovo(
      S("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
  struct TSlovo {
    double x, y;
    QString s;
  };
  QList<TSlovo> a;
  for (auto it = slovo.globalMatch(sHtml); it.hasNext();) {
    const auto m = it.next();
    a.append({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
  }
  qsizetype i = 0;
  while (i + 2 < a.size() && !(a[i].s == S("Os.") && a[i + 2].s == sCislo))
    ++i;
  QStringList r;
  if (i + 2 >= a.size())
    return r;
  const double yHlavicka = a[i].y;
  // The right column starts at 363 pt of the slip's 718, behind the 10 mm margin.
  const double xPravy = 28.3 + 360;
  for (qsizetype j = i + 3; j < a.size() && a[j].s != S("Celková"); ++j)
    if (a[j].x >= xPravy && a[j].y > yHlavicka)
      r << S("%1|%2|%3").arg(qRound((a[j].y - yHlavicka) / 15)).arg(qRound(a[j].x)).arg(a[j].s);
  return r;
}

} // namespace

// Two slips of one run, one with every employer's contribution, one with two of them
// and fewer lines of its own: on both the contributions' block has the same rows in
// the same places, ending just above the total labour cost, a contribution of 0
// shown as 0,00 (every levy stands on the slip, none looks forgotten).
TEST(REP_MZDVypPaskaForm, EmployersContributionsAlikeOnEverySlip) {
  TPasky x;
  TMzdyVysledky::TStlpce aVsetky = Mzda(x.nZp, "1000", "40", "960");
  for (const char* s : {"fond_sta_pod", "fond_inv_pod", "fond_nez_pod", "fond_pfp_pod", "fond_ura_pod", "fond_gar_pod",
                        "fond_rez_pod"})
    aVsetky << std::pair{S(s), QVariant(S("1.5"))};
  x.v.Vypocet(S("100"), 5, aVsetky, {{S("d_odp"), S("20")}, {S("h_odp"), S("160")}});
  x.v.Vypocet(S("200"), 5, Mzda(x.nZp, "800", "32", "768"));
  auto d = x.Dialog();
  int nPosun = 0;
  QString sPrepocet;
  d->Napln(nPosun, sPrepocet);
  const QStringList aBlok{S("20|*Poistné platené firmou|0.00"), S("21|Zdravotné poistenie|100.00"),
                          S("22|Nemocenské poistenie|14.00"), S("23|Starobné poistenie|0.00"),
                          S("24|Invalidné poistenie|0.00"), S("25|Poistenie v nezamestnanosti|0.00"),
                          S("26|Poistenie na kurzarbeit|0.00"), S("27|Úrazové poistenie|0.00"),
                          S("28|Garančné poistenie|0.00"), S("29|Rezervný fond|0.00"), S("30|*Celková cena práce|914.00")};
  QStringList aPravy;
  for (const QString& s : Riadky(d->tblHlavicka, S("200"))) {
    const QStringList c = s.split(u'|');
    if (!c[3].isEmpty())
      aPravy << QString::number(c[0].toInt() + 16) + u'|' + c[3] + u'|' + c[4];
  }
  EXPECT_EQ(aPravy.mid(0, aBlok.size()), aBlok) << aPravy.join(u'\n').toStdString();

  const QString sPdf = x.Pdf(*d, QStringLiteral("pasky-odvody"));
  EXPECT_EQ(x.t.Messages(), QString());
  const QStringList a = PravyStlpec(sPdf, S("100")), b = PravyStlpec(sPdf, S("200"));
  ASSERT_FALSE(a.isEmpty()) << PdfText(sPdf).toStdString();
  const auto texty = [](const QStringList& aSlova) {
    QStringList r;
    for (const QString& s : aSlova)
      if (!s.section(u'|', 2).contains(QRegularExpression(S("^[0-9 ,]+$"))))
        r << s;
    return r;
  };
  EXPECT_EQ(texty(a), texty(b)) << a.join(u'\n').toStdString() << "\n--\n" << b.join(u'\n').toStdString();
  EXPECT_EQ(b.filter(QRegularExpression(S("\\|0,00$"))).size(), 7) << b.join(u'\n').toStdString();
  EXPECT_EQ(a.filter(QRegularExpression(S("\\|1,50$"))).size(), 7) << a.join(u'\n').toStdString();
}
