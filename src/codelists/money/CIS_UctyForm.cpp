/*
 * Lays out the bank account form over its own record and keeps the SWIFT code in step with the
 * bank. Picking or clearing a bank runs the base handler first and then passes the bank's number,
 * or zero, to the record.
 */
#include "codelists/money/CIS_UctyForm.h"

#include "codelists/money/CIS_UctyZaznam.h"

#include "system/core/iban/SYS_IBANRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_IbanEdit.h"

using namespace SYS_Layout;

TCIS_UctyForm::TCIS_UctyForm() : TCIS_PenaznyUcetForm(std::make_unique<TCIS_UctyZaznam>()) {
  setObjectName(QStringLiteral("CIS_UctyForm"));
  setWindowTitle(QStringLiteral("Bankové účty"));
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(2).Do(DBRefer), "Názov:", Edit("nazov").Do(DBNazov))
      .Row("Číslo účtu:", Edit("cislo_uctu").Do(DBCisloUctu))
      .Row("Kód banky:", Lookup("kod_banky_refer").Do(DBBanka), Lookup("kod_banky_nazov"))
      .Row("Pobočka:", Edit("sidlo_pobocky"))
      .Row("IBAN:", Edit("iban").Do(DBIban), "SWIFT:", Edit("swift"))
      .Row("Dátum otvorenia:", Date("datum").Do(DBDatum))
      .Row("Mena:", Lookup("mena_refer").Do(DBMena), Lookup("mena_nazov"))
      .Row("Počiatočný stav v TM:", Calc("poc_stav_tm"), "v CM:", Calc("poc_stav_cm"))
      .Row("Účet banky:", Lookup("ucet_refer").Do(DBUcet), Lookup("ucet_nazov"))
      .Row("Export príkazov:", Edit("cesta"))
      .Row("Doručiteľ príkazov:", Edit("dorucitel"))
      .Row("Zložka:", Edit("zlozka_bv_nazov").ReadOnly())
      .Row("", Check("preddef", QStringLiteral("preddefinovaný účet pre menu")))
      .Row("", Check("neponukat", QStringLiteral("neponúkať v menu")))
      .Row("", Check("transakcny_ucet", QStringLiteral("počítať transakčnú daň")));
  // DBIban is filled by the layout above, so this cannot come earlier. Blanks between the groups
  // of an IBAN do not reach the table, as the record's FKontrola removes them.
  NastavIbanEdit(DBIban);
  IbanyVSkupinach(Hlavicka, {QStringLiteral("iban")});
  FormCreate();
}

void TCIS_UctyForm::AfterCiselnik(const QString& sField, int nCS) {
  TCIS_PenaznyUcetForm::AfterCiselnik(sField, nCS);
  // The code of the picked bank replaces whatever the SWIFT field held. The cast holds because the
  // constructor creates the record as TCIS_UctyZaznam.
  if (sField == QLatin1String("kod_banky"))
    static_cast<TCIS_UctyZaznam&>(Ucet()).NastavSwift(nCS);
}

void TCIS_UctyForm::AfterClearCiselnik(const QString& sField) {
  TCIS_PenaznyUcetForm::AfterClearCiselnik(sField);
  // Zero stands for no bank and empties the SWIFT field.
  if (sField == QLatin1String("kod_banky"))
    static_cast<TCIS_UctyZaznam&>(Ucet()).NastavSwift(0);
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_UctyForm);
