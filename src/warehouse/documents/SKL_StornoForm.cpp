/*
 * Lets the user enter how much of each line of a stock document to reverse, and on what date.
 * Nacitaj copies the lines into a local data set, the grid and editors work on that copy, and each
 * posted row passes KontrolaMnozstva. Nothing is written to the database here: the caller collects
 * the result through Mnozstva and Datum.
 */
#include "warehouse/documents/SKL_StornoForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/WLookupEdit.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
const QString sStorno = QStringLiteral("STORNO_MNOZSTVO");
// Despite its name this column holds what is still left to reverse, not the full quantity of the
// line.
const QString sZostatok = QStringLiteral("MNOZSTVO");
} // namespace

TSKL_StornoForm::TSKL_StornoForm(QWidget* pParent)
    : TSYS_RiadkyForm(pParent), tblRiadky(nullptr, QStringLiteral("tblRiadky")),
      tblDatum(nullptr, QStringLiteral("tblDatum")) {
  setObjectName(QStringLiteral("SKL_StornoForm"));
  setWindowTitle(S("Stornovanie riadkov dokladu"));
  // The order of the fields is fixed: Nacitaj fills the first seven by position from its SELECT. A
  // new column must be added to both places alike, and the reversed quantity must stay after them.
  tblRiadky.AddField(QStringLiteral("RIADOK"), TFieldType::Integer);
  tblRiadky.AddField(QStringLiteral("MATERIAL_REFER"), TFieldType::String, 12);
  tblRiadky.AddField(QStringLiteral("MATERIAL_NAZOV"), TFieldType::String, 100);
  tblRiadky.AddField(sZostatok, TFieldType::Currency);
  tblRiadky.AddField(QStringLiteral("SK_MJ_NAZOV"), TFieldType::String, 5);
  tblRiadky.AddField(QStringLiteral("JEDN_CENA"), TFieldType::Currency);
  tblRiadky.AddField(QStringLiteral("CENA"), TFieldType::Currency);
  tblRiadky.AddField(sStorno, TFieldType::Currency);
  tblRiadky.CreateDataSet();
  tblRiadky.FieldByName(sZostatok).DisplayFormat = QStringLiteral(",0.0000");
  tblRiadky.FieldByName(sStorno).DisplayFormat = QStringLiteral(",0.0000");
  for (const char* s : {"JEDN_CENA", "CENA"})
    tblRiadky.FieldByName(s).DisplayFormat = QStringLiteral(",0.00");
  // Guards every post of a row, including those made by Nacitaj. The user sees the message here,
  // and EAbort then stops the post, so the row stays open for correction with the focus on the
  // quantity.
  tblRiadky.BeforePost = [this](TSYS_DataSet& t) {
    const QString sChyba =
        KontrolaMnozstva(t.FieldByName(sStorno).AsCurrency(), t.FieldByName(sZostatok).AsCurrency());
    if (sChyba.isEmpty())
      return;
    SYS_Prompter().Message(TMsgKind::Fail, sChyba);
    DBStorno_mnozstvo->setFocus();
    throw EAbort();
  };
  // Holds a single row, there only so that the date editor has a field to bind to; Nacitaj edits
  // that row and never adds another.
  tblDatum.AddField(QStringLiteral("DATUM"), TFieldType::Date);
  tblDatum.CreateDataSet();
  tblDatum.Append();

  const std::pair<const char*, const char*> aStlpce[] = {
      {"RIADOK", "R."},      {"MATERIAL_REFER", "Skl. položka"}, {"MATERIAL_NAZOV", "Názov materiálu"},
      {"MNOZSTVO", "Množstvo"}, {"SK_MJ_NAZOV", "MJ"},            {"JEDN_CENA", "Jedn. cena"},
      {"CENA", "Cena"},      {"STORNO_MNOZSTVO", "Storno množstvo"}};
  for (const auto& [sPole, sNadpis] : aStlpce)
    Grid->AddColumn(S(sPole), S(sNadpis), QLatin1String(sPole) == QLatin1String("MATERIAL_NAZOV") ? 220 : 90);

  auto* pStlpec = new QVBoxLayout(MainPanel);
  auto* pDatum = new QWidget(MainPanel);
  TSYS_FormLayout(pDatum, tblDatum).Row("Dátum storna:", Date(QStringLiteral("DATUM")).Do(DatumStorna));
  DatumStorna->setObjectName(QStringLiteral("DatumStorna"));
  QFont f = DatumStorna->font();
  f.setBold(true);
  DatumStorna->setFont(f);
  DatumStorna->setStyleSheet(QStringLiteral("color: red"));
  auto* pRiadok = new QWidget(MainPanel);
  // Only the quantity to reverse can be typed; the rest shows the current row for orientation.
  TSYS_FormLayout(pRiadok, tblRiadky)
      .Row("Skl. položka:", Edit(QStringLiteral("MATERIAL_REFER")).ReadOnly().Do(DBMaterial_refer),
           Edit(QStringLiteral("MATERIAL_NAZOV")).ReadOnly().Do(DBMaterial_nazov))
      .Row("Množstvo:", Calc(sZostatok).ReadOnly().Do(DBMnozstvo), "MJ:",
           Edit(QStringLiteral("SK_MJ_NAZOV")).ReadOnly().Do(DBMj))
      .Row("Jedn. cena:", Calc(QStringLiteral("JEDN_CENA")).ReadOnly().Do(DBJedn_cena), "Cena:",
           Calc(QStringLiteral("CENA")).ReadOnly().Do(DBCena))
      .Row("Storno množstvo:", Calc(sStorno).Do(DBStorno_mnozstvo));
  DBStorno_mnozstvo->setObjectName(QStringLiteral("DBStorno_mnozstvo"));
  DBStorno_mnozstvo->setFont(f);
  pStlpec->addWidget(pDatum);
  pStlpec->addWidget(pRiadok);
  HladajEdit->SetDataField(QStringLiteral("MATERIAL_REFER"));
  SetDataSet(&tblRiadky);
  resize(900, 480);
}

QString TSKL_StornoForm::KontrolaMnozstva(const Currency& nMnozstvo, const Currency& nZostatok) {
  // Both limits are allowed. With 6 left, anything from 0 (the line is not reversed) to 6
  // (reversed whole) passes, and 6.0001 is refused.
  if (nMnozstvo < Currency())
    return S("Stornované množstvo nemôže byť menšie ako nula !");
  if (nMnozstvo > nZostatok)
    return S("Stornované množstvo nemôže byť väčšie ako celkové množstvo !");
  return {};
}

void TSKL_StornoForm::Nacitaj(int nDoklad, const QDate& dDatum, bool bAll) {
  tblDatum.Edit();
  tblDatum.FieldByName(QStringLiteral("DATUM")).SetAsDate(dDatum);
  tblDatum.Post();
  tblRiadky.CreateDataSet();
  // The fourth column is the quantity less what earlier reversals took: 10 with 4 reversed shows
  // 6. A line already reversed in full still appears, with 0. The outer joins keep a line whose
  // material or unit is not found.
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT p.riadok, rtrim(m.refer), m.nazov, p.mnozstvo - p.stornovanie, rtrim(j.nazov), p.jedn_cena, "
                     "p.cena FROM ksz.skl_doklady_polozka p LEFT JOIN ksz.subjekty m ON m.cislo_subjektu = p.material "
                     "LEFT JOIN ksz.subjekty j ON j.cislo_subjektu = p.mj WHERE p.cislo_subjektu = :d ORDER BY p.riadok"),
      {{QStringLiteral("d"), nDoklad}});
  // The controls are detached while the rows are added, so the grid and editors do not follow each
  // one.
  tblRiadky.DisableControls();
  for (int i = 0; i < r.RowCount(); ++i) {
    tblRiadky.Append();
    for (int j = 0; j < 7; ++j)
      tblRiadky.Field(j).SetValue(r.Value(i, j));
    // With bAll the whole remainder is proposed for every line, otherwise the user starts from
    // zero.
    tblRiadky.FieldByName(sStorno).SetAsCurrency(bAll ? tblRiadky.FieldByName(sZostatok).AsCurrency() : Currency());
    tblRiadky.Post();
  }
  tblRiadky.First();
  tblRiadky.EnableControls();
}

QHash<int, Currency> TSKL_StornoForm::Mnozstva() {
  QHash<int, Currency> a;
  // An edit still open is dropped, so only quantities that passed the check on posting are
  // returned. The result is keyed by line number and includes the lines left at zero, which the
  // caller has to expect.
  if (tblRiadky.Editing())
    tblRiadky.Cancel();
  for (tblRiadky.First(); !tblRiadky.Eof(); tblRiadky.Next())
    a.insert(tblRiadky.FieldByName(QStringLiteral("RIADOK")).AsInteger(), tblRiadky.FieldByName(sStorno).AsCurrency());
  return a;
}

QDate TSKL_StornoForm::Datum() const {
  const TSYS_Field& f = tblDatum.FieldByName(QStringLiteral("DATUM"));
  // A cleared date comes back as an invalid QDate, which the caller can test with isValid.
  return f.IsNull() ? QDate() : f.AsDate();
}

bool TSKL_StornoForm::NavigatorBeforeAction(TNavAction nAction) {
  // The rows mirror the lines of the stored document, so none may be added or removed; a line is
  // left out by keeping its quantity at zero.
  if (nAction == TNavAction::Insert || nAction == TNavAction::Delete)
    return false;
  return TSYS_RiadkyForm::NavigatorBeforeAction(nAction);
}

void TSKL_StornoForm::NavigatorClick(TNavAction nAction) {
  TSYS_RiadkyForm::NavigatorClick(nAction);
  // After a row is finished the focus returns to the search box, ready for the next material code.
  if (nAction == TNavAction::Post || nAction == TNavAction::Cancel)
    HladajEdit->setFocus();
}

void TSKL_StornoForm::showEvent(QShowEvent* e) {
  TSYS_RiadkyForm::showEvent(e);
  // Set after the base class has handled the event, so the user can type the first row's quantity
  // at once.
  DBStorno_mnozstvo->setFocus();
}
