/*
 * Lays out the master card of a material over a TSKL_MaterialZaznam record, with the general
 * fields on top and the technical ones in a box below. Both parts are bound to the same Hlavicka,
 * so they edit one record.
 */
#include "warehouse/setup/SKL_MaterialForm.h"

#include "warehouse/setup/SKL_MaterialZaznam.h"

#include "system/ui/editors/SYS_FormLayout.h"

#include <QGroupBox>
#include <QLayout>

using namespace SYS_Layout;

TSKL_MaterialForm::TSKL_MaterialForm() : TSYS_SubjektForm(nullptr, std::make_unique<TSKL_MaterialZaznam>()) {
  setObjectName(QStringLiteral("SKL_MaterialForm"));
  setWindowTitle(QStringLiteral("Kmeňová karta materiálu"));
  // The material's own fields above the group box of its technical data.
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo:", Edit("refer").Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Skupina materiálu:", Lookup("skp_mat_refer"), Lookup("skp_mat_nazov"))
      .Row("Prirážka pre predaj:", Calc("prir_pred"), "Prirážka pre spotrebu:", Calc("prir_spot"))
      .Row("Záruka:", Calc("zaruka"), "mesiacov")
      .Row("Popis:", Memo("popis"));
  auto* pTechnicke = new QGroupBox(QStringLiteral("  Technické údaje  "), tsMain);
  pTechnicke->setObjectName(QStringLiteral("gbTechnicke"));
  // The box is added to the layout that the rows above use, so this has to follow them; that order
  // also puts the box under the rows.
  tsMain->layout()->addWidget(pTechnicke);
  // The box gets a layout of its own, with three measures to a row.
  TSYS_FormLayout(pTechnicke, Hlavicka)
      .Row("Výška (m):", Calc("vyska"), "Šírka (m):", Calc("sirka"), "Hľbka (m):", Calc("hlbka"))
      .Row("Hmotnosť (kg):", Calc("hmotnost"), "Objem (m3):", Calc("objem"), "Nosnosť (kg):", Calc("nosnost"));
  // Comes after both layouts, so the technical editors exist by then too.
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TSKL_MaterialForm);
