/*
 * Collects the header of the annual tax statement in a dialog and writes the statement of the
 * working year, as a print from FRun or as e-filing XML from the export button. The year alone
 * decides the form, in FRun for the print and in Verzia for the export. Each path computes the
 * year's rows, fills the employee tables, shows a review form with the proposed sums, reads them
 * back and writes the result. The tables tblCast3, tblCast4 and tblCast5 are members filled before
 * the review and used after it. Exceptions caught on these paths are reported through SYS_Error.
 */
#include "reports/tax/REP_MZDHlasenieDanForm.h"

#include "reports/tax/MZD_HlasenieVstForm.h"
#include "reports/tax/MZD_HlasenieVstForm10.h"
#include "reports/tax/MZD_HlasenieVstForm12.h"
#include "reports/tax/MZD_HlasenieVstForm19.h"
#include "reports/tax/MZD_HlasenieVstForm23.h"
#include "reports/tax/REP_DanovyDialog.h"
#include "reports/tax/REP_MZDHlasenie2009Fdf.h"
#include "reports/tax/REP_MZDHlasenieDanCasti.h"
#include "reports/tax/REP_MZDHlasenieDanUdaje.h"
#include "reports/tax/REP_MZDHlasenieDanXml.h"
#include "reports/tax/REP_MZDPrehladMesVypocet.h"
#include "system/core/files/SYS_EDane.h"
#include "system/core/files/SYS_FdfSubor.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/datasets/SYS_Field.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/ui/dialogs/SYS_Teplomer.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/text/SYS_Format.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <iterator>
#include <limits>

namespace {

// Slovak captions and messages are UTF-8 literals, so they are converted explicitly to keep their
// diacritics.
QString S(const char* s) { return QString::fromUtf8(s); }

// Read anew at each call, so a change of the working year takes effect at the next print or
// export. A text that is no number gives 0, which counts as a year up to 2009 in FRun and takes
// the first row in Verzia.
int Rok() { return SYS_Global->sRok.toInt(); }

// The monthly statement's lines of a month added to the statement's rows: lines 0
// up to the tax after the set-offs (8 from 2019, 7 before, whose forms have no
// interest bonus), that tax again as the advances paid in the row after it, and
// lines A to F (the monthly statement's 9 to 14) from the statement's row A
// (nPismena) on.
void PripocitajMesiac(std::array<Currency, 100>& aRok, const TREP_MZDPrehladMesVypocet::TRiadky& r, int nPismena) {
  const int nDan = nPismena - 6;
  for (int n = 0; n <= nDan; ++n)
    aRok[n] += r[n];
  // The same amount goes into both rows, so the proposal treats the whole tax as paid; a
  // difference between them is worked out in Export.
  aRok[nDan + 1] += r[nDan];
  for (int n = 9; n <= 14; ++n)
    aRok[nPismena + n - 9] += r[n];
}

} // namespace

// Builds the header fields from top to bottom in the order of the Riadok calls. Values are not
// filled in here but in FInit.
TREP_MZDHlasenieDanForm::TREP_MZDHlasenieDanForm() {
  setObjectName(S("REP_MZDHlasenieDanForm"));
  setWindowTitle(S("Hlásenie o vyúčtovaní dane"));
  TREP_DanovyDialog::TRiadky riadky = TREP_DanovyDialog::TRiadky::Panel(PanelClient);
  edtHR_Urad = CreateTextEdit(PanelClient, "edtHR_Urad");
  riadky.Riadok("Daňový úrad", edtHR_Urad);
  // The index of the chosen item is what Hlavicka stores in nDruh and what StranaHlavicka turns
  // back into a text, so the order of these items has to stay the same in both places.
  cmbHR_Druh = CreateComboBox(PanelClient, "cmbHR_Druh", {S("hlásenie"), S("opravné hlásenie"), S("dodatočné hlásenie")});
  riadky.Riadok("Druh hlásenia", cmbHR_Druh);
  edtHR_Dodatocne = TREP_DanovyDialog::PrazdnyDatum(PanelClient, "edtHR_Dodatocne");
  riadky.Riadok("Dátum dod.", edtHR_Dodatocne);
  edtHR_Zuctovania = TREP_DanovyDialog::PrazdnyDatum(PanelClient, "edtHR_Zuctovania");
  riadky.Riadok("Dátum zúčt.", edtHR_Zuctovania);
  edtHR_Vypracoval = CreateTextEdit(PanelClient, "edtHR_Vypracoval");
  riadky.Riadok("Vypracoval", edtHR_Vypracoval);
  edtHR_Vypracovania = TREP_DanovyDialog::PrazdnyDatum(PanelClient, "edtHR_Vypracovania");
  riadky.Riadok("Dátum vypr.", edtHR_Vypracovania);
  riadky.Zamestnavatel("edtHR_", edtHR_Priezvisko, edtHR_Meno, edtHR_Titul, edtHR_Obchodne, edtHR_Forma);
  // The row after the last field takes the spare height, which keeps the fields together at the
  // top.
  riadky.g->setRowStretch(riadky.r, 1);

  btnExport = TREP_DanovyDialog::ExportBox(*this, riadky.pOkno, [this] { btnExportClick(); });
  cmbHR_Druh->setFocus();
  // The fields of tblCast3 have to exist before FillCast3 opens the table and appends to it.
  DefinujCast3();
}

// Proposes the header values. When the base class or the check of the organisation type refuses,
// it returns false before any field is filled.
bool TREP_MZDHlasenieDanForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka) || !KontrolaTypuOrganizacie())
    return false;
  cmbHR_Druh->setCurrentIndex(0);
  const QDate dDnes = TSYS_Hodiny::Dnes();
  const QDate dKoniecMarca(dDnes.year(), 3, 31);
  // The settlement date is today but at the latest 31 March of the current calendar year: on 10
  // February it is 10 February, on 15 June it is 31 March. The working year plays no part in it.
  edtHR_Zuctovania->setDate(dDnes > dKoniecMarca ? dKoniecMarca : dDnes);
  // Who prepared it: the user logged in, as the prints' SPRACOVAL says.
  edtHR_Vypracoval->setText(SYS_Global->sUserLogin);
  edtHR_Vypracovania->setDate(dDnes);
  // The office and the employer's data are only proposals from the company's settings. Hlavicka
  // reads the edits, so what the user types over them goes into the statement.
  edtHR_Urad->setText(SYS_Global->GetUdajFirmy(S("danovy_urad")));
  TREP_DanovyDialog::NaplnZamestnavatela(edtHR_Priezvisko, edtHR_Meno, edtHR_Titul, edtHR_Obchodne, edtHR_Forma);
  return true;
}

bool TREP_MZDHlasenieDanForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  return NavrhniOkraje(npHore, npVlavo, nbFixOkraj, 1);
}

// Runs the base class first and returns its result, whatever the print does afterwards; a failure
// of the print shows only in SYS_Error. Years up to 2009 have their own print, 2010 and 2011 share
// one, and from 2012 on only a message pointing to the export is given.
bool TREP_MZDHlasenieDanForm::FRun() {
  const bool bVysledok = TREP_ParamForm::FRun();
  if (Rok() <= 2009)
    PrintHlasenie2009();
  else if (Rok() >= 2012)
    SYS_Error->SetFail(S("Tlač výkazu od roku 2012 nie je podporovaná, na vytvorenie elektronického formátu a na "
                         "následnú tlač výkazu prosím používajte program eDane (tlačítko \"Export...\") !"));
  else
    PrintExportHlasenie2010(false);
  return bVysledok;
}

// Finds the export of a year by taking the first row that fits, so the rows have to stay in
// ascending order. A row with bPresne fits its own year only, any other row each year up to its
// own that no earlier row took. 2014 passes the exact rows of 2012 and 2013 and stops at 2016,
// 2019 stops at 2020, and a year after 2022 gets the last row. The table is static, so the
// returned reference stays valid.
const TREP_MZDHlasenieDanForm::TVerzia& TREP_MZDHlasenieDanForm::Verzia(int nRok) {
  static const TVerzia aVerzie[] = {
      {2011, false, "Hlasenie-10", &TREP_MZDHlasenieDanForm::ExportHlasenie2010},
      {2012, true, "Hlasenie-12", &TREP_MZDHlasenieDanForm::ExportHlasenie2012},
      {2013, true, "HLASENIEv13", &TREP_MZDHlasenieDanForm::ExportHlasenie2013},
      {2016, false, "HLASENIEv14", &TREP_MZDHlasenieDanForm::ExportHlasenie2014},
      {2017, true, "HLASENIEv14", &TREP_MZDHlasenieDanForm::ExportHlasenie2017},
      {2018, true, "HLASENIEv18", &TREP_MZDHlasenieDanForm::ExportHlasenie2018},
      {2020, false, "HLASENIEv19", &TREP_MZDHlasenieDanForm::ExportHlasenie2019},
      {2021, false, "HLASENIEv21", &TREP_MZDHlasenieDanForm::ExportHlasenie2021},
      {2022, false, "HLASENIEv22", &TREP_MZDHlasenieDanForm::ExportHlasenie2022},
      {std::numeric_limits<int>::max(), false, "HLASENIEv23", &TREP_MZDHlasenieDanForm::ExportHlasenie2023},
  };
  for (const TVerzia& v : aVerzie)
    if (v.bPresne ? nRok == v.nRok : nRok <= v.nRok)
      return v;
  return aVerzie[std::size(aVerzie) - 1];
}

// Calls the export of the working year through the member pointer in its row of Verzia.
void TREP_MZDHlasenieDanForm::btnExportClick() {
  (this->*Verzia(Rok()).fZapis)();
}

// May be called only from within a catch block, because the text comes from the exception being
// handled. The exception ends here: the filling method returns normally, and a caller learns of
// the failure from SYS_Error alone.
void TREP_MZDHlasenieDanForm::ChybaPrilohy() {
  SYS_Error->SetFail(S("Chyba pri generovaní prílohy, chybové hlásenie: \r\r") +
                     ExceptionText(std::current_exception()));
}

// The list is cleared before the read, so a failed read leaves it empty and does not keep the
// employees of an earlier export.
void TREP_MZDHlasenieDanForm::FillCast4() {
  tblCast4.clear();
  try {
    tblCast4 = TREP_MZDHlasenieDanCasti::Cast4(Rok());
  } catch (...) {
    ChybaPrilohy();
  }
}

// Works like FillCast4, with the settlements that were carried out. The two reads are separate, so
// a failure in one part does not keep the other from being filled.
void TREP_MZDHlasenieDanForm::FillCast5() {
  tblCast5.clear();
  try {
    tblCast5 = TREP_MZDHlasenieDanCasti::Cast5(Rok());
  } catch (...) {
    ChybaPrilohy();
  }
}

// Appends the employee's finished block of lines to aRiadky. It adds to what is already there, so
// a second call for the same employee and list would repeat the block; Export takes care to avoid
// that.
void TREP_MZDHlasenieDanForm::AddZoznamDeti(int nPracovnik, QStringList& aRiadky) {
  if (nPracovnik == 0)
    return;
  try {
    // Read once an export; a failed read is reported once and lists nobody's children.
    if (!bDeti) {
      // Set before the read, so that an exception does not lead to a new attempt and a new message
      // for each further employee.
      bDeti = true;
      aDeti = TREP_MZDHlasenieDanCasti::ZoznamyDeti(Rok());
    }
    // value() gives an empty list for an employee without an entry and does not insert one.
    aRiadky << aDeti.value(nPracovnik);
  } catch (...) {
    SYS_Error->SetFail(S("Chyba pri generovaní zoznamu detí, chybové hlásenie: \r\r") +
                       ExceptionText(std::current_exception()));
  }
}

// Gathers the header from the company's data and the dialog as it stands at the moment of the
// call. bUcet asks for the bank account too, which Export passes as the version's bPreplatok; the
// prints do without it.
TREP_MZDHlasenieDanUdaje TREP_MZDHlasenieDanForm::Hlavicka(bool bUcet) const {
  TREP_MZDHlasenieDanUdaje u;
  // Assigns only the base part of the record. It comes first, so the values taken from the dialog
  // below are the ones that remain.
  static_cast<TREP_DanovyDialog::TFirma&>(u) = TREP_DanovyDialog::Firma(Rok());
  u.nRok = Rok();
  u.nDruh = cmbHR_Druh->currentIndex();
  u.dDodatocne = TREP_DanovyDialog::Datum(edtHR_Dodatocne);
  u.dZuctovania = TREP_DanovyDialog::Datum(edtHR_Zuctovania);
  u.dVypracovania = TREP_DanovyDialog::Datum(edtHR_Vypracovania);
  u.sUrad = edtHR_Urad->text();
  u.sPriezvisko = edtHR_Priezvisko->text();
  u.sMeno = edtHR_Meno->text();
  u.sTitul = edtHR_Titul->text();
  u.sObchodne = edtHR_Obchodne->text();
  u.sForma = edtHR_Forma->text();
  u.sVypracoval = edtHR_Vypracoval->text();
  if (!bUcet)
    return u;
  auto qUcet = CreateQuery();
  qUcet->SQL = QStringList{S("SELECT iban FROM ksz.mzd_konfig_prikaz WHERE rok = :rok")};
  qUcet->SetParam(S("rok"), Rok());
  qUcet->Open();
  // A year without a configuration row gives an empty account and is no error.
  u.sIban = qUcet->IsEmpty() ? QString() : qUcet->FieldByName("iban").AsString();
  return u;
}

// This and the following methods each join one XML layout with a review form that has its rows.
// The review form is created for a single export and outlives the call of Export, which holds it
// by reference.
void TREP_MZDHlasenieDanForm::ExportHlasenie2023() {
  TMZD_HlasenieVstForm23 f;
  Export(TREP_MZDHlasenieDanXml::v23, f);
}

// The layouts of 2019, 2021 and 2022 differ in the XML but share one review form.
void TREP_MZDHlasenieDanForm::ExportHlasenie2022() {
  TMZD_HlasenieVstForm19 f;
  Export(TREP_MZDHlasenieDanXml::v22, f);
}

void TREP_MZDHlasenieDanForm::ExportHlasenie2021() {
  TMZD_HlasenieVstForm19 f;
  Export(TREP_MZDHlasenieDanXml::v21, f);
}

void TREP_MZDHlasenieDanForm::ExportHlasenie2019() {
  TMZD_HlasenieVstForm19 f;
  Export(TREP_MZDHlasenieDanXml::v19, f);
}

// The layouts from 2012 to 2018 are all reviewed in the same form, TMZD_HlasenieVstForm12.
void TREP_MZDHlasenieDanForm::ExportHlasenie2018() {
  TMZD_HlasenieVstForm12 f;
  Export(TREP_MZDHlasenieDanXml::v18, f);
}

void TREP_MZDHlasenieDanForm::ExportHlasenie2017() {
  TMZD_HlasenieVstForm12 f;
  Export(TREP_MZDHlasenieDanXml::v17, f);
}

void TREP_MZDHlasenieDanForm::ExportHlasenie2013() {
  TMZD_HlasenieVstForm12 f;
  Export(TREP_MZDHlasenieDanXml::v13, f);
}

void TREP_MZDHlasenieDanForm::ExportHlasenie2012() {
  TMZD_HlasenieVstForm12 f;
  Export(TREP_MZDHlasenieDanXml::v12, f);
}

// Serves 2014, 2015 and 2016, the years that fall to the row of 2016 in Verzia.
void TREP_MZDHlasenieDanForm::ExportHlasenie2014() {
  TMZD_HlasenieVstForm12 f;
  Export(TREP_MZDHlasenieDanXml::v14, f);
}

// Common way of the print and the export of this form; they part only after the review. The sums
// and employees are read before the form opens, so the employee table is not affected by what the
// user changes in it.
void TREP_MZDHlasenieDanForm::PrintExportHlasenie2010(bool bXML) {
  try {
    TREP_MZDHlasenie2010::THlasenie h;
    TMZD_HlasenieVstForm10 f;
    {
      // The block ends before the review form is shown, which takes the wait cursor away while the
      // user works in it.
      const TSYS_WaitCursor kurzor;
      // Without the payday in the payroll configuration nothing is computed; the exception goes to
      // the handler below and is reported there.
      if (GetMzdyVarS(S("DENVYP")).trimmed().isEmpty())
        throw EKolmar(S("Nie je vyplnený deň výplaty v konfigurácií miezd !"));
      h.u = Hlavicka(false);
      const std::array<Currency, 26> aSpolu = TREP_MZDHlasenie2010::Riadky(TREP_MZDHlasenie2010::Sumy(Rok()));
      // The form itself says which rows it shows. The same list is used for filling and for
      // reading back, so a row missing from it would not get into aVstup.
      for (int n : f.Riadky())
        f.NastavSumu(n, aSpolu[n]);
      // A statement without its employees is not written (nor printed); only this
      // filling's own failure counts, not one reported earlier in the session.
      bool bChyba = false;
      {
        // RunFailed has to be asked while the nested run is still open, which is why the answer is
        // kept in a variable declared outside the block.
        const TSYS_Error::TNestedRun beh(*SYS_Error);
        FillCast3();
        bChyba = SYS_Error->RunFailed();
      }
      if (bChyba)
        return;
      // Gathers what the form needs from the employee rows: the total income in row 0, the number
      // of employees with a bonus and the number with a premium. An amount of exactly zero does
      // not count.
      for (tblCast3.First(); !tblCast3.Eof(); tblCast3.Next()) {
        h.aVstup[0] += tblCast3.FieldByName("PRIJEM").AsCurrency();
        h.nZamBon += tblCast3.FieldByName("BONUS").AsCurrency() > Currency() ? 1 : 0;
        h.nZamPrem += tblCast3.FieldByName("PREMIA").AsCurrency() > Currency() ? 1 : 0;
      }
      h.nZam = tblCast3.RecordCount();
    }
    // However the form is closed, the statement goes on with what it holds.
    f.exec();
    // From here on the reviewed sums replace the computed ones, also where the user changed a row
    // so that it no longer agrees with the others.
    for (int n : f.Riadky())
      h.aVstup[n] = f.Suma(n);
    const TSYS_WaitCursor kurzor;
    if (!bXML) {
      Tlac2010(h);
      return;
    }
    QString sSubor = XmlExportSubor(S("hlasenie"), TSYS_Hodiny::Dnes());
    ExportXml(sSubor, TREP_MZDHlasenie2010::Xml(h, tblCast3), QLatin1String(Verzia(Rok()).sKod), EDaneMode());
  } catch (...) {
    SYS_Error->SetFail(FailText(S("Chyba pri vytváraní zostavy !"), ExceptionText(std::current_exception())));
  }
}

// Prepares the FDF of the main form, one FDF for each group of attachment pages, and a plain page
// layout with the same data, and hands them all to TlacFormulara.
void TREP_MZDHlasenieDanForm::Tlac2010(const TREP_MZDHlasenie2010::THlasenie& h) {
  const QString sPdf = SYS_Global->sExePath + S("PDF/");
  const QString sHlasenie = sPdf + S("hlasenie10_1.pdf"), sPriloha = sPdf + S("hlasenie10_2.pdf");
  QList<TFdf> aFdf{{FdfSubor(S("hlasenie10_1_")),
                    TREP_MZDHlasenie2009Fdf::Hlasenie2010(h, sHlasenie, TSYS_FdfSubor::IdFormulara(sHlasenie)),
                    sHlasenie}};
  // Takes off the last four characters so that the page number can be put before the extension;
  // ".fdf" is added again when the file is appended to the list. One base name keeps the
  // attachments of a print together.
  const QString sCas = FdfSubor(S("hlasenie10_2_")).chopped(4);
  // The prefix given here and the first page number make up the name of the copied form below.
  // Both have to be built the same way, or an attachment would refer to a file that does not
  // exist.
  for (const auto& p : TREP_MZDHlasenie2009Fdf::Prilohy2010(tblCast3, h.u.sDic, sPdf + S("hlasenie10_2_"),
                                                            TSYS_FdfSubor::IdFormulara(sPriloha))) {
    // Where the blank form is not installed the copy is left out and the print goes on.
    if (QFileInfo(sPriloha).isFile())
      KopiaFormulara(sPriloha, sPdf + S("hlasenie10_2_%1.pdf").arg(p.nPrvaStrana));
    aFdf.append({sCas + QString::number(p.nPrvaStrana) + S(".fdf"), p.aObsah, sPriloha});
  }
  TlacFormulara(aFdf, Strana2010(h));
}

// Replaces sKopia by a new copy of the form. Neither QFile::copy nor QFile::rename overwrites an
// existing file, so a leftover temporary file and the old copy have to be removed first.
void TREP_MZDHlasenieDanForm::KopiaFormulara(const QString& sFormular, const QString& sKopia) {
  // Copied under a name of its own first, so that a failed copy leaves an older one whole.
  const QString sDocasny = sKopia + S(".tmp");
  QFile::remove(sDocasny);
  // The conditions run from left to right and stop at the first failure, so the old copy is
  // removed only after the new one is complete under its temporary name.
  if (!QFile::copy(sFormular, sDocasny) || (QFile::exists(sKopia) && !QFile::remove(sKopia)) ||
      !QFile::rename(sDocasny, sKopia)) {
    QFile::remove(sDocasny);
    // Ends the whole print, as the callers catch it and report it.
    throw EKolmar(S("Súbor \"%1\" sa nepodarilo vytvoriť !").arg(sKopia));
  }
}

// Lays out the statement as plain lines with the same sums the form gets: the income, the rows in
// four parts, the counts and the employee list.
TSYS_FormularStrana TREP_MZDHlasenieDanForm::Strana2010(const TREP_MZDHlasenie2010::THlasenie& h) {
  TSYS_FormularStrana s = StranaHlavicka(h.u);
  const auto suma = [](const Currency& c) { return FormatCurr(S("#,##0.00"), c); };
  const auto& a = h.aVstup;
  s.Riadok(S("00"), S("Úhrn príjmov"), {suma(a[0])});
  const char* const aCasti[] = {"I. časť", "II. časť", "III. časť", "IV. časť"};
  // First row of each part; a part ends before the start of the next, the last one at 26. The
  // second part is therefore rows 11 and 12. Rows below 18 are labelled with two digits, those
  // from 18 on with letters, so 18 is A, 22 is E and 25 is H.
  const int aOd[] = {1, 11, 13, 18};
  for (int c = 0; c < 4; ++c) {
    s.Riadok(QString(), S(aCasti[c]), {});
    for (int n = aOd[c]; n < (c < 3 ? aOd[c + 1] : 26); ++n)
      s.Riadok(n < 18 ? S("%1").arg(n, 2, 10, QLatin1Char('0')) : QString(QChar(u'A' + n - 18)), QString(),
               {suma(a[n])});
  }
  s.Riadok(QString(), S("Zamestnanci: %1, strany prílohy: %2").arg(h.nZam).arg(h.Strany()), {});
  s.Riadok(QString(), S("S bonusom: %1, s prémiou: %2").arg(h.nZamBon).arg(h.nZamPrem), {});
  ZamestnanciCast3(s);
  return s;
}

// Common way of the exports from 2012 on; the version v decides the row numbers, the account, the
// children lists and the way of the set-off, and f is the review form with matching rows. Every
// change of u.aRiadky has to come before the form is filled or after it is read back.
void TREP_MZDHlasenieDanForm::Export(const TREP_MZDHlasenieDanXml::TVerzia& v, TMZD_HlasenieVstZaklad& f) {
  try {
    TREP_MZDHlasenieDanUdaje u;
    {
      const TSYS_WaitCursor kurzor;
      if (GetMzdyVarS(S("DENVYP")).trimmed().isEmpty())
        throw EKolmar(S("Nie je vyplnený deň výplaty v konfigurácií miezd !"));
      u = Hlavicka(v.bPreplatok);
      // Each month's bonus, premium and interest bonus are set against that month's
      // tax only; the year is the sum of the months.
      const int p = v.nPismena, nDan = p - 6;
      const QList<TREP_MZDPrehladMesVypocet::TSumy> aSumy = TREP_MZDPrehladMesVypocet::Sumy(u.nRok, 1, 12);
      // The two ways give different results. With tax 100 and bonus 150 in one month and tax 100
      // without a bonus in the next, 100 can be set off month by month, but 150 against the tax of
      // the year.
      if (v.bRocne) {
        // The form of 2012 sets the bonus and the premium off against the year's tax.
        TREP_MZDPrehladMesVypocet::TSumy r{};
        // Adds up the fields one by one, so a sum that is not listed here stays zero in the yearly
        // calculation.
        for (const TREP_MZDPrehladMesVypocet::TSumy& s : aSumy) {
          r.nPrijem += s.nPrijem;
          r.nDan += s.nDan;
          r.nS470 += s.nS470;
          r.nBonus += s.nBonus;
          r.nS473 += s.nS473;
          r.nS472 += s.nS472;
          r.nS474 += s.nS474;
        }
        PripocitajMesiac(u.aRiadky, TREP_MZDPrehladMesVypocet::Riadky(r, false, true), p);
      } else
        for (const TREP_MZDPrehladMesVypocet::TSumy& s : aSumy)
          PripocitajMesiac(u.aRiadky, TREP_MZDPrehladMesVypocet::Riadky(s, p == 14), p);
      // Splits the difference of the two tax rows by its sign, so at most one of the target rows
      // is not zero. With letters from row 14 on, 900 in row 8 and 1000 in row 9 give 100 in row
      // 10 and 0 in row 11.
      const Currency d = u.aRiadky[nDan] - u.aRiadky[nDan + 1];
      u.aRiadky[nDan + 2] = d < Currency() ? -d : Currency();
      u.aRiadky[nDan + 3] = d > Currency() ? d : Currency();
      for (int n : f.Riadky())
        f.NastavSumu(n, u.aRiadky[n]);
      FillCast4();
      FillCast5();
    }
    // However the form is closed, the export goes on with what it holds.
    f.exec();
    // Only the rows the form shows are read back; the others keep the computed values.
    for (int n : f.Riadky())
      u.aRiadky[n] = f.Suma(n);
    const TSYS_WaitCursor kurzor;
    u.aCast4 = tblCast4;
    u.aCast5 = tblCast5;
    // Makes the first call of AddZoznamDeti read the lists again, since the working year or the
    // data may have changed since the last export.
    bDeti = false;
    if (v.bDeti) {
      for (const auto& r : tblCast4)
        AddZoznamDeti(r.PRACOVNIK, u.aDeti[r.PRACOVNIK]);
      // The index operator creates an entry even for an employee without children, so contains()
      // tells whether the employee was already handled. An employee with two settlement rows gets
      // the children once.
      for (const auto& r : tblCast5)
        if (!u.aDeti.contains(r.PRACOVNIK))
          AddZoznamDeti(r.PRACOVNIK, u.aDeti[r.PRACOVNIK]);
    }
    QString sSubor = XmlExportSubor(S("hlasenie"), TSYS_Hodiny::Dnes());
    ExportXml(sSubor, TREP_MZDHlasenieDanXml::Riadky(u, v), QLatin1String(v.sKod), EDaneMode());
  } catch (...) {
    SYS_Error->SetFail(FailText(S("Chyba pri vytváraní zostavy !"), ExceptionText(std::current_exception())));
  }
}

// Defines the working table of part III. PridajCast3 fills its fields, and the summaries, the XML
// and the prints read them by name, so a renamed field has to be changed in all these places.
void TREP_MZDHlasenieDanForm::DefinujCast3() {
  const auto pole = [this](const char* s, TFieldType n, int nDlzka = 0) { tblCast3.AddField(S(s), n, nDlzka); };
  pole("RODNE_CISLO", TFieldType::String, 11);
  pole("CELY_NAZOV", TFieldType::String, 200);
  pole("PRIJEM", TFieldType::Currency);
  pole("MESIACE", TFieldType::String, 50);
  // DETI is a number of children but is stored as Currency like the amounts beside it.
  for (const char* s : {"ZAKLAD", "PREDDAVKY", "BONUS", "DETI"})
    pole(s, TFieldType::Currency);
  pole("STAT", TFieldType::String, 30);
  pole("DATUM_NARODENIA", TFieldType::DateTime);
  for (const char* s : {"PRIEZVISKO", "MENO", "ULICA"})
    pole(s, TFieldType::String, 50);
  pole("PSC", TFieldType::String, 10);
  pole("OBEC", TFieldType::String, 50);
  pole("CISLO", TFieldType::String, 20);
  // Holds the birth date also where DATUM_NARODENIA is left without one because of the state code
  // 001.
  pole("DATUM_NAR_ZOBR", TFieldType::DateTime);
  for (int m = 1; m <= 12; ++m)
    tblCast3.AddField(S("MES%1").arg(m), TFieldType::Integer);
  // N and A are the two boxes for the settlement; each row has an "X" in exactly one of them.
  pole("N", TFieldType::String, 1);
  pole("A", TFieldType::String, 1);
  pole("PREMIA", TFieldType::Currency);
  // Comes last, after all fields are defined.
  tblCast3.CreateDataSet();
}

// Fills tblCast3 for the working year and leaves it on its first row. An exception is reported and
// not passed on, and rows posted before it stay in the table, so the callers ask SYS_Error before
// they use it.
void TREP_MZDHlasenieDanForm::FillCast3() {
  const TSYS_Teplomer teplomer(S("Zostava ..."));
  TSYS_Teplomer::Pozicia(10);
  // PridajCast3 only appends, so each filling begins by closing and reopening the table.
  tblCast3.Close();
  tblCast3.Open();
  try {
    const auto q = TREP_MZDHlasenieDanCasti::Cast3(Rok());
    const int n = q->RecordCount();
    for (int i = 1; !q->Eof(); q->Next(), ++i) {
      TSYS_Teplomer::Pozicia(0, 100, i, n);
      PridajCast3(*q);
    }
  } catch (...) {
    // An exception between Append and Post leaves a row half filled; it is dropped here before the
    // table is moved to its first row.
    if (tblCast3.State() != TDataSetState::Browse)
      tblCast3.Cancel();
    ChybaPrilohy();
  }
  tblCast3.First();
}

// Copies the current row of the query into a new row of tblCast3 and computes the income, the base
// and the texts on the way.
void TREP_MZDHlasenieDanForm::PridajCast3(const TSYS_DataSet& q) {
  const auto text = [&q](const char* s) { return q.FieldByName(S(s)).AsString(); };
  const auto suma = [&q](const char* s) { return q.FieldByName(S(s)).AsCurrency(); };
  const auto nastav = [this](const char* s) -> TSYS_Field& { return tblCast3.FieldByName(S(s)); };
  tblCast3.Append();
  nastav("RODNE_CISLO").SetAsString(text("rodne_cislo"));
  nastav("CELY_NAZOV").SetAsString(text("priezvisko") + u' ' + text("meno") + S(", ") + text("ulica") + u' ' +
                                   text("cislo") + S(", ") + text("psc") + u' ' + text("obec"));
  const Currency nPrijem = suma("brutto") + suma("doc");
  nastav("PRIJEM").SetAsCurrency(nPrijem);
  // Bit 0 stands for January and goes to MES1. A value of 2049 has bits 0 and 11 set and marks
  // January and December.
  const int nMesiace = q.FieldByName(S("mesiace")).AsInteger();
  std::array<bool, 12> aMesiace{};
  for (int m = 0; m < 12; ++m) {
    aMesiace[m] = nMesiace & (1 << m);
    tblCast3.FieldByName(S("MES%1").arg(m + 1)).SetAsInteger(aMesiace[m] ? 1 : 0);
  }
  nastav("MESIACE").SetAsString(GetMesiaceText(aMesiace));
  // The smaller of the two contribution sums is deducted. With an income of 1000, own funds of 134
  // and counted contributions of 120 the base is 880.
  nastav("ZAKLAD").SetAsCurrency(nPrijem - std::min(suma("fondy_zam"), suma("fondy")));
  nastav("PREDDAVKY").SetAsCurrency(suma("dan"));
  nastav("BONUS").SetAsCurrency(suma("bondan"));
  nastav("DETI").SetAsCurrency(suma("deti"));
  nastav("STAT").SetAsString(text("stat"));
  nastav("DATUM_NARODENIA").SetValue(q.FieldByName(S("datum_nar")).AsDate());
  // These six fields differ from the columns of the query only in letter case, so one name serves
  // for both.
  for (const char* s : {"PRIEZVISKO", "MENO", "ULICA", "PSC", "OBEC", "CISLO"})
    nastav(s).SetAsString(q.FieldByName(S(s).toLower()).AsString());
  nastav("DATUM_NAR_ZOBR").SetValue(q.FieldByName(S("datum_nar_zobr")).AsDate());
  const bool bVykonane = q.FieldByName(S("vykonane")).AsBoolean();
  nastav("N").SetAsString(bVykonane ? QString() : S("X"));
  nastav("A").SetAsString(bVykonane ? S("X") : QString());
  nastav("PREMIA").SetAsCurrency(suma("premia"));
  tblCast3.Post();
}

namespace {

// The monthly sums of the print up to 2009 by source and month: 1 the tax, 2 the
// deductions of wage type "470", 3 the tax bonus, 4 the tax returned of December
// of the year before (as month 0), 5 that of the months 1 to 11 of the year.
const char* const sMesacne2009 =
    "SELECT 1 AS zdroj, v.mesiac, coalesce(sum(v.dan), 0) AS suma FROM ksz.mzd_vypocet v "
    "  JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu WHERE s.rok = :rok GROUP BY v.mesiac "
    "UNION ALL SELECT 2, zh.mesiac, coalesce(sum(zp.suma), 0) FROM ksz.mzd_zrazky_polozka zp "
    "  JOIN ksz.mzd_zrazky_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu "
    "  JOIN ksz.subjekty s ON s.cislo_subjektu = zh.cislo_subjektu "
    "  JOIN ksz.subjekty sdm ON sdm.cislo_subjektu = zp.dm "
    "  WHERE s.rok = :rok AND sdm.refer = '470' AND coalesce(zp.suma, 0) <> 0 GROUP BY zh.mesiac "
    "UNION ALL SELECT 3, v.mesiac, coalesce(sum(v.bondan), 0) FROM ksz.mzd_vypocet v "
    "  JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu WHERE s.rok = :rok GROUP BY v.mesiac "
    "UNION ALL SELECT 4, 0, coalesce(sum(v.zvldan), 0) FROM ksz.mzd_vypocet v "
    "  JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu WHERE s.rok = :rok - 1 AND v.mesiac = 12 "
    "UNION ALL SELECT 5, v.mesiac, coalesce(sum(v.zvldan), 0) FROM ksz.mzd_vypocet v "
    "  JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu WHERE s.rok = :rok AND v.mesiac BETWEEN 1 AND 11 "
    "  GROUP BY v.mesiac";

using TMesacne2009 = std::array<std::array<Currency, 13>, 16>; // [row][month 1 to 12]

// The proposal of the review rows 0 to 15 month by month.
TMesacne2009 Navrh2009(int nRok) {
  // Sources 1 to 5 of the statement are put into a table by month, and the rows are computed from
  // it in an order where each uses only rows already set.
  auto q = CreateQuery();
  q->SQL = QStringList{QString::fromUtf8(sMesacne2009)};
  q->SetParam(QStringLiteral("rok"), nRok);
  q->Open();
  std::array<std::array<Currency, 13>, 6> z{}; // [source][month], December before as month 0 of source 4
  for (q->First(); !q->Eof(); q->Next()) {
    const int nZdroj = q->FieldByName("zdroj").AsInteger(), m = q->FieldByName("mesiac").AsInteger();
    // Guards the month index, as the months come from stored data; the source number is a constant
    // of the statement.
    if (m >= 0 && m <= 12)
      z[nZdroj][m] = q->FieldByName("suma").AsCurrency();
  }
  // Starts with zeros. Row 3 is not proposed and stays zero, but it is part of the sum in row 4.
  TMesacne2009 r{};
  const Currency nula;
  for (int m = 1; m <= 12; ++m) {
    const Currency b = z[3][m];
    r[1][m] = z[1][m];
    r[2][m] = z[2][m];
    r[4][m] = r[1][m] + r[2][m] + r[3][m];
    // The bonus is covered by the month's tax as far as that goes, and a negative tax covers
    // nothing. With 100 tax, -20 of deductions and a bonus of 100, row 4 is 80, so 80 is set off,
    // row 0 keeps 20, row 5 is -80 and row 6 is 0.
    const Currency nZapocet = std::min(std::max(r[4][m], nula), b);
    r[0][m] = b - nZapocet;
    r[5][m] = -nZapocet;
    r[6][m] = r[4][m] + r[5][m];
    r[7][m] = r[6][m];
    // This tax is taken from the month before: January uses December of the year before, kept as
    // month 0 of source 4, and February uses January.
    r[8][m] = m == 1 ? z[4][0] : z[5][m - 1];
    // The bonus left in row 0 is set against this second tax. Continuing with 20 left and 50 in
    // row 8, row 9 is -20 and row 10 is 30.
    r[9][m] = -std::min(r[0][m], r[8][m]);
    r[10][m] = r[8][m] + r[9][m];
    r[11][m] = r[10][m];
    r[12][m] = b;
    // The same bonus is measured against both taxes together: 80 and 50 cover the whole 100, so
    // row 14 is 0.
    r[13][m] = std::min(std::max(r[4][m] + r[8][m], nula), b);
    r[14][m] = r[12][m] - r[13][m];
  }
  // Filled only in the last month of each quarter with the uncovered bonus of its three months;
  // March adds up January to March. The other months stay zero.
  for (int m = 3; m <= 12; m += 3)
    r[15][m] = r[14][m - 2] + r[14][m - 1] + r[14][m];
  return r;
}

} // namespace

// Prints the statement of the years up to 2009. Here the review goes by months, so the year's sums
// are added up only after the form is closed.
void TREP_MZDHlasenieDanForm::PrintHlasenie2009() {
  try {
    TREP_MZDHlasenie2009Fdf::THlasenie h;
    TMZD_HlasenieVstForm f;
    const int nMesiac = SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac).trimmed().toInt();
    {
      const TSYS_WaitCursor kurzor;
      if (GetMzdyVarS(S("DENVYP")).trimmed().isEmpty())
        throw EKolmar(S("Nie je vyplnený deň výplaty v konfigurácií miezd !"));
      const TMesacne2009 navrh = Navrh2009(Rok());
      // The form asks by month and row, while the table is indexed by row and month. Rows outside
      // the proposal are answered with zero.
      f.NaplnDoMesiaca(nMesiac, [&navrh](int m, int r) { return r >= 0 && r <= 15 ? navrh[r][m] : Currency(); });
      FillCast3();
      if (SYS_Error->Failed())
        return;
      for (tblCast3.First(); !tblCast3.Eof(); tblCast3.Next()) {
        if (tblCast3.FieldByName("BONUS").AsCurrency() > Currency())
          ++h.nBonus;
        h.aSucty[0] += tblCast3.FieldByName("PRIJEM").AsCurrency();
      }
      h.nZamestnancov = tblCast3.RecordCount();
      h.nStran = TREP_MZDHlasenie2009Fdf::Strany(h.nZamestnancov);
      // Widens the form to at most 1160 pixels, or to the screen width less 5 on a narrower
      // screen. Without a known screen it keeps its own size.
      if (const QScreen* p = QGuiApplication::primaryScreen())
        f.setGeometry(3, f.y(), std::min(p->geometry().width() - 5, 1160), f.height());
    }
    // However the form is closed, the print goes on with what it holds.
    f.exec();
    const TSYS_WaitCursor kurzor;
    NaplnHlavicku2009(h);
    // Only the months shown in the form are added. Row 0 is left out because aSucty[0] already
    // holds the total income of the employees.
    for (int m = 1; m <= 12; ++m)
      if (f.Zobrazeny(m))
        for (int r = 1; r <= 15; ++r)
          h.aSucty[r] += f.Suma(m, r);
    // These three values are entered for the whole year and do not come from the monthly table.
    h.nHR10 = f.edtHR10->Value();
    h.nHR11 = f.edtHR11->Value();
    h.nHRE = f.edtHRE->Value();
    const QString sPdf = SYS_Global->sExePath + S("PDF/");
    const QString sHlasenie = sPdf + S("hlasenie09_1.pdf"), sPriloha = sPdf + S("hlasenie09_2.pdf");
    QList<TFdf> aFdf{{FdfSubor(S("hlasenie09_1_")), TREP_MZDHlasenie2009Fdf::Hlasenie(h, sHlasenie), sHlasenie}};
    const QString sCas = FdfSubor(S("hlasenie09_2_")).chopped(4);
    for (const auto& p : TREP_MZDHlasenie2009Fdf::Prilohy(tblCast3, h.u.sDic, sPdf + S("hlasenie09_2_"))) {
      // Each attachment file names a copy of the attachment form of its own, as a
      // viewer of the FDF needs it; the copy only where the form is at hand, which
      // the program fills itself. Without it the statement prints on our own layout.
      if (QFileInfo(sPriloha).isFile())
        KopiaFormulara(sPriloha, sPdf + S("hlasenie09_2_%1.pdf").arg(p.nPrvaStrana));
      aFdf.append({sCas + QString::number(p.nPrvaStrana) + S(".fdf"), p.aObsah, sPriloha});
    }
    TlacFormulara(aFdf, Strana2009(h));
  } catch (...) {
    SYS_Error->SetFail(FailText(S("Chyba pri vytváraní zostavy !"), ExceptionText(std::current_exception())));
  }
}

// Plain layout of the statement up to 2009. The printed row numbers are not the indexes of aSucty
// throughout, so each part has its own shift.
TSYS_FormularStrana TREP_MZDHlasenieDanForm::Strana2009(const TREP_MZDHlasenie2009Fdf::THlasenie& h) {
  TSYS_FormularStrana s = StranaHlavicka(h.u);
  const auto suma = [](const Currency& c) { return FormatCurr(S("#,##0.00"), c); };
  const auto T = [&h](int n) { return h.aSucty[n]; };
  s.Riadok(QString(), S("I. časť"), {});
  for (int n = 0; n <= 7; ++n)
    s.Riadok(S("%1").arg(n, 2, 10, QLatin1Char('0')), QString(), {suma(T(n))});
  // Rows 08 and 09 show the difference of rows 7 and 6 by its direction, and at most one is not
  // zero: 500 in row 6 and 480 in row 7 give 0 and 20.
  s.Riadok(S("08"), QString(), {suma(T(7) > T(6) ? T(7) - T(6) : Currency())});
  s.Riadok(S("09"), QString(), {suma(T(6) > T(7) ? T(6) - T(7) : Currency())});
  s.Riadok(QString(), S("II. časť"), {});
  s.Riadok(S("10"), QString(), {suma(h.nHR10)});
  s.Riadok(S("11"), QString(), {suma(h.nHR11)});
  s.Riadok(QString(), S("III. časť"), {});
  // Rows 12 to 15 come from the sums 8 to 11, and the letters A to D below from the sums 12 to 15.
  for (int n = 12; n <= 15; ++n)
    s.Riadok(QString::number(n), QString(), {suma(T(n - 4))});
  s.Riadok(QString(), S("IV. časť"), {});
  for (int n = 0; n < 4; ++n)
    s.Riadok(QString(QChar(u'A' + n)), QString(), {suma(T(12 + n))});
  s.Riadok(S("E"), QString(), {suma(h.nHRE)});
  s.Riadok(QString(), S("Zamestnanci: %1, strany prílohy: %2, s bonusom: %3")
                          .arg(h.nZamestnancov)
                          .arg(h.nStran)
                          .arg(h.nBonus),
           {});
  ZamestnanciCast3(s);
  return s;
}

// Builds the part common to both plain layouts: the title, the employer, the address, the year and
// the column captions.
TSYS_FormularStrana TREP_MZDHlasenieDanForm::StranaHlavicka(const TREP_MZDHlasenieDanUdaje& u) const {
  TSYS_FormularStrana s;
  s.sNazov = windowTitle();
  QString sZamestnavatel = u.sObchodne;
  // Without a business name the person's name is used; simplified() removes the extra spaces that
  // an empty part leaves.
  if (sZamestnavatel.isEmpty())
    sZamestnavatel = QStringList({u.sPriezvisko, u.sMeno, u.sTitul}).join(u' ').simplified();
  const QStringList aDruhy{S("hlásenie"), S("opravné hlásenie"), S("dodatočné hlásenie")};
  // value() gives an empty text when no kind is selected, where direct indexing would be out of
  // range.
  s.aHlavicka = {sZamestnavatel,
                 S("DIČ: %1   %2").arg(u.sDic, TSYS_FormularStrana::Adresa(u.sUlica, u.sCislo, u.sPsc, u.sObec)),
                 S("Rok: %1   %2").arg(u.nRok).arg(aDruhy.value(u.nDruh))};
  // Summary rows fill only the first of these columns, employee rows all four in this order.
  s.aStlpce = {S("Suma / príjem"), S("Základ dane"), S("Preddavky"), S("Daňový bonus")};
  return s;
}

// Appends the numbered employee list to the page. It moves through the shared table and sets it
// back to the first row at the end.
void TREP_MZDHlasenieDanForm::ZamestnanciCast3(TSYS_FormularStrana& s) {
  const auto suma = [](const Currency& c) { return FormatCurr(S("#,##0.00"), c); };
  s.Riadok(QString(), S("Príloha: zamestnanci"), {});
  int i = 0;
  for (tblCast3.First(); !tblCast3.Eof(); tblCast3.Next())
    s.Riadok(QString::number(++i),
             S("%1 %2, %3").arg(tblCast3.FieldByName("PRIEZVISKO").AsString(), tblCast3.FieldByName("MENO").AsString(),
                                tblCast3.FieldByName("RODNE_CISLO").AsString()),
             {suma(tblCast3.FieldByName("PRIJEM").AsCurrency()), suma(tblCast3.FieldByName("ZAKLAD").AsCurrency()),
              suma(tblCast3.FieldByName("PREDDAVKY").AsCurrency()), suma(tblCast3.FieldByName("BONUS").AsCurrency())});
  tblCast3.First();
}

// Completes the header with the tax office and the fax number, which this form keeps in fields of
// its own beside the common header.
void TREP_MZDHlasenieDanForm::NaplnHlavicku2009(TREP_MZDHlasenie2009Fdf::THlasenie& h) const {
  h.u = Hlavicka(false);
  h.sUrad = edtHR_Urad->text();
  h.sFax = SYS_Global->GetUdajFirmy(S("fax"));
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDHlasenieDanForm);
