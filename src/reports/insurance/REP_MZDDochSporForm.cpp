/*
 * Lets the user pick a pension company and a month, then prints the contribution listing or writes
 * the same rows as an XML statement. FInit must run first, since it fills the company list and
 * sets the month that Mesiac and Poistovna later read from the two combo boxes. FRun and Exportuj
 * both get their rows from Zoznam, so the print and the file come from one query. Exportuj then
 * hands those rows to Riadky, which turns them into lines without touching the disk, and writes
 * the result. Failures while the companies load or the file is made end up in SYS_Error.
 */
#include "reports/insurance/REP_MZDDochSporForm.h"

#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/files/SYS_XmlRiadky.h"
#include "system/core/files/SYS_ZipArchiv.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportObject.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The literals hold Slovak letters with diacritics, so they are decoded as UTF-8 rather than taken
// as Latin-1.
QString S(const char* s) { return QString::fromUtf8(s); }

// The payslips of the month with the employee's own contribution to the company,
// the year, the month and the company bound.
const QString sZoznam = QStringLiteral(
    "SELECT rtrim(subzakl.refer) AS refer, subzakl.nazov, "
    "substr(z.rodne_cislo, 1, 6) || '/' || substr(z.rodne_cislo, 7, 4) AS rodne_cislo, v.mzda_p, v.fond_doc, "
    "v.fond_doc_pod, coalesce(v.fond_doc, 0) + coalesce(v.fond_doc_pod, 0) AS spolu, "
    "rtrim(subdoch.refer) AS dochod_poist_refer, subdoch.nazov AS dochod_poist_nazov, z.meno, z.priezvisko, "
    "z.rodne_cislo AS rodne_cislo_2, mh.dds_cislo_zmluvy FROM ksz.mzd_vypocet v "
    "LEFT JOIN ksz.subjekty subdoch ON subdoch.cislo_subjektu = v.dochod_poist "
    "LEFT JOIN ksz.subjekty subzakl ON subzakl.cislo_subjektu = v.pracovnik "
    "LEFT JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = v.pracovnik "
    "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
    "LEFT JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.pracovnik = v.pracovnik "
    "WHERE coalesce(v.fond_doc, 0) <> 0 AND s.rok = :rok AND v.mesiac = :mesiac AND v.dochod_poist = :ddp "
    "ORDER BY subdoch.refer, subzakl.refer");

// The payroll month of the working year (13 once December is closed).
int MzdyMesiac() { return SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac).toInt(); }

// Reads from the dataset's current row. A null pointer or a dataset without rows gives an empty
// string, so Riadky can write its header without checking each source first.
QString Hodnota(TSYS_DataSet* p, const char* sPole) {
  return p && !p->IsEmpty() ? p->FieldByName(S(sPole)).AsString().trimmed() : QString();
}

} // namespace

TREP_MZDDochSporForm::TREP_MZDDochSporForm() {
  setObjectName(S("REP_MZDDochSporForm"));
  setWindowTitle(S("Dôchodkové sporenie"));
  cmbZostava = CreateComboBox(PanelClient, "cmbZostava", {});
  cmbZostava->setMinimumWidth(300);
  cmbDo = CreateComboBox(PanelClient, "cmbDo", {});
  FillMesiace(cmbDo);
  edtKontakt = CreateTextEdit(PanelClient, "edtKontakt");
  chkBezMzdy = CreateCheckBox(PanelClient, "chkBezMzdy", S("bez hrubej mzdy"));
  btnExport = new QPushButton(S("Export ..."), PanelClient);
  btnExport->setObjectName(S("btnExport"));
  // Enter in a field moves on; it never writes the file.
  btnExport->setAutoDefault(false);
  auto* pMriezka = new QGridLayout;
  pMriezka->addWidget(new QLabel(S("DDS"), PanelClient), 0, 0);
  pMriezka->addWidget(cmbZostava, 0, 1);
  pMriezka->addWidget(new QLabel(S("Obdobie"), PanelClient), 1, 0);
  pMriezka->addWidget(cmbDo, 1, 1);
  pMriezka->addWidget(new QLabel(S("Kontakt:"), PanelClient), 2, 0);
  pMriezka->addWidget(edtKontakt, 2, 1);
  pMriezka->addWidget(chkBezMzdy, 3, 1);
  pMriezka->addWidget(btnExport, 4, 1, Qt::AlignLeft);
  auto* pKlient = new QVBoxLayout(PanelClient);
  pKlient->addLayout(pMriezka);
  pKlient->addStretch();
  // Qt emits activated for a choice made by the user, not for setCurrentIndex, so the correction
  // made inside cmbDoChange does not call it again.
  connect(cmbDo, &QComboBox::activated, this, [this] { cmbDoChange(); });
  connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
}

// The call names TREP_ParamForm, not the direct base TREP_MZDVykazForm, so any initialisation of
// that class is bypassed and the lists are filled here.
bool TREP_MZDDochSporForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  // Emptied before loading, so a repeated FInit does not list the companies twice.
  cmbZostava->clear();
  try {
    // The company's record number kept with its item, so that a code of any length
    // finds its own company.
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        S("SELECT d.cislo_subjektu, rtrim(s.refer), s.nazov FROM ksz.mzd_ddp d "
          "JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu ORDER BY s.refer"));
    for (int i = 0; i < r.RowCount(); ++i)
      cmbZostava->addItem(r.AsString(i, 1) + S(" - ") + r.AsString(i, 2), int(r.AsInteger(i, 0)));
  } catch (...) {
    // A failed query is reported and refuses the form instead of letting the exception leave
    // FInit.
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
  // With no companies the index is -1, which Poistovna turns into 0 and Exportuj refuses.
  cmbZostava->setCurrentIndex(cmbZostava->count() > 0 ? 0 : -1);
  const int nMzdy = MzdyMesiac();
  // List indexes start at 0 and months at 1: payroll month 5 preselects index 4 (May), the closed
  // year's 13 gives index 11 (December), and a value of 0 is held at index 0.
  cmbDo->setCurrentIndex(nMzdy == 13 ? 11 : qBound(0, nMzdy - 1, 11));
  // A proposal from the payroll settings; the user may overwrite it, and the export takes whatever
  // text the field holds at that moment.
  edtKontakt->setText(GetMzdyVarS(S("FO_MENO")) + u' ' + GetMzdyVarS(S("FO_PRIEZVISKO")) + u' ' +
                      GetMzdyVarS(S("FO_TEL")));
  return true;
}

void TREP_MZDDochSporForm::cmbDoChange() {
  // The payroll month is read anew at each choice, so the limit follows its present value. In
  // payroll month 5, choosing August (index 7 > 4) falls back to index 4, May.
  const int nMzdy = MzdyMesiac();
  if (nMzdy != 13 && cmbDo->currentIndex() > nMzdy - 1)
    cmbDo->setCurrentIndex(qBound(0, nMzdy - 1, 11));
}

int TREP_MZDDochSporForm::Mesiac() const { return cmbDo->currentIndex() + 1; }

int TREP_MZDDochSporForm::Poistovna() const {
  // The number comes from the item's data, not from its visible text, so the way code and name are
  // shown can change without affecting the queries.
  return cmbZostava->currentIndex() < 0 ? 0 : cmbZostava->currentData().toInt();
}

// Opens a new query at each call and passes its ownership to the caller. A payslip where the
// employee's own contribution is zero or null is left out even if the employer paid one, so
// neither the rows nor the statement's totals include it.
std::unique_ptr<TSYS_DataSet> TREP_MZDDochSporForm::Zoznam(int nRok, int nMesiac, int nPoistovna) {
  std::unique_ptr<TSYS_DataSet> p = CreateQuery();
  p->SQL = QStringList{sZoznam};
  p->SetParam(S("rok"), nRok);
  p->SetParam(S("mesiac"), nMesiac);
  p->SetParam(S("ddp"), nPoistovna);
  p->Open();
  return p;
}

bool TREP_MZDDochSporForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  const int nRok = SYS_Global->sRok.toInt();
  ZobrazZostavu(
      S("mzd_dochspor"), S("QData"), [&] { return Zoznam(nRok, Mesiac(), Poistovna()); },
      [&](TSYS_Report& report, TSYS_DataSet& data) {
        // The title takes the company name from the first row, which is enough because the query
        // is bound to a single company. An empty listing has no row to read, so its title ends
        // after the dash.
        data.First();
        report.SetVariable(S("TITLE"), S("Doplnkové dôchodkové poistenie - ") +
                                           (data.IsEmpty() ? QString() : data.FieldByName(S("dochod_poist_nazov")).AsString()));
        report.SetVariable(S("OBDOBIE"), GetNazovMesiaca(Mesiac()) + u' ' + QString::number(nRok));
        // The three template objects are switched together by the one check box; a template
        // without one of these names would not fit this code.
        for (const char* s : {"MH1", "MH2", "MH3"})
          report.Object(S(s)).Visible = !chkBezMzdy->isChecked();
      });
  return true;
}

QStringList TREP_MZDDochSporForm::Riadky(int nRok, int nMesiac, const QString& sKontakt, TSYS_DataSet& zoznam,
                                         TSYS_DataSet* pFirma, TSYS_DataSet* pMzdy, TSYS_DataSet* pDdp) {
  // The header carries the totals and the row count and stands before the rows, so the listing is
  // walked twice: once to add up, once to write. Rows of 10.00 + 5.00 and 20.00 + 0.00 give 30.00,
  // 5.00, a total of 35.00 and a count of 2.
  Currency nZcz, nZtz;
  int nPocet = 0;
  for (zoznam.First(); !zoznam.Eof(); zoznam.Next()) {
    nZcz += zoznam.FieldByName(S("fond_doc")).AsCurrency();
    nZtz += zoznam.FieldByName(S("fond_doc_pod")).AsCurrency();
    ++nPocet;
  }
  const auto Suma = [](const Currency& c) { return CurrToStrDot(c, 2); };
  // The root goes to the constructor; the calls below open and close just the elements inside it.
  // Each Zaciatok needs its Koniec in reverse order, and attributes are written as part of the
  // opening text.
  TSYS_XmlRiadky x(false, S("\t"), S("vypisy"),
                   S("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                     "xsi:noNamespaceSchemaLocation=\"dds_rozpis_v4.xsd\""));
  x.Hlbka(1).Zaciatok(S("vypis cislo=\"%1\"").arg(nMesiac)).Zaciatok(S("hlavicka produkt=\"DDS\""));
  x.Zaciatok(S("organizacia")).Prvok(S("kontakt"), sKontakt).Prvok(S("ico"), Hodnota(pFirma, "ico"));
  x.Prvok(S("vs"), Hodnota(pDdp, "varsym")).Prvok(S("nazovorganizacie"), Hodnota(pFirma, "firma_nazov"));
  x.Prvok(S("cislouctu"), Hodnota(pMzdy, "iban")).Koniec(S("organizacia"));
  // The month is padded to two digits here, so May 2024 gives 202405, while the cislo attribute of
  // vypis above carries the plain 5.
  x.Prvok(S("obdobie"), QString::number(nRok) + QString::number(nMesiac).rightJustified(2, u'0'));
  x.Prvok(S("ucetfondu"), Hodnota(pDdp, "iban")).Prvok(S("pocetviet"), QString::number(nPocet));
  x.Zaciatok(S("sumy")).Prvok(S("celkovasumaZCZ"), Suma(nZcz)).Prvok(S("celkovasumaZTZ"), Suma(nZtz));
  x.Prvok(S("celkovasuma"), Suma(nZcz + nZtz)).Koniec(S("sumy")).Koniec(S("hlavicka")).Zaciatok(S("vety"));
  // Numbers the rows from 1, so the last number equals the pocetviet written in the header.
  int n = 0;
  // The first pass left the dataset at its end, so it has to go back to the first row.
  for (zoznam.First(); !zoznam.Eof(); zoznam.Next()) {
    const auto Pole = [&](const char* s) { return zoznam.FieldByName(S(s)).AsString().trimmed(); };
    x.Zaciatok(S("veta cislo=\"%1\"").arg(++n)).Zaciatok(S("zamestnanec"));
    x.Prvok(S("cisloZCZ"), Pole("dds_cislo_zmluvy")).Prvok(S("meno"), Pole("meno"));
    x.Prvok(S("priezvisko"), Pole("priezvisko")).Prvok(S("rodnecislo"), Pole("rodne_cislo_2"));
    x.Koniec(S("zamestnanec")).Zaciatok(S("prispevky")).Zaciatok(S("prispevok typprispevku=\"N\""));
    x.Prvok(S("prispevokZCZ"), Suma(zoznam.FieldByName(S("fond_doc")).AsCurrency()));
    x.Prvok(S("prispevokZTZ"), Suma(zoznam.FieldByName(S("fond_doc_pod")).AsCurrency()));
    x.Koniec(S("prispevok")).Koniec(S("prispevky")).Koniec(S("veta"));
  }
  x.Koniec(S("vety")).Koniec(S("vypis"));
  return x.Riadky();
}

QString TREP_MZDDochSporForm::Exportuj() {
  // Held by a local object, so its lifetime ends on each way out, including the failure path.
  const TSYS_WaitCursor kurzor;
  try {
    const int nRok = SYS_Global->sRok.toInt(), nMesiac = Mesiac(), nPoistovna = Poistovna();
    const std::unique_ptr<TSYS_DataSet> pFirma = OtvorRokTabulky("firma", nRok);
    const std::unique_ptr<TSYS_DataSet> pMzdy = OtvorRokTabulky("mzd_konfig_modul", nRok);
    // The same query as the printed listing, with the month and company read once above, so the
    // rows, the period and the file name agree.
    const std::unique_ptr<TSYS_DataSet> pZoznam = Zoznam(nRok, nMesiac, nPoistovna);
    const std::unique_ptr<TSYS_DataSet> pDdp = CreateQuery();
    pDdp->SQL = QStringList{S("SELECT d.varsym, d.iban, rtrim(s.refer) AS refer FROM ksz.mzd_ddp d "
                              "JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu WHERE d.cislo_subjektu = :ddp")};
    pDdp->SetParam(S("ddp"), nPoistovna);
    pDdp->Open();
    // The company's code names the file, so that another company's statement of the
    // month never replaces this one.
    if (nPoistovna < 1)
      throw EKolmar(S("Nie je vybraná poisťovňa DDS, pre ktorú sa má vytvoriť súbor !"));
    const QString sKod = Hodnota(pDdp.get(), "refer");
    // For code 12 in May 2024 the name ends in _DS_12_202405.xml; the padded month keeps the files
    // of a year in order when sorted by name.
    const QString sMeno = GetNazovDatabazy() + S("_DS_") + sKod + u'_' + QString::number(nRok) +
                          QString::number(nMesiac).rightJustified(2, u'0') + S(".xml");
    // The code is data that becomes part of a path, so the whole name is checked before a path is
    // built from it. A company row that was not found gives an empty code and is refused here too.
    if (sKod.isEmpty() || !TSYS_ZipArchiv::ObycajneMeno(sMeno))
      throw EKolmar(S("Kód poisťovne DDS nie je platný pre názov súboru !"));
    const QStringList aRiadky =
        Riadky(nRok, nMesiac, edtKontakt->text(), *pZoznam, pFirma.get(), pMzdy.get(), pDdp.get());
    // mkpath also succeeds when the folder is already there, so the first export and later ones
    // take the same way.
    QDir().mkpath(SYS_Global->sExePath + S("XML"));
    QString sSubor = QDir(SYS_Global->sExePath + S("XML")).filePath(sMeno);
    // Lines are joined with CR LF and the last one is ended too. The queries, checks and line
    // building come before this write, so a failure in them leaves an earlier file untouched.
    WriteRawFile(sSubor, (aRiadky.join(S("\r\n")) + S("\r\n")).toUtf8());
    // The warning channel carries the success message, which tells the user where the file to be
    // sent lies; the returned path marks success for a caller.
    SYS_Error->SetWarning(S("Cez elektronickú podateľňu poisťovňe DDS treba odoslat súbor: \r\r") + sSubor);
    return sSubor;
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return {};
  }
}

void TREP_MZDDochSporForm::btnExportClick() {
  // The base form's check runs before the export, and a refusal there writes nothing.
  if (TREP_ParamForm::FBeforeOK())
    Exportuj();
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDDochSporForm);
