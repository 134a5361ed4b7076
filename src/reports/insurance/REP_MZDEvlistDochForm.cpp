/*
 * Builds a pension insurance sheet from payroll data and prints it, without reading a stored
 * sheet. Choosing an employee makes AfterCiselnik fill the contract list, and FBeforeOK refuses a
 * run without an employee. FRun then loads the employee with the chosen contract, lets Riadky
 * compute one line per year into tblDochodList, opens that table in a dialog and binds it to the
 * report. The order matters: the dialog needs the computed lines, and the report needs the table
 * as the dialog left it.
 */
#include "reports/insurance/REP_MZDEvlistDochForm.h"

#include "payroll/pension_records/MZD_VytvorenieELDP.h"
#include "payroll/pension_records/MZD_ZmluvaText.h"
#include "payroll/report_corrections/MZD_DochodListForm.h"
#include "reports/insurance/REP_MZDELDPForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The first year the sheet covers.
constexpr int nPrvyRok = 2004;

// The employee and his contract line of the chosen number (left joins: a missing
// contract leaves its columns empty).
const QString sPracovnik = QStringLiteral(
    "SELECT z.priezvisko, z.meno, z.titul, z.povodne, z.miesto_nar, z.datum_nar, z.rodne_cislo, z.ulica, z.cislo, "
    "z.obec, z.psc, zp.zac_ppv, zp.ukon_ppv, zp.zmluva FROM ksz.mzd_zakladne_udaje z "
    "LEFT JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.pracovnik = z.cislo_subjektu "
    "LEFT JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu AND zp.zmluva = :zmluva "
    "WHERE z.cislo_subjektu = :pracovnik ORDER BY zp.cislo_objektu LIMIT 1");

} // namespace

TREP_MZDEvlistDochForm::TREP_MZDEvlistDochForm() {
  setObjectName(S("REP_MZDEvlistDochForm"));
  setWindowTitle(S("Evidenčný list dôchodkového poistenia"));
  // These fields live in memory and back the form's editors; tblDochodList below holds the printed
  // year lines. Riadky leaves DNI and VZ2 unset.
  tblParam.AddField(S("PRACOVNIK"), TFieldType::Integer);
  tblParam.AddField(S("PRACOVNIK_REFER"), TFieldType::String, 30);
  tblParam.AddField(S("PRACOVNIK_NAZOV"), TFieldType::String, 50);
  tblParam.AddField(S("DATUM_ODOSLANIA"), TFieldType::Date);
  tblDochodList.AddField(S("ROK"), TFieldType::String, 4);
  tblDochodList.AddField(S("ZNAK"), TFieldType::String, 2);
  tblDochodList.AddField(S("OD"), TFieldType::DateTime).DisplayFormat = S("dd.MM.yyyy");
  tblDochodList.AddField(S("DO"), TFieldType::DateTime).DisplayFormat = S("dd.MM.yyyy");
  tblDochodList.AddField(S("VZ"), TFieldType::Currency);
  tblDochodList.AddField(S("DNI"), TFieldType::Currency);
  tblDochodList.AddField(S("VZ2"), TFieldType::Currency);
  auto* pPanel = new QWidget(PanelClient);
  TSYS_FormLayout layout(pPanel, tblParam);
  layout.Row("Pracovník", Lookup(S("PRACOVNIK_REFER")).Do(DBPracovnik_refer), Lookup(S("PRACOVNIK_NAZOV")))
      .Row("Zmluva:")
      .Row("Dátum odoslania formulára", Date(S("DATUM_ODOSLANIA")));
  // The contract list stands beside its caption; it holds texts, not a field.
  cmbZmluva = new QComboBox(pPanel);
  cmbZmluva->setObjectName(S("cmbZmluva"));
  cmbZmluva->setMinimumWidth(420);
  // Grid row 1 is the second one, the row with the contract caption; the column span of -1
  // stretches the list to the right edge. Inserting a row above it means changing this index.
  layout.Layout()->addWidget(cmbZmluva, 1, 1, 1, -1);
  chkOpravny = new QCheckBox(S("Evidenčný list opravný"), PanelClient);
  chkOpravny->setObjectName(S("chkOpravny"));
  chkBezPozadia = new QCheckBox(S("Tlač zostavy bez pozadia"), PanelClient);
  chkBezPozadia->setObjectName(S("chkBezPozadia"));
  auto* pKlient = new QVBoxLayout(PanelClient);
  pKlient->addWidget(pPanel);
  pKlient->addWidget(chkOpravny);
  pKlient->addWidget(chkBezPozadia);
  pKlient->addStretch();
  // The list was added to the grid after the layout was built, so its place after the employee
  // field is set explicitly.
  setTabOrder(DBPracovnik_refer, cmbZmluva);
}

bool TREP_MZDEvlistDochForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  // Both options start unticked at each opening, so a choice from an earlier print does not carry
  // over.
  chkOpravny->setChecked(false);
  chkBezPozadia->setChecked(false);
  // The sending date is written into the table's row, which has to be in edit state first; FRun
  // posts that row before reading it.
  if (!tblParam.Editing())
    tblParam.Edit();
  tblParam.FieldByName(S("DATUM_ODOSLANIA")).SetAsDate(TSYS_Hodiny::Dnes());
  return true;
}

bool TREP_MZDEvlistDochForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  // Uses the stored sheet's margin rule, so both prints line up with the same picture.
  return TREP_MZDELDPForm::BezOkrajov(*this, npHore, npVlavo, nbFixOkraj);
}

void TREP_MZDEvlistDochForm::AfterCiselnik(const QString& sField, int nCS) {
  TREP_ParamForm::AfterCiselnik(sField, nCS);
  // The hook gets the name of the field that was looked up; other fields do not touch the contract
  // list.
  if (sField.compare(S("pracovnik"), Qt::CaseInsensitive) != 0)
    return;
  // Cleared before loading, so if the load fails no contract of the previously chosen employee can
  // remain selected.
  cmbZmluva->clear();
  try {
    cmbZmluva->addItems(MZD_ZmluvaText::Texty(nCS));
    cmbZmluva->setCurrentIndex(cmbZmluva->count() > 0 ? 0 : -1);
  } catch (...) {
    SYS_Error->SetFail(S("Chyba: ") + ExceptionText(std::current_exception()));
  }
}

int TREP_MZDEvlistDochForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  // Ties the employee field to its relation number regardless of letter case; other fields are
  // left to the base form.
  if (sField.compare(S("pracovnik"), Qt::CaseInsensitive) == 0)
    return nVztahPracovnik;
  return TREP_ParamForm::FGetCisloVztahu(sField, bPolozka);
}

bool TREP_MZDEvlistDochForm::FBeforeOK() {
  if (!TREP_ParamForm::FBeforeOK())
    return false;
  // An employee that was not picked leaves a number below 1, and the run stops here, before a
  // query is made.
  if (tblParam.FieldByName(S("PRACOVNIK")).AsInteger() < 1) {
    SYS_Error->SetFail(S("Nie je vybraný pracovník, pre ktorého sa má vytlačiť zostava !"));
    return false;
  }
  return true;
}

void TREP_MZDEvlistDochForm::Riadky(TSYS_DataSet& t, int nPracovnik, int nZmluva, const QDate& dZac,
                                    const QDate& dKon, int nRok) {
  // The table is recreated, so lines of an earlier run, including what was changed in the dialog,
  // do not reach the new sheet.
  t.Close();
  t.CreateDataSet();
  // The years run from the later of 2004 and the contract's start to the earlier of nRok and its
  // end; an invalid date sets no limit. A contract from 15.3.2019 to 30.6.2021 printed for 2020
  // gives the years 2019 and 2020.
  const int nOd = std::max(nPrvyRok, dZac.isValid() ? dZac.year() : nPrvyRok);
  const int nDo = dKon.isValid() ? std::min(nRok, dKon.year()) : nRok;
  // A contract that starts after nRok or ended before 2004 has no year to show: the table stays
  // open and empty, and no bases are computed.
  if (nOd > nDo)
    return;
  // The bases of the whole range are fetched in one call; if it throws, no line has been added
  // yet.
  const QHash<int, Currency> aZaklady = TMZD_VytvorenieELDP::RocneZaklady(nPracovnik, nZmluva, nOd, nDo);
  for (int nY = nOd; nY <= nDo; ++nY) {
    t.Append();
    t.FieldByName(S("ROK")).SetAsString(QString::number(nY));
    t.FieldByName(S("ZNAK")).SetAsString(S("A"));
    // Each line covers its calendar year cut to the contract. With the start on 15.3.2019 the line
    // of 2019 runs from 15.3. to 31.12. and the next one begins on 1.1.2020.
    t.FieldByName(S("OD")).SetAsDate(dZac.isValid() ? std::max(QDate(nY, 1, 1), dZac) : QDate(nY, 1, 1));
    t.FieldByName(S("DO")).SetAsDate(dKon.isValid() ? std::min(QDate(nY, 12, 31), dKon) : QDate(nY, 12, 31));
    // QHash::value gives a default Currency for a year without an entry, so such a year still gets
    // its line.
    t.FieldByName(S("VZ")).SetAsCurrency(aZaklady.value(nY));
    t.Post();
  }
  t.First();
}

bool TREP_MZDEvlistDochForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // Posts what the user typed last, so the employee and the date read below are the final ones.
  if (tblParam.Editing())
    tblParam.Post();
  const int nRok = SYS_Global->sRok.toInt();
  const int nPracovnik = tblParam.FieldByName(S("PRACOVNIK")).AsInteger();
  const QDate dOdoslanie = tblParam.FieldByName(S("DATUM_ODOSLANIA")).AsDate();
  ZobrazZostavuDat(S("mzd_evlistdochod"), [&](TSYS_Report& report) {
    // The datasets are members because the report keeps pointers to them beyond this callback;
    // they are released after the display call returns.
    QMzdy = OtvorRokTabulky("mzd_konfig_modul", nRok);
    QFirma = OtvorRokTabulky("firma", nRok);
    // An employee without contracts has a picker text without a number: a failure.
    const int nZmluva = MZD_ZmluvaText::Cislo(cmbZmluva->currentText());
    QPracovnik = CreateQuery();
    QPracovnik->SQL = QStringList{sPracovnik};
    QPracovnik->SetParam(S("pracovnik"), nPracovnik);
    QPracovnik->SetParam(S("zmluva"), nZmluva);
    QPracovnik->Open();
    // A computation that fails prints nothing rather than a partial sheet.
    Riadky(tblDochodList, nPracovnik, nZmluva, QPracovnik->FieldByName(S("zac_ppv")).AsDate(),
           QPracovnik->FieldByName(S("ukon_ppv")).AsDate(), nRok);
    {
      // The dialog works on the very table that is printed, so changes posted there appear on the
      // sheet. The inner block destroys the dialog before the table is used further.
      TMZD_DochodListForm f(tblDochodList, QApplication::activeWindow());
      f.Zobraz();
    }
    // A line still being edited when the dialog closes is dropped, so values that were not posted
    // are not printed.
    if (tblDochodList.Editing())
      tblDochodList.Cancel();
    tblDochodList.First();
    // Without the picture just the data are printed, at the same positions, because the margins
    // stay zero either way.
    if (!chkBezPozadia->isChecked())
      TREP_MZDELDPForm::Pozadie(report);
    report.SetDataSet(S("frxDBPracovnik"), QPracovnik.get());
    report.SetDataSet(S("frxDBFirma"), QFirma.get());
    report.SetDataSet(S("frxDBMzdy"), QMzdy.get());
    report.SetDataSet(S("frxDBDochodList"), &tblDochodList);
    report.SetVariable(S("OPRAVNY"), chkOpravny->isChecked() ? 1 : 0);
    // Eight digits without separators, so 5 March 2024 becomes 05032024; an empty date gives an
    // empty text.
    report.SetVariable(S("DATUM_ODOSLANIA"), dOdoslanie.isValid() ? dOdoslanie.toString(S("ddMMyyyy")) : QString());
  });
  QPracovnik.reset();
  QFirma.reset();
  QMzdy.reset();
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDEvlistDochForm);
