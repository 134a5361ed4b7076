/*
 * Takes a monthly tax statement from the dialog through a review form to an XML file or, for 2012
 * and before, also to print. FRun and btnExportClick choose by the working year, and every writer
 * ends in the template Export. One TREP_MZDPrehladMesUdaje travels through it: Hlavicka starts it,
 * the computation adds lines and quarter sums, Napln and NaplnZiadost copy them into the review
 * form, Precitaj and PrecitajZiadost copy the form back. The order matters, because what is read
 * back replaces the computed amounts and is what gets written. The type of the review form picks
 * the overloads at compile time.
 */
#include "reports/tax/REP_MZDPrehladMesForm.h"

#include "payroll/setup/MZD_DenVyplaty.h"
#include "reports/tax/REP_MZDPrehladMesFdf.h"
#include "reports/tax/MZD_PrehladMesVstForm12.h"
#include "reports/tax/MZD_PrehladMesVstForm16.h"
#include "reports/tax/MZD_PrehladMesVstForm19.h"
#include "reports/tax/MZD_PrehladMesVstForm24.h"
#include "reports/tax/REP_DanovyDialog.h"
#include "reports/tax/REP_MZDPrehladMesUdaje.h"
#include "reports/tax/REP_MZDPrehladMesVypocet.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/files/SYS_EDane.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/text/SYS_Format.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Text that is not a number gives 0, which the callers treat as a year up to 2012.
int Rok() { return SYS_Global->sRok.toInt(); }

// Outside the last month of a quarter the review form's request part is closed.
void Zatvor(const TMZD_PrehladMesVstZaklad& f, bool bOtvorena) {
  // Only closes, never opens: with bOtvorena the widgets stay as the form built them. A disabled
  // widget keeps its value, so PrecitajZiadost still reads the closed part.
  if (!bOtvorena)
    for (QWidget* p : f.Ziadost())
      p->setEnabled(false);
}

} // namespace

TREP_MZDPrehladMesForm::TREP_MZDPrehladMesForm() {
  setObjectName(S("REP_MZDPrehladMesForm"));
  setWindowTitle(S("Prehľad o príjmoch zo závislej činnosti (mesačný)"));
  TREP_DanovyDialog::TRiadky riadky = TREP_DanovyDialog::TRiadky::Panel(PanelClient);
  edtUrad = CreateTextEdit(PanelClient, "edtUrad");
  riadky.Riadok("Daňový úrad", edtUrad);
  // The order of the items counts: Hlavicka takes index 1 as the corrective statement.
  cmbDruh = CreateComboBox(PanelClient, "cmbDruh", {S("riadny"), S("opravný")});
  riadky.Riadok("Druh prehľadu", cmbDruh);
  // Stays empty until FInit fills in the months.
  cmbMesiac = CreateComboBox(PanelClient, "cmbMesiac", {});
  riadky.Riadok("Mesiac", cmbMesiac);
  edtDatum = TREP_DanovyDialog::PrazdnyDatum(PanelClient, "edtDatum");
  riadky.Riadok("Dátum", edtDatum);
  edtDatumOpr = TREP_DanovyDialog::PrazdnyDatum(PanelClient, "edtDatumOpr");
  riadky.Riadok("Dátum opravného", edtDatumOpr);
  riadky.Zamestnavatel("edt", edtPriezvisko, edtMeno, edtTitul, edtObchodne, edtForma);
  edtVyhotovil = CreateTextEdit(PanelClient, "edtVyhotovil");
  riadky.Riadok("Vyhotovil", edtVyhotovil);
  riadky.g->setRowStretch(riadky.r, 1);

  btnExport = TREP_DanovyDialog::ExportBox(*this, riadky.pOkno, [this] { btnExportClick(); });
  cmbDruh->setFocus();
}

bool TREP_MZDPrehladMesForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka) || !KontrolaTypuOrganizacie())
    return false;
  // The month is checked before any field is filled, so a bad value leaves the dialog as it was
  // and only sets the failure.
  const QString sMesiac = SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac);
  bool bCislo = false;
  const int nMesiac = sMesiac.toInt(&bCislo);
  if (!bCislo) {
    SYS_Error->SetFail(S("'%1' nie je platné celé číslo").arg(sMesiac));
    return false;
  }
  // The months must be in the list before one is selected, since an index set on an empty combo
  // box selects nothing.
  FillMesiace(cmbMesiac);
  cmbDruh->setCurrentIndex(0);
  // Months above 12 are shown as December: 13 gives index 11, while 3 gives index 2. Hlavicka adds
  // the one back.
  cmbMesiac->setCurrentIndex(nMesiac >= 13 ? 11 : nMesiac - 1);
  edtUrad->setText(SYS_Global->GetUdajFirmy(S("danovy_urad")));
  TREP_DanovyDialog::NaplnZamestnavatela(edtPriezvisko, edtMeno, edtTitul, edtObchodne, edtForma);
  edtDatum->setDate(TSYS_Hodiny::Dnes());
  // Who prepared it: the user logged in, as the prints' SPRACOVAL says.
  edtVyhotovil->setText(SYS_Global->sUserLogin);
  return true;
}

// The base class's result is returned whatever becomes of the print; a failure of the print or an
// unsupported year is reported through SYS_Error alone.
bool TREP_MZDPrehladMesForm::FRun() {
  const bool bVysledok = TREP_ParamForm::FRun();
  if (Rok() > 2012)
    SYS_Error->SetFail(S("Tlač výkazu od roku 2013 nie je podporovaná, na vytvorenie elektronického formátu a na "
                         "následnú tlač výkazu prosím používajte program eDane (tlačítko \"Export...\") !"));
  else
    PrintExportPrehlad2012(false);
  return bVysledok;
}

// The limits rise, so each test needs only its upper year: 2017 fails the first two and reaches
// the writer of 2016. A new form version needs its own branch before the last else, which takes
// every later year.
void TREP_MZDPrehladMesForm::btnExportClick() {
  const int nRok = Rok();
  if (nRok <= 2012)
    PrintExportPrehlad2012(true);
  else if (nRok <= 2015)
    ExportPrehlad2013();
  else if (nRok <= 2018)
    ExportPrehlad2016();
  else if (nRok <= 2023)
    ExportPrehlad2019();
  else if (nRok <= 2025)
    ExportPrehlad2024();
  else
    ExportPrehlad2026();
}

TREP_MZDPrehladMesUdaje TREP_MZDPrehladMesForm::Hlavicka() const {
  TREP_MZDPrehladMesUdaje u;
  // Assigns only the base part of u, the firm's data; the members of the derived struct keep their
  // defaults until they are set below.
  static_cast<TREP_DanovyDialog::TFirma&>(u) = TREP_DanovyDialog::Firma(Rok());
  u.bOpravny = cmbDruh->currentIndex() == 1;
  u.dOpravny = TREP_DanovyDialog::Datum(edtDatumOpr);
  // The list counts from 0 and the statement from 1; with nothing selected, index -1 gives month
  // 0.
  u.nMesiac = cmbMesiac->currentIndex() + 1;
  u.nRok = Rok();
  u.sPriezvisko = edtPriezvisko->text();
  u.sMeno = edtMeno->text();
  u.sTitul = edtTitul->text();
  u.sObchodne = edtObchodne->text();
  u.sForma = edtForma->text();
  u.sUrad = edtUrad->text();
  u.sVyhotovil = edtVyhotovil->text();
  u.dVyhotovenie = TREP_DanovyDialog::Datum(edtDatum);
  return u;
}

// F is the review form and v the file version; the two are chosen separately, so versions can
// share a form. The outer try covers the whole run, so a failure at any step ends as a message and
// no exception reaches the button's handler.
template <class F>
void TREP_MZDPrehladMesForm::Export(const TREP_MZDPrehladMesXml::TVerzia& v, bool bTlac) {
  try {
    TREP_MZDPrehladMesUdaje u;
    {
      // The inner block limits the wait cursor to the computation, so it is gone before the review
      // form waits for the user.
      const TSYS_WaitCursor kurzor;
      u = Hlavicka();
      // Needed only for the payment date below, but tested first, so a missing setting stops the
      // run before the sums are read.
      const QString sDenVyp = GetMzdyVarS(S("DENVYP"));
      if (sDenVyp.trimmed().isEmpty())
        throw EKolmar(S("Nie je vyplnený deň výplaty v konfigurácií miezd !"));
      // The lines shown are the chosen month's; the quarter sums add up every
      // month of the quarter up to it: the second one the bonus on paid interest's
      // from 2019, the employee premium's before.
      const bool bUroky = v.nTvar == TREP_MZDPrehladMesXml::TVerzia::TTvar::Od2019;
      const bool b2012 = v.nTvar == TREP_MZDPrehladMesXml::TVerzia::TTvar::V12;
      // The first month comes from whole-number division: for May (5 + 2) / 3 * 3 - 2 = 4, so
      // April and May are read; for December it gives 10. Sumy returns the months in rising order,
      // and so the last pass leaves the chosen month's lines in aRiadky.
      for (const TREP_MZDPrehladMesVypocet::TSumy& s :
           TREP_MZDPrehladMesVypocet::Sumy(u.nRok, (u.nMesiac + 2) / 3 * 3 - 2, u.nMesiac)) {
        u.aRiadky = TREP_MZDPrehladMesVypocet::Riadky(s, bUroky, b2012);
        // Line C is the bonus the tax could not cover. Unpaid amounts of 10, 0 and 5 in January to
        // March give 15 in March. Line F goes to one of two sums by version, and the other stays
        // zero.
        u.nBonus += u.aRiadky[TREP_MZDPrehladMesVypocet::nRiadokC];
        (bUroky ? u.nUrok : u.nPremium) += u.aRiadky[TREP_MZDPrehladMesVypocet::nRiadokF];
      }
      u.dDatum01 = TMZD_DenVyplaty::NasledujuciMesiac(sDenVyp, u.nRok, u.nMesiac);
    }
    F f;
    Napln(f, u);
    // Only months 3, 6, 9 and 12 leave no remainder, so only they open the request part.
    NaplnZiadost(f, u, u.nMesiac % 3 == 0);
    // However the form is closed, the export goes on with what it holds.
    f.exec();
    // The form is a local object, so its widgets can still be read after it has closed.
    Precitaj(f, u);
    PrecitajZiadost(f, u);
    const TSYS_WaitCursor kurzor;
    if (v.nTvar == TREP_MZDPrehladMesXml::TVerzia::TTvar::V12) {
      // Without all of part V no statement is written.
      try {
        u.aCast5 = TREP_MZDPrehladMesCast5::NacitajCast5(u.nRok, u.nMesiac);
      } catch (...) {
        // Handled here and left by return, so the failure keeps this message and does not reach
        // the general one of the outer handler.
        SYS_Error->SetFail(S("Chyba pri generovaní prílohy, chybové hlásenie: \r\r") +
                           ExceptionText(std::current_exception()));
        return;
      }
    }
    if (bTlac) {
      Tlac2012(u);
      return;
    }
    QString sSubor = XmlExportSubor(QLatin1String(v.sSubor), TSYS_Hodiny::Dnes());
    ExportXml(sSubor, TREP_MZDPrehladMesXml::Riadky(u, v), QLatin1String(v.sKod), EDaneMode());
  } catch (...) {
    SYS_Error->SetFail(FailText(S("Chyba pri vytváraní zostavy !"), ExceptionText(std::current_exception())));
  }
}

// Shares the review form of 2024; only the version differs. That form has no overload of its own
// for the requests, so it goes through the one taking its base class.
void TREP_MZDPrehladMesForm::ExportPrehlad2026() { Export<TMZD_PrehladMesVstForm24>(TREP_MZDPrehladMesXml::v26); }

void TREP_MZDPrehladMesForm::ExportPrehlad2024() { Export<TMZD_PrehladMesVstForm24>(TREP_MZDPrehladMesXml::v24); }

void TREP_MZDPrehladMesForm::ExportPrehlad2019() { Export<TMZD_PrehladMesVstForm19>(TREP_MZDPrehladMesXml::v19); }

void TREP_MZDPrehladMesForm::ExportPrehlad2016() { Export<TMZD_PrehladMesVstForm16>(TREP_MZDPrehladMesXml::v16); }

// Shares the review form of 2012, and so its request fields, but not its part V: Export reads the
// employees only for the shape V12.
void TREP_MZDPrehladMesForm::ExportPrehlad2013() { Export<TMZD_PrehladMesVstForm12>(TREP_MZDPrehladMesXml::v13); }

void TREP_MZDPrehladMesForm::PrintExportPrehlad2012(bool bExport) {
  // The flag is turned round: Export asks whether to print, the caller says whether to export.
  Export<TMZD_PrehladMesVstForm12>(TREP_MZDPrehladMesXml::v12, !bExport);
}

void TREP_MZDPrehladMesForm::Tlac2012(const TREP_MZDPrehladMesUdaje& u) {
  const QString sPdf = SYS_Global->sExePath + S("PDF/");
  const QString sPrva = sPdf + S("prehlad12_1.pdf"), sStrany = sPdf + S("prehlad12_2.pdf"),
                sPotvrdenie = sPdf + S("prehlad12_pot.pdf");
  // The list is built in the order of the statement: first page, employee pages, closing page.
  QList<TFdf> aFdf{{FdfSubor(S("prehlad12_1_")), TREP_MZDPrehladMesFdf::PrvaStrana(u, sPrva), sPrva}};
  const int nStran = TREP_MZDPrehladMesXml::StranyCast5(u.aCast5.size());
  // nPrva is the first page of each file: 33 pages give two files, starting at pages 1 and 31, the
  // second with three pages.
  for (int nPrva = 1; nPrva <= nStran; nPrva += TREP_MZDPrehladMesFdf::nStranSuboru) {
    // Each file names a copy of the page form of its own, as a viewer of the FDF
    // needs it. The copy is made only where the page form is at hand: without it
    // the statement prints on our own layout, and the program fills the page form
    // itself, not the copy.
    const QString sKopia = sPdf + S("prehlad12_2_%1.pdf").arg(nPrva);
    if (QFileInfo(sStrany).isFile()) {
      // QFile::copy does not overwrite, so a copy left by an earlier print must go first. One that
      // cannot be removed stops the print.
      if (QFile::exists(sKopia) && !QFile::remove(sKopia))
        throw EKolmar(S("Súbor %1 sa nedá prepísať !").arg(sKopia));
      if (!QFile::copy(sStrany, sKopia))
        throw EKolmar(S("Formulár %1 sa nedá skopírovať !").arg(sStrany));
    }
    // The last four characters, the extension, are cut off to put the first page's number before
    // it, which keeps the names of several files apart.
    aFdf.append({FdfSubor(S("prehlad12_2_")).chopped(4) + QString::number(nPrva) + S(".fdf"),
                 TREP_MZDPrehladMesFdf::Zamestnanci(u, nPrva, sKopia), sStrany});
  }
  aFdf.append({FdfSubor(S("prehlad12_pot_")), TREP_MZDPrehladMesFdf::Potvrdenie(u, sPotvrdenie), sPotvrdenie});
  TlacFormulara(aFdf, Strana2012(u));
}

TSYS_FormularStrana TREP_MZDPrehladMesForm::Strana2012(const TREP_MZDPrehladMesUdaje& u) const {
  TSYS_FormularStrana s;
  s.sNazov = windowTitle();
  QString sZamestnavatel = u.sObchodne;
  // A company name wins; without one the person's name is used. simplified() removes the spaces
  // that an empty part, such as a missing title, leaves behind.
  if (sZamestnavatel.isEmpty())
    sZamestnavatel = QStringList({u.sPriezvisko, u.sMeno, u.sTitul}).join(u' ').simplified();
  s.aHlavicka = {sZamestnavatel,
                 S("DIČ: %1   %2").arg(u.sDic, TSYS_FormularStrana::Adresa(u.sUlica, u.sCislo, u.sPsc, u.sObec)),
                 S("Obdobie: %1/%2   %3")
                     .arg(u.nMesiac, 2, 10, QLatin1Char('0'))
                     .arg(u.nRok)
                     .arg(u.bOpravny ? S("opravný") : S("riadny"))};
  s.aStlpce = {S("Suma / príjem"), S("Poistné"), S("Preddavky"), S("Daňový bonus")};
  const auto suma = [](const Currency& c) { return FormatCurr(S("#,##0.00"), c); };
  s.Riadok(QString(), S("I. časť"), {});
  for (int n = 0; n <= 8; ++n)
    s.Riadok(QString::number(n), QString(), {suma(u.aRiadky[n])});
  s.Riadok(QString(), S("II. časť"), {});
  // Index 9 becomes A and index 14 becomes F, the lettering of part II.
  for (int n = 9; n <= 14; ++n)
    s.Riadok(QString(QChar(u'A' + n - 9)), QString(), {suma(u.aRiadky[n])});
  s.Riadok(QString(), S("III. Žiadosť o daňový bonus"), {suma(u.nBonus)});
  s.Riadok(QString(), S("IV. Žiadosť o zamestnaneckú prémiu"), {suma(u.nPremium)});
  s.Riadok(QString(), S("V. Zamestnanci"), {});
  for (qsizetype i = 0; i < u.aCast5.size(); ++i) {
    const TREP_PrehladCast5Riadok& z = u.aCast5[i];
    // Both kinds of premium are added into one amount and both bonuses into another, to fit the
    // four columns.
    s.Riadok(QString::number(i + 1), S("%1 %2, %3").arg(z.sPriezvisko, z.sMeno, z.sRodneCislo),
             {suma(z.nPrijem), suma(z.nPoistSp + z.nPoistZp), suma(z.nPreddavky), suma(z.nBonusA + z.nBonusB)});
  }
  return s;
}

void TREP_MZDPrehladMesForm::Napln(TMZD_PrehladMesVstZaklad& f, const TREP_MZDPrehladMesUdaje& u) {
  for (int n = 0; n < int(u.aRiadky.size()); ++n)
    f.NastavSumu(n, u.aRiadky[n]);
  // Every date row starts with the same payment date; Precitaj reads rows 1 and 8 separately, so
  // the user may make them differ.
  for (int n : f.RiadkyDatumov())
    f.NastavDatum(n, u.dDatum01);
  // The suffix is added to the form's existing title, which works because Export builds a new form
  // for each run.
  f.setWindowTitle(f.windowTitle() + S(" (mesiac: ") + GetNazovMesiaca(u.nMesiac) + u')');
}

void TREP_MZDPrehladMesForm::NaplnZiadost(TMZD_PrehladMesVstForm19& f, const TREP_MZDPrehladMesUdaje& u,
                                          bool bOtvorena) {
  // The sums are handed over even when the part is closed, and before the boxes, whose ticks are
  // decided from them. A zero or negative sum leaves its box unticked.
  f.nBonus = u.nBonus;
  f.nPremium = u.nPremium;
  f.nUrok = u.nUrok;
  Zatvor(f, bOtvorena);
  if (!bOtvorena)
    return;
  f.chkZiadostB->setChecked(f.nBonus > Currency());
  f.chkZiadostP->setChecked(f.nPremium > Currency());
  f.chkZiadostU->setChecked(f.nUrok > Currency());
}

void TREP_MZDPrehladMesForm::NaplnZiadost(TMZD_PrehladMesVstForm16& f, const TREP_MZDPrehladMesUdaje& u,
                                          bool bOtvorena) {
  // This form has no request for the interest bonus, whose sum stays zero in these years.
  f.nBonus = u.nBonus;
  f.nPremium = u.nPremium;
  Zatvor(f, bOtvorena);
  if (!bOtvorena)
    return;
  f.chkZiadostB->setChecked(f.nBonus > Currency());
  f.chkZiadostP->setChecked(f.nPremium > Currency());
}

void TREP_MZDPrehladMesForm::NaplnZiadost(TMZD_PrehladMesVstForm12& f, const TREP_MZDPrehladMesUdaje& u,
                                          bool bOtvorena) {
  // The premium is asked for the year before: a statement of 2014 names 2013. The quarter is that
  // of the month, so November gives (11 + 2) / 3 = 4.
  f.sRok = QString::number(u.nRok - 1);
  f.sStvrtrok = QString::number((u.nMesiac + 2) / 3);
  f.nBonus = u.nBonus;
  f.nPremium = u.nPremium;
  Zatvor(f, bOtvorena);
  if (!bOtvorena)
    return;
  f.chkZiadost->setChecked(f.nBonus > Currency());
  f.chkZiadostP->setChecked(f.nPremium > Currency());
}

void TREP_MZDPrehladMesForm::Precitaj(const TMZD_PrehladMesVstZaklad& f, TREP_MZDPrehladMesUdaje& u) {
  // Every line is taken back, those of part II included, so changes made in the form replace the
  // computed amounts.
  for (int n = 0; n < int(u.aRiadky.size()); ++n)
    u.aRiadky[n] = f.Suma(n);
  u.dDatum01 = f.Datum(1);
  u.dDatum08 = f.Datum(8);
  if (f.cmbMesiac01a) {
    u.nMesiac01a = f.cmbMesiac01a->currentIndex() + 1;
    u.nRok01a = f.edtRok01a->text().toInt();
    u.nSuma01a = f.edtSuma01a->Value();
    u.bPostup08b = f.chkPostup08b->isChecked();
  }
}

void TREP_MZDPrehladMesForm::PrecitajZiadost(const TMZD_PrehladMesVstForm19& f, TREP_MZDPrehladMesUdaje& u) {
  // The form's difference fields replace the quarter sums that were handed to it, in closed months
  // as well.
  u.nBonus = f.edtRozdielB->Value();
  u.nPremium = f.edtRozdielP->Value();
  u.nUrok = f.edtRozdielU->Value();
  u.bZiadostB = f.chkZiadostB->isChecked();
  u.bZiadostP = f.chkZiadostP->isChecked();
  u.bZiadostU = f.chkZiadostU->isChecked();
  u.bPoukazka = f.chkPoukazka->isChecked();
  u.bUcet = f.chkUcet->isChecked();
  u.sIban = f.edtIBAN->text();
}

void TREP_MZDPrehladMesForm::PrecitajZiadost(const TMZD_PrehladMesVstForm16& f, TREP_MZDPrehladMesUdaje& u) {
  // nUrok and bZiadostU are not touched here, so they keep the zero and false they had before the
  // review.
  u.nBonus = f.edtRozdielB->Value();
  u.nPremium = f.edtRozdielP->Value();
  u.bZiadostB = f.chkZiadostB->isChecked();
  u.bZiadostP = f.chkZiadostP->isChecked();
  u.bPoukazka = f.chkPoukazka->isChecked();
  u.bUcet = f.chkUcet->isChecked();
  u.sPredcislie = f.edtPredcislie->text();
  u.sUcet = f.edtUcet->text();
  u.sBanka = f.edtBanka->text();
  u.sIban = f.edtIBAN->text();
}

void TREP_MZDPrehladMesForm::PrecitajZiadost(const TMZD_PrehladMesVstForm12& f, TREP_MZDPrehladMesUdaje& u) {
  // The bonus and the premium are two separate requests here, each with its own way of payment and
  // account; the members ending in P belong to the premium.
  u.nBonus = f.edtRozdielBonus->Value();
  u.nPremium = f.edtRozdielPremium->Value();
  u.bZiadostB = f.chkZiadost->isChecked();
  u.sStvrtrok = f.edtStvrtrok->text();
  u.bPoukazka = f.chkPoukazka->isChecked();
  u.bUcet = f.chkUcet->isChecked();
  u.sUcet = f.edtUcet->text();
  u.sBanka = f.edtBanka->text();
  u.bZiadostP = f.chkZiadostP->isChecked();
  u.sRokP = f.edtRok->text();
  u.bPoukazkaP = f.chkPoukazkaP->isChecked();
  u.bUcetP = f.chkUcetP->isChecked();
  u.sUcetP = f.edtUcetP->text();
  u.sBankaP = f.edtBankaP->text();
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDPrehladMesForm);
