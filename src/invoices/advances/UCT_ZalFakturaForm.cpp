/*
 * Builds the parts the advance invoice forms have in common: the rows of sums, the line editors
 * with their grid, and the rules for which editors are open. The two Rozloz methods fill the
 * editor members, so a derived form has to call them before FormCreate and FRezimPolozka use those
 * pointers.
 */
#include "invoices/advances/UCT_ZalFakturaForm.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QScrollArea>

using namespace SYS_Layout;

void TUCT_ZalFakturaForm::RozlozSumyZalohy(TSYS_FormLayout& l) {
  TSYS_DBCalcEdit *pFakt = nullptr, *pFaktCM = nullptr;
  l.Row("Fakturovaná suma:", Calc("fakt_suma").ReadOnly().Do(pFakt), "Fakturovaná suma:",
        Calc("fakt_suma_cm").ReadOnly().Do(pFaktCM))
      .Row("Suma záloh:", Calc("zaloha_suma").ReadOnly(), "Suma záloh:", Calc("zaloha_suma_cm").ReadOnly())
      .Row("Suma:", Calc("suma").ReadOnly(), "Suma:", Calc("suma_cm").ReadOnly())
      .Row("Neuhradené:", Calc("neuhr_suma").Do(DBNeuhr_suma), "Neuhradené:", Calc("neuhr_suma_cm").Do(DBNeuhr_suma_cm));
  // The labels are found through their editors, so this works only after the rows above have
  // filled both pointers.
  lblTM = TSYS_FormLayout::Stitok(pFakt);
  lblCM = TSYS_FormLayout::Stitok(pFaktCM);
}

void TUCT_ZalFakturaForm::RozlozRiadky() {
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov)
      .Row("Č.r.:", Edit("riadok").Dlzka(6).Do(DBRiadok), "Text riadku:", Edit("text_r").Dlzka(100).Do(DBText_r))
      // Of each pair of unit-price and amount edits only the one of the document's currency shows.
      .Row("MJ:", Edit("mj").Dlzka(10).Do(edtMj), "Množstvo:", Calc("mnozstvo").Do(DBMnozstvo), "Jednotková cena:",
           Calc("jedn_cena").Do(DBJedn_cena), "Jednotková cena:", Calc("jedn_cena_cm").Do(DBJedn_cena_cm),
           "Suma riadku:", Calc("suma_r").Do(DBSuma_r), "Suma riadku:", Calc("suma_r_cm").Do(DBSuma_r_cm));
  // The columns are added in the order of this table. Captions hold Slovak letters and are read as
  // UTF-8; the field names are plain ASCII, which Latin-1 reads unchanged.
  const struct {
    const char *sPole, *sNadpis;
    int nSirka;
  } aStlpce[] = {{"riadok", "R.", 40},          {"text_r", "Text riadku", 260},        {"mj", "MJ", 50},
                 {"mnozstvo", "Množstvo", 80},   {"jedn_cena", "Jedn. cena", 90},       {"suma_r", "Suma riadku", 100},
                 {"jedn_cena_cm", "Jedn. cena TM", 90}, {"suma_r_cm", "Suma riadku TM", 100}};
  for (const auto& c : aStlpce)
    RDevGrid->AddColumn(QString::fromLatin1(c.sPole), QString::fromUtf8(c.sNadpis), c.nSirka);
}

void TUCT_ZalFakturaForm::FormCreate() {
  TUCT_FakturaForm::FormCreate();
  // Set after the base class's work, so this is the state in which FormCreate leaves the two
  // editors.
  for (TSYS_DBCalcEdit* p : {DBNeuhr_suma, DBNeuhr_suma_cm})
    p->setEnabled(bPocStavFaktury);
}

QList<QWidget*> TUCT_ZalFakturaForm::EditoryHlavicky() const {
  return {DBPartner_refer, DBPartner_nazov, DBParznak, DBD_dodania, DBD_vyhotovenia, DBD_evidencie};
}

bool TUCT_ZalFakturaForm::FRezimPolozka(const QString& sRezim) {
  PovolEditory({edtMj, DBMnozstvo, DBJedn_cena, DBJedn_cena_cm, DBSuma_r, DBSuma_r_cm}, true);
  // Set in both directions at each call: mode "I" opens the number, and another mode closes it
  // again after an insert.
  DBRiadok->setEnabled(sRezim == QLatin1String("I"));
  return true;
}
