#include "reports/insurance/REP_MZDDochSporForm.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/MzdyZamestnanci.h"
#include "support/ReportTools.h"
#include "support/TempHome.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportObject.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// A firm of 2026 (payroll month nMesiac) with two supplementary pension companies,
// "123" and "1234", whose codes share their first three characters, and payslips of
// May: two employees with their own contribution to "1234", one with only the
// employer's contribution to it, one with his own to "123".
struct TDds {
  TTempHome home;
  TClientSession t;
  TMzdyZamestnanci m;
  int nKratka = 0, nDlha = 0;
  TSYS_ReportForm host;

  explicit TDds(int nMesiac) : m(t, nMesiac) {
    t.owner.Exec(S("INSERT INTO ksz.firma (rok) VALUES (2026) ON CONFLICT DO NOTHING"));
    t.owner.Exec(S("UPDATE ksz.firma SET firma_nazov = 'A & B s.r.o.', ico = '36123456' WHERE rok = 2026"));
    t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET iban = 'SK0809000000000123123123', fo_meno = 'Eva', "
                   "fo_priezvisko = 'Malá', fo_tel = '0900123456' WHERE rok = 2026"));
    nKratka = Poistovna("123", "Axa d.d.s.", "111", "SK1111000000000000000111");
    nDlha = Poistovna("1234", "Stabilita d.d.s.", "1234567890", "SK3112000000198742637541");
    Vyplata("00001", "Novák", "Ján", "8001011234", "DDS-77", nDlha, "10.00", "20.00");
    Vyplata("00002", "Kováč", "Peter", "8505051234", "DDS-88", nDlha, "15.50", nullptr);
    Vyplata("00003", "Malý", "Jozef", "9001011234", "DDS-99", nDlha, "0", "30.00");
    Vyplata("00004", "Veľký", "Ivan", "7001011234", "DDS-11", nKratka, "5.00", "5.00");
    SablonyZostav(home, S("frx_mzd_dochspor.xml"));
  }
  int Poistovna(const char* sKod, const char* sNazov, const char* sVs, const char* sIban) {
    const int n = m.Register(921, 2026, S(sKod));
    t.owner.Exec(S("UPDATE ksz.subjekty SET nazov = :nazov WHERE cislo_subjektu = :n"), {{S("nazov"), S(sNazov)}, {S("n"), n}});
    t.owner.Exec(S("INSERT INTO ksz.mzd_ddp (cislo_subjektu, varsym, iban) VALUES (:n, :vs, :iban)"),
                 {{S("n"), n}, {S("vs"), S(sVs)}, {S("iban"), S(sIban)}});
    return n;
  }
  void Vyplata(const char* sKod, const char* sPriezvisko, const char* sMeno, const char* sRc, const char* sZmluva,
               int nDds, const char* sVlastny, const char* sZamestnavatel) {
    const auto z = m.Zamestnanec(S(sKod), S(sRc));
    t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET priezvisko = :p, meno = :m WHERE cislo_subjektu = :n"),
                 {{S("p"), S(sPriezvisko)}, {S("m"), S(sMeno)}, {S("n"), z.nPracovnik}});
    t.owner.Exec(S("UPDATE ksz.subjekty SET nazov = :nazov WHERE cislo_subjektu = :n"),
                 {{S("nazov"), S(sPriezvisko) + u' ' + S(sMeno)}, {S("n"), z.nPracovnik}});
    t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_hlavicka SET dds_cislo_zmluvy = :c WHERE pracovnik = :n"),
                 {{S("c"), S(sZmluva)}, {S("n"), z.nPracovnik}});
    t.owner.Exec(S("INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, zmluva, dochod_poist, mzda_p, "
                   "fond_doc, fond_doc_pod) VALUES (:v, 5, :p, 1, :d, 1500, :f, :fp)"),
                 {{S("v"), m.Register(931, 2026, S("v"))}, {S("p"), z.nPracovnik}, {S("d"), nDds},
                  {S("f"), S(sVlastny)}, {S("fp"), sZamestnavatel ? QVariant(S(sZamestnavatel)) : QVariant()}});
  }
  QString Subor(const char* sKod, const char* sObdobie) const {
    return SYS_Global->sExePath + S("XML/") + GetNazovDatabazy() + S("_DS_") + S(sKod) + u'_' + S(sObdobie) + S(".xml");
  }
};

} // namespace

// The dialog opens at the payroll month May with the contact from the payroll
// configuration; June, after the payroll month, goes back to May. The export of
// company "1234" writes its two employees with own contributions (not the one with
// only the employer's), the totals 25.50, 20.00 and 45.50, the firm's name escaped,
// into a file named by the company's own code; the export of company "123" writes a
// file of its own and leaves the first one.
TEST(REP_MZDDochSporForm, TheStatementOfEachCompany) {
  TDds d(5);
  TREP_MZDDochSporForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(902, 902)) << d.t.Messages().toStdString();
  EXPECT_EQ(f.cmbZostava->count(), 2);
  EXPECT_EQ(f.cmbZostava->currentText(), S("123 - Axa d.d.s."));
  EXPECT_EQ(f.cmbDo->currentText(), S("máj"));
  EXPECT_EQ(f.edtKontakt->text(), S("Eva Malá 0900123456"));
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  // The choice does not hold: the month goes back.
  EXPECT_FALSE(TKlavesnica::Vyber(f.cmbDo, S("jún"), TKlavesnica::TOdchod::Tab));
  EXPECT_EQ(f.cmbDo->currentText(), S("máj"));
  EXPECT_TRUE(TKlavesnica::Vyber(f.cmbZostava, S("1234 - Stabilita d.d.s."), TKlavesnica::TOdchod::Tab));
  EXPECT_EQ(f.Poistovna(), d.nDlha);

  f.btnExport->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f.btnExport, Qt::Key_Space);
  const QString sDlha = d.Subor("1234", "202605");
  EXPECT_EQ(d.t.MessageTexts(), QStringList{S("Cez elektronickú podateľňu poisťovňe DDS treba odoslat súbor: \r\r") + sDlha});
  const QByteArray aDlha = FileContent(sDlha);
  EXPECT_EQ(GoldenDiff(S("tests/reports/insurance/golden/dds_vypis_202605.xml"), aDlha), QString());

  d.t.prompter.aMessages.clear();
  EXPECT_TRUE(TKlavesnica::Vyber(f.cmbZostava, S("123 - Axa d.d.s."), TKlavesnica::TOdchod::Tab));
  QTest::keyClick(f.btnExport, Qt::Key_Space);
  const QString sKratka = FileContent(d.Subor("123", "202605"));
  EXPECT_TRUE(sKratka.contains(S("<pocetviet>1</pocetviet>"))) << sKratka.toStdString();
  EXPECT_TRUE(sKratka.contains(S("<priezvisko>Veľký</priezvisko>"))) << sKratka.toStdString();
  EXPECT_EQ(FileContent(sDlha), aDlha);
}

// The listing of company "1234" prints its two employees with the gross wage, the
// title naming the company; "bez hrubej mzdy" hides the wage column. A month
// without contributions prints an empty listing and writes an empty statement.
// With the year closed (payroll month 13) the dialog opens at December and any
// month may be chosen. Without a company the export refuses and writes nothing.
TEST(REP_MZDDochSporForm, ListingAndEmptyMonth) {
  TDds d(13);
  TREP_MZDDochSporForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(902, 902));
  EXPECT_EQ(f.cmbDo->currentText(), S("december"));
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  EXPECT_TRUE(TKlavesnica::Vyber(f.cmbDo, S("máj"), TKlavesnica::TOdchod::Tab));
  EXPECT_EQ(f.cmbDo->currentText(), S("máj"));
  EXPECT_TRUE(TKlavesnica::Vyber(f.cmbZostava, S("1234 - Stabilita d.d.s."), TKlavesnica::TOdchod::Tab));
  for (bool bBezMzdy : {false, true}) {
    f.chkBezMzdy->setChecked(bBezMzdy);
    const QString sPdf = d.home.File(bBezMzdy ? S("bez.pdf") : S("s.pdf"));
    TlacDoPdf(f, d.host, d.t.prompter, sPdf);
    EXPECT_EQ(d.t.MessageTexts(), QStringList());
    EXPECT_EQ(d.host.frxReport.Variable(S("TITLE")).toString(), S("Doplnkové dôchodkové poistenie - Stabilita d.d.s."));
    EXPECT_EQ(d.host.frxReport.Variable(S("OBDOBIE")).toString(), S("máj 2026"));
    const QString sText = PdfText(sPdf).simplified();
    for (const char* s : {"Novák Ján", "800101/1234", "Kováč Peter", "25,50", "45,50", "máj 2026"})
      EXPECT_TRUE(sText.contains(S(s))) << s << '\n' << sText.toStdString();
    EXPECT_FALSE(sText.contains(S("Malý"))) << sText.toStdString();
    EXPECT_EQ(sText.contains(S("1 500,00")), !bBezMzdy) << sText.toStdString();
    EXPECT_EQ(sText.contains(S("Hrubá mzda")), !bBezMzdy) << sText.toStdString();
  }
  EXPECT_TRUE(TKlavesnica::Vyber(f.cmbDo, S("jún"), TKlavesnica::TOdchod::Tab));
  f.chkBezMzdy->setChecked(false);
  TlacDoPdf(f, d.host, d.t.prompter, d.home.File(S("jun.pdf")));
  EXPECT_EQ(d.t.MessageTexts(), QStringList());
  EXPECT_EQ(d.host.frxReport.Variable(S("TITLE")).toString(), S("Doplnkové dôchodkové poistenie - "));
  f.btnExportClick();
  const QString sJun = FileContent(d.Subor("1234", "202606"));
  for (const char* s : {"<pocetviet>0</pocetviet>", "<celkovasumaZCZ>0.00</celkovasumaZCZ>",
                        "<celkovasuma>0.00</celkovasuma>", "<obdobie>202606</obdobie>", "\t\t<vety>\r\n\t\t</vety>"})
    EXPECT_TRUE(sJun.contains(S(s))) << s << '\n' << sJun.toStdString();

  // Without a company there is no code to name the file by: the export refuses.
  d.t.owner.Exec(S("DELETE FROM ksz.mzd_ddp"));
  d.t.prompter.aMessages.clear();
  TREP_MZDDochSporForm g;
  g.FormCreate();
  ASSERT_TRUE(g.FInit(902, 902));
  EXPECT_EQ(g.cmbZostava->count(), 0);
  EXPECT_EQ(g.Poistovna(), 0);
  g.btnExportClick();
  EXPECT_EQ(d.t.MessageTexts(), QStringList{S("Nie je vybraná poisťovňa DDS, pre ktorú sa má vytvoriť súbor !")});
  EXPECT_EQ(QDir(SYS_Global->sExePath + S("XML")).entryList({S("*_DS_*.xml")}, QDir::Files).size(), 1);
}
