#include "reports/payroll/MzdyTlac.h"
#include "reports/payroll/MzdyVysledky.h"
#include "reports/payroll/REP_MZDListinaForm.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const TREP_MZDListinaForm::TListina& Listina(const char* sTrieda) {
  for (const TREP_MZDListinaForm::TListina& l : TREP_MZDListinaForm::aListiny)
    if (QLatin1String(l.popis.sTrieda) == QLatin1String(sTrieda))
      return l;
  throw EKolmar(QStringLiteral("no list"));
}

// Each row as "code|birth number|amount", with the counts of the breakdown when it
// has them.
QStringList Riadky(TSYS_DataSet& q) {
  QStringList a;
  for (q.First(); !q.Eof(); q.Next()) {
    QString s = q.FieldByName("refer").AsString() + u'|' + q.FieldByName("rodne_cislo").AsString() + u'|' +
                CurrToStrDot(q.FieldByName("plat").AsCurrency(), 2);
    if (q.FindField(QStringLiteral("s500")))
      for (const char* c : {"s500", "s200", "s100", "s50", "s20", "s10", "s5", "s2", "s1", "c50", "c20", "c10", "c5", "c2", "c1"})
        s += u'|' + QString::number(q.FieldByName(c).AsInteger());
    a << s;
  }
  return a;
}

// A firm with payroll month May 2026: employees paid in cash and one paid by bank.
struct TListiny {
  explicit TListiny(int nMesiac = 5) : v(t, nMesiac) {}
  std::unique_ptr<TREP_MZDListinaForm> Dialog(const char* sTrieda, int nMesiac = 0) {
    auto d = std::make_unique<TREP_MZDListinaForm>(Listina(sTrieda));
    d->FormCreate();
    EXPECT_TRUE(d->FInit(902, 902)) << t.Messages().toStdString();
    if (nMesiac > 0)
      d->cmbDo->setCurrentIndex(nMesiac - 1);
    return d;
  }
  // An employee's computed pay of the month, paid in cash or by bank.
  int Vyplata(const char* sRefer, int nMesiac, const char* sPlat, bool bBanka = false) {
    TMzdyVysledky::TStlpce a{{S("plat"), S(sPlat)}};
    if (bBanka)
      a << std::pair{S("sposob_vypl"), QVariant(v.Kod(917, S("002")))};
    return v.Vypocet(S(sRefer), nMesiac, a);
  }
  QString Pdf(TREP_MZDListinaForm& d, const QString& sMeno) { return tlac.Pdf(d, sMeno); }
  TClientSession t;
  TMzdyVysledky v;
  TMzdyTlac tlac{t, {QStringLiteral("frx_mzd_listina.xml"), QStringLiteral("frx_mzd_mincovka.xml")}};
  TSYS_ReportForm& host = tlac.host;
};

} // namespace

// The pay list lists those paid in cash, a zero pay among them; the receipt list of
// the pay slips lists everyone with a computed month, and says so in its title.
TEST(REP_MZDListinaForm, PayListCashAloneUnlessTheReceiptList) {
  TListiny x;
  x.Vyplata("100", 5, "960");
  x.Vyplata("200", 5, "864", true);
  x.Vyplata("300", 5, "0");
  x.Vyplata("400", 4, "700");
  auto d = x.Dialog("TREP_MZDVypListinaForm");
  EXPECT_EQ(Riadky(*d->Data()), (QStringList{"100||960.00", "300||0.00"}));
  const QString sPdf = x.Pdf(*d, QStringLiteral("vyplatna-listina"));
  EXPECT_EQ(x.t.Messages(), QString());
  EXPECT_EQ(x.host.frxReport.Variable(QStringLiteral("TITLE")).toString(),
            S("Výplatná listina a prevzatie výplatných pások - máj 2026"));
  EXPECT_EQ(x.host.frxReport.Variable(QStringLiteral("LEN_PREVZATIE")).toInt(), 0);
  const QString sText = PdfText(sPdf);
  EXPECT_TRUE(sText.contains(S("960,00")) && sText.contains(S("Počet: 2"))) << sText.toStdString();

  d->chkLenPrevzatie->setChecked(true);
  EXPECT_EQ(Riadky(*d->Data()), (QStringList{"100||960.00", "200||864.00", "300||0.00"}));
  x.Pdf(*d, QStringLiteral("prevzatie"));
  EXPECT_EQ(x.host.frxReport.Variable(QStringLiteral("TITLE")).toString(), S("Prevzatie výplatných pások - máj 2026"));
  EXPECT_EQ(x.host.frxReport.Variable(QStringLiteral("LEN_PREVZATIE")).toInt(), 1);
}

// The advances of the payroll month are the standing advances of the main contract's
// wage data to be computed, paid in cash, the birth number as 6 characters, "/" and
// 4; of another month (and of every month once the year is closed) the computed
// pay's amount paid out in cash.
TEST(REP_MZDListinaForm, AdvanceListFromTheWageDataOfThePayrollMonth) {
  TListiny x;
  const auto zaloha = [&x](const char* sRefer, const char* sZaloha, const char* sPocitat, bool bBanka) {
    const TMzdyZamestnanci::TZamestnanec z = x.v.m.Zamestnanec(S(sRefer), S("8001011234"));
    const int nZmluva = x.v.m.Zmluva(z, 1, S("001"), QDate(2024, 1, 1));
    x.t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET hlavna = 'A' WHERE cislo_objektu = :z"), {{S("z"), nZmluva}});
    x.v.m.MzdoveUdaje(z, 1, S(sPocitat));
    x.t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka SET stala_zaloha = :s WHERE cislo_subjektu = :m"),
                   {{S("s"), S(sZaloha)}, {S("m"), z.nMzdoveUdaje}});
    if (bBanka)
      x.t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_hlavicka SET sposob_vypl = :b WHERE cislo_subjektu = :m"),
                     {{S("b"), x.v.Kod(917, S("002"))}, {S("m"), z.nMzdoveUdaje}});
  };
  zaloha("A1", "200", "A", false);
  zaloha("A2", "0", "A", false);
  zaloha("A3", "150", "N", false);
  zaloha("A4", "300", "A", true);
  x.Vyplata("500", 4, "640.50");
  x.Vyplata("600", 4, "99", true);
  auto d = x.Dialog("TREP_MZDZalListinaForm");
  EXPECT_EQ(Riadky(*d->Data()), QStringList{"A1|800101/1234|200.00"});
  d->cmbDo->setCurrentIndex(3);
  EXPECT_EQ(Riadky(*d->Data()), QStringList{"500||640.50"});
  x.Pdf(*d, QStringLiteral("zalohy"));
  EXPECT_EQ(x.t.Messages(), QString());
  EXPECT_EQ(x.host.frxReport.Variable(QStringLiteral("TITLE")).toString(), S("Zálohy - apríl 2026"));
  EXPECT_EQ(x.host.frxReport.Variable(QStringLiteral("LEN_PREVZATIE")).toInt(), 0);

  x.t.owner.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = '13' WHERE rok = 2026"));
  auto z = x.Dialog("TREP_MZDZalListinaForm", 5);
  EXPECT_EQ(Riadky(*z->Data()), QStringList()) << "May has no computed pay";
}

// The breakdown gives each amount's notes and coins, the largest first, whole units
// and hundredths apart; employees paid by bank are never listed.
TEST(REP_MZDListinaForm, CoinBreakdownOfEachAmount) {
  TListiny x;
  x.Vyplata("100", 5, "1276.43");
  x.Vyplata("200", 5, "1888.88");
  x.Vyplata("300", 5, "0.99");
  x.Vyplata("400", 5, "700");
  x.Vyplata("500", 5, "321", true);
  auto d = x.Dialog("TREP_MZDVypMincovkaForm");
  EXPECT_EQ(Riadky(*d->Data()), (QStringList{"100||1276.43|2|1|0|1|1|0|1|0|1|0|2|0|0|1|1",
                                             "200||1888.88|3|1|1|1|1|1|1|1|1|1|1|1|1|1|1",
                                             "300||0.99|0|0|0|0|0|0|0|0|0|1|2|0|1|2|0",
                                             "400||700.00|1|1|0|0|0|0|0|0|0|0|0|0|0|0|0"}));
  const QString sPdf = x.Pdf(*d, QStringLiteral("mincovka"));
  EXPECT_EQ(x.t.Messages(), QString());
  EXPECT_EQ(x.host.frxReport.Variable(QStringLiteral("TITLE")).toString(), S("Mincovka výplat - máj 2026"));
  EXPECT_FALSE(PdfText(sPdf).contains(S("321,00")));

  auto z = x.Dialog("TREP_MZDZalMincovkaForm", 4);
  x.Vyplata("600", 4, "50.05");
  x.Vyplata("700", 4, "60", true);
  EXPECT_EQ(Riadky(*z->Data()), QStringList{"600||50.05|0|0|0|1|0|0|0|0|0|0|0|0|1|0|0"});
}
