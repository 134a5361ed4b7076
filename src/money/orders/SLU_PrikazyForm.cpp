/*
 * Lays out the edit screen of a payment order and binds its controls to the header and line
 * datasets of one record. The constructor hands that record to the base class, builds the header
 * rows, then the line rows, then sets up the IBAN edits. Picks of a bank account or a note come in
 * through AfterCiselnik and go on to the record, which does the filling.
 */
#include "money/orders/SLU_PrikazyForm.h"

#include "money/orders/SLU_PrikazyZaznam.h"
#include "system/core/iban/SYS_IBANRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_IbanEdit.h"

#include <QScrollArea>

using namespace SYS_Layout;

namespace {

bool Je(const QString& sField, const char* sNazov) { return sField.compare(QLatin1String(sNazov), Qt::CaseInsensitive) == 0; }

} // namespace

TSLU_PrikazyForm::TSLU_PrikazyForm() : TSYS_DokladForm(nullptr, std::make_unique<TSLU_PrikazyZaznam>()) {
  setObjectName(QStringLiteral("SLU_PrikazyForm"));
  setWindowTitle(QStringLiteral("Platobné príkazy"));

  // Do ties a control to the member named in it. The IBAN setup below and the focus methods use
  // those members, so the layout has to come first.
  TSYS_FormLayout(tsMain, Hlavicka, &ZaznamHlavicky)
      .Row("Číslo príkazu:", Edit("refer").Dlzka(30).Do(DBRefer), "Názov príkazu:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Dátum splatnosti:", Date("d_splatnosti"), "", Check("ihned", QStringLiteral("ihneď")), "Dátum vystavenia:",
           Date("d_vystavenia").Do(DBD_vystavenia))
      .Row("Účet platiteľa:", Lookup("ucet_banky_refer"), Lookup("ucet_banky_nazov"))
      .Row("Číslo účtu platiteľa:", Edit("cislo_uctu").Dlzka(20).Do(DBCislo_uctu), "IBAN:", Edit("iban").Do(DBIBAN))
      .Row("Kód banky:", Lookup("kod_banky_refer").Do(DBKod_banky_refer), Lookup("kod_banky_nazov"))
      .Row("Sídlo pobočky:", Edit("sidlo").Dlzka(50).Do(DBSidlo), "Mena:", Lookup("mena_refer").Do(DBMena_refer))
      .Row("Suma príkazu:", Calc("suma_celkom").ReadOnly(), "",
           Check("podciarknut", QStringLiteral("podčiarknuť príkaz")))
      .Row("Doručiteľ:", Edit("dorucitel").Dlzka(100))
      .Row("Poznámka:", Lookup("poznamka_refer"), "( bude vytlačená za príkazom )", Memo("poznamka_text"))
      .Row("Údaje banky:", Memo("udaje_banky"), "Údaje príkazcu:", Memo("udaje_prikazcu"));

  TSYS_FormLayout(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov)
      .Row("Názov príjemcu:", Edit("nazov_prijemcu").Dlzka(250).Do(DBNazov_prijemcu), "Popis:", Edit("popis").Dlzka(100))
      .Row("Číslo účtu príjemcu:", Edit("ucet_prijemcu").Dlzka(20).Do(DBUcet_prijemcu), "IBAN príjemcu:",
           Edit("iban_prijemcu").Do(DBIBAN_prijemcu))
      .Row("Banka:", Lookup("kod_banky_prijemcu_refer").Do(DBKod_banky_prijemcu_refer),
           Lookup("kod_banky_prijemcu_nazov").ReadOnly())
      .Row("Suma:", Calc("suma_r").Do(DBSuma_r), "Variabilný symbol:", Edit("varsym").Dlzka(10).Do(DBVarsym),
           "Konšt. sym.:", Lookup("konsym_refer"), "Špecifický symbol:", Edit("specsym").Dlzka(10));

  // The IBANs are typed and shown in groups of four and stored without the blanks.
  NastavIbanEdit(DBIBAN);
  NastavIbanEdit(DBIBAN_prijemcu);
  IbanyVSkupinach(Hlavicka, {QStringLiteral("iban")});
  IbanyVSkupinach(Polozka, {QStringLiteral("iban_prijemcu")});
  // Runs last, when the controls and their members exist.
  FormCreate();
}

// The cast is unchecked and rests on the constructor giving the base a TSLU_PrikazyZaznam; another
// record type there would make it undefined.
TSLU_PrikazyZaznam& TSLU_PrikazyForm::Prikaz() { return static_cast<TSLU_PrikazyZaznam&>(Zaznam()); }

// The base handles the pick first, then the record fills the dependent fields. A number of zero or
// less fills nothing, so emptying the account leaves the number and IBAN already in the header.
void TSLU_PrikazyForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladForm::AfterCiselnik(sField, nCS);
  if (nCS <= 0)
    return;
  if (Je(sField, "ucet_banky"))
    Prikaz().VyberUcetBanky(nCS);
  else if (Je(sField, "poznamka"))
    Prikaz().VyberPoznamku(nCS);
}

// Both accept whatever they get; the content is checked in the record, by FKontrola and
// FKontrolaPolozka.
bool TSLU_PrikazyForm::FAcceptHlavicka(TSYS_DataSet&) { return true; }
bool TSLU_PrikazyForm::FAcceptPolozka(TSYS_DataSet&) { return true; }
void TSLU_PrikazyForm::VFocus() { VSetFocus(DBNazov); }
void TSLU_PrikazyForm::VFocusPolozka() { VSetFocus(DBNazov_prijemcu); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TSLU_PrikazyForm);
