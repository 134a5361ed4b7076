/*
 * Lays out one journal line for viewing: the document data on top, then the MD and DAL sides next
 * to each other. Every editor is bound by a field name and marked read-only, and the fields come
 * from the TUCT_DennikZaznam handed to the base class. The layout is filled first and FormCreate
 * closes the construction.
 */
#include "accounting/posting/UCT_DennikForm.h"

#include "accounting/posting/UCT_DennikZaznam.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>

using namespace SYS_Layout;

TUCT_DennikForm::TUCT_DennikForm() : TUCT_DennikBaseForm(std::make_unique<TUCT_DennikZaznam>()) {
  setObjectName(QStringLiteral("UCT_DennikForm"));
  setWindowTitle(QStringLiteral("Účtovný denník"));
  TSYS_FormLayout layout(tsMain, Hlavicka);
  layout.Row("Prvotný doklad:", Edit("prv_doklad_refer").ReadOnly(), "Číslo položky:", Edit("prv_riadok").ReadOnly())
      .Row("Suma dokladu:", Calc("suma").ReadOnly(), "Dátum:", Date("datum").ReadOnly())
      .Row("Účtovný mesiac:", Combo("mesiac", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::Mesiac)).ReadOnly(), "",
           Check("prevzaty", QStringLiteral("Prevzatý")).ReadOnly(),
           Check("typ_riadku", QStringLiteral("Storno riadok")).Hodnoty(QStringLiteral("S"), QStringLiteral("Z")).ReadOnly());
  // The two sides stand in two columns under their titles.
  const int nRow = layout.Layout()->rowCount();
  layout.Layout()->addWidget(new QLabel(QStringLiteral("   Strana MD   "), tsMain), nRow, 1);
  layout.Layout()->addWidget(new QLabel(QStringLiteral("   Strana DAL   "), tsMain), nRow, 3);
  // Each row pairs the same dimension of both sides. The pairing mark is text stored in the line
  // itself, so it uses a plain Edit and no _refer field.
  layout.Row("Účet:", Lookup("md_ucet_refer").ReadOnly(), "Účet:", Lookup("dal_ucet_refer").ReadOnly())
      .Row("Útvar:", Lookup("md_utvar_refer").ReadOnly(), "Útvar:", Lookup("dal_utvar_refer").ReadOnly())
      .Row("Okruh:", Lookup("md_okruh_refer").ReadOnly(), "Okruh:", Lookup("dal_okruh_refer").ReadOnly())
      .Row("Partner:", Lookup("md_partner_refer").ReadOnly(), "Partner:", Lookup("dal_partner_refer").ReadOnly())
      .Row("Párovací znak:", Edit("md_parznak").ReadOnly(), "Párovací znak:", Edit("dal_parznak").ReadOnly())
      .Row("Pracovník:", Lookup("md_pracovnik_refer").ReadOnly(), "Pracovník:",
           Lookup("dal_pracovnik_refer").ReadOnly())
      .Row("Stroj:", Lookup("md_stroj_refer").ReadOnly(), "Stroj:", Lookup("dal_stroj_refer").ReadOnly())
      .Row("Skp. mat.:", Lookup("md_skpmat_refer").ReadOnly(), "Skp. mat.:", Lookup("dal_skpmat_refer").ReadOnly());
  // Called from the constructor, this reaches TUCT_DennikBaseForm::FormCreate, which disables New
  // and Copy; an override in a class derived from this one would not be reached.
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_DennikForm);
