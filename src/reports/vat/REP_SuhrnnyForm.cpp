/*
 * Builds the dialog of the EC sales list and routes its print and export by the working year. The
 * widgets hold the choices; MesiacOd and MesiacDo turn the period buttons into months, and Vykaz
 * joins them with the rows and the firm read through TREP_SuhrnnyUdaje into one plain structure.
 * The XML lines, the FDF files and the variables of the print before 2010 are made from that
 * structure, while Tlac hands open datasets to the report. These paths do their work inside a
 * callback passed to Spracuj.
 */
#include "reports/vat/REP_SuhrnnyForm.h"

#include "reports/vat/REP_SuhrnnyFdf.h"
#include "reports/vat/REP_SuhrnnyUdaje.h"
#include "reports/vat/REP_SuhrnnyXml.h"
#include "system/core/files/SYS_EDane.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

namespace {

// UTF-8 here, because the labels contain Slovak letters with diacritics.
QString S(const char* s) { return QString::fromUtf8(s); }

// A year text that is no number gives 0, which the comparisons below treat as a year before 2010.
int Rok() { return SYS_Global->sRok.toInt(); }

// The parent widget owns the box, so the returned pointer must not be deleted by the caller.
QComboBox* Zoznam(QWidget* pRodic, const char* sMeno, const QStringList& aPolozky = {}) {
  auto* p = new QComboBox(pRodic);
  p->setObjectName(QLatin1String(sMeno));
  p->addItems(aPolozky);
  return p;
}

} // namespace

TREP_SuhrnnyForm::TREP_SuhrnnyForm() {
  setObjectName(QStringLiteral("REP_SuhrnnyForm"));
  setWindowTitle(QStringLiteral("Súhrnný výkaz"));
  auto* g = new QGridLayout(PanelClient);
  int r = 0;
  g->addWidget(new QLabel(S("Druh priznania"), PanelClient), r, 0);
  // The position in this list is the kind number itself: Vykaz stores the index as nDruh, and the
  // FDF fields, the XML flags and the file name's letter test for 0, 1 and 2. Reordering the items
  // would change what is filed.
  cmbDPH_Druh = Zoznam(PanelClient, "cmbDPH_Druh", {S("riadne"), S("opravné"), S("dodatočné")});
  g->addWidget(cmbDPH_Druh, r++, 1);
  g->addWidget(new QLabel(S("Meno a priezvisko osoby"), PanelClient), r, 0);
  edtDPH_Osoba = new QLineEdit(PanelClient);
  edtDPH_Osoba->setObjectName(S("edtDPH_Osoba"));
  g->addWidget(edtDPH_Osoba, r++, 1, 1, 2);
  g->addWidget(new QLabel(S("Zostavená dňa"), PanelClient), r, 0);
  edtDPH_Zost = new QDateEdit(PanelClient);
  edtDPH_Zost->setObjectName(S("edtDPH_Zost"));
  edtDPH_Zost->setDisplayFormat(S("dd.MM.yyyy"));
  edtDPH_Zost->setCalendarPopup(true);
  g->addWidget(edtDPH_Zost, r++, 1);

  g->addWidget(new QLabel(S("Obdobie:"), PanelClient), r++, 0);
  // Keeps the five period buttons exclusive. MesiacOd relies on that, as it tests them one after
  // another and takes the fourth quarter when none of the others is checked.
  auto* pSkupina = new QButtonGroup(this);
  // Takes the member pointer by reference and sets it, so each button must pass through here
  // before the layout lines below use it.
  const auto volba = [&](QRadioButton*& p, const char* sMeno, const QString& sText) {
    p = new QRadioButton(sText, PanelClient);
    p->setObjectName(QLatin1String(sMeno));
    pSkupina->addButton(p);
  };
  volba(rbtSuhr1, "rbtSuhr1", S("1. štvrťrok"));
  volba(rbtSuhr2, "rbtSuhr2", S("2. štvrťrok"));
  volba(rbtSuhr3, "rbtSuhr3", S("3. štvrťrok"));
  volba(rbtSuhr4, "rbtSuhr4", S("4. štvrťrok"));
  volba(rbtMesiac, "rbtMesiac", S("Kalendárny mesiac"));
  g->addWidget(rbtSuhr1, r, 0);
  g->addWidget(rbtSuhr2, r++, 1);
  g->addWidget(rbtSuhr3, r, 0);
  g->addWidget(rbtSuhr4, r++, 1);
  g->addWidget(rbtMesiac, r, 0);
  cmbMesiac = Zoznam(PanelClient, "cmbMesiac");
  // MesiacOd reads the month as the index plus 1, so the entries have to stand in calendar order
  // from January.
  FillMesiace(cmbMesiac);
  g->addWidget(cmbMesiac, r++, 1);
  rbtSuhr1->setChecked(true);

  g->addWidget(new QLabel(S("1. Zoznam dokladov, ktoré patria do súhrnného výkazu v danom období "
                            "(Na obrazovku, Na tlačiareň)"),
                          PanelClient),
               r++, 0, 1, 3);
  g->addWidget(new QLabel(S("2. XML formát súhrnného výkazu pre elektronickú podateľňu (Export)"), PanelClient), r++,
               0, 1, 3);
  btnHR_Export = new QPushButton(S("Export ..."), PanelClient);
  btnHR_Export->setObjectName(S("btnHR_Export"));
  QFont font = btnHR_Export->font();
  font.setBold(true);
  btnHR_Export->setFont(font);
  connect(btnHR_Export, &QPushButton::clicked, this, [this] { btnHR_ExportClick(); });
  g->addWidget(new QLabel(S("Elektronický XML\nformát výkazu,\nposielanie cez eDane / portál FSSR"), PanelClient), r,
               0);
  g->addWidget(btnHR_Export, r, 1);
  g->addWidget(CreateEDane(PanelClient), r++, 2);
  // By now r is the row after the last one used; stretching that empty row takes up the spare
  // height and keeps the controls together at the top.
  g->setRowStretch(r, 1);
}

// The base class comes first and its refusal ends the start. The kind, the date and the month are
// then reset; the person's name and the period buttons are not touched here.
bool TREP_SuhrnnyForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  cmbDPH_Druh->setCurrentIndex(0);
  edtDPH_Zost->setDate(QDate::currentDate());
  cmbMesiac->setCurrentIndex(0);
  // The print to PDF fills the official form, the other outputs stay offered.
  bVisibleAll = true;
  return true;
}

// The same years as the last branch of FRun, the one leading to SpracujSuhrnnyVykaz, which fills
// the form. The two conditions have to change together.
bool TREP_SuhrnnyForm::FCreateFDF() { return Rok() >= 2010 && Rok() < 2020; }

bool TREP_SuhrnnyForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  if (Rok() >= 2020)
    SpracujSuhrnnyVykaz2020(false);
  else if (Rok() < 2010)
    TlacSuhrnnyVykaz2009();
  else
    SpracujSuhrnnyVykaz(false);
  return true;
}

// Splits the years at 2020 alone, unlike FRun: for 2009 the print uses the old form, but the
// export takes the "SVDPH-10" lines.
void TREP_SuhrnnyForm::btnHR_ExportClick() {
  if (Rok() < 2020)
    SpracujSuhrnnyVykaz(true);
  else
    SpracujSuhrnnyVykaz2020(true);
}

// A quarter gives its first month: 1, 4, 7 or 10.
int TREP_SuhrnnyForm::MesiacOd() const {
  if (rbtMesiac->isChecked())
    return cmbMesiac->currentIndex() + 1;
  return rbtSuhr1->isChecked() ? 1 : rbtSuhr2->isChecked() ? 4 : rbtSuhr3->isChecked() ? 7 : 10;
}

// Inclusive: the third quarter starts at 7 and ends at 9, and a single month ends where it starts.
int TREP_SuhrnnyForm::MesiacDo() const { return rbtMesiac->isChecked() ? MesiacOd() : MesiacOd() + 2; }

// The quarter is found from its first month: 7 gives (7 + 2) / 3 = 3.
QString TREP_SuhrnnyForm::ObdobieText() const {
  const QString sObdobie =
      rbtMesiac->isChecked() ? cmbMesiac->currentText() : QStringLiteral("%1. štvrťrok").arg((MesiacOd() + 2) / 3);
  return S("Obdobie: ") + sObdobie + u' ' + SYS_Global->sRok;
}

TREP_SuhrnnyVykaz TREP_SuhrnnyForm::Vykaz(bool bZDPH) const {
  TREP_SuhrnnyVykaz v;
  v.nRok = Rok();
  // One of the month and the quarter is set and the other stays 0; the writers of the files tell
  // the two cases apart by nMesiac > 0.
  v.nMesiac = rbtMesiac->isChecked() ? MesiacOd() : 0;
  v.nStvrtrok = rbtMesiac->isChecked() ? 0 : (MesiacOd() + 2) / 3;
  // A box with nothing selected has the index -1, which is taken as the regular kind.
  v.nDruh = qMax(0, cmbDPH_Druh->currentIndex());
  v.sOsoba = edtDPH_Osoba->text();
  v.dZostavena = edtDPH_Zost->date();
  // The total and the groups come from the same object, so both use the same months and the same
  // source of amounts, as chosen by bZDPH.
  const TREP_SuhrnnyUdaje u(v.nRok, MesiacOd(), MesiacDo(), bZDPH);
  v.nCelkom = u.Celkom();
  const auto pFirma = u.Firma();
  TREP_SuhrnnyUdaje::Firma(*pFirma, v);
  // The rows are copied into the list, so the dataset can close on return while the structure
  // lives on.
  const auto pSkupiny = u.Skupiny();
  v.aSkupiny = TREP_SuhrnnyUdaje::Skupiny(*pSkupiny);
  return v;
}

void TREP_SuhrnnyForm::Xml(const TREP_SuhrnnyVykaz& v, bool b2020) {
  // The last part joins the period and the kind letter: a corrective list for April 2024 gives
  // "2024M04_O".
  QString sSubor = XmlExportSubor(S("suhrnny"), TSYS_Hodiny::Dnes(), v.Obdobie() + u'_' + TREP_SuhrnnyXml::Druh(v.nDruh));
  // b2020 picks the lines and the form's name together; the two must belong to the same version.
  ExportXml(sSubor, b2020 ? TREP_SuhrnnyXml::Riadky2020(v) : TREP_SuhrnnyXml::Riadky2010(v),
            b2020 ? S("SVDPHv20") : S("SVDPH-10"), EDaneMode());
}

TSYS_FormularStrana TREP_SuhrnnyForm::Strana(const TREP_SuhrnnyVykaz& v) const {
  TSYS_FormularStrana s;
  s.sNazov = S("Súhrnný výkaz DPH");
  // The trim drops the blank left behind when the second name is empty.
  s.aHlavicka = {QStringList({v.sNazov, v.sNazov2}).join(u' ').trimmed(),
                 S("DIČ: %1   %2").arg(v.sDic, TSYS_FormularStrana::Adresa(v.sUlica, v.sCislo, v.sPsc, v.sObec)),
                 S("Obdobie: %1").arg(ObdobieText())};
  s.aStlpce = {S("Kód"), S("Hodnota")};
  for (qsizetype i = 0; i < v.aSkupiny.size(); ++i) {
    const TREP_SuhrnnaSkupina& g = v.aSkupiny[i];
    s.Riadok(QString::number(i + 1), g.sICDPH, {g.sKod, TREP_SuhrnnyXml::Suma(g.nZaklad)});
  }
  // The closing line shows the total of the query in Celkom, not a sum over the lines above it.
  return s.Riadok(QString(), S("Spolu"), {QString(), TREP_SuhrnnyXml::Suma(v.nCelkom)});
}

// The documents of the period under their groups, through the report host.
void TREP_SuhrnnyForm::Tlac() {
  const TREP_SuhrnnyUdaje u(Rok(), MesiacOd(), MesiacDo());
  // Declared outside the callback because the report receives bare pointers: the datasets have to
  // live until PrintReport returns.
  std::unique_ptr<TSYS_DataSet> pData, pDetail;
  PrintReport([&] {
    // Both datasets select the column "skupina", built by the same expression, which ties the
    // detail rows to their group.
    pData = u.Skupiny();
    pDetail = u.Detail();
    TSYS_Report& report = SYS_ReportForm->frxReport;
    SYS_ReportForm->LoadReport(S("suhrnny_detail_vykaz"));
    report.SetDataSet(S("Master Data"), pData.get());
    report.SetDataSet(S("Detail"), pDetail.get());
    SpolocnePremenne(report);
    report.SetVariable(S("OBDOBIE"), ObdobieText());
  });
}

void TREP_SuhrnnyForm::SpracujSuhrnnyVykaz2020(bool bXml) {
  Spracuj([&] { bXml ? Xml(Vykaz(false), true) : Tlac(); });
}

void TREP_SuhrnnyForm::SpracujSuhrnnyVykaz(bool bXml) {
  Spracuj([&] {
    // Tested before bCreatePDF, so an export gives XML whatever that flag holds.
    if (bXml) {
      Xml(Vykaz(false), false);
    } else if (bCreatePDF) {
      // Read once, so that both FDF files and the page from Strana show the same figures.
      const TREP_SuhrnnyVykaz v = Vykaz(false);
      const QString sPrvy = SYS_Global->sExePath + S("PDF/suhrnny1.pdf"), sDruhy = SYS_Global->sExePath + S("PDF/suhrnny2.pdf");
      TlacFormulara({{FdfSubor(S("suhrnny1_")), TREP_SuhrnnyFdf::Prvy(v, sPrvy), sPrvy},
                     {FdfSubor(S("suhrnny2_")), TREP_SuhrnnyFdf::Druhy(v, sDruhy), sDruhy}},
                    Strana(v));
    } else {
      Tlac();
    }
  });
}

void TREP_SuhrnnyForm::TlacSuhrnnyVykaz2009() {
  Spracuj([&] {
    // The flag is true here and in Vykaz below: the printed groups and the printed total both have
    // to come from the VAT records.
    const TREP_SuhrnnyUdaje u(Rok(), MesiacOd(), MesiacDo(), true);
    const TREP_SuhrnnyVykaz v = Vykaz(true);
    std::unique_ptr<TSYS_DataSet> pData;
    PrintReport([&] {
      pData = u.Skupiny();
      TSYS_Report& report = SYS_ReportForm->frxReport;
      SYS_ReportForm->LoadReport(S("suhrnny_vykaz"));
      report.SetDataSet(S("Master Data"), pData.get());
      SpolocnePremenne(report);
      // Shortens the text variables; the kind, the date, the sum and the page count are set
      // directly, to keep their own types.
      const auto text = [&report](const char* s, const QString& sHodnota) { report.SetVariable(S(s), sHodnota); };
      text("DIC", v.sDic);
      report.SetVariable(S("DRUH"), v.nDruh);
      // The form's field of the second quarter takes its value with a blank after it.
      const int nStvrtrok = v.nStvrtrok > 0 ? v.nStvrtrok : 4;
      text("STVRTROK", nStvrtrok == 2 ? S("2 ") : QString::number(nStvrtrok));
      text("ROK", SYS_Global->sRok);
      text("NAZOV", v.sNazov.toUpper());
      text("ULICA", v.sUlica.toUpper());
      text("CISLO", v.sCislo.toUpper());
      text("PSC", v.sPsc.toUpper());
      text("OBEC", v.sObec.toUpper());
      text("TELEFON1", TREP_SuhrnnyXml::Predcislie(v.sTelefon));
      text("TELEFON2", TREP_SuhrnnyXml::Cislo(v.sTelefon));
      text("MOBIL1", TREP_SuhrnnyXml::Predcislie(v.sMobil));
      text("MOBIL2", TREP_SuhrnnyXml::Cislo(v.sMobil));
      text("FAX1", QString());
      text("FAX2", QString());
      text("MENO", v.sOsoba.toUpper());
      report.SetVariable(S("ZOSTAVENA"), v.dZostavena);
      report.SetVariable(S("SUMA"), v.nCelkom.ToDouble());
      // 27 is the same page size as in the FDF files and the "SVDPH-10" XML.
      report.SetVariable(S("STRANY"), v.Strany(27));
      // The pictures of the form's two pages lie under the program folder.
      for (const auto& [sStrana, sObrazok] : {std::pair{"Page1", "images/suhrnny1.jpg"}, std::pair{"Page2", "images/suhrnny2.jpg"}})
        if (TSYS_ReportPage* p = report.FindPage(S(sStrana)))
          p->Background = SYS_Global->sExePath + S(sObrazok);
    });
  });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_SuhrnnyForm);
