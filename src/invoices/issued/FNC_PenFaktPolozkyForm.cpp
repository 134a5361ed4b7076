/*
 * Builds a parameter dialog whose editors write into the dataset tblParams, and gives it its
 * starting values. The constructor declares the four fields and lays three groups of editors over
 * them, one below the other; FInit then fills the fields each time it runs.
 * TUCT_EPohPrehlad::FUrokyZOmeskania reads them back by name, so a renamed field or a changed
 * ROZSAH code has to be changed there too.
 */
#include "invoices/issued/FNC_PenFaktPolozkyForm.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QGroupBox>
#include <QVBoxLayout>
#include <QLayout>

using namespace SYS_Layout;

namespace {
const TSYS_ComboColumn& Rozsah() {
  static const TSYS_ComboColumn c{{{QStringLiteral("N"), QStringLiteral("neuhradené faktúry")},
                                   {QStringLiteral("V"), QStringLiteral("všetky faktúry")}}};
  return c;
}
} // namespace

TFNC_PenFaktPolozkyForm::TFNC_PenFaktPolozkyForm() {
  setObjectName(QStringLiteral("FNC_PenFaktPolozkyForm"));
  setWindowTitle(QStringLiteral("Parametre vytvorenia položiek penalizačnej faktúry"));
  // One character is enough, as the codes offered by Rozsah() are N and V.
  tblParams.AddField(QStringLiteral("ROZSAH"), TFieldType::String, 1);
  for (const char* s : {"DATUM_OD", "DATUM_DO", "DATUM_K"})
    tblParams.AddField(QString::fromLatin1(s), TFieldType::Date);
  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pRozsah = new QWidget(PanelClient);
  TSYS_FormLayout(pRozsah, tblParams).Row(Radio(QStringLiteral("ROZSAH"), QStringLiteral("  Úroky z omeškania na  "), Rozsah()));
  auto* pVystavenie = new QGroupBox(QStringLiteral("  Dátum vystavenia faktúr  "), PanelClient);
  TSYS_FormLayout(pVystavenie, tblParams)
      .Row("od:", Date(QStringLiteral("DATUM_OD")), "do:", Date(QStringLiteral("DATUM_DO")));
  auto* pKuDnu = new QGroupBox(QStringLiteral("  Úroky vypočítať ku dňu  "), PanelClient);
  TSYS_FormLayout(pKuDnu, tblParams).Row("", Date(QStringLiteral("DATUM_K")));
  for (QWidget* p : std::initializer_list<QWidget*>{pRozsah, pVystavenie, pKuDnu})
    pKlient->addWidget(p);
}

bool TFNC_PenFaktPolozkyForm::FInit(const QList<int>& aSubjekty) {
  // When the base refuses the selection, the starting values below are not set.
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  const QDate dDnes = SYS_Global->GetCurDate();
  tblParams.FieldByName(QStringLiteral("ROZSAH")).SetAsString(QStringLiteral("N"));
  // The working year is kept as text; "2024" gives 1 January 2024.
  tblParams.FieldByName(QStringLiteral("DATUM_OD")).SetAsDate(QDate(SYS_Global->sRok.toInt(), 1, 1));
  tblParams.FieldByName(QStringLiteral("DATUM_DO")).SetAsDate(dDnes);
  tblParams.FieldByName(QStringLiteral("DATUM_K")).SetAsDate(dDnes);
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_PenFaktPolozkyForm);
