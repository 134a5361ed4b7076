/*
 * Fills the sickness-benefit certificate for one employee from the payroll tables and prints what
 * the user leaves in the dialog. Choosing an employee runs AfterCiselnik, which clears the former
 * employee's data and calls NacitajPracovnika for the contract dates, the last working day and the
 * monthly bases from RozhodujuceObdobie. Dates live in tblParam, while texts, combos and amounts
 * live only in their controls, so FRun posts the record and reads the controls directly. The
 * employee's personal data and the employer's details are looked up at print time.
 */
#include "reports/payroll/REP_MZDPotNemocForm.h"

#include "reports/payroll/REP_MZDParamForm.h"
#include "reports/payroll/REP_MZDPotvrdenie.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/core/text/SYS_Format.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The date fields of the dialog: the parameter field each editor is bound to, since a
// date of the form may stay empty, and the variable it prints as.
struct TDatumPole {
  const char *sPole, *sEditor, *sPremenna;
};
// One table drives three steps: the constructor creates the fields and names the editors from it,
// and FRun prints the variables from it. A new date needs an entry here as well as a member and a
// layout row.
constexpr TDatumPole aDatumy[] = {
    {"N_OD", "edtN_Od", "VZNIK"},         {"N_DO", "edtN_Do", "SKONCENIE"}, {"N_POSLEDNY", "edtN_Posledny", "NAPOSLEDY"},
    {"N_POD1", "edtN_POd1", "OD1"},       {"N_PDO1", "edtN_PDo1", "DO1"},   {"N_POD2", "edtN_POd2", "OD2"},
    {"N_PDO2", "edtN_PDo2", "DO2"},       {"N_DNA", "edtN_Dna", "DNA"}};

// Compared without regard to case, since the record's own field is spelled PRACOVNIK.
const QString sPracovnik = QStringLiteral("pracovnik");

} // namespace

TREP_MZDPotNemocForm::TREP_MZDPotNemocForm() {
  setObjectName(S("REP_MZDPotNemocForm"));
  setWindowTitle(S("Potvrdenie na nemocenskú dávku"));
  // The parameter fields are created before the layout, whose lookups and date editors bind to
  // them by name.
  REP_MZDPotvrdenie::PridajPracovnika(tblParam);
  for (const TDatumPole& d : aDatumy)
    tblParam.AddField(QLatin1String(d.sPole), TFieldType::DateTime);

  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pHore = new QWidget(PanelClient);
  // Describes a date editor that the layout creates later. The callback then names the widget and
  // stores it in the form's member; it holds that member by reference and the table entry by copy,
  // so both remain valid after this lambda has returned.
  const auto datum = [this](const char* sPole, TSYS_DBDateEdit*& p) {
    TItem item = MakeItem(TKind::Date, QLatin1String(sPole));
    for (const TDatumPole& d : aDatumy)
      if (qstrcmp(d.sPole, sPole) == 0)
        item.fDo = [&p, d](QWidget* w) {
          w->setObjectName(QLatin1String(d.sEditor));
          // The cast is unchecked and relies on TKind::Date producing a TSYS_DBDateEdit.
          p = static_cast<TSYS_DBDateEdit*>(w);
        };
    return item;
  };
  TSYS_FormLayout(pHore, tblParam)
      .Row("Pracovník:", Lookup(S("PRACOVNIK_REFER")).Do(DBPracovnik_refer),
           Lookup(S("PRACOVNIK_NAZOV")).Do(DBPracovnik_nazov))
      .Row("1. Vznik zamestnania:", datum("N_OD", edtN_Od), "skončenie:", datum("N_DO", edtN_Do))
      .Row("2. Naposledy pracoval dňa:", datum("N_POSLEDNY", edtN_Posledny))
      .Row("3. Prerušenie od:", datum("N_POD1", edtN_POd1), "do:", datum("N_PDO1", edtN_PDo1))
      .Row("    od:", datum("N_POD2", edtN_POd2), "do:", datum("N_PDO2", edtN_PDo2))
      .Row("9. Dátum:", datum("N_DNA", edtN_Dna));
  pKlient->addWidget(pHore);

  auto* g = new QGridLayout;
  int r = 0;
  // The row counter is captured by reference, so the month rows below continue where these
  // labelled rows end.
  const auto riadok = [&](const QString& sPopis, QWidget* p) {
    g->addWidget(new QLabel(sPopis, PanelClient), r, 0);
    g->addWidget(p, r++, 1, 1, 3);
  };
  cmbSR = CreateComboBox(PanelClient, "cmbSR", {S("na území SR"), S("mimo územia SR"), S("na území SR aj mimo územia SR")});
  // No choice is preselected. FRun passes the bare index to the template (-1 none, 0 in Slovakia,
  // 1 abroad, 2 both), so reordering the items would change what is printed. The same holds for
  // cmbSP, with 0 for "bola" and 1 for "nebola".
  cmbSR->setCurrentIndex(-1);
  riadok(S("0. Zamestnanie vykonáva:"), cmbSR);
  edtN_PDovod1 = CreateTextEdit(PanelClient, "edtN_PDovod1");
  riadok(S("3. Dôvod prerušenia 1:"), edtN_PDovod1);
  edtN_PDovod2 = CreateTextEdit(PanelClient, "edtN_PDovod2");
  riadok(S("    Dôvod prerušenia 2:"), edtN_PDovod2);
  cmbSP = CreateComboBox(PanelClient, "cmbSP", {S("bola"), S("nebola")});
  cmbSP->setCurrentIndex(-1);
  riadok(S("4. Žiadosť E-101 pobočke:"), cmbSP);
  edtN_Obdobie5 = CreateTextEdit(PanelClient, "edtN_Obdobie5");
  riadok(S("5. Obdobie:"), edtN_Obdobie5);
  edtN_VymZakl = CreateTextEdit(PanelClient, "edtN_VymZakl");
  riadok(S("7. Vymeriavací základ:"), edtN_VymZakl);
  edtN_Kontakt = CreateTextEdit(PanelClient, "edtN_Kontakt");
  riadok(S("8. Vyplnil:"), edtN_Kontakt);

  g->addWidget(new QLabel(S("6. Vymeriavacie základy"), PanelClient), r++, 0, 1, 4);
  for (int i = 0; i < 12; ++i) {
    // Two digits with a leading zero: i = 0 gives "01" and i = 11 gives "12", so the controls are
    // named edtM01 to edtM12 and edtS01 to edtS12.
    const QString sCislo = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    edtM[i] = CreateTextEdit(PanelClient, ("edtM" + sCislo).toLatin1().constData());
    // Room for a two-digit year such as "09", the form in which RozhodujuceObdobie returns it.
    edtM[i]->setMaxLength(2);
    edtS[i] = new TSYS_CurrencyEdit(PanelClient);
    edtS[i]->setObjectName(S("edtS") + sCislo);
    // All twelve amounts share one handler, which sums the whole array and does not care which of
    // them changed.
    connect(edtS[i], &TSYS_CurrencyEdit::ValueChanged, this, &TREP_MZDPotNemocForm::edtS01Change);
    g->addWidget(new QLabel(GetNazovMesiaca(i + 1), PanelClient), r, 0);
    g->addWidget(edtM[i], r, 1);
    g->addWidget(edtS[i], r++, 2);
  }
  edtSpolu = new TSYS_CurrencyEdit(PanelClient);
  edtSpolu->setObjectName(S("edtSpolu"));
  // The total is computed, never typed, so the control takes neither input nor focus.
  edtSpolu->setReadOnly(true);
  edtSpolu->setFocusPolicy(Qt::NoFocus);
  g->addWidget(new QLabel(S("Spolu:"), PanelClient), r, 0);
  g->addWidget(edtSpolu, r++, 2);
  pKlient->addLayout(g);
  pKlient->addStretch();
}

QDate TREP_MZDPotNemocForm::Datum(const char* sPole) const {
  return tblParam.FieldByName(QLatin1String(sPole)).AsDate();
}

// An invalid date clears the field, which is how an unknown or unfinished date stays blank on the
// form. The record is put into edit mode when needed and left there; FRun posts it.
void TREP_MZDPotNemocForm::NastavDatum(const char* sPole, const QDate& d) {
  if (!tblParam.Editing())
    tblParam.Edit();
  TSYS_Field& f = tblParam.FieldByName(QLatin1String(sPole));
  if (d.isValid())
    f.SetAsDate(d);
  else
    f.Clear();
}

bool TREP_MZDPotNemocForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  // These two defaults do not depend on the employee, so AfterClearCiselnik leaves them alone when
  // another one is chosen.
  edtN_Kontakt->setText(SYS_Global->GetSpracovalMeno());
  NastavDatum("N_DNA", TSYS_Hodiny::Dnes());
  return true;
}

bool TREP_MZDPotNemocForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  return NavrhniOkraje(npHore, npVlavo, nbFixOkraj, 1);
}

int TREP_MZDPotNemocForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  if (sField.compare(sPracovnik, Qt::CaseInsensitive) == 0)
    return 25;
  return TREP_ParamForm::FGetCisloVztahu(sField, bPolozka);
}

// Reacts only to the employee lookup. Clearing comes before loading because the load does not
// overwrite everything: a month without computed pay would otherwise keep the former employee's
// amount.
void TREP_MZDPotNemocForm::AfterCiselnik(const QString& sField, int nCS) {
  TREP_ParamForm::AfterCiselnik(sField, nCS);
  if (sField.compare(sPracovnik, Qt::CaseInsensitive) != 0)
    return;
  AfterClearCiselnik(sField);
  // Without a chosen record the dialog just stays cleared.
  if (nCS < 1)
    return;
  // An exception from the queries is reported as a message and does not leave the handler; fields
  // filled before the failure keep their new values.
  try {
    NacitajPracovnika(nCS);
  } catch (const std::exception& e) {
    SYS_Error->SetFail(S("Chyba: ") + QString::fromUtf8(e.what()));
  }
}

void TREP_MZDPotNemocForm::AfterClearCiselnik(const QString& sField) {
  TREP_ParamForm::AfterClearCiselnik(sField);
  if (sField.compare(sPracovnik, Qt::CaseInsensitive) != 0)
    return;
  // Whatever came from the former employee goes; the place of work, who filled the
  // form in and its date are the user's and stay.
  for (const char* s : {"N_OD", "N_DO", "N_POSLEDNY", "N_POD1", "N_PDO1", "N_POD2", "N_PDO2"})
    NastavDatum(s, QDate());
  for (QLineEdit* p : {edtN_PDovod1, edtN_PDovod2, edtN_Obdobie5, edtN_VymZakl})
    p->clear();
  for (int i = 0; i < 12; ++i) {
    edtM[i]->clear();
    edtS[i]->SetValue(Currency());
  }
  // Only the E-101 answer is reset; cmbSR holds the place of work and keeps its choice.
  cmbSP->setCurrentIndex(-1);
  // Called directly, so the total is right whether or not setting an amount from code emits
  // ValueChanged.
  edtS01Change();
}

// Expects the fields to be cleared already, as AfterCiselnik does. A missing start or end of the
// contract arrives as an invalid date and leaves its field empty.
void TREP_MZDPotNemocForm::NacitajPracovnika(int nPracovnik) {
  const REP_MZDPotvrdenie::TZmluva zmluva = REP_MZDPotvrdenie::HlavnaZmluva(nPracovnik);
  NastavDatum("N_OD", zmluva.dOd);
  NastavDatum("N_DO", zmluva.dDo);
  const int nRok = SYS_Global->sRok.toInt();
  // The last working day is the newest dated income item of the working year; with no such item
  // the field is emptied.
  const auto pPosledny = TREP_MZDParamForm::Otvor(
      S("SELECT pp.datum FROM ksz.mzd_prijem_polozka pp "
        "LEFT JOIN ksz.mzd_prijem_hlavicka ph ON ph.cislo_subjektu = pp.cislo_subjektu "
        "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = ph.cislo_subjektu "
        "WHERE ph.pracovnik = :pracovnik AND s.rok = :rok AND pp.datum IS NOT NULL ORDER BY pp.datum DESC LIMIT 1"),
      {{S("pracovnik"), nPracovnik}, {S("rok"), nRok}});
  NastavDatum("N_POSLEDNY", pPosledny->Eof() ? QDate() : pPosledny->FieldByName(S("datum")).AsDate());
  const TObdobie obdobie = RozhodujuceObdobie(nPracovnik, zmluva.dOd, nRok, TREP_MZDParamForm::MzdyMesiac());
  // The month becomes an array index, so values outside 1 to 12 are skipped. Months missing from
  // the list keep the zero set by the clearing.
  for (const auto& [nMesiac, nSuma] : obdobie.aMesiace)
    if (nMesiac >= 1 && nMesiac <= 12)
      edtS[nMesiac - 1]->SetValue(nSuma);
  // The decisive period lies within a single calendar year, so one suffix serves all the rows.
  for (QLineEdit* p : edtM)
    p->setText(obdobie.sRok);
  edtS01Change();
}

// In working year 2012 with payroll month 6, a contract begun in March 2012 takes the months of
// 2012 below 6, while one begun in 2005, or none, takes all of 2011. After the December closing
// nMesiac is 13, which lets all twelve months of the working year through.
TREP_MZDPotNemocForm::TObdobie TREP_MZDPotNemocForm::RozhodujuceObdobie(int nPracovnik, const QDate& dZac, int nRok,
                                                                        int nMesiac) {
  // A contract of the working year counts its months before the payroll month;
  // an older one (or none) the whole calendar year before.
  const bool bTentoRok = dZac.isValid() && dZac.year() == nRok;
  const int nRokObdobia = bTentoRok ? nRok : nRok - 1;
  // The computed pay of 2008 and before kept its sickness base in crowns.
  const QString sStlpec = !bTentoRok && nRok == 2009 ? S("skk_zakfond_nem") : S("zakfond_nem");
  // Several computed rows of one month are added up, so 400 and 250 give one entry of 650. The
  // column name goes in through arg because a name cannot be a bound value; it is one of two fixed
  // literals. The limit 13 means no limit.
  const auto q = TREP_MZDParamForm::Otvor(
      S("SELECT v.mesiac, sum(coalesce(v.%1, 0)) AS suma FROM ksz.mzd_vypocet v "
        "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
        "WHERE v.pracovnik = :pracovnik AND s.rok = :rok AND v.mesiac < :mesiac GROUP BY v.mesiac ORDER BY v.mesiac")
          .arg(sStlpec),
      {{S("pracovnik"), nPracovnik}, {S("rok"), nRokObdobia}, {S("mesiac"), bTentoRok ? nMesiac : 13}});
  TObdobie obdobie;
  // The remainder is padded to two digits: 2009 % 100 is 9 and becomes "09".
  obdobie.sRok = QStringLiteral("%1").arg(nRokObdobia % 100, 2, 10, QLatin1Char('0'));
  for (q->First(); !q->Eof(); q->Next())
    obdobie.aMesiace << std::pair{q->FieldByName(S("mesiac")).AsInteger(), q->FieldByName(S("suma")).AsCurrency()};
  return obdobie;
}

// The # positions print only digits that are needed: 1234.50 becomes "1234,5", 0.50 becomes ",5"
// and zero an empty text, so months without a base stay blank on the form.
QString TREP_MZDPotNemocForm::Suma(const Currency& nSuma) { return FormatCurr(S("#########.##"), nSuma); }

// Adds everything up anew instead of applying a difference, so repeated calls give the same total.
void TREP_MZDPotNemocForm::edtS01Change() {
  Currency nSpolu;
  for (const TSYS_CurrencyEdit* p : edtS)
    nSpolu += p->Value();
  edtSpolu->SetValue(nSpolu);
}

// The employee is checked here, before the run, because the query in FRun is keyed by PRACOVNIK.
bool TREP_MZDPotNemocForm::FBeforeOK() {
  if (!TREP_ParamForm::FBeforeOK())
    return false;
  return REP_MZDPotvrdenie::JePracovnik(tblParam);
}

bool TREP_MZDPotNemocForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // The dates are printed from tblParam, so pending edits must be posted first.
  if (tblParam.Editing())
    tblParam.Post();
  // The wait cursor lasts until this object is destroyed on return, so it covers the whole
  // PrintReport call, also when that throws.
  const TSYS_WaitCursor kurzor;
  return PrintReport([this] {
    SYS_ReportForm->LoadReport(S("mzd_potnemoc"));
    TSYS_Report& report = SYS_ReportForm->frxReport;
    REP_MZDPotvrdenie::Pozadie(report, 0, S("nem_davka.jpg"));
    const int nPracovnik = tblParam.FieldByName(S("PRACOVNIK")).AsInteger();
    const auto q = TREP_MZDParamForm::Otvor(
        S("SELECT z.rodne_cislo, z.meno, z.priezvisko, z.datum_nar, coalesce(z.psc, '') AS psc, "
          "coalesce(z.obec, '') AS obec, trim(coalesce(z.ulica, '') || ' ' || coalesce(z.cislo, '')) AS ulica, "
          "coalesce(rs.nazov, '') AS rodinny_stav FROM ksz.mzd_zakladne_udaje z "
          "LEFT JOIN ksz.subjekty rs ON rs.cislo_subjektu = z.rod_stav WHERE z.cislo_subjektu = :pracovnik"),
        {{S("pracovnik"), nPracovnik}});
    // The remaining variables need this row, so an employee without basic data stops the print
    // with a message.
    if (q->Eof())
      throw EKolmar(S("Pracovník %1 neexistuje !").arg(nPracovnik));
    const auto pole = [&q](const char* s) { return q->FieldByName(QLatin1String(s)).AsString(); };
    report.SetVariable(S("RODNE_CISLO"), pole("rodne_cislo"));
    report.SetVariable(S("MENO"), pole("meno"));
    report.SetVariable(S("PRIEZVISKO"), pole("priezvisko"));
    report.SetVariable(S("DATUM_NARODENIA"), q->FieldByName(S("datum_nar")).AsDate());
    report.SetVariable(S("RODINNY_STAV"), pole("rodinny_stav"));
    report.SetVariable(S("ADRESA"), pole("ulica") + S(", ") + pole("psc") + u' ' + pole("obec"));
    report.SetVariable(S("ICZ"), GetMzdyVarS(S("ICZ")));
    const auto firma = [](const char* s) { return SYS_Global->GetUdajFirmy(QLatin1String(s)); };
    report.SetVariable(S("ZAMESTNAVATEL"),
                       firma("FIRMA_NAZOV") + S(", ") + firma("ULICA") + S(", ") + firma("PSC") + u' ' + firma("OBEC"));
    report.SetVariable(S("UZEMIE"), cmbSR->currentIndex());
    report.SetVariable(S("E101"), cmbSP->currentIndex());
    // Dates go to the template as text, each under the variable name its table entry gives.
    for (const TDatumPole& d : aDatumy)
      report.SetVariable(QLatin1String(d.sPremenna), DateToStr(Datum(d.sPole)));
    report.SetVariable(S("DOVOD1"), edtN_PDovod1->text());
    report.SetVariable(S("DOVOD2"), edtN_PDovod2->text());
    report.SetVariable(S("OBDOBIE5"), edtN_Obdobie5->text());
    report.SetVariable(S("VYMZAKL"), edtN_VymZakl->text());
    report.SetVariable(S("VYPLNIL"), edtN_Kontakt->text());
    // The variables are numbered without a leading zero, VZMES1 and MES1 to VZMES12 and MES12,
    // unlike the controls' names.
    for (int i = 0; i < 12; ++i) {
      report.SetVariable(S("VZMES%1").arg(i + 1), edtM[i]->text());
      report.SetVariable(S("MES%1").arg(i + 1), Suma(edtS[i]->Value()));
    }
    // Taken from the total's control, which edtS01Change keeps in step with the twelve amounts,
    // and formatted like them.
    report.SetVariable(S("SPOLU"), Suma(edtSpolu->Value()));
  });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDPotNemocForm);
