/*
 * Lays out the editing of a posting template: its header above and its lines in a grid with
 * editors for the current line. The constructor binds the editors to the header and line data of
 * the TCIS_KontZaznam it creates, so the checks on saving are made there and not here. While the
 * user picks a value from a code list, BeforeCiselnik narrows what is offered according to the
 * field and the current line.
 */
#include "codelists/templates/CIS_KontForm.h"

#include "codelists/templates/CIS_KontZaznam.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QScrollArea>

using namespace SYS_Layout;

TCIS_KontForm::TCIS_KontForm() : TSYS_DokladForm(nullptr, std::make_unique<TCIS_KontZaznam>()) {
  setObjectName(QStringLiteral("CIS_KontForm"));
  setWindowTitle(QStringLiteral("Kontácie"));

  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kontácia:", Edit("refer").Dlzka(30).Do(DBRefer), "Názov:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Typ:", Combo("typ", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::TypKontacie)).Prazdna(), "",
           Check("specialna", QStringLiteral("Špeciálna kontácia")))
      .Row("Poznámka:", Edit("poznamka").Dlzka(100));
  // The editors edit the references and the amount; the names beside them are lookups from the
  // same line data. Do() ties an editor to its member, which VFocusPolozka relies on for the
  // account.
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka)
      .Row("Účet:", Lookup("ucet_refer").Do(DBUcet), Lookup("ucet_nazov"), "Suma:", Calc("suma").Do(DBSuma))
      .Row("Útvar:", Lookup("utvar_refer").Do(DBUtvar), Lookup("utvar_nazov"))
      .Row("Okruh činnosti:", Lookup("okruh_refer").Do(DBOkruh), Lookup("okruh_nazov"))
      .Row("Stroj:", Lookup("stroj_refer").Do(DBStroj), Lookup("stroj_nazov"));
  RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("Riadok"), 50);
  RDevGrid->AddColumn(QStringLiteral("ucet_refer"), QStringLiteral("Účet"), 80);
  RDevGrid->AddColumn(QStringLiteral("ucet_nazov"), QStringLiteral("Názov účtu"), 220);
  RDevGrid->AddColumn(QStringLiteral("utvar_refer"), QStringLiteral("Útvar"), 60);
  RDevGrid->AddColumn(QStringLiteral("okruh_refer"), QStringLiteral("Okruh"), 60);
  RDevGrid->AddColumn(QStringLiteral("stroj_refer"), QStringLiteral("Stroj"), 70);
  RDevGrid->AddColumn(QStringLiteral("suma"), QStringLiteral("Suma"), 90);
  // Runs last, once the editors and the grid columns are in place.
  FormCreate();
}

// The activities offered are those allowed for the line's unit (none without a
// unit); the accounts offered are analytic ones.
bool TCIS_KontForm::BeforeCiselnik(const QString& sField) {
  // A refusal by the base class ends the call before any filter is added.
  if (!TSYS_DokladForm::BeforeCiselnik(sField))
    return false;
  // The unit is read from the current line at each call, so the activities offered follow a
  // changed unit. For accounts, characters 4 to 6 of the code decide: "518..." is left out and
  // "518100" is offered. Other fields get no added filter.
  if (sField == QLatin1String("okruh"))
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT pol.cislo_subjektu FROM ksz.utvary_polozka pol "
                                     "WHERE pol.cislo_subjektu = :kont_utvar AND "
                                     "pol.okruh = subjekty.cislo_subjektu)"),
                      {{QStringLiteral("kont_utvar"), Polozka.FieldByName(QStringLiteral("utvar")).AsInteger()}});
  else if (sField == QLatin1String("ucet"))
    AddFilterCiselnik(QStringLiteral(" AND (SUBSTRING(subjekty.refer, 4, 3) <> '...')"));
  return true;
}

// The account is the line's first editor and its one unconditionally required reference.
void TCIS_KontForm::VFocusPolozka() { VSetFocus(DBUcet); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_KontForm);
// The overview takes the description with the joins to the first line, while the record behind the
// form uses PopisTriedy.
KOLMAR_REGISTER_PREHLAD(TCIS_KontPrehlad, TCIS_KontZaznam::PopisZoznamu);
