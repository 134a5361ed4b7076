/*
 * Builds the entry window over a TUCT_ZalohyZaznam record and takes away the actions for creating
 * a record by hand outside the opening year. The constructor hands a new record to the base form,
 * lays out the header rows and only then runs FormCreate, which sets the matching menu items and
 * buttons together.
 */
#include "accounting/documents/UCT_ZalohyForm.h"

#include "accounting/documents/UCT_ZalohyZaznam.h"

#include "accounting/documents/UCT_Kurz.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Prepocet.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QAction>
#include <QToolButton>

using namespace SYS_Layout;

TUCT_ZalohyForm::TUCT_ZalohyForm() : TSYS_SubjektForm(nullptr, std::make_unique<TUCT_ZalohyZaznam>()) {
  setObjectName(QStringLiteral("UCT_ZalohyForm"));
  setWindowTitle(QStringLiteral("Zálohy"));
  // Each control is bound to a header field by its name. The source document, its line and the tax
  // document are read-only, since they are links that code writes.
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo:", Edit("refer").Do(DBRefer))
      .Row("Doklad:", Edit("prv_doklad_refer").ReadOnly(), "Riadok:", Edit("prv_riadok").ReadOnly())
      .Row("Partner:", Lookup("partner_refer"), Lookup("partner_nazov"))
      .Row("Typ:", Edit("typ").Dlzka(1), "Párovací znak:", Edit("parznak"))
      .Row("Dátum vystavenia:", Date("d_vystav"), "Mena:", Lookup("mena_refer"))
      .Row("Dátum kurzu:", Date("datum_kurzu"), "Kurz:", Calc("kurz"), "Počet meny:", Calc("pocet_meny"))
      .Row("Suma:", Calc("suma"), "Suma (mena):", Calc("suma_cm"))
      .Row("Čerpané:", Calc("suma_cerp"), "Čerpané (mena):", Calc("suma_cerp_cm"))
      .Row("Čerpanie 11:", Calc("cerp_11"), "Čerpanie 11 (mena):", Calc("cerp_11_cm"), "DPH 11:", Calc("dph_11"))
      .Row("Daňový doklad:", Edit("dan_doklad_refer").ReadOnly(), "Kód DPH:", Lookup("sadzba_refer"))
      .Row("DPH:", Calc("suma_dph"), "DPH čerpaná:", Calc("suma_dph_cerp"));
  // Called from a constructor, this reaches the version of this class, never an override in a
  // class derived from it.
  FormCreate();
}

void TUCT_ZalohyForm::FormCreate() {
  // The base goes first, so the visibility set below has the last word.
  TSYS_SubjektForm::FormCreate();
  // Only the opening state of the first year is typed by hand; nothing is copied.
  const bool bPocStav = JeRokPocStavu();
  mniNovy->setVisible(bPocStav);
  btnNew->setVisible(bPocStav);
  mniKopia->setVisible(false);
  btnNewCopy->setVisible(false);
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_ZalohyForm);
