/*
 * Shows the log of the last payroll computation and collects the parameters of the next one. The
 * constructor prepares the query, the grid and the parameter fields, but reads nothing; FInit then
 * takes the payroll month, opens the log for all employees and shows the count of those not
 * computed. Picking or clearing the employee reopens the log through OtvorChyby, so the grid
 * follows PRACOVNIK. Parametre gathers the month kept since FInit and the current choices, and the
 * computation itself is not run here.
 */
#include "payroll/engine/FNC_MzdVypocetForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The parameter field is named in capitals and the literal here is in lower case, so the
// comparison has to ignore case.
bool JePracovnik(const QString& sField) { return sField.compare(S("pracovnik"), Qt::CaseInsensitive) == 0; }

} // namespace

TFNC_MzdVypocetForm::TFNC_MzdVypocetForm()
    : QChyby(SYS_ConnectionForm ? &SYS_ConnectionForm->SQLConnect : nullptr, S("QChyby")) {
  setObjectName(S("FNC_MzdVypocetForm"));
  setWindowTitle(S("Výpočet miezd"));
  btnCancel->setText(S("Skonči"));
  tblParams.AddField(S("PRACOVNIK"), TFieldType::Integer);
  tblParams.AddField(S("PRACOVNIK_REFER"), TFieldType::String, 30);
  tblParams.AddField(S("PRACOVNIK_NAZOV"), TFieldType::String, 50);

  // The parameter 0 switches the employee condition off. The outer join keeps log lines whose
  // employee has no row in subjekty; their code and name are then null. The aliases are the names
  // the grid columns below bind to.
  QChyby.SQL = S("SELECT c.cislo_subjektu, c.pracovnik, rtrim(p.refer) AS pracovnik_refer, p.nazov AS pracovnik_nazov,\n"
                 "  c.zraz, c.nezraz, c.text, c.popis\n"
                 "FROM ksz.mzd_chyba c LEFT OUTER JOIN ksz.subjekty p ON p.cislo_subjektu = c.pracovnik\n"
                 "WHERE (CAST(:pracovnik AS integer) = 0 OR c.pracovnik = :pracovnik)\n"
                 "ORDER BY pracovnik_refer, c.cislo_subjektu")
                   .split(QLatin1Char('\n'));
  // Runs after each opening, so the two amounts keep their format when OtvorChyby closes the query
  // and opens it again.
  QChyby.AfterOpen = [](TSYS_DataSet& ds) {
    for (const char* s : {"zraz", "nezraz"})
      ds.FieldByName(s).DisplayFormat = S(",0.00");
  };

  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pHore = new QHBoxLayout();
  auto* lblChyby = new QLabel(S("Chyby zistené počas posledného výpočtu čistej mzdy"), PanelClient);
  QFont f = lblChyby->font();
  f.setBold(true);
  lblChyby->setFont(f);
  lblVyp = new QLabel(PanelClient);
  lblVyp->setObjectName(S("lblVyp"));
  lblVyp->setFont(f);
  lblVyp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblVyp->setStyleSheet(S("color: red"));
  pHore->addWidget(lblChyby);
  pHore->addWidget(lblVyp, 1);
  pKlient->addLayout(pHore);

  DevGrid = new TSYS_Grid(PanelClient);
  DevGrid->setObjectName(S("DevGrid"));
  DevGrid->SetDataSet(&QChyby);
  // Part of the grid's data but hidden from the user.
  DevGrid->SetColumnVisible(DevGrid->AddColumn(S("cislo_subjektu")), false);
  DevGrid->AddColumn(S("pracovnik_refer"), S("Os. číslo"), 70);
  DevGrid->AddColumn(S("pracovnik_nazov"), S("Meno a priezvisko"), 170);
  DevGrid->AddColumn(S("zraz"), S("Zrazené"), 80);
  DevGrid->AddColumn(S("nezraz"), S("Nezrazené"), 80);
  DevGrid->AddColumn(S("text"), S("Názov"), 150);
  DevGrid->AddColumn(S("popis"), S("Popis chyby"), 300);
  pKlient->addWidget(DevGrid, 1);

  auto* pZamestnanec = new QWidget(PanelClient);
  TSYS_FormLayout(pZamestnanec, tblParams)
      .Row("Zamestnanec", Lookup(S("PRACOVNIK_REFER")).Do(DBPracovnik_refer),
           Lookup(S("PRACOVNIK_NAZOV")).Do(DBPracovnik_nazov));
  pKlient->addWidget(pZamestnanec);
  rbtVypocet = new QRadioButton(S("výpočet miezd (len zamestnanci s nevypočítanou mzdou)"), PanelClient);
  rbtVypocet->setObjectName(S("rbtVypocet"));
  rbtVypocet->setChecked(true);
  rbtPrepocet = new QRadioButton(S("prepočet miezd (všetci zamestnanci)"), PanelClient);
  rbtPrepocet->setObjectName(S("rbtPrepocet"));
  pKlient->addWidget(rbtVypocet);
  pKlient->addWidget(rbtPrepocet);
  btnOK->setDefault(true);
  resize(900, 520);
}

bool TFNC_MzdVypocetForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  try {
    // Read once and kept. Reading it again in Parametre would defeat the check that the month has
    // not been closed since the dialog was opened.
    nAktMes = SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac).trimmed().toInt();
    OtvorChyby(0);
    ZobrazPocetNevypocitanych();
    return true;
  } catch (...) {
    // A failure to read the month, the log or the count ends up here, and false tells the caller
    // that the dialog was not prepared.
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

void TFNC_MzdVypocetForm::OtvorChyby(int nPracovnik) {
  QChyby.Close();
  // A negative number is treated as 0, which lists all employees. The query is closed first, so
  // that Open reads it again with the new parameter.
  QChyby.SetParam(S("pracovnik"), std::max(nPracovnik, 0));
  QChyby.Open();
}

void TFNC_MzdVypocetForm::ZobrazPocetNevypocitanych() { lblVyp->setText(NevypocitaneText(GetPocetNevypocitanych(true))); }

int TFNC_MzdVypocetForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  (void)bPolozka;
  // Fields other than the employee have no relation here and get 0.
  return JePracovnik(sField) ? nVztahPracovnik : 0;
}

void TFNC_MzdVypocetForm::AfterCiselnik(const QString& sField, int nCS) {
  TFNC_ParamForm::AfterCiselnik(sField, nCS);
  // The base class handles the pick first; the log is reopened only when the field picked is the
  // employee.
  if (JePracovnik(sField))
    OtvorChyby(nCS);
}

void TFNC_MzdVypocetForm::AfterClearCiselnik(const QString& sField) {
  TFNC_ParamForm::AfterClearCiselnik(sField);
  if (JePracovnik(sField))
    OtvorChyby(0);
}

TMZD_VypocetMiezd2026::TParametre TFNC_MzdVypocetForm::Parametre() const {
  // Month 5, no employee picked and the default button give {5, 0, true}: everyone whose pay is
  // not yet computed. With rbtPrepocet chosen the last value is false.
  return {nAktMes, tblParams.FieldByName(S("PRACOVNIK")).AsInteger(), rbtVypocet->isChecked()};
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MzdVypocetForm);
