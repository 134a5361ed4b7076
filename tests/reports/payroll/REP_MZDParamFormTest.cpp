#include "reports/payroll/REP_MZDParamForm.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"
#include "support/TempHome.h"
#include "system/core/config/IniFile.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/connection/SYS_Result.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportBand.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using TObdobie = TREP_MZDParamForm::TObdobie;

const TREP_MZDParamForm::TPopis popisMesiac{"TREP_MZDTestMesiacForm", "Test mesiac", TObdobie::Mesiac, true, true,
                                             true, true, false};
const TREP_MZDParamForm::TPopis popisRozsah{"TREP_MZDTestRozsahForm", "Test rozsah", TObdobie::Rozsah, true, true,
                                            false, true, false};

// A dialog of the pattern made and initialised as the launcher does, in a firm whose
// payroll month is nMesiac.
struct TDialog {
  TDialog(const TREP_MZDParamForm::TPopis& popis, int nMesiac) : m(t, nMesiac), d(popis) {
    d.FormCreate();
    EXPECT_TRUE(d.FInit(902, 902)) << t.Messages().toStdString();
  }
  TClientSession t;
  TMzdyZamestnanci m;
  TREP_MZDParamForm d;
};

// The employees' codes a statement over the register rows of the employees selects
// with the dialog's conditions on the employee and the marked records.
QStringList Vybrani(TREP_MZDParamForm& d, QString& sFilter) {
  const TREP_MZDParamForm::TPodmienky p = d.Podmienky({QStringLiteral("zakl.cislo_subjektu"), QStringLiteral("0"),
                                                        QStringLiteral("0"), QStringLiteral("zakl.cislo_subjektu")});
  auto q = CreateQuery();
  q->SQL = QStringList{QStringLiteral("SELECT rtrim(zakl.refer) AS refer FROM ksz.subjekty zakl WHERE zakl.zlozka = 902") +
                       p.sSql + QStringLiteral(" ORDER BY zakl.refer")};
  q->Params = p.params;
  q->Open();
  QStringList a;
  for (q->First(); !q->Eof(); q->Next())
    a << q->FieldByName(QStringLiteral("refer")).AsString();
  sFilter = p.sFilter;
  return a;
}

} // namespace

// The month starts at the payroll month (December when the year is closed), a range
// without a start month; no month after the payroll month can be chosen, and the
// start of a range never lies after its end, whichever combo the user moves.
TEST(REP_MZDParamForm, MonthsStartAtThePayrollMonthAndStayWithinIt) {
  for (const auto& [nMesiac, sZaciatok] : {std::pair{13, "december"}, std::pair{1, "január"}, std::pair{5, "máj"}}) {
    SCOPED_TRACE(nMesiac);
    TDialog x(popisMesiac, nMesiac);
    ASSERT_TRUE(TKlavesnica::Zobraz(x.d));
    EXPECT_EQ(x.d.cmbDo->currentText(), QString::fromUtf8(sZaciatok));
    EXPECT_EQ(x.d.cmbOd, nullptr);
    EXPECT_EQ(TKlavesnica::Vyber(x.d.cmbDo, QStringLiteral("december"), TKlavesnica::TOdchod::Tab), nMesiac == 13);
    EXPECT_EQ(x.d.cmbDo->currentText(), QString::fromUtf8(sZaciatok));
    EXPECT_EQ(x.d.Titul(QStringLiteral("Hrubé mzdy - ")), QStringLiteral("Hrubé mzdy - ") + QString::fromUtf8(sZaciatok) +
                                                               QStringLiteral(" 2026"));
  }
  TDialog x(popisRozsah, 13);
  ASSERT_TRUE(TKlavesnica::Zobraz(x.d));
  EXPECT_EQ(x.d.cmbOd->currentText(), QStringLiteral("---------------"));
  EXPECT_EQ(x.d.MesiacOd(), 12);
  EXPECT_EQ(x.d.Titul(QStringLiteral("Rekapitulácia za obdobie ")), QStringLiteral("Rekapitulácia za obdobie december 2026"));
  ASSERT_TRUE(TKlavesnica::Vyber(x.d.cmbDo, QStringLiteral("marec"), TKlavesnica::TOdchod::Enter));
  ASSERT_TRUE(TKlavesnica::Vyber(x.d.cmbOd, QStringLiteral("jún"), TKlavesnica::TOdchod::Tab));
  EXPECT_EQ(x.d.cmbDo->currentText(), QStringLiteral("jún")) << "the end moves up to the start";
  x.d.cmbDo->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 4; ++i)
    QTest::keyClick(x.d.cmbDo, Qt::Key_Up);
  EXPECT_EQ(x.d.cmbDo->currentText(), QStringLiteral("február"));
  EXPECT_EQ(x.d.cmbOd->currentText(), QStringLiteral("február")) << "the start moves down with the end";
  // The arrow keys walk the end month up from January, taking the start along.
  ASSERT_TRUE(TKlavesnica::Vyber(x.d.cmbDo, QStringLiteral("apríl"), TKlavesnica::TOdchod::Tab));
  EXPECT_EQ(x.d.cmbOd->currentText(), QStringLiteral("január"));
  ASSERT_TRUE(TKlavesnica::Vyber(x.d.cmbOd, QStringLiteral("február"), TKlavesnica::TOdchod::Tab));
  EXPECT_EQ(x.d.MesiacOd(), 2);
  EXPECT_EQ(x.d.Mesiac(), 4);
  EXPECT_EQ(x.d.Titul(QStringLiteral("Rekapitulácia za obdobie ")),
            QStringLiteral("Rekapitulácia za obdobie február - apríl 2026"));
}

// "Útvar" and "Výplatné miesto" clear and lock the unit and the pay point and offer
// "nová strana", which switches the matching group header of the template; "Podnik"
// unlocks them and unticks it. The marked records clear and lock the employee.
TEST(REP_MZDParamForm, StructureAndMarkedRecordsLockTheirLookups) {
  TDialog x(popisMesiac, 5);
  ASSERT_TRUE(TKlavesnica::Zobraz(x.d));
  EXPECT_FALSE(x.d.chkMZD_Nova->isEnabled());
  x.d.tblParam.Edit();
  x.d.tblParam.FieldByName(QStringLiteral("UTVAR")).SetAsInteger(7);
  x.d.tblParam.FieldByName(QStringLiteral("UTVAR_REFER")).SetAsString(QStringLiteral("U7"));
  x.d.tblParam.FieldByName(QStringLiteral("VYPL_MIESTO")).SetAsInteger(8);
  ASSERT_TRUE(TKlavesnica::Vyber(x.d.cmbMZD_Stru, QStringLiteral("Útvar"), TKlavesnica::TOdchod::Tab));
  EXPECT_FALSE(x.d.DBUtvar_refer->isEnabled());
  EXPECT_FALSE(x.d.DBVypl_miesto_nazov->isEnabled());
  EXPECT_EQ(x.d.tblParam.FieldByName(QStringLiteral("UTVAR")).AsInteger(), 0);
  EXPECT_EQ(x.d.tblParam.FieldByName(QStringLiteral("UTVAR_REFER")).AsString(), QString());
  EXPECT_EQ(x.d.tblParam.FieldByName(QStringLiteral("VYPL_MIESTO")).AsInteger(), 0);
  ASSERT_TRUE(x.d.chkMZD_Nova->isEnabled());
  x.d.chkMZD_Nova->setFocus(Qt::TabFocusReason);
  QTest::keyClick(x.d.chkMZD_Nova, Qt::Key_Space);
  EXPECT_TRUE(x.d.NovaStrana());

  TSYS_Report report;
  report.LoadFromData("<report><page name=\"Page1\"><group-header name=\"UtvarHeader\" condition=\"1\"/>"
                      "<group-header name=\"VyplHeader\" condition=\"1\"/></page></report>");
  x.d.PayrollPremenne(report, QStringLiteral("T"), QStringLiteral("F"));
  EXPECT_TRUE(report.Band(QStringLiteral("UtvarHeader")).StartNewPage);
  EXPECT_FALSE(report.Band(QStringLiteral("VyplHeader")).StartNewPage);
  EXPECT_EQ(report.Variable(QStringLiteral("STRUKT")).toInt(), 1);
  // The arrow keys pass "Podnik" on the way, which unticks "nová strana".
  ASSERT_TRUE(TKlavesnica::Vyber(x.d.cmbMZD_Stru, QStringLiteral("Výplatné miesto"), TKlavesnica::TOdchod::Tab));
  EXPECT_FALSE(x.d.NovaStrana());
  x.d.chkMZD_Nova->setFocus(Qt::TabFocusReason);
  QTest::keyClick(x.d.chkMZD_Nova, Qt::Key_Space);
  x.d.PayrollPremenne(report, QStringLiteral("T"), QStringLiteral("F"));
  EXPECT_FALSE(report.Band(QStringLiteral("UtvarHeader")).StartNewPage);
  EXPECT_TRUE(report.Band(QStringLiteral("VyplHeader")).StartNewPage);
  EXPECT_EQ(x.d.Triedenie(QStringLiteral("zakl.refer"), QStringLiteral("zakl.nazov")),
            QStringLiteral(" ORDER BY subvypl.refer NULLS FIRST, zakl.refer"));

  ASSERT_TRUE(TKlavesnica::Vyber(x.d.cmbMZD_Stru, QStringLiteral("Podnik"), TKlavesnica::TOdchod::Tab));
  EXPECT_FALSE(x.d.chkMZD_Nova->isChecked());
  EXPECT_FALSE(x.d.chkMZD_Nova->isEnabled());
  EXPECT_TRUE(x.d.DBUtvar_refer->isEnabled());
  x.d.PayrollPremenne(report, QStringLiteral("T"), QStringLiteral("F"));
  EXPECT_FALSE(report.Band(QStringLiteral("VyplHeader")).StartNewPage);
  x.d.rbtPAS_Priez->setFocus(Qt::TabFocusReason);
  QTest::keyClick(x.d.rbtPAS_Priez, Qt::Key_Space);
  EXPECT_EQ(x.d.Triedenie(QStringLiteral("zakl.refer"), QStringLiteral("zakl.nazov"), QStringLiteral("x")),
            QStringLiteral(" ORDER BY zakl.nazov, x"));

  x.d.tblParam.Edit();
  x.d.tblParam.FieldByName(QStringLiteral("PRACOVNIK")).SetAsInteger(3);
  x.d.chkOznacene->setFocus(Qt::TabFocusReason);
  QTest::keyClick(x.d.chkOznacene, Qt::Key_Space);
  EXPECT_EQ(x.d.tblParam.FieldByName(QStringLiteral("PRACOVNIK")).AsInteger(), 0);
  EXPECT_FALSE(TSYS_BaseForm::IsCiselnikEnabled(x.d.DBPracovnik_refer));
  QTest::keyClick(x.d.chkOznacene, Qt::Key_Space);
  EXPECT_TRUE(TSYS_BaseForm::IsCiselnikEnabled(x.d.DBPracovnik_refer));
}

// The employee typed by his code, the unit and the pay point restrict the statement
// and are named in the filter text in this order; the marked records restrict it to
// themselves, none marked to nobody; a code that matches nobody is refused by the
// lookup and restricts nothing.
TEST(REP_MZDParamForm, ChoicesRestrictTheStatementAndNameThemselves) {
  TDialog x(popisMesiac, 5);
  const int nA = x.m.Zamestnanec(QStringLiteral("1234567")).nPracovnik;
  x.m.Zamestnanec(QStringLiteral("12345678901"));
  const int nC = x.m.Zamestnanec(QStringLiteral("2000")).nPracovnik;
  ASSERT_TRUE(TKlavesnica::Zobraz(x.d));
  QString sFilter;
  EXPECT_EQ(Vybrani(x.d, sFilter), (QStringList{"1234567", "12345678901", "2000"}));
  EXPECT_EQ(sFilter, QString());

  TKlavesnica::Napis(x.d.DBPracovnik_refer, QStringLiteral("2000"), TKlavesnica::TOdchod::Tab);
  EXPECT_EQ(x.d.tblParam.FieldByName(QStringLiteral("PRACOVNIK")).AsInteger(), nC) << x.t.Messages().toStdString();
  EXPECT_EQ(Vybrani(x.d, sFilter), QStringList{"2000"});
  EXPECT_EQ(sFilter, QStringLiteral("(Pracovník = 2000) "));

  x.d.tblParam.Edit();
  for (const char* s : {"UTVAR", "VYPL_MIESTO"}) {
    x.d.tblParam.FieldByName(QLatin1String(s)).SetAsInteger(nA);
    x.d.tblParam.FieldByName(QLatin1String(s) + QStringLiteral("_REFER")).SetAsString(QString::fromLatin1(s).toLower());
  }
  const TREP_MZDParamForm::TPodmienky p =
      x.d.Podmienky({QStringLiteral("vypoc.pracovnik"), QStringLiteral("uvaz.utvar"), QStringLiteral("vypoc.vypl_miesto"), {}});
  EXPECT_EQ(p.sFilter, QStringLiteral("(Pracovník = 2000) (Útvar = utvar) (Výplatné miesto = vypl_miesto) "));
  EXPECT_TRUE(p.sSql.indexOf(QLatin1String("vypoc.pracovnik")) < p.sSql.indexOf(QLatin1String("uvaz.utvar")) &&
              p.sSql.indexOf(QLatin1String("uvaz.utvar")) < p.sSql.indexOf(QLatin1String("vypoc.vypl_miesto")))
      << p.sSql.toStdString();
  for (const char* s : {"UTVAR", "VYPL_MIESTO"})
    x.d.tblParam.FieldByName(QLatin1String(s)).Clear();

  x.d.chkOznacene->setFocus(Qt::TabFocusReason);
  QTest::keyClick(x.d.chkOznacene, Qt::Key_Space);
  EXPECT_EQ(Vybrani(x.d, sFilter), QStringList()) << "nothing marked";
  EXPECT_EQ(sFilter, QStringLiteral("(Označené záznamy) "));
  x.d.aSubjekty = {nA, nC};
  EXPECT_EQ(Vybrani(x.d, sFilter), (QStringList{"1234567", "2000"}));
  QTest::keyClick(x.d.chkOznacene, Qt::Key_Space);

  // The list offered for the unknown code is left without a choice.
  const TSYS_PickSubjekt fPick = SYS_PickSubjekt();
  int nPonuk = 0;
  SYS_PickSubjekt() = [&nPonuk](int, const QString&, const TSYS_Params&, bool, bool, int) {
    ++nPonuk;
    return -1;
  };
  TKlavesnica::Napis(x.d.DBPracovnik_refer, QStringLiteral("9999"), TKlavesnica::TOdchod::Tab);
  SYS_PickSubjekt() = fPick;
  EXPECT_EQ(nPonuk, 1) << x.t.Messages().toStdString();
  EXPECT_EQ(x.d.tblParam.FieldByName(QStringLiteral("PRACOVNIK")).AsInteger(), 0);
  EXPECT_EQ(Vybrani(x.d, sFilter).size(), 3);
  EXPECT_EQ(sFilter, QString());
}

// The lookups answer the relations of the employees, the units and the pay points,
// whatever the case of the prefix; a payroll month that is not a number fails the
// dialog's start with the text it holds.
TEST(REP_MZDParamForm, LookupRelationsAndAFaultyPayrollMonth) {
  TDialog x(popisMesiac, 5);
  for (const auto& [sPole, nVztah] : {std::pair{"pracovnik", 25}, std::pair{"UTVAR", 22}, std::pair{"Vypl_Miesto", 319},
                                      std::pair{"partner", -1}})
    EXPECT_EQ(x.d.FGetCisloVztahu(QLatin1String(sPole), false), nVztah) << sPole;
  x.t.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET mzdy_mesiac = 'x' WHERE rok = 2026"));
  TREP_MZDParamForm d(popisMesiac);
  d.FormCreate();
  try {
    d.FInit(902, 902);
    ADD_FAILURE() << "no failure";
  } catch (const EKolmar& e) {
    EXPECT_EQ(e.Text(), QStringLiteral("'x' nie je platné celé číslo"));
  }
}

// The footer and the prepared-by text of every report come from the program
// folder's settings, the program's name and the login when they are not set.
TEST(REP_MZDParamForm, FooterAndPreparedByFromTheSettings) {
  TTempHome home;
  const QString sLogin = SYS_Global->sUserLogin;
  SYS_Global->sUserLogin = QStringLiteral("mzdarka");
  EXPECT_EQ(SYS_Global->GetCopyright(), QStringLiteral("KOLMAR.VEXO"));
  EXPECT_EQ(SYS_Global->GetSpracoval(), QStringLiteral("Spracoval: mzdarka"));
  const TIniFile ini(SYS_Global->IniPath());
  ini.WriteString(Ini::Tlac, Ini::Copyright, QStringLiteral("Účtovná kancelária Nitra"));
  ini.WriteString(Ini::Tlac, Ini::Spracoval, QStringLiteral("Jana Malá"));
  EXPECT_EQ(SYS_Global->GetCopyright(), QStringLiteral("Účtovná kancelária Nitra"));
  EXPECT_EQ(SYS_Global->GetSpracoval(), QStringLiteral("Spracoval: Jana Malá"));
  SYS_Global->sUserLogin = sLogin;
}

// Every payroll listing the database offers is made by its class name as the
// launcher makes it, captioned as its report (a form's older version, which keeps
// the caption, named in the catalogue with its year); a name no listing has gives
// none.
TEST(REP_MZDParamForm, TheOfferedListingsAreMadeByTheirNames) {
  TClientSession t;
  const TSYS_Result r = t.owner.Exec(QStringLiteral("SELECT rtrim(param_okno), nazov FROM ksz.zostavy "
                                                    "WHERE param_okno LIKE 'TREP\\_MZD%' ORDER BY cislo_zostavy"));
  EXPECT_EQ(r.RowCount(), 45);
  for (int i = 0; i < r.RowCount(); ++i) {
    const std::unique_ptr<TREP_ParamForm> p = TREP_ParamRegistry::Instance().Create(r.AsString(i, 0));
    ASSERT_TRUE(p) << r.AsString(i, 0).toStdString();
    EXPECT_EQ(p->ClassName(), r.AsString(i, 0));
    const QString sNazov = r.AsString(i, 1);
    EXPECT_TRUE(p->windowTitle() == sNazov || p->windowTitle() + QStringLiteral(" (2013)") == sNazov)
        << p->windowTitle().toStdString() << " / " << sNazov.toStdString();
  }
  EXPECT_FALSE(TREP_ParamRegistry::Instance().Create(QStringLiteral("TREP_MZDNeznamyForm")));
}
