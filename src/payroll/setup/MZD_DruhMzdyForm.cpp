/*
 * Builds the record form of a wage type list and adapts it to the list's kind, nDruh. The
 * constructor places the rows the kinds share and calls LayoutPriame or LayoutZrazky for the
 * others. FRezim then sets, for each mode and record, which editors are locked and how the account
 * is labelled. Some editors exist only for one kind, so code that touches them has to stay within
 * that kind's branch.
 */
#include "payroll/setup/MZD_DruhMzdyForm.h"

#include "payroll/setup/MZD_DruhMzdyZaznam.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QAction>
#include <QLabel>

using namespace SYS_Layout;

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TMZD_DruhMzdyForm::TMZD_DruhMzdyForm(const TMZD_DruhMzdyZoznam& zoznam)
    : TSYS_SubjektForm(nullptr, std::make_unique<TMZD_DruhMzdyZaznam>(zoznam)), zoznam(zoznam) {
  setObjectName(zoznam.sForm.mid(1));
  setWindowTitle(zoznam.sNadpis);
  TSYS_FormLayout layout(tsMain, Hlavicka, &ZaznamHlavicky);
  layout.Row("Druh mzdy:", Edit(S("refer")).Dlzka(3).Do(DBRefer))
      .Row("Názov:", Edit(S("nazov")).Dlzka(50).Do(DBNazov));
  if (zoznam.nDruh == TMZD_DruhMzdyZoznam::Zrazky)
    LayoutZrazky(layout);
  else if (zoznam.nDruh != TMZD_DruhMzdyZoznam::Systemove)
    LayoutPriame(layout);
  layout.Row("Účet:", Lookup(S("ucet_refer")).Do(DBUcet), Lookup(S("ucet_nazov")).Do(DBUcetNazov));
  // The label is kept because FRezim changes its text; it can be found only once the row of DBUcet
  // exists.
  lblUcet = TSYS_FormLayout::Stitok(DBUcet);
  if (zoznam.nDruh == TMZD_DruhMzdyZoznam::Zrazky)
    layout.Row("", Check(S("zraz_dan"), S("Do základu dane")), "", Check(S("neponukat"), S("Neponúkať")));
  else if (zoznam.nDruh != TMZD_DruhMzdyZoznam::Systemove)
    layout.Row("", Check(S("neuctovat"), S("Neúčtovať")), "", Check(S("neponukat"), S("Neponúkať")));
  // The code and name of system wage types are locked here for good, as FRezim does not touch them
  // for this kind.
  if (zoznam.nDruh == TMZD_DruhMzdyZoznam::Systemove) {
    DBRefer->Link().SetReadOnly(true);
    DBNazov->Link().SetReadOnly(true);
  }
  FormCreate();
}

// Direct wages and compensations: the rate, the tax, the insurance bases and, for
// direct wages, what the hours and the amount count towards.
void TMZD_DruhMzdyForm::LayoutPriame(TSYS_FormLayout& layout) {
  const bool bPriame = zoznam.nDruh == TMZD_DruhMzdyZoznam::Priame;
  // pSadzby is dereferenced here and in LayoutZrazky, so every list except one of kind Systemove
  // must supply it.
  layout.Row("Typ sadzby:", Combo(S("typ_sadzba"), *zoznam.pSadzby)).Row("Percento / sadzba:", Calc(S("perc")));
  if (bPriame)
    layout.Row("Špeciálny typ:",
               Combo(S("typ_spec"), TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DMSpecTyp)).Prazdna());
  layout.Row("", Check(S("hod"), S("Do odprac. hodín")))
      .Row("", Check(S("dza"), S("Zdaňovanie")), "Sadzba:", Edit(S("dsa")).Dlzka(3))
      .Row("", Check(S("nep"), S("Nepeňažný")))
      .Row("", Check(S("fzd"), S("Zdravotné poistenie")), "", Check(S("fne"), S("Nemocenské poistenie")))
      .Row("", Check(S("fga"), S("Garančné poistenie")), "", Check(S("fdo"), S("St., inv., nezam. a rez. poistenie")))
      .Row("", Check(S("fur"), S("Úrazové poistenie")), "", Check(S("ddp"), S("Doplnkové poistenie")));
  if (bPriame)
    layout.Row("", Check(S("ine"), S("Základná mzda")), "", Check(S("nad"), S("Do nadčasových hodín")))
        .Row("Do základu pre prac. náhrady:", Combo(S("nah")).Prazdna());
}

// DBTypZraz and DBTypZrazNazov are set only here, which is why FRezim uses them in the Zrazky case
// alone.
void TMZD_DruhMzdyForm::LayoutZrazky(TSYS_FormLayout& layout) {
  layout.Row("Typ sadzby:", Combo(S("typ_sadzba"), *zoznam.pSadzby))
      .Row("Sadzba:", Calc(S("perc")))
      .Row("Typ bank. zrážky:", Lookup(S("typ_zraz_refer")).Do(DBTypZraz),
           Lookup(S("typ_zraz_nazov")).Do(DBTypZrazNazov));
}

void TMZD_DruhMzdyForm::FormCreate() {
  TSYS_SubjektForm::FormCreate();
  if (zoznam.nDruh != TMZD_DruhMzdyZoznam::Systemove)
    return;
  // System wage types are neither added nor copied from this form's menu.
  mniNovy->setEnabled(false);
  mniKopia->setEnabled(false);
}

// With no open record the answer is false, so the callers leave the code editable.
bool TMZD_DruhMzdyForm::Chraneny() {
  return Hlavicka.Active() && Hlavicka.FieldByName(S("ochrana")).AsString().trimmed() == QLatin1String("A");
}

bool TMZD_DruhMzdyForm::FRezim(const QString& sRezim) {
  const bool bNovy = sRezim == QLatin1String("I");
  switch (zoznam.nDruh) {
  case TMZD_DruhMzdyZoznam::Priame:
  case TMZD_DruhMzdyZoznam::Nahrady:
    if (bNovy || sRezim == QLatin1String("B"))
      DBRefer->Link().SetReadOnly(!bNovy && Chraneny());
    break;
  case TMZD_DruhMzdyZoznam::Systemove: {
    const QString sKod = Hlavicka.Active() ? Hlavicka.FieldByName(S("refer")).AsString().trimmed() : QString();
    // Codes 301 and 302 are labelled with the debit side (MD), all others, and an empty form, with
    // the credit side (DAL).
    lblUcet->setText(sKod == QLatin1String("301") || sKod == QLatin1String("302") ? S("Účet MD:") : S("Účet DAL:"));
    break;
  }
  case TMZD_DruhMzdyZoznam::Zrazky: {
    // A new row is never locked, even if the flag of the record still open reads A.
    const bool bZamknuty = !bNovy && Chraneny();
    DBRefer->Link().SetReadOnly(bZamknuty);
    for (TSYS_ButtonEdit* p : {DBTypZraz, DBTypZrazNazov})
      bZamknuty ? DisableCiselnik(p) : EnableCiselnik(p);
    bool bCislo = false;
    const int nKod = Hlavicka.Active() ? Hlavicka.FieldByName(S("refer")).AsString().trimmed().toInt(&bCislo) : 0;
    // An existing row whose code is not a number, or a form with no open record, leaves the
    // account editors as they were.
    if (bNovy || bCislo) {
      // The account is locked for codes 491 to 498 inclusive: 490 and 499 can still be given one,
      // and so can a new row, whose code is not known yet.
      const bool bUcet = bNovy || nKod < 491 || nKod > 498;
      for (TSYS_ButtonEdit* p : {DBUcet, DBUcetNazov})
        bUcet ? EnableCiselnik(p) : DisableCiselnik(p);
    }
    break;
  }
  }
  return true;
}
