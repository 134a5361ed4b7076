/*
 * Lets the user choose a time span and a set of records, and prints the matching rows of the
 * change history. The two choices are independent and each adds its own conditions to the query.
 * FBeforeOK makes sure a chosen period has both days, which Data and Title then read from tblParam
 * without checking again. FRun passes the rows, the title and the description of the launcher's
 * filter to the report.
 */
#include "reports/ledger/REP_HistoriaZmienForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_FilterForm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

QRadioButton* Tlacidlo(QWidget* pRodic, const char* sMeno, const QString& sText) {
  auto* p = new QRadioButton(sText, pRodic);
  p->setObjectName(QLatin1String(sMeno));
  return p;
}

} // namespace

// The two date fields are added to tblParam first, because the layout further down refers to them
// by name when it creates their editors.
TREP_HistoriaZmienForm::TREP_HistoriaZmienForm() {
  setWindowTitle(QStringLiteral("História zmien"));
  tblParam.AddField(QStringLiteral("DATUM_OD"), TFieldType::DateTime);
  tblParam.AddField(QStringLiteral("DATUM_DO"), TFieldType::DateTime);
  auto* g = new QGridLayout(PanelClient);
  // Two independent groups: the time span and the records.
  auto* pCas = new QButtonGroup(this);
  g->addWidget(new QLabel(QStringLiteral("Tlačiť:"), PanelClient), 0, 0);
  rbtVsetko = Tlacidlo(PanelClient, "rbtVsetko", QStringLiteral("všetky zmeny"));
  rbtObdobie = Tlacidlo(PanelClient, "rbtObdobie", QStringLiteral("zmeny pre obdobie od"));
  // The time buttons exclude each other through this group. The three record buttons have no group
  // and rely on being children of ZaznamPanel alone, so moving them onto PanelClient would change
  // how the choices behave.
  pCas->addButton(rbtVsetko);
  pCas->addButton(rbtObdobie);
  g->addWidget(rbtVsetko, 0, 1);
  g->addWidget(rbtObdobie, 1, 1);
  auto* pDatumy = new QWidget(PanelClient);
  TSYS_FormLayout(pDatumy, tblParam)
      .Row("", Date(QStringLiteral("DATUM_OD")).Do(DBDatum_od), "do", Date(QStringLiteral("DATUM_DO")).Do(DBDatum_do));
  g->addWidget(pDatumy, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("pre:"), PanelClient), 2, 0);
  ZaznamPanel = new QWidget(PanelClient);
  ZaznamPanel->setObjectName(QStringLiteral("ZaznamPanel"));
  auto* z = new QVBoxLayout(ZaznamPanel);
  rbtVsetkyZaznamy = Tlacidlo(ZaznamPanel, "rbtVsetkyZaznamy", QStringLiteral("všetky záznamy (aj vymazené)"));
  rbtOznaceneZaznamy = Tlacidlo(ZaznamPanel, "rbtOznaceneZaznamy", QStringLiteral("označené záznamy"));
  rbtVymazane = Tlacidlo(ZaznamPanel, "rbtVymazane", QStringLiteral("vymazané záznamy"));
  for (QRadioButton* p : {rbtVsetkyZaznamy, rbtOznaceneZaznamy, rbtVymazane})
    z->addWidget(p);
  g->addWidget(ZaznamPanel, 2, 1, 1, 2);
  g->setRowStretch(3, 1);
  rbtVsetko->setChecked(true);
  rbtVsetkyZaznamy->setChecked(true);
}

// Starts from what was marked before the report was opened: with at least one marked record the
// marked ones are preselected, with none all records of the class. The time span is left as it
// stands.
bool TREP_HistoriaZmienForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  (nPocetSub < 1 ? rbtVsetkyZaznamy : rbtOznaceneZaznamy)->setChecked(true);
  return true;
}

void TREP_HistoriaZmienForm::VFocus() {
  TREP_ParamForm::VFocus();
  rbtVsetko->setFocus();
}

// Checks the days only when a period is chosen; with all changes, empty dates are no obstacle
// because nothing reads them.
bool TREP_HistoriaZmienForm::FBeforeOK() {
  if (!TREP_ParamForm::FBeforeOK())
    return false;
  if (!rbtObdobie->isChecked())
    return true;
  for (const auto& [sPole, sNazov, pEditor] :
       {std::tuple{"DATUM_OD", "Obdobie od", DBDatum_od}, std::tuple{"DATUM_DO", "Obdobie do", DBDatum_do}})
    if (tblParam.FieldByName(sPole).IsNull()) {
      // Stops at the first empty day. With both empty, the message names "Obdobie od" and the
      // focus goes to its editor; the second day is reported only on the next attempt.
      SYS_Error->SetFail(QStringLiteral("Parameter \"") + QString::fromUtf8(sNazov) +
                         QStringLiteral("\" musí byť vyplnený !"));
      VSetFocus(pEditor);
      return false;
    }
  return true;
}

// Puts the query together from the chosen conditions and returns it opened, owned by the caller.
// Both time branches begin the text with WHERE, so everything appended later can start with AND.
std::unique_ptr<TSYS_DataSet> TREP_HistoriaZmienForm::Data() const {
  auto q = CreateQuery();
  QString sKde;
  if (rbtVsetko->isChecked()) {
    // A condition that is always true, there only to carry the WHERE for the parts that follow.
    sKde = QStringLiteral("WHERE (1=1) ");
  } else {
    // The whole last day counts.
    sKde = QStringLiteral("WHERE h.datum_zmeny >= CAST(:datum_od AS date) "
                          "AND h.datum_zmeny < CAST(:datum_do AS date) + 1 ");
    // The time of day is cut off both bounds. With 31 March as the last day the query asks for
    // changes before 1 April 0:00, so one made at 23:59 on 31 March is included and one at
    // midnight is not.
    q->SetParam(QStringLiteral("datum_od"), tblParam.FieldByName(QStringLiteral("DATUM_OD")).AsDateTime().date());
    q->SetParam(QStringLiteral("datum_do"), tblParam.FieldByName(QStringLiteral("DATUM_DO")).AsDateTime().date());
  }
  // Marked records are picked by their numbers alone, written into the text as a list. The other
  // two choices have no such list and are held to the class the report was started from.
  if (rbtOznaceneZaznamy->isChecked()) {
    sKde += QStringLiteral("AND h.zaznam IN ") + IntArrayToSQLList(aSubjekty) + u' ';
  } else {
    sKde += QStringLiteral("AND h.trieda = :trieda ");
    q->SetParam(QStringLiteral("trieda"), nTrieda);
    // A history row outlives its record: when the LEFT JOIN finds nothing in ksz.subjekty, the
    // record is deleted. This test keeps just those rows, so the join must not become an inner
    // one.
    if (rbtVymazane->isChecked())
      sKde += QStringLiteral("AND subprv.cislo_subjektu IS NULL ");
  }
  // The filter's text is appended without a connecting word, so unless it is empty it has to bring
  // its own AND.
  if (SYS_FilterForm)
    sKde += SYS_FilterForm->GetFilterString();
  // The user of a login: the first row should several name it.
  q->SQL = QStringList{
      QStringLiteral("SELECT h.zaznam AS id_zaznam, coalesce(subprv.refer, '(vymazaný)') AS prv_refer, "
                     "coalesce(subprv.nazov, '(vymazaný)') AS prv_nazov, h.login_sql, "
                     "coalesce(uziv.plny_nazov, '') AS plny_nazov, h.atribut, h.datum_zmeny, h.povodna_hodnota, "
                     "h.nova_hodnota, CASE h.operacia WHEN 'I' THEN 'Nový záznam' WHEN 'U' THEN 'Zmena záznamu' "
                     "WHEN 'F' THEN 'Otvorenie záznamu' WHEN 'D' THEN 'Vymazenie záznamu' ELSE '' END AS operacia"),
      QStringLiteral("FROM ksz.historia_zmien h"),
      QStringLiteral("LEFT JOIN ksz.subjekty subprv ON subprv.cislo_subjektu = h.zaznam"),
      QStringLiteral("LEFT JOIN LATERAL (SELECT u.plny_nazov FROM ksz.uzivatelia u WHERE u.login_sql = h.login_sql "
                     "ORDER BY u.cislo_subjektu LIMIT 1) uziv ON true"),
      sKde,
      QStringLiteral("ORDER BY h.zaznam, h.datum_zmeny, h.id")};
  q->Open();
  return q;
}

// Names both choices in the heading. The records part is the caption of the checked button, so
// rewording that button changes the printed title as well. The dates are formatted only for a
// period, where FBeforeOK has required them.
QString TREP_HistoriaZmienForm::Title() const {
  auto datum = [this](const char* sPole) {
    return tblParam.FieldByName(sPole).AsDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
  };
  const QRadioButton* pZaznamy = rbtVymazane->isChecked()          ? rbtVymazane
                                 : rbtOznaceneZaznamy->isChecked() ? rbtOznaceneZaznamy
                                                                   : rbtVsetkyZaznamy;
  return QStringLiteral("História zmien - ") +
         (rbtVsetko->isChecked()
              ? QStringLiteral("všetky zmeny")
              : QStringLiteral("zmeny v období od ") + datum("DATUM_OD") + QStringLiteral(" do ") + datum("DATUM_DO")) +
         QStringLiteral(" - ") + pZaznamy->text();
}

bool TREP_HistoriaZmienForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // The filter form may not exist, for example when there is no launcher filter; the report then
  // gets an empty text, so the variable is set either way.
  ZobrazZostavu(
      QStringLiteral("historia_zmien"), QStringLiteral("Master Data"), [this] { return Data(); },
      [this](TSYS_Report& report, TSYS_DataSet&) {
        report.SetVariable(QStringLiteral("FILTERSTRING"),
                           SYS_FilterForm ? SYS_FilterForm->GetPrintString() : QString());
        report.SetVariable(QStringLiteral("TITLE"), Title());
      });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_HistoriaZmienForm);
