/*
 * Collects a vehicle, a date range, a side of the form and a free text, and prints the matching
 * report. FInit proposes the values, FBeforeOK checks that vehicle and dates are filled, and FRun
 * shows the report with rows that Data fetches. The side is held only in the radio buttons; Data
 * and FRun both read rbtCES_Par, so their choices of database function and report have to stay in
 * step.
 */
#include "travel/REP_CestovnyPrikazForm.h"

#include "travel/CES_VozidloVyber.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The framework's date edit that may show no date: its least date stands for none.
QDateEdit* Datum(const char* sMeno, QWidget* pRodic) {
  QDateEdit* p = CreateDateEdit(pRodic, sMeno);
  // Qt shows this text in place of the date when the edit stands at its minimum. It is a space
  // because an empty text would switch the feature off. FBeforeOK relies on the same convention
  // and takes the minimum date as not filled in.
  p->setSpecialValueText(QStringLiteral(" "));
  p->setMinimumDate(QDate(1900, 1, 1));
  return p;
}
} // namespace

TREP_CestovnyPrikazForm::TREP_CestovnyPrikazForm() {
  setObjectName(QStringLiteral("REP_CestovnyPrikazForm"));
  setWindowTitle(QStringLiteral("Cestovný príkaz"));
  auto* pKlient = new QVBoxLayout(PanelClient);
  pKlient->addWidget(CES_VozidloVyber::Vytvor(tblParam, PanelClient, "Výber vozidla:", DBVOZIDLO_REFER));
  auto* pRiadky = new QFormLayout;
  edtCES_Od = Datum("edtCES_Od", PanelClient);
  edtCES_Do = Datum("edtCES_Do", PanelClient);
  auto* pDatumy = new QHBoxLayout;
  pDatumy->addWidget(edtCES_Od);
  pDatumy->addWidget(new QLabel(QStringLiteral("do:"), PanelClient));
  pDatumy->addWidget(edtCES_Do);
  pRiadky->addRow(QStringLiteral("Dátum: od:"), pDatumy);
  rbtCES_Nep = new QRadioButton(QStringLiteral("nepárne strany (vyúčtovanie prac. cesty)"), PanelClient);
  rbtCES_Nep->setObjectName(QStringLiteral("rbtCES_Nep"));
  // Both buttons have the same parent, so Qt keeps them exclusive and one preset is enough. The
  // other methods ask only rbtCES_Par.
  rbtCES_Nep->setChecked(true);
  rbtCES_Par = new QRadioButton(QStringLiteral("párne strany (cestovný príkaz)"), PanelClient);
  rbtCES_Par->setObjectName(QStringLiteral("rbtCES_Par"));
  pRiadky->addRow(rbtCES_Nep);
  pRiadky->addRow(rbtCES_Par);
  edtCES_Cestujuci = new QLineEdit(PanelClient);
  edtCES_Cestujuci->setObjectName(QStringLiteral("edtCES_Cestujuci"));
  pRiadky->addRow(QStringLiteral("Spolucestujúci (ak sú):"), edtCES_Cestujuci);
  pKlient->addLayout(pRiadky);
  pKlient->addStretch();
}

bool TREP_CestovnyPrikazForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  // The range starts on 1 January of the working year: with sRok "2024" it is 1.1.2024.
  edtCES_Od->setDate(QDate(SYS_Global->sRok.toInt(), 1, 1));
  edtCES_Do->setDate(SYS_Global->GetCurDate());
  try {
    CES_VozidloVyber::Predvol(*this, tblParam);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní predvoleného vozidla !"), e.Text()));
    return false;
  }
  return true;
}

// The base sets all the values first; only the left margin is then replaced, so this has to come
// after the base call.
bool TREP_CestovnyPrikazForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  if (!TREP_ParamForm::FMargins(npHore, npVlavo, nbFixOkraj))
    return false;
  npVlavo = Currency(5);
  return true;
}

// Only the vehicle's fields have a relation here; for another field the answer is -1, without
// asking the base.
int TREP_CestovnyPrikazForm::FGetCisloVztahu(const QString& sField, bool) {
  return CES_VozidloVyber::JeVozidlo(sField) ? CES_VozidloVyber::nVztah : -1;
}

bool TREP_CestovnyPrikazForm::FBeforeOK() {
  if (!TREP_ParamForm::FBeforeOK())
    return false;
  // The first failing check decides the message, and an empty sChyba afterwards means that the
  // input is complete.
  QString sChyba;
  if (tblParam.FieldByName(QStringLiteral("VOZIDLO")).AsInteger() <= 0)
    sChyba = QStringLiteral("Nie je vybraté žiadne vozidlo !");
  else if (edtCES_Od->date() == edtCES_Od->minimumDate())
    sChyba = QStringLiteral("Nie je vyplnený dátum od !");
  else if (edtCES_Do->date() == edtCES_Do->minimumDate())
    sChyba = QStringLiteral("Nie je vyplnený dátum do !");
  if (sChyba.isEmpty())
    return true;
  SYS_Error->SetFail(sChyba);
  return false;
}

// Both database functions take the same three parameters, so only the name of the function depends
// on the side. The values are read from the editors at the time of the call, and the opened query
// passes to the caller, who owns it.
std::unique_ptr<TSYS_DataSet> TREP_CestovnyPrikazForm::Data() {
  auto q = CreateQuery();
  q->SQL = QStringList{rbtCES_Par->isChecked()
                           ? QStringLiteral("SELECT * FROM ksz.up_cestovny_prikaz(:vozidlo, :od, :do)")
                           : QStringLiteral("SELECT * FROM ksz.up_cestovny_pol_prikaz(:vozidlo, :od, :do)")};
  q->SetParam(QStringLiteral("vozidlo"), tblParam.FieldByName(QStringLiteral("VOZIDLO")).AsInteger());
  q->SetParam(QStringLiteral("od"), edtCES_Od->date());
  q->SetParam(QStringLiteral("do"), edtCES_Do->date());
  q->Open();
  return q;
}

bool TREP_CestovnyPrikazForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // Picks the report and the name its rows go under; the two belong together, one pair for each
  // side. The rows come through a callback to Data, and the callbacks use this form, so it has to
  // exist whenever they run.
  const bool bPar = rbtCES_Par->isChecked();
  // A text stays a text in the report: the fellow travellers arrive as typed.
  return ZobrazZostavu(bPar ? QStringLiteral("cestovnyprikaz") : QStringLiteral("cestovnyprikaz_pol"),
                       bPar ? QStringLiteral("Hlavicka") : QStringLiteral("Polozka"), [this] { return Data(); },
                       [this](TSYS_Report& report, TSYS_DataSet&) {
                         report.SetVariable(QStringLiteral("SPOLUCESTUJUCI"), edtCES_Cestujuci->text());
                       });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_CestovnyPrikazForm);
