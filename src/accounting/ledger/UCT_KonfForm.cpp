/*
 * Lays out the editing of one statement row and of the lines that make up its value. The
 * constructor gives the base a TUCT_KonfZaznam of the wanted kind, binds one set of editors to its
 * header and another to its current line, and adds the grid columns for the lines. When an account
 * is picked, BeforeCiselnik narrows the offer.
 */
#include "accounting/ledger/UCT_KonfForm.h"

#include "accounting/ledger/UCT_KonfZaznam.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QScrollArea>

using namespace SYS_Layout;

// The kind druh goes to the record alone; the form itself differs only by its name, its caption
// and whether the type can be changed.
TUCT_KonfForm::TUCT_KonfForm(const QString& sName, const QString& sCaption, bool bTypVolitelny,
                             TUCT_KonfZaznam::TDruh druh)
    : TSYS_DokladForm(nullptr, std::make_unique<TUCT_KonfZaznam>(druh)) {
  setObjectName(sName);
  setWindowTitle(sCaption);
  SYS_Layout::TItem typ = Combo("typ", SYS_ComboBoxStyle->DC_TypZavierky()).Do(DBTyp);
  // The type stays visible in every variant, but can be edited only where the caller allows a
  // choice.
  if (!bTypVolitelny)
    typ.ReadOnly();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Typ:", typ, "Označenie:", Edit("refer").Dlzka(30).Do(DBRefer))
      .Row("Číslo riadku:", Edit("riadok").Dlzka(3).Do(DBRiadok), "Text:", Edit("popis").Dlzka(200).Do(DBPopis))
      .Row("", Check("suctovy", QStringLiteral("Riadok je súčtom riadkov")).Do(DBSuctovy), "",
           Check("zvyrazneny", QStringLiteral("Zvýrazniť riadok vo výkaze")).Do(DBZvyrazneny), "",
           Check("aktivum", QStringLiteral("Strana AKTÍV")).Do(DBAktivum));
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka)
      .Row("Účet:", Lookup("ucet_refer").Do(DBUcet), Lookup("ucet_nazov").ReadOnly())
      .Row("Súčet riadkov:", Calc("suc_riad"), "Znamienko:", Edit("znamienko").Dlzka(2))
      .Row("", Check("korekcia", QStringLiteral("Korekcia")).Do(DBKorekcia), "",
           Check("podla_strany", QStringLiteral("Zohľadniť stranu zostatku")).Do(DBPodla_strany));
  RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("R."), 40);
  RDevGrid->AddColumn(QStringLiteral("ucet_refer"), QStringLiteral("Účet"), 80);
  RDevGrid->AddColumn(QStringLiteral("ucet_nazov"), QStringLiteral("Názov účtu"), 250);
  RDevGrid->AddColumn(QStringLiteral("suc_riad"), QStringLiteral("Súčet riadkov"), 80);
  RDevGrid->AddColumn(QStringLiteral("znamienko"), QStringLiteral("Znamienko"), 60);
  RDevGrid->AddColumn(QStringLiteral("korekcia"), QStringLiteral("Korekcia"), 60);
  RDevGrid->AddColumn(QStringLiteral("podla_strany"), QStringLiteral("Zohľadniť stranu"), 90);
  // Called last, when the editors and grid columns above already exist.
  FormCreate();
}

// Class and group rows of the chart ("5..", "51.") are not offered.
bool TUCT_KonfForm::BeforeCiselnik(const QString& sField) {
  // A refusal by the base ends the pick before a filter is added.
  if (!TSYS_DokladForm::BeforeCiselnik(sField))
    return false;
  // The three conditions drop "...", "5.." and "51." in turn, by the dots in the first three
  // characters; "518" and "518100" pass.
  if (sField.compare(QLatin1String("ucet"), Qt::CaseInsensitive) == 0)
    AddFilterCiselnik(QStringLiteral(" AND (SUBSTRING(subjekty.refer, 1, 3) <> '...')  AND (SUBSTRING(subjekty.refer, 2, "
                                     "2) <> '..')  AND (SUBSTRING(subjekty.refer, 3, 1) <> '.') "));
  return true;
}

// Editing of the header starts at the row's mark, that of a line at its account.
void TUCT_KonfForm::VFocus() { VSetFocus(DBRefer); }

void TUCT_KonfForm::VFocusPolozka() { VSetFocus(DBUcet); }

