#include "DokumentyKlient.h"
#include "reports/payroll/documents/REP_MZDDohodaForm.h"
#include "support/Klavesnica.h"
#include "support/ReportTools.h"
#include "system/core/numbers_dates/Currency.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/report/SYS_ZostavyParams.h"

#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const struct {
  const char* sFormular;
  std::function<std::unique_ptr<TREP_MZDDohodaRamec>()> fNovy;
  const char *sNazov, *sObrazok1, *sObrazok2;
  QStringList aMa, aNema;   // controls the agreement has and has not
  const char *sFirma, *sDna; // FIRMA; DNA when 15.01.2026 was saved and today is 03.03.2026
} aDohody[] = {
    {"REP_MZDDohodaForm", [] { return std::make_unique<TREP_MZDDohodaForm>(); }, "Dohoda o pracovnej činnosti",
     "mz_dohoda.jpg", "mz_oznamenie_vynimka_doch.jpg",
     {S("edtPraca2"), S("edtDobaUrcita"), S("cmbTypOdmeny"), S("edtPodmienka3"), S("edtOdRok"), S("edtDnaOzn")},
     {S("edtPraca3"), S("edtOdmena1"), S("edtVykonanaDo")}, "Alfa s.r.o., Hlavná 5, 81101 Bratislava, IČO: 36123456",
     "15.01.2026"},
    {"REP_MZDDohodaVPForm", [] { return std::make_unique<TREP_MZDDohodaVPForm>(); }, "Dohoda o vykonaní práce",
     "mz_dohoda_vp.jpg", "mz_oznamenie_vynimka_doch.jpg",
     {S("edtPraca3"), S("edtVykonanaDo"), S("edtOdmena"), S("edtSplatnost2"), S("edtOdMes")},
     {S("edtDobaUrcita"), S("rbtDobaUrcita"), S("cmbTypOdmeny"), S("edtOdmena1")},
     "Alfa s.r.o., Hlavná 5, 81101 Bratislava, IČO: 36123456", "15.01.2026"},
    {"REP_MZDDohodaBPForm", [] { return std::make_unique<TREP_MZDDohodaBPForm>(); },
     "Dohoda o brigádnickej práci študentov", "mz_dohoda_bp.jpg", "mz_oznamenie_vynimka_dp.jpg",
     {S("edtDobaNeurcita"), S("edtOdmena2"), S("edtOdmenaSplatna"), S("edtSposobSkoncenia")},
     {S("edtPraca3"), S("edtSplatnost1"), S("edtOdRok"), S("edtDnaOzn"), S("cmbTypOdmeny")}, "Alfa s.r.o.",
     "03.03.2026"},
};

// A dialog made, its saved values restored and initialised as the launcher does.
std::unique_ptr<TREP_MZDDohodaRamec> Otvor(const decltype(aDohody[0])& d, int nZamestnanec, bool& bInit) {
  auto f = d.fNovy();
  f->FormCreate();
  TSYS_ZostavyParams::Restore(*f);
  f->nSubjektAkt = nZamestnanec;
  bInit = f->FInit(902, 902);
  return f;
}

QString Pdf(TDokumentyKlient& k, TREP_MZDDohodaRamec& f) {
  const QString sPdf = k.home.File(S("dohoda.pdf"));
  QFile::remove(sPdf);
  k.s.prompter.aSaveFiles << sPdf;
  f.bCreatePDF = true;
  f.FRun();
  return sPdf;
}

} // namespace

// Each agreement offers its own fields, prints over its pictures with the employer's
// data in its own form; a saved signing date stays except on the students'
// agreement; the hidden notice box and start of the agreement come from the saved
// parameters only, the notice then printing as page 2 over its picture.
TEST(REP_MZDDohodaForm, EachAgreementWithItsFieldsAndPictures) {
  TDokumentyKlient k;
  k.Firma({{S("typ_organizacie"), S("PO")}, {S("zr_nazov"), S("Okresný súd Bratislava I")}, {S("zr_cislo"), S("Vložka 123/B")}});
  const int n = k.Zamestnanec(S("Malá Eva"), {{S("rodne_cislo"), S("9051011111")}});
  for (const auto& d : aDohody) {
    for (const bool bUlozene : {false, true}) {
      k.s.owner.Exec(S("DELETE FROM ksz.zostavy_params WHERE form_name = :f"), {{S("f"), S(d.sFormular)}});
      if (bUlozene)
        for (const auto& [sMeno, sHodnota] : {std::pair{"edtDna", "20260115"}, {"edtOdRok", "2026"},
                                              {"chkTlacitOznamenie", "1"}, {"edtRozsah", "10 hodín"}})
          k.s.owner.Exec(S("INSERT INTO ksz.zostavy_params (form_name, obj_name, obj_value) VALUES (:f, :o, :v)"),
                         {{S("f"), S(d.sFormular)}, {S("o"), S(sMeno)}, {S("v"), S(sHodnota)}});
      bool bInit = false;
      const auto f = Otvor(d, n, bInit);
      ASSERT_TRUE(bInit) << d.sFormular;
      EXPECT_EQ(f->windowTitle(), S(d.sNazov));
      EXPECT_EQ(f->FormName(), S(d.sFormular));
      EXPECT_EQ(f->lblZamestnanec->text(), S("Z0001 - Malá Eva"));
      for (const QString& s : d.aMa)
        EXPECT_TRUE(f->Editor(s.toLatin1().constData())) << d.sFormular << ' ' << s.toStdString();
      for (const QString& s : d.aNema)
        EXPECT_FALSE(f->Editor(s.toLatin1().constData())) << d.sFormular << ' ' << s.toStdString();
      ASSERT_TRUE(TKlavesnica::Zobraz(*f));
      TKlavesnica::Napis(f->Editor("edtPraca1"), S("upratovanie 'skladu'"), TKlavesnica::TOdchod::Tab);
      const QString sPdf = Pdf(k, *f);
      EXPECT_EQ(k.s.MessageTexts(), QStringList()) << d.sFormular;
      const TSYS_Report& report = k.formulare.host.frxReport;
      EXPECT_EQ(QFileInfo(report.FindPage(S("Page1"))->Background).fileName(), S(d.sObrazok1));
      EXPECT_EQ(QFileInfo(report.FindPage(S("Page2"))->Background).fileName(), S(d.sObrazok2));
      EXPECT_EQ(k.Premenna("FIRMA"), S(d.sFirma)) << d.sFormular;
      EXPECT_EQ(k.Premenna("SIDLO"), S("Hlavná 5, 81101 Bratislava"));
      EXPECT_EQ(k.Premenna("TYP_ORG"), S("PO"));
      EXPECT_EQ(k.Premenna("PRACA1"), S("upratovanie 'skladu'"));
      EXPECT_EQ(k.Premenna("TLACIT_VYNIMKA_DP"), bUlozene ? S("1") : S("0"));
      EXPECT_EQ(k.Premenna("DNA"), bUlozene ? S(d.sDna) : S("03.03.2026")) << d.sFormular;
      const bool bStudent = QLatin1String(d.sFormular) == QLatin1String("REP_MZDDohodaBPForm");
      EXPECT_EQ(report.HasVariable(S("DOHODA_OD")), !bStudent);
      if (!bStudent)
        EXPECT_EQ(k.Premenna("DOHODA_OD"), bUlozene ? S("2026") : QString());
      else
        EXPECT_EQ(k.Premenna("ZR_CISLO"), S("Vložka 123/B"));
      const QString sText = PdfText(sPdf);
      EXPECT_EQ(sText.count(u'\f'), bUlozene ? 2 : 1) << d.sFormular;
      for (const char* s : {"upratovanie 'skladu'", "Malá Eva", d.sFirma})
        EXPECT_TRUE(sText.simplified().contains(S(s))) << s << '\n' << sText.toStdString();
    }
  }
}

// The work-activity pay typed as 450 by the hour reaches the template as the number
// 450 and the shown text of its type; the type starts by the month at every opening.
TEST(REP_MZDDohodaForm, PayOfTheWorkActivityIsANumberWithItsType) {
  TDokumentyKlient k;
  const int n = k.Zamestnanec(S("Malá Eva"), {});
  bool bInit = false;
  const auto f = Otvor(aDohody[0], n, bInit);
  ASSERT_TRUE(bInit);
  EXPECT_EQ(f->cmbTypOdmeny->currentText(), S("brutto/mesiac"));
  ASSERT_TRUE(TKlavesnica::Zobraz(*f));
  TKlavesnica::Napis(f->Editor("edtOdmena"), S("450"), TKlavesnica::TOdchod::Tab);
  ASSERT_TRUE(TKlavesnica::Vyber(f->cmbTypOdmeny, S("brutto/hodina"), TKlavesnica::TOdchod::Tab));
  const QString sPdf = Pdf(k, *f);
  EXPECT_EQ(k.s.MessageTexts(), QStringList());
  const QVariant vOdmena = k.formulare.host.frxReport.Variable(S("ODMENA"));
  ASSERT_TRUE(vOdmena.canConvert<Currency>()) << vOdmena.typeName();
  EXPECT_EQ(vOdmena.value<Currency>(), Currency(450));
  EXPECT_EQ(k.Premenna("TYP_ODMENY"), S("brutto/hodina"));
  EXPECT_TRUE(PdfText(sPdf).simplified().contains(S("450,00 brutto/hodina"))) << PdfText(sPdf).toStdString();
}

// The end of a fixed term is typed beside "dobu určitú do", on the line "Dohoda sa
// uzatvára na", as the paper form has it, not as a field with a label of its own.
TEST(REP_MZDDohodaForm, EndOfTheTermBesideItsRadioButton) {
  TDokumentyKlient k;
  for (const auto& d : {aDohody[0], aDohody[2]}) {
    bool bInit = false;
    const auto f = Otvor(d, 0, bInit);
    ASSERT_TRUE(bInit) << d.sFormular;
    ASSERT_TRUE(TKlavesnica::Zobraz(*f));
    auto* pUrcita = qobject_cast<QRadioButton*>(f->Editor("rbtDobaUrcita"));
    QWidget* pKoniec = f->Editor("edtDobaUrcita");
    ASSERT_TRUE(pUrcita && pKoniec) << d.sFormular;
    EXPECT_EQ(TSYS_FormLayout::Stitok(pKoniec), nullptr) << d.sFormular;
    const QRect radio(pUrcita->mapTo(f.get(), QPoint()), pUrcita->size());
    const QRect koniec(pKoniec->mapTo(f.get(), QPoint()), pKoniec->size());
    EXPECT_GE(koniec.left(), radio.right()) << d.sFormular;
    EXPECT_TRUE(koniec.top() <= radio.center().y() && radio.center().y() <= koniec.bottom()) << d.sFormular;
  }
}
