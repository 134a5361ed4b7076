#include "codelists/money/CIS_PokladnaForm.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TSYS_ZaznamPopis TCIS_PokladnaForm::Popis() {
  // The required fields in the order they are checked.
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.pokladne"))
      .Pole(QStringLiteral("refer")).Povinny(QStringLiteral("Kód pokladne je povinný údaj !"), true)
      .Pole(QStringLiteral("nazov")).Povinny(QStringLiteral("Názov pokladne je povinný údaj !"), true)
      .Stlpec(QStringLiteral("miesto")).Povinny(QStringLiteral("Miesto pokladne je povinný údaj !"), true)
      .Odkaz(QStringLiteral("mena")).Povinny(QStringLiteral("Mena je povinný údaj !"))
      .Stlpec(QStringLiteral("datum")).Povinny(QStringLiteral("Dátum otvorenia pokladne je povinný údaj !"))
      .Stlpce({QStringLiteral("poc_stav_tm"), QStringLiteral("poc_stav_cm"), QStringLiteral("preddef"),
               QStringLiteral("neponukat")})
      .Odkaz(QStringLiteral("ucet"))
      .Odkaz(QStringLiteral("zlozka_pk"), QStringLiteral("ksz.zlozky"), QStringLiteral("cislo_zlozky"),
             {QStringLiteral("nazov")});
}

TCIS_PokladnaForm::TCIS_PokladnaForm()
    : TCIS_PenaznyUcetForm({QStringLiteral("ksz.pokladne"), QStringLiteral("zlozka_pk"), QStringLiteral("PD"), 1, 2,
                            false, QStringLiteral("Chyba pri aktualizácií pokladne !")}) {
  setObjectName(QStringLiteral("CIS_PokladnaForm"));
  setWindowTitle(QStringLiteral("Pokladne"));
  ZaznamHlavicky = Popis();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(2).Do(DBRefer), "Názov:", Edit("nazov").Do(DBNazov))
      .Row("Miesto:", Edit("miesto").Do(DBMiesto))
      .Row("Dátum otvorenia:", Date("datum").Do(DBDatum))
      .Row("Mena:", Lookup("mena_refer").Do(DBMena), Lookup("mena_nazov"))
      .Row("Počiatočný stav v TM:", Calc("poc_stav_tm"), "v CM:", Calc("poc_stav_cm"))
      .Row("Účet pokladne:", Lookup("ucet_refer").Do(DBUcet), Lookup("ucet_nazov"))
      .Row("Zložka:", Edit("zlozka_pk_nazov").ReadOnly())
      .Row("", Check("preddef", QStringLiteral("preddefinovaná pokladňa")))
      .Row("", Check("neponukat", QStringLiteral("neponúkať v menu")));
  FormCreate();
}

bool TCIS_PokladnaForm::FKontrola() {
  PocStavVHlavnejMene();
  return true;
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_PokladnaForm);
