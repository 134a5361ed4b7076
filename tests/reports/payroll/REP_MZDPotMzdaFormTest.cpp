#include "reports/payroll/PotvrdeniaKlient.h"
#include "reports/payroll/REP_MZDPotMzdaForm.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The wage certificate's dialog on a firm of 2025 after the December closing, with
// four employees: A, B and C with their pay computed, D not; B in unit "U1", C paid
// at pay point "002".
struct TMzda : TPotvrdeniaKlient {
  TMzda()
      : TPotvrdeniaKlient(13, 2025, {S("reports/frx_mzd_pot_mzda.xml"), S("images/potvrdenie_o_mzde.jpg")}) {
    t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET fo_priezvisko = 'Mzdová', fo_meno = 'Mária', fo_tel = '0905', "
                   "fo_mail = 'mzdy@alfa.sk' WHERE rok = 2025"));
    for (const char* s : {"A", "B", "C", "D"}) {
      const auto z = Zamestnanec(S(s), {{S("ulica"), S("Dlhá")}, {S("psc"), S("94901")}, {S("obec"), S("Nitra")}});
      Zmluva(z, 1, QDate(2020, 1, 1), QDate(), true, qstrcmp(s, "D") != 0);
      a << z.nPracovnik;
    }
    // The names order the employees otherwise than their codes.
    for (int i = 0; i < 4; ++i)
      t.owner.Exec(S("UPDATE ksz.subjekty SET nazov = :n WHERE cislo_subjektu = :p"),
                   {{S("n"), S("Zamestnanec %1").arg(QChar(u'Z' - i))}, {S("p"), a[i]}});
    const int nUtvar = m.Register(916, 2025, S("U1"));
    t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka zp SET utvar = :u FROM ksz.mzd_zmluvy_hlavicka zh "
                   "WHERE zh.cislo_subjektu = zp.cislo_subjektu AND zh.pracovnik = :p"),
                 {{S("u"), nUtvar}, {S("p"), a[1]}});
    const int nMiesto = m.Register(919, 2025, S("002"));
    t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_hlavicka SET vypl_miesto = :v WHERE pracovnik = :p"),
                 {{S("v"), nMiesto}, {S("p"), a[2]}});
    d.FormCreate();
    EXPECT_TRUE(d.FInit(902, 902)) << t.Messages().toStdString();
    nUtvarId = nUtvar;
    nMiestoId = nMiesto;
  }
  // The codes of the rows the dialog's choices select, in their order.
  QStringList Kody() {
    QStringList aKody;
    const auto q = d.Riadky();
    for (q->First(); !q->Eof(); q->Next())
      aKody << q->FieldByName(S("refer")).AsString().trimmed();
    return aKody;
  }
  void Filter(const char* sPole, int n) {
    if (!d.tblParam.Editing())
      d.tblParam.Edit();
    d.tblParam.FieldByName(QLatin1String(sPole)).SetAsInteger(n);
  }
  QList<int> a;
  int nUtvarId = 0, nMiestoId = 0;
  TREP_MZDPotMzdaForm d;
};

} // namespace

// Marked employees are taken whatever their computed-pay flag; all employees means
// those whose pay is computed; the unit and the pay point narrow either; twice per
// page gives each employee's rows side by side, by code or by name.
TEST(REP_MZDPotMzdaForm, TheChoicesSelectTheEmployees) {
  TMzda x;
  EXPECT_EQ(x.d.cmbDo->currentText(), S("december"));
  EXPECT_FALSE(x.d.DBPracovnik_refer->isVisibleTo(&x.d));
  EXPECT_EQ(x.Kody(), QStringList()) << "nothing marked";
  x.d.aSubjekty = {x.a[3], x.a[0], x.a[2]};
  EXPECT_EQ(x.Kody(), (QStringList{"A", "C", "D"}));
  x.d.chkDvakrat->setChecked(true);
  EXPECT_EQ(x.Kody(), (QStringList{"A", "A", "C", "C", "D", "D"}));
  x.d.rbtPAS_Priez->setChecked(true);
  EXPECT_EQ(x.Kody(), (QStringList{"D", "D", "C", "C", "A", "A"}));
  x.d.rbtPAS_Oscis->setChecked(true);
  x.d.chkDvakrat->setChecked(false);
  x.d.rbtVsetky->setChecked(true);
  EXPECT_EQ(x.Kody(), (QStringList{"A", "B", "C"}));
  x.Filter("UTVAR", x.nUtvarId);
  EXPECT_EQ(x.Kody(), QStringList{"B"});
  x.Filter("UTVAR", 0);
  x.Filter("VYPL_MIESTO", x.nMiestoId);
  EXPECT_EQ(x.Kody(), QStringList{"C"});
  EXPECT_EQ(x.t.MessageTexts(), QStringList());
}

// December's certificate of an employee: the month's sums over all his rows of the
// year, the hours worked, the period and "1/" of the next year as the month paid;
// the person responsible from the payroll configuration. Printed twice per page for
// three marked employees by the keys, over the form's picture.
TEST(REP_MZDPotMzdaForm, DecembersCertificatePrintsTwicePerPage) {
  TMzda x;
  const TPotvrdeniaKlient::TStlpce mzda{{S("mzda_p"), S("1500")}, {S("fond_zdr"), S("60")}, {S("fond_nem"), S("21")},
                                        {S("fond_sta"), S("60")},  {S("fond_inv"), S("45")}, {S("fond_nez"), S("15")},
                                        {S("dan"), S("100")},      {S("zvldan"), S("7")},    {S("bondan"), S("50")},
                                        {S("s_o"), S("10")},       {S("s_m_2"), S("5")}};
  x.Vypocet(x.a[0], 2025, 12, mzda);
  x.Vypocet(x.a[0], 2025, 12, {{S("mzda_p"), S("100")}, {S("zvldan"), S("3")}});
  x.Vypocet(x.a[0], 2025, 11, mzda);
  x.Vypocet(x.a[0], 2024, 12, mzda);
  x.Hodiny(x.a[0], 2025, 12, S("160"));
  x.Hodiny(x.a[0], 2025, 12, S("8.5"));
  x.Hodiny(x.a[0], 2025, 11, S("150"));
  x.d.aSubjekty = {x.a[0], x.a[1], x.a[2]};
  ASSERT_TRUE(TKlavesnica::Zobraz(x.d));
  x.d.chkDvakrat->setFocus(Qt::TabFocusReason);
  QTest::keyClick(x.d.chkDvakrat, Qt::Key_Space);
  TKlavesnica::Napis(x.d.findChild<TSYS_DBEdit*>(S("MIESTO")), S("Bratislava"), TKlavesnica::TOdchod::Tab);
  const QString sPdf = x.tlac.Pdf(x.d, S("pot-mzda"));
  EXPECT_EQ(x.t.MessageTexts(), QStringList());
  TSYS_DataSet* q = x.tlac.host.frxReport.FindDataSet(S("DataSet"));
  ASSERT_TRUE(q);
  QStringList aRiadky;
  for (q->First(); !q->Eof(); q->Next()) {
    QStringList aStlpce{q->FieldByName(S("refer")).AsString().trimmed()};
    for (const char* s : {"zamestnanec", "zamestnavatel", "ico", "adresa", "obdobie", "vyplatene", "druh_ppv_refer"})
      aStlpce << q->FieldByName(QLatin1String(s)).AsString().trimmed();
    for (const char* s : {"hruba_mzda", "cista_bez_bonusu", "bonus", "nemoc", "odpracovane_hodiny"})
      aStlpce << CurrToStrDot(q->FieldByName(QLatin1String(s)).AsCurrency(), 2);
    aStlpce << q->FieldByName(S("zmluva_od")).AsDate().toString(Qt::ISODate);
    aRiadky << aStlpce.join(u'|');
  }
  const QString sA = S("A|Zamestnanec Z|Alfa s.r.o. závod Juh|36123456|Dlhá  94901 Nitra|12/2025|1/2026|001|"
                       "1600.00|1289.00|50.00|15.00|168.50|2020-01-01");
  const QString sB = S("B|Zamestnanec Y|Alfa s.r.o. závod Juh|36123456|Dlhá  94901 Nitra|12/2025|1/2026|001|"
                       "0.00|0.00|0.00|0.00|0.00|2020-01-01");
  const QString sC = S("C|Zamestnanec X|Alfa s.r.o. závod Juh|36123456|Dlhá  94901 Nitra|12/2025|1/2026|001|"
                       "0.00|0.00|0.00|0.00|0.00|2020-01-01");
  EXPECT_EQ(aRiadky, (QStringList{sA, sA, sB, sB, sC, sC}));
  EXPECT_EQ(x.tlac.host.frxReport.Pages().front()->Background, x.tlac.home.File(S("images/potvrdenie_o_mzde.jpg")));
  EXPECT_EQ(PdfText(sPdf, 0).count(QChar(u'\f')), 3) << "two certificates a page";
  const QString sText = PdfText(sPdf, 1).simplified();
  for (const char* s : {"Zamestnanec Z", "12/2025", "1/2026", "1 600,00", "1 289,00", "168,50", "Mzdová Mária",
                        "mzdy@alfa.sk", "Bratislava", "03.03.2026"})
    EXPECT_TRUE(sText.contains(S(s))) << s << '\n' << sText.toStdString();
  EXPECT_EQ(sText.count(S("Zamestnanec Z")), 2) << sText.toStdString();
  EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(S("kolmarx-pot-mzda.png"))));
}
