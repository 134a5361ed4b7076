/*
 * Takes a letter from its header row and collected lines to the printed report. Rozloz creates the
 * buttons and the grid that FInit and btnZrusClick later use, so a descendant has to call it
 * before either runs. Header values set from code go through Pole, which keeps the row in edit,
 * and FRun posts both tables before the report reads them. Loading, editing and printing share
 * tblRiadky, so an edit in the row editor reaches the paper without a save to the database.
 */
#include "reports/letters/REP_ListForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/forms/SYS_RiadkyForm.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TREP_ListForm::TREP_ListForm(const QString& sSablona) : sSablona(sSablona) {
  // Only the statement is set here; the year is bound and the query opened by the first print in
  // FRun.
  QFirma = CreateQuery();
  QFirma->SQL = QStringList{QStringLiteral("SELECT * FROM ksz.firma WHERE rok = :rok")};
}

void TREP_ListForm::PridajSpolocne() {
  tblParam.AddField(QStringLiteral("VYBAVUJE"), TFieldType::String, 200);
  tblParam.AddField(QStringLiteral("TELEFON"), TFieldType::String, 50);
  tblParam.AddField(QStringLiteral("TEXT_ZA"), TFieldType::Integer);
  tblParam.AddField(QStringLiteral("TEXT_ZA_REFER"), TFieldType::String, 30);
  tblParam.AddField(QStringLiteral("TEXT_ZA_MEMO"), TFieldType::String);
}

void TREP_ListForm::Rozloz(const std::function<void(TSYS_FormLayout&)>& fHlavicka, const QList<QWidget*>& aPrve,
                           const std::function<void(QVBoxLayout&)>& fPod) {
  using namespace SYS_Layout;
  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pHlavicka = new QWidget(PanelClient);
  TSYS_FormLayout layout(pHlavicka, tblParam);
  fHlavicka(layout);
  layout.Row("Vybavuje:", Edit(QStringLiteral("VYBAVUJE")), "Číslo telefónu:", Edit(QStringLiteral("TELEFON")))
      .Row("Doplnkové údaje:", Lookup(QStringLiteral("TEXT_ZA_REFER")), Memo(QStringLiteral("TEXT_ZA_MEMO")));
  pKlient->addWidget(pHlavicka);
  if (fPod)
    fPod(*pKlient);
  PridajRiadky(*pKlient, aPrve);
}

void TREP_ListForm::PridajRiadky(QVBoxLayout& klient, const QList<QWidget*>& aPrve) {
  auto* pTlacidla = new QHBoxLayout;
  for (QWidget* p : aPrve)
    pTlacidla->addWidget(p);
  // Starts disabled because no lines exist yet; RiadkyNacitane enables it and btnZrusClick
  // disables it again.
  btnRiadky = new QPushButton(QStringLiteral("Úprava riadkov"), PanelClient);
  btnRiadky->setObjectName(QStringLiteral("btnRiadky"));
  btnRiadky->setEnabled(false);
  btnZrus = new QPushButton(QStringLiteral("&Vyprázdniť okno"), PanelClient);
  btnZrus->setObjectName(QStringLiteral("btnZrus"));
  pTlacidla->addWidget(btnRiadky);
  pTlacidla->addWidget(btnZrus);
  pTlacidla->addStretch();
  klient.addLayout(pTlacidla);
  GridRiadky = new TSYS_Grid(PanelClient);
  GridRiadky->setObjectName(QStringLiteral("GridRiadky"));
  // The stretch factor 1 gives the grid the spare height of the panel.
  klient.addWidget(GridRiadky, 1);
  connect(btnRiadky, &QPushButton::clicked, this, [this] { btnRiadkyClick(); });
  connect(btnZrus, &QPushButton::clicked, this, [this] { btnZrusClick(); });
}

// Edit is called only when the row is not in edit yet, so several fields can be set one after
// another. Nothing is posted here; that waits for FRun.
TSYS_Field& TREP_ListForm::Pole(const char* sPole) {
  if (!tblParam.Editing())
    tblParam.Edit();
  return tblParam.FieldByName(sPole);
}

bool TREP_ListForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  tblRiadky.CreateDataSet();
  GridRiadky->SetDataSet(&tblRiadky);
  Pole("VYBAVUJE").SetAsString(SYS_Global->GetUdajFirmy(QStringLiteral("FIRMA_NAZOV")));
  Pole("TELEFON").SetAsString(SYS_Global->GetUdajFirmy(QStringLiteral("TELEFON")));
  // Runs last, so a descendant's defaults can replace the firm's name and telephone set just
  // above.
  Predvolby(true);
  return true;
}

void TREP_ListForm::btnZrusClick() {
  tblParam.Close();
  tblParam.CreateDataSet();
  // The rebuilt table is empty; the defaults below need this new row to write into.
  tblParam.Append();
  Pole("VYBAVUJE").SetAsString(SYS_Global->GetUdajFirmy(QStringLiteral("FIRMA_NAZOV")));
  Pole("TELEFON").SetAsString(SYS_Global->GetUdajFirmy(QStringLiteral("TELEFON")));
  Predvolby(false);
  tblRiadky.Close();
  tblRiadky.CreateDataSet();
  btnRiadky->setEnabled(false);
}

// The name is lowered before it is passed on, so VztahListu may compare exactly: "TEXT_PRED"
// arrives there as "text_pred".
int TREP_ListForm::FGetCisloVztahu(const QString& sField, bool) {
  const QString s = sField.toLower();
  return s == QLatin1String("text_za") ? nVztahTextZa : VztahListu(s);
}

void TREP_ListForm::NacitajText(int nCislo, const char* sPole) {
  try {
    const QVariant v = SYS_ConnectionForm->SQLConnect.Value(
        QStringLiteral("SELECT riadky FROM ksz.text_faktur WHERE cislo_subjektu = :c"), {{QStringLiteral("c"), nCislo}});
    Pole(sPole).SetAsString(v.toString());
  } catch (...) {
  }
}

void TREP_ListForm::AfterCiselnik(const QString& sField, int nCS) {
  TREP_ParamForm::AfterCiselnik(sField, nCS);
  if (sField.compare(QLatin1String("text_za"), Qt::CaseInsensitive) == 0)
    NacitajText(nCS, "TEXT_ZA_MEMO");
}

void TREP_ListForm::RiadkyNacitane() {
  tblRiadky.First();
  btnRiadky->setEnabled(!tblRiadky.IsEmpty());
}

void TREP_ListForm::btnRiadkyClick() {
  try {
    // The pointer destroys the editor when exec returns or throws. Creation is inside the try too,
    // so its failure also ends in a message and leaves the letter open.
    const std::unique_ptr<TSYS_RiadkyForm> pEditor = VytvorEditor();
    pEditor->SetDataSet(&tblRiadky);
    pEditor->exec();
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri úprave riadkov, chybové hlásenie: ") +
                       ExceptionText(std::current_exception()));
  }
}

// The lines print as the user left them: they are not read again.
bool TREP_ListForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // A value still being typed is posted first, or the report would read the rows without it.
  if (tblParam.Editing())
    tblParam.Post();
  if (tblRiadky.Editing())
    tblRiadky.Post();
  const TSYS_WaitCursor kurzor;
  const bool bVytlacene = PrintReport([this] {
    // Opened once and then left open: later prints from this form reuse the firm's row read by the
    // first one.
    if (!QFirma->Active()) {
      QFirma->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
      QFirma->Open();
    }
    TSYS_Report& report = SYS_ReportForm->frxReport;
    SYS_ReportForm->LoadReport(sSablona);
    report.SetDataSet(QStringLiteral("Hlavicka"), &tblParam);
    report.SetDataSet(QStringLiteral("Polozka"), &tblRiadky);
    report.SetDataSet(QStringLiteral("Firma"), QFirma.get());
    SpolocnePremenne(report);
  });
  // A print that returned false skips PoTlaci, so its follow-up work is tied to a print that
  // succeeded.
  if (bVytlacene)
    PoTlaci();
  return bVytlacene;
}
