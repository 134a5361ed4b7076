/*
 * Builds a row editor from a column description: each column becomes a labelled editor and a grid
 * column over the caller's dataset. While the form lives, its check runs before every post of that
 * dataset, also one started outside the form. Insertion is refused at the navigator.
 */
#include "reports/letters/REP_RiadkyListuForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/WLookupEdit.h"

#include <QVBoxLayout>

using namespace SYS_Layout;

TREP_RiadkyListuForm::TREP_RiadkyListuForm(const TPopis& popis, TSYS_DataSet& riadky, QWidget* pParent)
    : TSYS_RiadkyForm(pParent), popis(popis), riadky(riadky) {
  setWindowTitle(QString::fromUtf8(popis.sNazov));
  new QVBoxLayout(MainPanel);
  TSYS_FormLayout layout(MainPanel, riadky);
  for (const TStlpec& s : popis.aStlpce) {
    const QString sPole = QLatin1String(s.sPole);
    // The field's type in the dataset picks the editor, so the described fields must exist before
    // the form is created.
    const bool bDatum = riadky.FieldByName(sPole).DataType() == TFieldType::Date;
    TItem item = bDatum ? Date(sPole) : Edit(sPole);
    if (!s.bUprava)
      item.ReadOnly();
    layout.Row(QString::fromUtf8(s.sPopis) + QLatin1Char(':'), item);
    Grid->AddColumn(sPole, QString::fromUtf8(s.sPopis));
  }
  // One editor per column in the same order; Editor and Skontroluj find a column's widget by this
  // shared index.
  aEditory = layout.Editors();
  TSYS_FormLayout::KeepToTop(MainPanel);
  riadky.BeforePost = [this](TSYS_DataSet& ds) { Skontroluj(ds); };
  SetDataSet(&riadky);
  HladajEdit->SetDataField(QLatin1String(popis.sHladaj));
}

// The dataset outlives the form, and its handler holds this form's pointer; left in place, the
// next post would call into a destroyed object.
TREP_RiadkyListuForm::~TREP_RiadkyListuForm() { riadky.BeforePost = nullptr; }

QWidget* TREP_RiadkyListuForm::Editor(const QString& sPole) const {
  for (int i = 0; i < popis.aStlpce.size(); ++i)
    if (sPole.compare(QLatin1String(popis.aStlpce[i].sPole), Qt::CaseInsensitive) == 0)
      return aEditory.value(i);
  return nullptr;
}

// The first empty field that must be filled: its warning, its editor focused, and
// the line stays in edit.
void TREP_RiadkyListuForm::Skontroluj(TSYS_DataSet& ds) {
  for (int i = 0; i < popis.aStlpce.size(); ++i) {
    const TStlpec& s = popis.aStlpce[i];
    if (!s.sPrazdny)
      continue;
    const TSYS_Field& f = ds.FieldByName(QLatin1String(s.sPole));
    // A text of blanks counts as empty.
    if (!f.IsNull() && !f.AsString().trimmed().isEmpty())
      continue;
    SYS_Error->SetWarning(QString::fromUtf8(s.sPrazdny));
    if (QWidget* p = aEditory.value(i))
      p->setFocus();
    // The exception is what stops the post; returning after the warning would let the line be
    // saved.
    throw EAbort();
  }
}

bool TREP_RiadkyListuForm::NavigatorBeforeAction(TNavAction nAction) {
  // A refusal by the base class stands; only then is insertion ruled out.
  if (!TSYS_RiadkyForm::NavigatorBeforeAction(nAction))
    return false;
  if (nAction != TNavAction::Insert)
    return true;
  SYS_Error->SetWarning(QStringLiteral("Nahrávanie nového záznamu nie je povolené !"));
  return false;
}

void TREP_RiadkyListuForm::NavigatorClick(TNavAction nAction) {
  TSYS_RiadkyForm::NavigatorClick(nAction);
  // Once a line is saved or abandoned, the focus returns to the search for the next one.
  if (nAction == TNavAction::Post || nAction == TNavAction::Cancel)
    HladajEdit->setFocus();
}
