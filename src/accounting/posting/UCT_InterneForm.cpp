/*
 * Builds the entry form of internal documents: a header, the editors of one item, and a grid of
 * items. The item editors follow the dimensions listed by TUCT_InterneZaznam::Rozmery(), so a
 * change there alters the form without an edit here, while the grid columns are a fixed selection.
 * Editors needed later are kept through Do() in members, which the focus methods use.
 */
#include "accounting/posting/UCT_InterneForm.h"

#include "accounting/posting/UCT_InterneZaznam.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QScrollArea>

using namespace SYS_Layout;

TUCT_InterneForm::TUCT_InterneForm() : TSYS_DokladForm(nullptr, std::make_unique<TUCT_InterneZaznam>()) {
  setObjectName(QStringLiteral("UCT_InterneForm"));
  setWindowTitle(QStringLiteral("Interné doklady"));
  TSYS_FormLayout(tsMain, Hlavicka, &ZaznamHlavicky)
      .Row("Doklad:", Edit("refer").Dlzka(30).Do(DBRefer), "Dátum:", Date("datum").Do(DBDatum), "Stav:",
           Combo("stav").ReadOnly())
      .Row("Text:", Lookup("nazov").Dlzka(50).Do(DBNazov), "Suma:", Calc("suma").ReadOnly())
      .Row("Poznámka:", Edit("poznamka").Dlzka(100));
  // This second layout is bound to Polozka, so "suma" here is the amount of one item, typed by the
  // user, whereas the header's "suma" above is read-only.
  TSYS_FormLayout layout(ScrollBoxR->widget(), Polozka);
  layout.Row("Suma riadku:", Calc("suma").Do(DBSuma));
  // Adds one row with code and name for both sides: ucet gives md_ucet_refer, md_ucet_nazov,
  // dal_ucet_refer and dal_ucet_nazov. It holds layout by reference, so it may be used only within
  // this constructor.
  const auto lookup = [&](const QString& sPopis, const QString& sPole) {
    layout.Row(QStringLiteral("MD ") + sPopis, Lookup(QStringLiteral("md_") + sPole + QStringLiteral("_refer")),
               Lookup(QStringLiteral("md_") + sPole + QStringLiteral("_nazov")), QStringLiteral("DAL ") + sPopis,
               Lookup(QStringLiteral("dal_") + sPole + QStringLiteral("_refer")),
               Lookup(QStringLiteral("dal_") + sPole + QStringLiteral("_nazov")));
  };
  lookup(QStringLiteral("Účet:"), QStringLiteral("ucet"));
  for (const TUCT_Rozmer& d : TUCT_InterneZaznam::Rozmery()) {
    // A text dimension has no code and name pair, so each side gets one editor on the bare column.
    // The empty string fills the place of the missing name editor and keeps the DAL half aligned
    // with the lookup rows.
    if (d.JeText())
      layout.Row(QStringLiteral("MD ") + d.Popis(), Edit(QStringLiteral("md_") + d.Pole()).Dlzka(10), "",
                 QStringLiteral("DAL ") + d.Popis(), Edit(QStringLiteral("dal_") + d.Pole()).Dlzka(10));
    else
      lookup(d.Popis(), d.Pole());
  }
  // The grid shows only codes, four dimensions for each side, and leaves names and the other
  // dimensions to the item editors.
  RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("R."), 40);
  RDevGrid->AddColumn(QStringLiteral("md_ucet_refer"), QStringLiteral("Účet MD"), 80);
  RDevGrid->AddColumn(QStringLiteral("md_utvar_refer"), QStringLiteral("Útvar MD"), 60);
  RDevGrid->AddColumn(QStringLiteral("md_okruh_refer"), QStringLiteral("Okruh MD"), 60);
  RDevGrid->AddColumn(QStringLiteral("md_partner_refer"), QStringLiteral("Partner MD"), 80);
  RDevGrid->AddColumn(QStringLiteral("dal_ucet_refer"), QStringLiteral("Účet DAL"), 80);
  RDevGrid->AddColumn(QStringLiteral("dal_utvar_refer"), QStringLiteral("Útvar DAL"), 60);
  RDevGrid->AddColumn(QStringLiteral("dal_okruh_refer"), QStringLiteral("Okruh DAL"), 60);
  RDevGrid->AddColumn(QStringLiteral("dal_partner_refer"), QStringLiteral("Partner DAL"), 80);
  RDevGrid->AddColumn(QStringLiteral("suma"), QStringLiteral("Suma riadku"), 100);
  // Stays last, when all editors and grid columns already exist.
  FormCreate();
}

// Both hooks accept whatever they are given without reading the data set, so no rule about a
// header or an item is enforced at this point.
bool TUCT_InterneForm::FAcceptHlavicka(TSYS_DataSet&) { return true; }
bool TUCT_InterneForm::FAcceptPolozka(TSYS_DataSet&) { return true; }
// Relies on DBRefer, which the constructor fills through Do(); DBSuma plays the same part for
// items.
void TUCT_InterneForm::VFocus() { VSetFocus(DBRefer); }
void TUCT_InterneForm::VFocusPolozka() { VSetFocus(DBSuma); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_InterneForm);
// The documents post by the rule their class registers; their list has no hooks.
KOLMAR_REGISTER_PREHLAD(TUCT_InternePrehlad, TUCT_InterneZaznam::PopisTriedy);
