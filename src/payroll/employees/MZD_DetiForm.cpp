/*
 * Edits an employee's children as a header with lines and shows the monthly bonus amount while the
 * payroll period still has one. The constructor lays out the header, then the line editors, and
 * calls FormCreate last, when the widgets exist. From then on FRezim adapts the form to each mode:
 * it shows or hides the amount, recomputes it from the stored lines through TMZD_DetiZaznam and
 * locks or frees the care period.
 */
#include "payroll/employees/MZD_DetiForm.h"

#include "payroll/employees/MZD_DetiZaznam.h"

#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>

using namespace SYS_Layout;

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TMZD_DetiForm::TMZD_DetiForm() : TSYS_DokladForm(nullptr, std::make_unique<TMZD_DetiZaznam>()) {
  setObjectName(S("MZD_DetiForm"));
  setWindowTitle(S("Deti"));
  const TSYS_ZaznamPopis& popis = Zaznam().Popis;
  TSYS_FormLayout hlavicka(tsMain, Hlavicka, &popis);
  hlavicka.Row("Osobné číslo:", Edit("pracovnik_refer").ReadOnly(), "Zamestnanec:", Edit("pracovnik_nazov").ReadOnly())
      .Row("Počet detí celkom:", Calc("pocet").ReadOnly(), "pre daňový bonus:", Calc("bonus").ReadOnly());
  QGridLayout* pMriezka = hlavicka.Layout();
  // Taken once, before the rows put in by hand: the amount goes to this row, in columns 2 and 3,
  // and the explanation to the next one across all columns.
  const int nRiadok = pMriezka->rowCount();
  lblCiastkaText = new QLabel(S("mesačná čiastka"), tsMain);
  lblCiastkaText->setObjectName(S("lblCiastkaText"));
  lblCiastka = new QLabel(S("0.00"), tsMain);
  lblCiastka->setObjectName(S("lblCiastka"));
  pMriezka->addWidget(lblCiastkaText, nRiadok, 2);
  pMriezka->addWidget(lblCiastka, nRiadok, 3);
  auto* pText = new QLabel(S("Obdobie, v ktorom sa zamestnanec staral o dieťa do šiestich rokov veku\n"
                             "alebo o dlhodobo ťažko zdravotne postihnuté maloleté dieťa\n"
                             "(uveďte od - do):"),
                           tsMain);
  pMriezka->addWidget(pText, nRiadok + 1, 0, 1, -1);
  hlavicka.Row("od:", Date("sp_datum_od").Do(DBSp_datum_od), "do:", Date("sp_datum_do").Do(DBSp_datum_do));

  TSYS_FormLayout(ScrollBoxR->widget(), Polozka, &Doklad().PopisPolozky)
      .Row("Priezvisko a meno:", Edit("meno").Dlzka(200).Do(DBMeno))
      .Row("Pohlavie:", Combo("pohlavie"), "Dátum narodenia:", Date("dat_nar"), "RČ:", Edit("rc").Dlzka(4))
      .Row("", Check("bonus", S("Bonus")));
  // A virtual call in a constructor reaches this class's FormCreate, not an override in a class
  // derived from it.
  FormCreate();
}

// The cast holds because the constructor hands the base a TMZD_DetiZaznam.
TMZD_DetiZaznam& TMZD_DetiForm::Deti() { return static_cast<TMZD_DetiZaznam&>(Doklad()); }

void TMZD_DetiForm::FormCreate() {
  TSYS_DokladForm::FormCreate();
  // Switched off after the base's FormCreate, so that nothing it sets up can enable them again.
  mniNovy->setEnabled(false);
  mniKopia->setEnabled(false);
}

bool TMZD_DetiForm::FRezim(const QString& sRezim) {
  const int nRok = SYS_Global->sRok.toInt();
  const int nMesiac = GetMzdyMesiac();
  // Year and month are read anew at each change of mode, so a changed payroll period shows without
  // reopening the form.
  const bool bCiastka = TMZD_DetiZaznam::ZobrazitCiastku(nRok, nMesiac);
  lblCiastkaText->setVisible(bCiastka);
  lblCiastka->setVisible(bCiastka);
  // A new record has no stored lines to compute from, so the amount starts at zero.
  if (bCiastka && sRezim == QLatin1String("I"))
    lblCiastka->setText(FormatCurr(S(",0.00"), Currency()));
  // The amount comes from the stored lines, not from those being edited. The month is checked
  // because MesacnaCiastka builds a date from it, and a month outside 1 to 12 would give an
  // invalid one.
  if (bCiastka && sRezim == QLatin1String("B") && nMesiac >= 1 && nMesiac <= 12) {
    // A failure leaves the amount as it was, without a message.
    try {
      const Currency nOdp = GetMzdyVarN(S("ODP_DIETA"));
      lblCiastka->setText(FormatCurr(S(",0.00"), Deti().MesacnaCiastka(nRok, nMesiac, nOdp)));
    } catch (const EKolmar&) {
    }
  }
  // The count is the header's own, so the dates stay locked until a child has been counted there.
  // An inactive header is tested first and its field is not read.
  const bool bDeti = Hlavicka.Active() && Hlavicka.FieldByName(S("pocet")).AsInteger() > 0;
  DBSp_datum_od->Link().SetReadOnly(!bDeti);
  DBSp_datum_do->Link().SetReadOnly(!bDeti);
  return true;
}

void TMZD_DetiForm::VFocusPolozka() { VSetFocus(DBMeno); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMZD_DetiForm);
