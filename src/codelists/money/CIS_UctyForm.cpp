#include "codelists/money/CIS_UctyForm.h"

#include "system/core/iban/SYS_IBANRoutines.h"
#include "system/data/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_IbanEdit.h"

using namespace SYS_Layout;

TSYS_ZaznamPopis TCIS_UctyForm::Popis() {
  // The required fields in the order they are checked.
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.bankove_ucty"))
      .Pole(QStringLiteral("refer")).Povinny(QStringLiteral("Kód účtu je povinný údaj !"), true)
      .Pole(QStringLiteral("nazov")).Povinny(QStringLiteral("Názov účtu je povinný údaj !"), true)
      .Stlpec(QStringLiteral("datum")).Povinny(QStringLiteral("Dátum otvorenia účtu je povinný údaj !"))
      .Odkaz(QStringLiteral("mena")).Povinny(QStringLiteral("Mena je povinný údaj !"))
      .Stlpce({QStringLiteral("cislo_uctu"), QStringLiteral("sidlo_pobocky"), QStringLiteral("poc_stav_tm"),
               QStringLiteral("poc_stav_cm"), QStringLiteral("cesta"), QStringLiteral("iban"), QStringLiteral("swift"),
               QStringLiteral("preddef"), QStringLiteral("dorucitel"), QStringLiteral("neponukat"),
               QStringLiteral("transakcny_ucet")})
      .Odkaz(QStringLiteral("kod_banky"))
      .Odkaz(QStringLiteral("ucet"))
      .Odkaz(QStringLiteral("zlozka_bv"), QStringLiteral("ksz.zlozky"), QStringLiteral("cislo_zlozky"),
             {QStringLiteral("nazov")});
}

TCIS_UctyForm::TCIS_UctyForm()
    : TCIS_PenaznyUcetForm({QStringLiteral("ksz.bankove_ucty"), QStringLiteral("zlozka_bv"), QStringLiteral("BV"), 2, 1,
                            true, QStringLiteral("Chyba pri aktualizácií bankového účtu !")}) {
  setObjectName(QStringLiteral("CIS_UctyForm"));
  setWindowTitle(QStringLiteral("Bankové účty"));
  ZaznamHlavicky = Popis();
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
  NastavIbanEdit(DBIban);
  Hlavicka.AfterOpen = [](TSYS_DataSet& ds) {
    ds.FieldByName(QStringLiteral("iban")).OnGetText = [](const TSYS_Field&, const QVariant& v) {
      return IbanVSkupinach(v.toString());
    };
  };
  FormCreate();
}

bool TCIS_UctyForm::FAfterReset() {
  if (!TCIS_PenaznyUcetForm::FAfterReset())
    return false;
  Hlavicka.FieldByName(QStringLiteral("transakcny_ucet")).SetAsString(QStringLiteral("N"));
  return true;
}

bool TCIS_UctyForm::FKontrola() {
  PocStavVHlavnejMene();
  // Stored without blanks and in capitals, as typed in groups.
  TSYS_Field& iban = Hlavicka.FieldByName(QStringLiteral("iban"));
  iban.SetAsString(iban.AsString().remove(QLatin1Char(' ')).toUpper());
  if (iban.AsString().isEmpty()) {
    const QString sCislo = Hodnota("cislo_uctu").trimmed();
    if (sCislo.isEmpty())
      return Odmietni(QStringLiteral("Číslo účtu je povinný údaj !"), DBCisloUctu);
    if (Hlavicka.FieldByName(QStringLiteral("kod_banky")).AsInteger() <= 0)
      return Odmietni(QStringLiteral("Kód banky je povinný údaj !"), DBBanka);
    // A number that fails was reported as a warning; the account is saved without IBAN.
    const QString sKodBanky = Hodnota("kod_banky_refer").trimmed();
    if (KontrolaCislaUctu(sCislo) && !sKodBanky.isEmpty())
      iban.SetAsString(GetIBANUctu(sCislo, sKodBanky));
  }
  if (KontrolaIBAN(iban.AsString()))
    return true;
  VSetFocus(DBIban); // the check has said why
  return false;
}

void TCIS_UctyForm::AfterCiselnik(const QString& sField, int nCS) {
  TCIS_PenaznyUcetForm::AfterCiselnik(sField, nCS);
  if (sField == QLatin1String("kod_banky"))
    Hlavicka.FieldByName(QStringLiteral("swift")).SetAsString(nCS > 0 ? GetTriedaVarS(10, nCS, QStringLiteral("swift"))
                                                                       : QString());
}

void TCIS_UctyForm::AfterClearCiselnik(const QString& sField) {
  TCIS_PenaznyUcetForm::AfterClearCiselnik(sField);
  if (sField == QLatin1String("kod_banky"))
    Hlavicka.FieldByName(QStringLiteral("swift")).SetAsString(QString());
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_UctyForm);
